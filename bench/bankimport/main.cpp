// Imports a statement of 2,000 lines of 2011 into a journal of 20,000
// entries of 2009 to 2011 as the
// bank statement import does: the file read by its reader, the lines
// inserted, the journal read and renumbered in one unit of work, committed.
// The imported entries are deleted between rounds. Prints the milliseconds
// of each of three rounds and the best.

#include "bench/support/BenchDatabase.h"
#include "bench/support/BestOfRounds.h"
#include "bookkeeping/bankfiles/BankStatementReaders.h"
#include "bookkeeping/import/BankImportRun.h"
#include "core/base/CodePages.h"
#include "core/rules/renumbering/Renumbering.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "db/FixedRows.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"
#include "tests/support/BankAccountRows.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int KBankImportJournal = 20000;
constexpr int KBankImportLines = 2000;

// A statement of the VÚB format: date, own account, note, counter account,
// bank, amount, symbols.
QByteArray VubStatement()
{
    QString text;
    for (int i = 0; i < KBankImportLines; ++i) {
        const QDate date = QDate(2011, 1, 1).addDays(i % 365);
        text += QStringLiteral("%1,0123456789,Platba %2,19-0001234567,0900,\"%3,%4\",,%5,0308,\r\n")
                    .arg(date.toString(QStringLiteral("dd.MM.yyyy")))
                    .arg(i)
                    .arg(i % 2 ? i : -i)
                    .arg(i % 100, 2, 10, QLatin1Char('0'))
                    .arg(1000 + i);
    }
    return EncodeWin1250(text);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TBenchDatabase db;
    DbSettings.IsFirstYear = false;
    TBankAccountRec account = NewBankAccount(QStringLiteral("0123456789"), QStringLiteral("0200"),
                                             QStringLiteral("Bežný"), QStringLiteral("BU"));
    {
        TTransaction tx;
        tx.KeepStatementsPrepared(true);
        tx.StartTransaction();
        InsertBankAccount(&tx, account);
        for (int i = 0; i < KBankImportJournal; ++i) {
            TBookEntryRec e;
            e.BankAccountId = i % 2 ? account.BankAccountId : 0;
            e.IsIncome = i % 3 != 0;
            // A year holds at most 9999 entries: the journal spans three years.
            e.EntryDate = DateFromQDate(QDate(2009 + i % 3, 1, 1).addDays(i % 365));
            e.VoucherNr = 0;
            e.PurposeId = fpUnassigned;
            e.PartnerId = -1;
            e.OwnerId = -1;
            e.FromPeriod = e.EntryDate;
            e.LiabilityId = -1;
            e.ReceivableId = -1;
            e.Payment = 10 + i % 50;
            e.Description = QStringLiteral("Doklad %1").arg(i);
            InsertBookEntry(&tx, e);
        }
        tx.Commit();
    }
    std::vector<TBankAccountRec> accounts;
    GetBankAccounts(&accounts);
    {
        // The journal is numbered as a working one is.
        DbSettings.IsFirstYear = true;
        std::vector<TBookEntryRec> journal;
        GetBookEntries(&journal);
        TTransaction tx;
        tx.KeepStatementsPrepared(true);
        tx.StartTransaction();
        SortAndRenumberVouchers(&tx, TBookkeeping::SingleEntry, accounts, journal);
        tx.Commit();
        DbSettings.IsFirstYear = false;
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("vypis.cdf"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(VubStatement());
    }
    bool failed = false;
    BestOfRounds(
        3, "import", KYearRunLimitMs,
        [] {
            TTransaction tx;
            tx.StartTransaction();
            TSqlQuery(tx).Exec(QStringLiteral("delete from BookEntries where Description starting with 'Platba'"));
            tx.Commit();
        },
        [&] {
            TImportBankLines lines;
            if (!ReadBankStatementFile(sfVub, path, TOwnAccount{}, lines)) {
                failed = true;
                return QStringLiteral("file refused");
            }
            TTransaction tx;
            tx.KeepStatementsPrepared(true);
            tx.StartTransaction();
            const TBankImportResult result = RunBankImport(tx, TBookkeeping::SingleEntry, lines, accounts);
            if (result.Outcome != TBankImportOutcome::Ready) {
                failed = true;
                return result.Message;
            }
            tx.Commit();
            return QStringLiteral("%1 lines into %2 entries").arg(result.Count).arg(KBankImportJournal);
        });
    return failed ? 1 : BenchExitCode();
}
