/*
 * Both names are chosen on each call from DbSettings.IsSingleEntry, so they follow the database
 * that is open.
 */
#include "core/BookNames.h"

#include "core/DbSettings.h"
#include "core/StringTable.h"

QString VoucherBookName()
{
    return DbSettings.IsSingleEntry ? SSingleEntryBook : SDoubleEntryBook;
}

QString TransitItemName()
{
    return DbSettings.IsSingleEntry ? QStringLiteral("Priebežné položky") : QStringLiteral("Peniaze na ceste");
}
