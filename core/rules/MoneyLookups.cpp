/*
 * Swaps a purpose's name for a fixed Slovak wording when voucher type and purpose together mark a
 * transfer.
 */
#include "core/rules/MoneyLookups.h"

#include "db/FixedRows.h"

QString TransferPurposeText(const QString &name, int32_t purposeId, int32_t voucherTypeId)
{
    // Both ids must agree: fpTransferOut on a vtBankIncome voucher matches no case and keeps name.
    if (voucherTypeId == vtBankIncome && purposeId == fpTransferIn)
        return QStringLiteral("Prevod z pokladne (z iného účtu)");
    if (voucherTypeId == vtBankExpense && purposeId == fpTransferOut)
        return QStringLiteral("Prevod do pokladne (na iný účet)");
    if (voucherTypeId == vtCashIncome && purposeId == fpTransferIn)
        return QStringLiteral("Prevod z bankového účtu");
    if (voucherTypeId == vtCashExpense && purposeId == fpTransferOut)
        return QStringLiteral("Prevod na bankový účet");
    return name;
}
