#include "core/rules/BookNames.h"

#include "core/base/StringTable.h"
#include "core/state/DbSettings.h"

QString VoucherBookName()
{
    return DbSettings.Bookkeeping() == TBookkeeping::SingleEntry ? SSingleEntryBook : SDoubleEntryBook;
}

QString TransitItemName()
{
    return DbSettings.Bookkeeping() == TBookkeeping::SingleEntry ? QStringLiteral("Priebežné položky")
                                                                 : QStringLiteral("Peniaze na ceste");
}
