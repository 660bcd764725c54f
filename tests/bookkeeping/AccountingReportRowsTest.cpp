// The rows of the journal, the general ledger and the account movements,
// arranged from a small double-entry journal: opening balances, a cost paid
// from the bank, a voucher with two postings on one account, a voucher with
// three postings and a posting to an account missing from the chart.

#include "bookkeeping/reports/AccountingReportRows.h"
#include "AccountingJournalFixture.h"
#include "tests/support/Dates.h"

#include <gtest/gtest.h>

namespace {

class AccountingReportRows : public ::testing::Test {
protected:
    const std::vector<TAccountRec> Accounts = SmallJournalAccounts();
    const TJournalList Lines = SmallJournal();

    TJournalList From(TDateTime from) const
    {
        TJournalList period;
        for (const TJournalData &l : Lines)
            if (l.EntryDate >= from)
                period.push_back(l);
        return period;
    }
};

// The thousands separator as a plain space.
QString Plain(QString text)
{
    return text.replace(QChar(0x00A0), QLatin1Char(' '));
}

QString Balance(const std::optional<double> &value)
{
    return value ? QString::number(*value) : QStringLiteral("-");
}

QStringList LedgerTable(const std::vector<TLedgerRow> &rows)
{
    QStringList table;
    for (const TLedgerRow &r : rows)
        table << QStringList{r.AccountId,
                             Balance(r.DebitInitBal),
                             Balance(r.CreditInitBal),
                             QString::number(r.DebitPayments),
                             QString::number(r.CreditPayments),
                             Balance(r.DebitFinalBal),
                             Balance(r.CreditFinalBal)}
                     .join(QLatin1Char('|'));
    return table;
}

} // namespace

TEST_F(AccountingReportRows, JournalPrintsEveryPostingOnALineOfItsOwn)
{
    const std::vector<TJournalReportRow> rows = BuildJournalReportRows(Lines);
    ASSERT_EQ(rows.size(), Lines.size());
    const TJournalReportRow &three = rows[5];
    EXPECT_EQ(three.VoucherNr, QStringLiteral("B3"));
    EXPECT_EQ(three.DebitCredit, QStringLiteral("518000   321000\n321000   221000\n211000   221000"));
    EXPECT_EQ(Plain(three.Payment), QStringLiteral("80,00 \n1 080,00 \n20,00"));
    EXPECT_EQ(three.AccountingName.split(QStringLiteral("\r\n")).size(), 3);
    EXPECT_EQ(rows[0].DebitCredit, QStringLiteral("211000   701000"));
    EXPECT_EQ(Plain(rows[1].Payment), QStringLiteral("5 000,00"));
}

// The whole year: the opening balances alone open the accounts, and every
// closing balance is the opening balance plus the year's turnovers. The
// revenue account without any posting and the account missing from the
// chart have no row.
TEST_F(AccountingReportRows, LedgerOfTheWholeYearOpensWithTheOpeningBalances)
{
    const auto rows = BuildLedgerRows(Lines, Accounts, D(2011, 1, 1), D(2011, 12, 31));
    EXPECT_EQ(LedgerTable(rows),
              (QStringList{QStringLiteral("211000|300|-|20|10|310|-"), QStringLiteral("221000|5000|-|150|1800|3350|-"),
                           QStringLiteral("321000|-|200|1080|80|-|-800"), QStringLiteral("518000|0|-|780|0|780|-"),
                           QStringLiteral("647000|-|0|0|150|-|150"), QStringLiteral("701000|-5100|-|0|0|-5100|-")}));
}

