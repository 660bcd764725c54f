#include "bookkeeping/bankfiles/BankStatementReaders.h"

#include "core/base/RecordLookups.h"
#include "db/tables/BankAccounts.h"

TOwnAccount OwnAccountOf(const std::vector<TBankAccountRec> &accounts, int32_t bankAccountId)
{
    const auto *account =
        FindFirst(accounts, [&](const TBankAccountRec &a) { return a.BankAccountId == bankAccountId; });
    return account ? TOwnAccount{account->AccountNr, account->BankCode} : TOwnAccount{};
}

bool ReadBankStatementFile(int formatId, const QString &fileName, const TOwnAccount &own, TImportBankLines &lines,
                           int *stopLine)
{
    switch (formatId) {
    case sfVub:
        return ReadVubFile(fileName, lines, stopLine);
    case sfTatra:
        return ReadTatraFile(fileName, lines, stopLine);
    case sfSlsp:
        return ReadSlspFile(fileName, lines, stopLine);
    case sfVolksbank:
        return ReadVolksbankFile(fileName, lines, stopLine);
    case sfCsob:
        return ReadCsobFile(fileName, lines, stopLine);
    case sfPrima:
        return ReadPrimaFile(fileName, own, lines, stopLine);
    case sfOtp:
        return ReadOtpFile(fileName, own, lines, stopLine);
    case sfPostova:
        return ReadPostovaFile(fileName, own, lines, stopLine);
    case sfUniCredit:
        return ReadUniCreditFile(fileName, lines, stopLine);
    default:
        return false;
    }
}
