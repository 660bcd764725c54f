// The year closing on the house of AllocationRunFixture.h after its cost
// allocation: the closing rows of every service, the protocol of the money
// accounts, the totals and texts of the closing tab, the dates and
// transfers that count, and a closing that fails in the database.

#include "AllocationRunFixture.h"
#include "core/base/Calendar.h"

#include "db/tables/BankAccounts.h"
#include "db/tables/Messages.h"
#include "db/tables/ServiceClosings.h"
#include "db/tables/Statements.h"
#include "statements/closing/YearClosing.h"
#include "statements/closing/YearClosingRows.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

class TYearClosingTest : public TAllocationRunTest {
protected:
    TServiceList Services;

    void SetUp() override
    {
        TAllocationRunTest::SetUp();
        GetServices(&Services);
    }

    TYearClosingResult Close(int *steps = nullptr)
    {
        const TFixedNow now(Now());
        return RunYearClosing(DbSettings.Bookkeeping(), Services, [steps] {
            if (steps)
                ++*steps;
        });
    }

    const TServiceClosingRec *ClosingOf(const TServiceClosingList &rows, const TServiceRec &service)
    {
        const auto found = std::find_if(rows.begin(), rows.end(),
                                        [&](const TServiceClosingRec &r) { return r.ServiceId == service.ServiceId; });
        return found == rows.end() ? nullptr : &*found;
    }

    // A cash entry without splits (a transfer) or split whole to the service.
    void ACashEntry(int32_t purpose, bool income, double payment, TDateTime date, const TServiceRec *service = nullptr)
    {
        TBookEntryRec e = EntryOf(purpose, income, payment, date);
        if (service) {
            StoreEntry(e, *service);
            return;
        }
        InsertBookEntry(TCommitted(), e);
    }

    static QString ProtocolLine(const TMessageList &lines, const QString &subject)
    {
        for (const TMessageRec &line : lines)
            if (line.Subject == subject)
                return line.MsgText;
        return QStringLiteral("(none)");
    }
};

} // namespace

// Income and expense of the year's cash entries; advances and costs of the
// statements; the house cost and what the owners were allocated of it:
// - Lift: paid advances 120 + 60 + 60 + 120 + 120 = 480, the invoice 700;
//   allocated 100 + 100 + 100 + 200 + 200 = 700.
// - Heating: paid 780 + 360 + 420 + 780 + 600 = 2 940, the invoice 3 000;
//   allocated 2 100 + 900.
// - Water: paid 270 + 120 + 150 + 270 + 270 = 1 080 and the income of 20;
//   the invoices of 2011 290 + 330 (the one paid in December 2010 is not of
//   the year); allocated 124,14 + 62,07 + 103,45 + 124,14 + 186,21 =
//   600,01 against the house cost of 600,00: a difference of -0,01.
TEST_F(TYearClosingTest, ClosingRowsOfTheServicesAndTheBalancesOfTheAccounts)
{
    ASSERT_TRUE(Run().Committed);
    int steps = 0;
    const TYearClosingResult result = Close(&steps);
    ASSERT_TRUE(result.Committed) << result.ErrorText.toStdString();
    EXPECT_EQ(steps, 4);

    TServiceClosingList rows;
    GetServiceClosings(&rows, 2011);
    ASSERT_EQ(rows.size(), 4u);
    struct TExpected {
        const TServiceRec *Service;
        double Income, Expense, Advance, Cost, FocCost, CostDifference;
    };
    const TExpected expected[] = {
        {&Lift, 480, 700, 480, 700, 700, 0},
        {&Heating, 2940, 3000, 2940, 3000, 3000, 0},
        {&Water, 1100, 620, 1080, 600.01, 600, -0.01},
        {&Fund, 0, 0, 0, 0, 0, 0},
    };
    for (const TExpected &e : expected) {
        SCOPED_TRACE(e.Service->Name.toStdString());
        const TServiceClosingRec *row = ClosingOf(rows, *e.Service);
        ASSERT_NE(row, nullptr);
        EXPECT_NEAR(row->Income, e.Income, 1e-9);
        EXPECT_NEAR(row->Expense, e.Expense, 1e-9);
        EXPECT_NEAR(row->Advance, e.Advance, 1e-9);
        EXPECT_NEAR(row->Cost, e.Cost, 1e-9);
        EXPECT_NEAR(row->FocCost, e.FocCost, 1e-9);
        EXPECT_NEAR(row->CostDifference, e.CostDifference, 1e-9);
        EXPECT_EQ(row->ClosingYear, 2011);
    }

    // The cash desk: 4 500 of advances + 20 - 700 - 3 000 - 290 - 330.
    TMessageList protocol;
    GetMessages(YearClosingProtocol, &protocol);
    ASSERT_EQ(protocol.size(), 8u);
    EXPECT_EQ(protocol[0].Subject, QStringLiteral("20.01.2012  09:05"));
    EXPECT_EQ(protocol[0].MsgText, QStringLiteral("UZÁVIERKA ROKU"));
    EXPECT_EQ(protocol[1].MsgText, QStringLiteral("Výpočet konečných zostatkov účtov k 31.12.2011"));
    EXPECT_EQ(ProtocolLine(protocol, QStringLiteral("Pokladňa")), QStringLiteral("Konečný zostatok: 200,00 €"));
    EXPECT_EQ(ProtocolLine(protocol, QStringLiteral("Priebežné položky")), QStringLiteral("Konečný zostatok: 0,00 €"));
    EXPECT_EQ(ProtocolLine(protocol, QStringLiteral("Interné doklady")), QStringLiteral("Konečný zostatok: 0,00 €"));
    for (size_t i = 2; i <= 4; ++i) {
        EXPECT_EQ(protocol[i].Ranking, 1);
        EXPECT_EQ(protocol[i].Section, QStringLiteral("Peňažný denník"));
    }
    EXPECT_EQ(protocol[5].MsgText, QStringLiteral("Výpočet konečných zostatkov služieb k 31.12.2011"));
    EXPECT_EQ(protocol[6].MsgText, QStringLiteral("Výpočet pohľadávok z Vyúčtovaní za rok 2011"));
    EXPECT_EQ(protocol[7].MsgText, QStringLiteral("Výpočet centového vyrovnania z Vyúčtovaní za rok 2011"));
    EXPECT_EQ(GetMaxMessageRanking(YearClosingProtocol), 1);
}