// From April: what was posted from January to March belongs to the opening
// balance; the period's turnovers start on 1 April and end on the last day.
TEST_F(AccountingReportRows, LedgerFromAprilOpensWithJanuaryToMarch)
{
    const struct {
        TDateTime From, To;
        QStringList Expected;
    } cases[] = {
        {D(2011, 4, 1),
         D(2011, 4, 30),
         {QStringLiteral("211000|300|-|20|0|320|-"), QStringLiteral("221000|4300|-|150|1100|3350|-"),
          QStringLiteral("321000|-|200|1080|80|-|-800"), QStringLiteral("518000|700|-|80|0|780|-"),
          QStringLiteral("647000|-|0|0|150|-|150"), QStringLiteral("701000|-5100|-|0|0|-5100|-")}},
        // May alone: April's postings open the accounts; 518000 and 647000
        // have balances but no turnover, 211000 loses the unknown posting.
        {D(2011, 5, 1),
         D(2011, 5, 31),
         {QStringLiteral("211000|320|-|0|10|310|-"), QStringLiteral("221000|3350|-|0|0|3350|-"),
          QStringLiteral("321000|-|-800|0|0|-|-800"), QStringLiteral("518000|780|-|0|0|780|-"),
          QStringLiteral("647000|-|150|0|0|-|150"), QStringLiteral("701000|-5100|-|0|0|-5100|-")}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LedgerTable(BuildLedgerRows(Lines, Accounts, c.From, c.To)), c.Expected);
}

// Cents that cancel out leave no balance: the cash opened with 0,10 and
// 0,20 and paid out 0,30 in February has, from April, neither an opening
// balance nor a turnover and no row; from February it opens with 0,30 and
// closes with exactly 0.
TEST_F(AccountingReportRows, LedgerLeavesOutAnAccountWhoseCentsCancelOut)
{
    const TJournalList lines = {
        SmallJournalLine(D(2011, 1, 1), -3, "", "D 211000 C 701000", "Začiatočný stav účtu", "0,10", 211000),
        SmallJournalLine(D(2011, 1, 1), -3, "", "D 211000 C 701000", "Začiatočný stav účtu", "0,20", 211000),
        SmallJournalLine(D(2011, 2, 28), 4, "V1", "D 701000 C 211000", "Výdaj", "0,30", 1)};
    EXPECT_EQ(LedgerTable(BuildLedgerRows(lines, Accounts, D(2011, 4, 1), D(2011, 12, 31))), QStringList());
    EXPECT_EQ(LedgerTable(BuildLedgerRows(lines, Accounts, D(2011, 2, 1), D(2011, 12, 31))),
              (QStringList{QStringLiteral("211000|0.3|-|0|0.3|0|-"), QStringLiteral("701000|-0.3|-|0.3|0|0|-")}));
}

// An asset account credited shows the amount as credit with 0,00 debit and
// its balance falls; the liability account credited by the same posting
// rises. Two postings of one voucher on one account make one row of two
// lines.
TEST_F(AccountingReportRows, MovementsRunTheirBalanceFromZeroWithTheContraAccount)
{
    const std::vector<TMovementRow> rows = BuildMovementRows(From(D(2011, 2, 1)), Accounts);
    QStringList table;
    for (const TMovementRow &r : rows)
        table << Plain(
            QStringList{r.AccountId, r.VoucherNr, r.ContraAccount, r.DebitPayment, r.CreditPayment, r.Balance}.join(
                QLatin1Char('|')));
    EXPECT_EQ(table, (QStringList{
                         QStringLiteral("211000|B3|221000|20,00|0,00|20,00"),
                         QStringLiteral("211000|P1|379000|0,00|10,00|10,00"),
                         QStringLiteral("221000|B1|518000|0,00|700,00|-700,00"),
                         QStringLiteral("221000|B2|647000 \n647000|100,00 \n50,00|0,00 \n0,00|-600,00 \n-550,00"),
                         QStringLiteral("221000|B3|321000 \n211000|0,00 \n0,00|1 080,00 \n20,00|-1 630,00 \n-1 650,00"),
                         QStringLiteral("321000|B3|518000 \n221000|0,00 \n1 080,00|80,00 \n0,00|80,00 \n-1 000,00"),
                         QStringLiteral("518000|B1|221000|700,00|0,00|700,00"),
                         QStringLiteral("518000|B3|321000|80,00|0,00|780,00"),
                         QStringLiteral("647000|B2|221000 \n221000|0,00 \n0,00|100,00 \n50,00|100,00 \n150,00"),
                     }));
    EXPECT_EQ(rows.front().AccountName, QStringLiteral("Pokladnica"));
    EXPECT_EQ(rows.front().EntryDate, D(2011, 4, 20));
}
