// The balance sheet and the profit and loss statement of a small
// association, built from its documents in the database: opening balances,
// bank vouchers (a refund of costs among them), an internal voucher and the
// owners' monthly prescriptions; tax, subsidy and link accounts with credit
// balances. The balance sheet balances and its result is the profit and loss.

#include "bookkeeping/statutory/StatutoryStatements.h"
#include "CoreFixtures.h"
#include "OpenedYearScope.h"
#include "TestDatabase.h"
#include "core/base/Calendar.h"
#include "core/state/ClosingAccounts.h"
#include "db/tables/AdvancePlans.h"
#include "tests/support/Dates.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

namespace {

// Where the rows that the checks read stand in the forms of a year.
struct TYearForms {
    int Year;
    int32_t AssetTotal, LiabilityTotal, ResultRow; // balance sheet
    int32_t TaxAssets, TaxLiabilities;             // the rows of 341 to 345
    int32_t ServicesCostRow, ResultBeforeTax;      // profit and loss
};

void PrintTo(const TYearForms &forms, std::ostream *os)
{
    *os << "forms of " << forms.Year;
}

const TYearForms KForms2007{2007, 60, 99, 69, 44, 85, 8, 73};
const TYearForms KForms2008{2008, 60, 104, 73, 46, 91, 7, 75};

const TLineData &RowOf(const TLineList &rows, int32_t rowNr)
{
    for (const TLineData &row : rows)
        if (row.RowNr == rowNr)
            return row;
    throw std::out_of_range("no row");
}

TAccountRec ChartAccount(int32_t id, int32_t type, double balance = 0, bool taxable = false)
{
    TAccountRec a;
    a.AccountId = id;
    a.AccountType = type;
    a.InitialBalance = balance;
    a.IsTaxable = taxable;
    return a;
}

TAccountPlanRec Posting(int32_t purposeId, const char *name, int32_t debit, int32_t credit)
{
    TAccountPlanRec r;
    r.PurposeId = purposeId;
    r.Name = QString::fromUtf8(name);
    r.DebitAccId = debit;
    r.CreditAccId = credit;
    return r;
}

class TClosingAccountsOf {
public:
    explicit TClosingAccountsOf(int year) { SetClosingAccounts(year >= 2008); }
    ~TClosingAccountsOf() { SetClosingAccounts(false); }
};

class StatutoryStatements : public ::testing::TestWithParam<TYearForms> {
protected:
    const TYearForms Forms = GetParam();
    TTestDatabase Db{TTestDatabase::Schema::DoubleEntry};
    TOpenedYear Year{Forms.Year};
    TClosingAccountsOf Closing{Forms.Year};
    TUserLocale Locale{TUserLocale::English()};
    TStatutorySources Sources;

