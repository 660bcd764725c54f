// The owners' money in a new double-entry database: the advances, the
// statement payments and the transfers between the cash desk and the bank
// are posted by the rules the database comes with, so the accounting
// journal and the account movements list them.

#include "bookkeeping/reports/AccountingReportRows.h"
#include "core/rules/journal/JournalBuilder.h"
#include "core/state/ClosingAccounts.h"
#include "db/tables/Accounts.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/BankAccountRows.h"
#include "tests/support/CoreFixtures.h"
#include "tests/support/Dates.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Posts vouchers into a double-entry database and compares the accounting journal and the account
// movements built from them with expected text. SetUp prepares the chart of accounts and one bank
// account, AVoucher stores a voucher, and Journal reads the tables back and turns them into sorted
// posting lines. The test passes the same lines to both report builders, with the chart that
// Journal has filled in for the movements. Rows are joined with bars and cleaned by
// OwnersMoneyText, so a change in an account, a sum, a name or the order shows up as a text
// difference.
class OwnersMoneyPostings : public TAgendaTest {
protected:
    TBankAccountRec Bank;

    TTestDatabase::Schema DbSchema() const override { return TTestDatabase::Schema::DoubleEntry; }

    void SetUp() override
    {
        // The base set-up comes first, because the statements below already run on Db.
        TAgendaTest::SetUp();
        SetClosingAccounts(true);
        // The 500 given to 211000 is the opening balance that its movements start from. Account
        // 221001 is inserted here because the bank account stored below refers to it.
        Db->Exec({QStringLiteral("update Accounts set InitialBalance = 500 where AccountId in (211000, 412000)"),
                  QStringLiteral("insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance) "
                                 "values (221001, 'Bežný účet', 1, 0, 0)")});
        Bank = NewBankAccount(QStringLiteral("123456789"), QStringLiteral("0900"), QStringLiteral("Bežný účet"),
                              QStringLiteral("BU"));
        // This link makes the vouchers of the bank book post to 221001; the cash desk, book 0,
        // posts to 211000.
        Bank.AccountId = 221001;
        InsertDBankAccount(TCommitted(), Bank);
    }

    // A voucher of the book (0 the cash desk) and type dated in 2011.
    void AVoucher(int32_t book, int32_t type, int32_t purpose, double payment, TDateTime date, const QString &text)
    {
        TBookEntryRec e;
        e.BookEntryId = NullId;
        e.BankAccountId = book;
        e.VoucherTypeId = type;
        // Odd voucher types are income: type 3 gives 3 % 2 = 1, a receipt, while type 4 gives 0, a
        // payment out.
        e.IsIncome = type % 2 == 1;
        // One date serves as the entry date and as both ends of the period, so a voucher lies
        // within a single day.
        e.EntryDate = e.FromPeriod = e.ToPeriod = date;
        // The vouchers share number 1, so the expected rows tell them apart by date and text.
        e.VoucherNr = 1;
        e.PurposeId = purpose;
        e.PartnerId = e.OwnerId = e.LiabilityId = e.ReceivableId = NullId;
        e.Payment = payment;
        e.Description = text;
        InsertDBookEntry(TCommitted(), e);
    }

    // The year's journal as the accounting reports build it, sorted, but
    // for the monthly prescriptions.
    TJournalList Journal(std::vector<TAccountRec> &accounts)
    {
        TAccountPlanList plans;
        std::vector<TBankAccountRec> bankAccounts;
        std::vector<TBookEntryRec> entries;
        // The chart goes to the caller's vector, because the movement rows need the same accounts
        // after this method returns.
        GetAccounts(&accounts);
        GetAccountPlans(&plans);
        GetDBankAccounts(&bankAccounts);
        GetDBookEntries(&entries);
        TJournalList lines;
        EXPECT_EQ(BuildJournal(lines, accounts, plans, D(2011, 1, 1), D(2011, 12, 31), bankAccounts, entries),
                  QString())
            << "every account posted to is in the chart";
        // The expected lists are compared position by position, so the order has to be fixed; the
        // erasing below keeps it.
        std::sort(lines.begin(), lines.end(), JournalDataLess);
        // Without advance plans the monthly prescriptions are of 0,00.
        std::erase_if(lines, [](const TJournalData &line) { return line.VoucherTypeId == 0; });
        return lines;
    }
};

