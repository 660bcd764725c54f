#include "core/rules/MoneyLookups.h"

#include "db/FixedRows.h"

QString TransferPurposeText(const QString &name, int32_t purposeId, int32_t voucherTypeId)
{
    if (voucherTypeId == 1 && purposeId == fpTransferIn)
        return QStringLiteral("Prevod z pokladne (z iného účtu)");
    if (voucherTypeId == 2 && purposeId == fpTransferOut)
        return QStringLiteral("Prevod do pokladne (na iný účet)");
    if (voucherTypeId == 3 && purposeId == fpTransferIn)
        return QStringLiteral("Prevod z bankového účtu");
    if (voucherTypeId == 4 && purposeId == fpTransferOut)
        return QStringLiteral("Prevod na bankový účet");
    return name;
}