    void SetUp() override
    {
        const int32_t fund = Forms.Year >= 2008 ? 412000 : 911000;
        const int32_t opening = Forms.Year >= 2008 ? 701000 : 961000;
        // Opening balances that balance: 15,300 on either side.
        Sources.Accounts = {
            ChartAccount(21000, 1, 10000), ChartAccount(81000, 2, 2000),     ChartAccount(211000, 1, 300),
            ChartAccount(221000, 1, 5000), ChartAccount(315100, 1),          ChartAccount(324000, 2),
            ChartAccount(341000, 2, 120),  ChartAccount(346000, 2, 80),      ChartAccount(396000, 2, 50),
            ChartAccount(fund, 2, 13050),  ChartAccount(502000, 3),          ChartAccount(518000, 3),
            ChartAccount(551000, 3),       ChartAccount(602000, 4, 0, true), ChartAccount(647000, 4),
            ChartAccount(opening, 5)};
        Sources.AccountPlans = {Posting(2, "Zálohy vlastníkov", -1, 315100),
                                Posting(30, "Služby", 518000, -1),
                                Posting(31, "Energia", 502000, -1),
                                Posting(32, "Vrátené za služby", -1, 518000),
                                Posting(20, "Nájom", -1, 602000),
                                Posting(40, "Odpisy", 551000, 81000)};
        TBankAccountRec bank;
        bank.BankAccountId = 1;
        bank.AccountTag = QStringLiteral("B");
        bank.AccountId = 221000;
        Sources.BankAccounts = {bank};
        const auto entry = [&](int month, int day, int32_t purpose, double payment, int32_t bankAccount = 1) {
            TBookEntryRec e;
            e.BookEntryId = static_cast<int32_t>(Sources.BookEntries.size()) + 1;
            e.BankAccountId = bankAccount;
            e.VoucherTypeId = 1;
            e.EntryDate = D(Forms.Year, month, day);
            e.FromPeriod = D(Forms.Year, month, 1);
            e.PurposeId = purpose;
            e.VoucherNr = e.SequenceNr = e.BookEntryId;
            e.Payment = payment;
            Sources.BookEntries.push_back(e);
        };
        entry(2, 10, 30, 700);
        entry(2, 20, 2, 120);
        entry(3, 5, 31, 300);
        entry(5, 12, 32, 100); // a refund of services
        entry(5, 20, 20, 250);
        entry(6, 30, 40, 500, -2);
        entry(8, 3, 30, 200);

        // One owner prescribed 40 for services, 15 to the fund and 5 for
        // the administration every month.
        Db.Exec(
            {QStringLiteral("insert into Services (ServiceId, ServiceGroupId, Name, IsAllocable, FromDate, "
                            "Sequence) values (1, 1, 'Teplo', 1, '1.1.2000', 1)"),
             QStringLiteral("insert into Services (ServiceId, ServiceGroupId, Name, IsAllocable, FromDate, "
                            "Sequence) values (2, 2, 'Fond opráv', 0, '1.1.2000', 2)"),
             QStringLiteral("insert into Services (ServiceId, ServiceGroupId, Name, IsAllocable, FromDate, "
                            "Sequence) values (3, 3, 'Správa', 0, '1.1.2000', 3)"),
             QStringLiteral("insert into Entries (EntryId, Name) values (1, 'Lipová 12')"),
             QStringLiteral("insert into Rooms (RoomId, EntryId, RoomType, Number, Floor) values (1, 1, 0, '1', 0)"),
             QStringLiteral("insert into Persons (PersonId, LastName) values (1, 'Horváth')"),
             QStringLiteral("insert into Owners (OwnerId, PersonId, RoomId, FromDate) values (1, 1, 1, '1.1.2000')")});
        TAdvancePlanRec plan;
        plan.OwnerId = 1;
        plan.FromDate = D(Forms.Year, 1, 1);
        plan.Payment = 60;
        InsertAdvancePlan(TCommitted(), plan);
        for (const auto &[service, amount] : {std::pair{1, 40.0}, std::pair{2, 15.0}, std::pair{3, 5.0}}) {
            TServiceAdvanceRec line;
            line.AdvancePlanId = plan.AdvancePlanId;
            line.ServiceId = service;
            line.Price = amount;
            line.EstimatedAmount = 1;
            line.Payment = amount;
            InsertServiceAdvance(TCommitted(), line);
        }
    }
};

} // namespace