// With statements rounded to 1,00 the statements add 371 - 370,86 = 0,14,
// -71 + 70,57 = -0,43, 90 - 90,05 = -0,05, 131 - 130,86 = 0,14 and
// -321 + 321,21 = 0,21: 0,01 together; the water's difference of -0,01
// gives "Spolu:" 0,01 on the service of the cent differences.
TEST_F(TYearClosingTest, TheTabShowsTheTotalsOnTheServiceOfTheCentDifferences)
{
    DbSettings.StatementRoundingPrecision = 100;
    ASSERT_TRUE(Run().Committed);
    ASSERT_TRUE(Close().Committed);
    TStatementList statements;
    TServiceStatementList lines;
    TServiceClosingList rows;
    GetStatements(&statements);
    GetServiceStatements(&lines);
    GetServiceClosings(&rows, 2011);
    const TYearClosingTotals totals{Fund.ServiceId, StatementRoundingTotal(statements, lines),
                                    CostDifferenceTotal(rows)};
    EXPECT_NEAR(totals.StatementRounding, 0.01, 1e-9);
    EXPECT_NEAR(totals.CostDifferences, 0.01, 1e-9);

    struct TExpected {
        const TServiceRec *Service;
        TYearClosingCells First, Second;
    };
    const TExpected expected[] = {
        {&Water,
         {"Studená voda", "1\u00a0080,00", "", "600,00", "", "1\u00a0100,00", "???"},
         {"", "600,01", "479,99", "600,01", "-0,01", "620,00", "???"}},
        // Not allocated: no house cost and no difference of its own, but
        // the year's totals; its fund's balances.
        {&Fund,
         {"Fond opráv", "0,00", "Zaokr.:   0,01", "", "Spolu:   0,01", "0,00", "1\u00a0000,00"},
         {"", "0,00", "0,00", "", "", "0,00", "1\u00a0000,00"}},
    };
    for (const TExpected &e : expected) {
        SCOPED_TRACE(e.Service->Name.toStdString());
        const TServiceClosingRec *row = ClosingOf(rows, *e.Service);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(YearClosingCells(*e.Service, *row, false, totals), e.First);
        EXPECT_EQ(YearClosingCells(*e.Service, *row, true, totals), e.Second);
    }
    EXPECT_EQ(YearClosingHeaders()[4], QStringLiteral("Centové\nvyrovnanie"));
}

