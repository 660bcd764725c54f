#include "core/rules/MoneyLookups.h"

QString TransferPurposeText(const QString &name, int32_t purposeId, int32_t voucherTypeId)
{
    if (voucherTypeId == 1 && purposeId == 4)
        return QStringLiteral("Prevod z pokladne (z iného účtu)");
    if (voucherTypeId == 2 && purposeId == 5)
        return QStringLiteral("Prevod do pokladne (na iný účet)");
    if (voucherTypeId == 3 && purposeId == 4)
        return QStringLiteral("Prevod z bankového účtu");
    if (voucherTypeId == 4 && purposeId == 5)
        return QStringLiteral("Prevod na bankový účet");
    return name;
}