TEST_P(StatutoryStatements, BalanceSheetBalancesWithTheResultOfProfitAndLoss)
{
    for (const int lastMonth : {6, 12}) {
        const TDateTime end = EndOfMonth(D(Forms.Year, lastMonth, 1));
        const TBalanceSheet sheet = ComputeBalanceSheet(Forms.Year, Sources, YearStart, end);
        const TProfitAndLoss pl = ComputeProfitAndLoss(Forms.Year, Sources, YearStart, end);
        ASSERT_TRUE(sheet.Evaluation.Ok()) << sheet.Evaluation.Error.toStdString();
        ASSERT_TRUE(pl.Evaluation.Ok()) << pl.Evaluation.Error.toStdString();
        EXPECT_TRUE(sheet.JournalWarning.isEmpty()) << sheet.JournalWarning.toStdString();
        EXPECT_EQ(sheet.Evaluation.LiabilityPasses, Forms.Year >= 2008 ? 4 : 2);

        const double assets = AssetNetto(RowOf(sheet.Assets, Forms.AssetTotal));
        EXPECT_NEAR(assets, RowOf(sheet.Liabilities, Forms.LiabilityTotal).Value1, 1e-6) << lastMonth;
        // Costs to June: services 700 less the refund of 100, energy 300,
        // depreciation 500; revenues: the taxable rent 250 and 6 × 5 for the
        // administration. To December 200 more of services and 6 × 5.
        const double result = lastMonth == 6 ? 280 - 1400 : 310 - 1600;
        EXPECT_NEAR(ActivitiesTotal(RowOf(pl.Rows, Forms.ResultBeforeTax)), result, 1e-6) << lastMonth;
        EXPECT_NEAR(RowOf(sheet.Liabilities, Forms.ResultRow).Value1, result, 1e-6) << lastMonth;
        EXPECT_EQ(RowOf(pl.Rows, Forms.ServicesCostRow).Value1, lastMonth == 6 ? 600 : 800);
        EXPECT_EQ(RowOf(pl.Rows, Forms.ResultBeforeTax).Value2, 250);
        // June: the building 10,000 less its depreciation 2,000 + 500, the
        // bank, the cash and the owners' unpaid 6 × 60 − 120.
        if (lastMonth == 6) {
            EXPECT_NEAR(assets, 7500 + 4470 + 300 + 240, 1e-6);
        }
        // The credit balance of 341 is a liability; the asset row counts 0.
        EXPECT_EQ(RowOf(sheet.Assets, Forms.TaxAssets).Value1, 0);
        EXPECT_EQ(RowOf(sheet.Liabilities, Forms.TaxLiabilities).Value1, 120);
    }
}

// A balance sheet is the state at the end of its period: April to June
// shows what January to June shows.
TEST_P(StatutoryStatements, BalanceSheetOfAQuarterIsTheStateAtItsEnd)
{
    const TBalanceSheet half = ComputeBalanceSheet(Forms.Year, Sources, YearStart, D(Forms.Year, 6, 30));
    const TBalanceSheet quarter = ComputeBalanceSheet(Forms.Year, Sources, D(Forms.Year, 4, 1), D(Forms.Year, 6, 30));
    ASSERT_TRUE(quarter.Evaluation.Ok());
    ASSERT_EQ(quarter.Assets.size(), half.Assets.size());
    for (std::size_t i = 0; i < half.Assets.size(); ++i) {
        EXPECT_EQ(quarter.Assets[i].Value1, half.Assets[i].Value1) << half.Assets[i].RowNr;
        EXPECT_EQ(quarter.Assets[i].Value2, half.Assets[i].Value2) << half.Assets[i].RowNr;
    }
    for (std::size_t i = 0; i < half.Liabilities.size(); ++i)
        EXPECT_EQ(quarter.Liabilities[i].Value1, half.Liabilities[i].Value1) << half.Liabilities[i].RowNr;
    // The profit and loss of the quarter is its own: the refund and the rent
    // of May, the depreciation of June, 3 × 5 for the administration.
    const TProfitAndLoss pl = ComputeProfitAndLoss(Forms.Year, Sources, D(Forms.Year, 4, 1), D(Forms.Year, 6, 30));
    EXPECT_NEAR(ActivitiesTotal(RowOf(pl.Rows, Forms.ResultBeforeTax)), 250 + 15 + 100 - 500, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Years, StatutoryStatements, ::testing::Values(KForms2007, KForms2008),
                         [](const auto &info) { return std::to_string(info.param.Year); });
