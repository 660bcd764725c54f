#include "core/BookNames.h"

#include "core/DbSettings.h"

QString VoucherBookName()
{
    return DbSettings.IsSingleEntry ? QStringLiteral("Peňažný denník") : QStringLiteral("Účtovné doklady");
}

QString TransitItemName()
{
    return DbSettings.IsSingleEntry ? QStringLiteral("Priebežné položky") : QStringLiteral("Peniaze na ceste");
}
