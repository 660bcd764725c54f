#include "core/rules/BookNames.h"

#include "core/base/StringTable.h"
#include "core/state/DbSettings.h"

QString VoucherBookName()
{
    return DbSettings.IsSingleEntry ? SSingleEntryBook : SDoubleEntryBook;
}

QString TransitItemName()
{
    return DbSettings.IsSingleEntry ? QStringLiteral("Priebežné položky") : QStringLiteral("Peniaze na ceste");
}