// Takes the text by value, so the replacing leaves the caller's string alone. With non-breaking
// spaces made plain and line breaks made slashes, the expected rows can be typed as ordinary
// one-line strings.
QString OwnersMoneyText(QString text)
{
    return text.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QStringLiteral("\r\n"), QStringLiteral("/"));
}

} // namespace

TEST_F(OwnersMoneyPostings, JournalAndMovementsCarryTheOwnersMoney)
{
    AVoucher(0, 3, 2, 30, D(2011, 1, 15), QStringLiteral("Záloha Novák"));
    AVoucher(Bank.BankAccountId, 1, 2, 30, D(2011, 2, 15), QStringLiteral("Záloha Tóth"));
    AVoucher(0, 3, 3, 12.5, D(2011, 3, 10), QStringLiteral("Nedoplatok Novák"));
    // The two vouchers of 40 are the halves of one transfer: the cash desk pays out on 1 April and
    // the bank receives on 2 April, with 261000 holding the money in between.
    AVoucher(0, 4, 5, 40, D(2011, 4, 1), QStringLiteral("Odvod do banky"));
    AVoucher(Bank.BankAccountId, 1, 4, 40, D(2011, 4, 2), QStringLiteral("Vklad z pokladne"));

    std::vector<TAccountRec> accounts;
    const TJournalList lines = Journal(accounts);
    QStringList journal;
    // The strict comparison drops lines dated 1 January, so the list begins with the voucher of 15
    // January.
    for (const TJournalReportRow &row : BuildJournalReportRows(lines))
        if (row.EntryDate > D(2011, 1, 1))
            journal << OwnersMoneyText(
                QStringList{row.Description, row.DebitCredit, row.AccountingName, row.Payment}.join(QLatin1Char('|')));
    // The debit account stands first. Money received debits 211000 or 221001, and the payment out
    // credits 211000 and debits 261000. Both advances credit 315100, whichever book took the
    // money.
    EXPECT_EQ(journal, (QStringList{
                           QStringLiteral("Záloha Novák|211000   315100|Zálohy od vlastníkov|30,00"),
                           QStringLiteral("Záloha Tóth|221001   315100|Zálohy od vlastníkov|30,00"),
                           QStringLiteral("Nedoplatok Novák|211000   315300|Vyúčtovanie|12,50"),
                           QStringLiteral("Odvod do banky|261000   211000|Prevod na bankový účet|40,00"),
                           QStringLiteral("Vklad z pokladne|221001   261000|Prevod z pokladne (z iného účtu)|40,00"),
                       }));

    // The movements of the cash desk and of the prescriptions' account, the
    // advances among them; the money in transit comes and goes.
    QStringList movements;
    // No date filter here, so the opening balance is among the rows. The bank's own account and
    // 315300 are left out.
    for (const TMovementRow &row : BuildMovementRows(lines, accounts))
        if (row.AccountId == QLatin1String("211000") || row.AccountId == QLatin1String("315100") ||
            row.AccountId == QLatin1String("261000"))
            movements << OwnersMoneyText(QStringList{row.AccountId, row.Description, row.ContraAccount,
                                                     row.DebitPayment, row.CreditPayment, row.Balance}
                                             .join(QLatin1Char('|')));
    // The last column is a running balance per account, debit less credit: 500 + 30 + 12,50 - 40 =
    // 502,50 for the cash desk, 40 - 40 = 0 for the transit account, and -30 - 30 = -60 for the
    // advances.
    EXPECT_EQ(movements, (QStringList{
                             QStringLiteral("211000|Začiatočný stav účtu|701000|500,00|0,00|500,00"),
                             QStringLiteral("211000|Záloha Novák|315100|30,00|0,00|530,00"),
                             QStringLiteral("211000|Nedoplatok Novák|315300|12,50|0,00|542,50"),
                             QStringLiteral("211000|Odvod do banky|261000|0,00|40,00|502,50"),
                             QStringLiteral("261000|Odvod do banky|211000|40,00|0,00|40,00"),
                             QStringLiteral("261000|Vklad z pokladne|221001|0,00|40,00|0,00"),
                             QStringLiteral("315100|Záloha Novák|211000|0,00|30,00|-30,00"),
                             QStringLiteral("315100|Záloha Tóth|221001|0,00|30,00|-60,00"),
                         }));
}