// An entry of 31 December counts, one of 1 January of the next year does
// not; a transfer out (purpose 5) raises money in transit, one in
// (purpose 4) lowers it, and each moves only the book it is booked to
// besides: the bank account keeps its opening balance.
TEST_F(TYearClosingTest, TheDatesAndTransfersThatCount)
{
    TBankAccountRec bank;
    bank.BankAccountId = -1;
    bank.AccountNr = QStringLiteral("1234567890");
    bank.BankCode = QStringLiteral("0900");
    bank.AccountName = QStringLiteral("Bežný účet");
    bank.AccountTag = QStringLiteral("BU");
    bank.InitialBalance = 1000;
    InsertBankAccount(TCommitted(), bank);
    ACashEntry(InvoicePurpose, false, 50, D(2011, 12, 31), &Fund);
    ACashEntry(InvoicePurpose, false, 70, D(2012, 1, 1), &Fund);
    ACashEntry(5, false, 300, D(2011, 10, 1));
    ACashEntry(4, true, 100, D(2011, 11, 1));

    ASSERT_TRUE(Close().Committed);
    TServiceClosingList rows;
    GetServiceClosings(&rows, 2011);
    const TServiceClosingRec *fund = ClosingOf(rows, Fund);
    ASSERT_NE(fund, nullptr);
    EXPECT_NEAR(fund->Expense, 50, 1e-9);
    EXPECT_NEAR(ServiceFinalBalance(Fund, *fund), 950, 1e-9);

    TMessageList protocol;
    GetMessages(YearClosingProtocol, &protocol);
    // Cash: 200 as before, - 50 - 300 + 100.
    EXPECT_EQ(ProtocolLine(protocol, QStringLiteral("Pokladňa")), QStringLiteral("Konečný zostatok: -50,00 €"));
    EXPECT_EQ(ProtocolLine(protocol, QStringLiteral("Priebežné položky")),
              QStringLiteral("Konečný zostatok: 200,00 €"));
    EXPECT_EQ(ProtocolLine(protocol, QStringLiteral("Bežný účet")),
              QStringLiteral("Konečný zostatok: 1\u00a0000,00 €"));
    const auto bankLine = std::find_if(protocol.begin(), protocol.end(),
                                       [](const TMessageRec &l) { return l.Subject == QStringLiteral("Bežný účet"); });
    ASSERT_NE(bankLine, protocol.end());
    EXPECT_EQ(bankLine->Section, QStringLiteral("Bankové účty"));
}

// A closing refused by the database leaves the previous closing and its
// protocol as they were.
TEST_F(TYearClosingTest, AClosingThatFailsChangesNothing)
{
    ASSERT_TRUE(Run().Committed);
    ASSERT_TRUE(Close().Committed);
    TServiceClosingList before;
    GetServiceClosings(&before, 2011);
    TMessageList protocolBefore;
    GetMessages(YearClosingProtocol, &protocolBefore);
    Db->Exec({QStringLiteral("create exception E_TEST_REFUSED 'Zápis odmietnutý testom'"),
              QStringLiteral("create trigger BU_TEST_CLOSINGS for ServiceClosings active before insert as "
                             "begin if (new.ServiceId = %1) then exception E_TEST_REFUSED; end")
                  .arg(Water.ServiceId)});

    const TYearClosingResult failed = Close();
    EXPECT_FALSE(failed.Committed);
    EXPECT_EQ(failed.ErrorText, QStringLiteral("Pri práci s databázou nastala chyba."));
    EXPECT_TRUE(failed.ErrorDetail.contains(QStringLiteral("Zápis odmietnutý testom")))
        << failed.ErrorDetail.toStdString();
    TServiceClosingList after;
    GetServiceClosings(&after, 2011);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].ServiceClosingId, before[i].ServiceClosingId);
    TMessageList protocol;
    GetMessages(YearClosingProtocol, &protocol);
    ASSERT_EQ(protocol.size(), protocolBefore.size());
    EXPECT_EQ(protocol.front().MessageId, protocolBefore.front().MessageId);
}
