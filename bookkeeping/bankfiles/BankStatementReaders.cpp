/*
 * Picks the reader for a bank statement format and finds the user's own account for it.
 * OwnAccountOf is meant to run first, as its result is passed to ReadBankStatementFile, which
 * hands it on to three of the nine readers.
 */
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
                           TBankFileRead *read)
{
    switch (formatId) {
    case sfVub:
        return ReadVubFile(fileName, lines, read);
    case sfTatra:
        return ReadTatraFile(fileName, lines, read);
    case sfSlsp:
        return ReadSlspFile(fileName, lines, read);
    case sfVolksbank:
        return ReadVolksbankFile(fileName, lines, read);
    case sfCsob:
        return ReadCsobFile(fileName, lines, read);
    case sfPrima:
        return ReadPrimaFile(fileName, own, lines, read);
    case sfOtp:
        return ReadOtpFile(fileName, own, lines, read);
    case sfPostova:
        return ReadPostovaFile(fileName, own, lines, read);
    case sfUniCredit:
        return ReadUniCreditFile(fileName, lines, read);
    default:
        // The id is a plain int, so a value without a reader can arrive; lines and read are then
        // left as they were, with no reason given.
        return false;
    }
}
