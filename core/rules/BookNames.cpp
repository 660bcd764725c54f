#include "core/rules/BookNames.h"

#include "core/base/StringTable.h"

QString VoucherBookName(TBookkeeping mode)
{
    return mode == TBookkeeping::SingleEntry ? SSingleEntryBook : SDoubleEntryBook;
}

QString TransitItemName(TBookkeeping mode)
{
    return mode == TBookkeeping::SingleEntry ? QStringLiteral("Priebežné položky") : QStringLiteral("Peniaze na ceste");
}
