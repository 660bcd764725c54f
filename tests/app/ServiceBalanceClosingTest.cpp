// The services' income and expense that the voucher journal prints ("Príjmy
// a výdavky služieb", a service's detail by date) end the year with the
// balances of its closing ("Uzávierka"), and the next year's file starts
// with them. In double entry a cancellation of unpaid prescriptions stored
// with a split into services, as a file may hold it (the voucher dialog
// writes none: the items are linked to no service), brings its service
// money as any income does, though the detail prints no line of it: a
// repair fund of 100,00 with an owner's advance of 50,00 and such a
// cancellation of 12,00 ends the year with 162,00.

#include "tests/app/OpenedYearFiles.h"
#include "tests/statements/NextYearFixture.h"

#include "core/base/AmountFormat.h"
#include "db/tables/Purposes.h"
#include "db/tables/ServiceClosings.h"
#include "tests/app/ServiceReportBalances.h"
#include "tests/support/PurposeRows.h"

namespace {

// The closed year of the allocation's house in double entry: every service
// with an opening balance (the repair fund 100,00, the others 0,00), an
// advance of 50,00 paid to the repair fund and a cancellation of 12,00 of
// its unpaid prescriptions, an internal voucher that another internal
// voucher, to the lift, balances.
class TServiceBalanceClosingTest : public TOpenedYearFiles<TNextYearTest> {
protected:
    TTestDatabase::Schema DbSchema() const override { return TTestDatabase::Schema::DoubleEntry; }

    void AddYearEntries() override
    {
        Db->Exec(QStringLiteral("update Services set InitialBalance = 0"));
        Db->Exec(QStringLiteral("update Services set InitialBalance = 100 where ServiceId = %1").arg(Fund.ServiceId));
        AnEntryOf(2, true, Fund, 50, D(Y, 5, 1), NullId, Novak.OwnerId);
        const TPurposeRec rebooking = ADPurpose(6, QStringLiteral("Preúčtovanie"));
        TAccountPlanRec rule;
        rule.PurposeId = rebooking.PurposeId;
        rule.Name = rebooking.Name;
        rule.DebitAccId = 518000;
        rule.CreditAccId = NullId;
        InsertAccountPlan(TCommitted(), rule);
        Internal(true, 8, Fund, QStringLiteral("Storno neuhradeného predpisu"));
        Internal(false, rebooking.PurposeId, Lift, QStringLiteral("Preúčtovanie storna"));
    }

    // An internal voucher of 12,00 on 30 November split to the service.
    void Internal(bool income, int32_t purpose, const TServiceRec &service, const QString &description)
    {
        TBookEntryRec e = EntryOf(purpose, income, 12, D(Y, 11, 30));
        e.BankAccountId = -2;
        e.VoucherTypeId = income ? 5 : 6;
        e.Description = description;
        TCommitted tx;
        InsertDBookEntry(tx, e);
        InsertServicePayment(tx, {e.BookEntryId, service.ServiceId, e.Payment});
    }
};

} // namespace

TEST_F(TServiceBalanceClosingTest, TheReportEndsTheYearWithTheClosingsBalanceAndTheNextYearStartsWithIt)
{
    TServiceClosingList closings;
    GetServiceClosings(&closings, Y);
    ASSERT_EQ(closings.size(), Services.size());
    for (const TServiceRec &service : Services) {
        SCOPED_TRACE(service.Name.toStdString());
        const auto closing = std::find_if(closings.begin(), closings.end(), [&](const TServiceClosingRec &c) {
            return c.ServiceId == service.ServiceId;
        });
        ASSERT_NE(closing, closings.end());
        const double closed = ServiceFinalBalance(service, *closing);
        if (service.ServiceId == Fund.ServiceId) {
            EXPECT_DOUBLE_EQ(closed, 162);
        }
        const auto [start, end] = ServiceReportBalances(service);
        EXPECT_EQ(start, FormatAmountN(2, service.InitialBalance));
        EXPECT_EQ(end, FormatAmountN(2, closed));
    }

    OpenNextYear();
    TServiceList next;
    GetServices(&next);
    const auto fund =
        std::find_if(next.begin(), next.end(), [&](const TServiceRec &s) { return s.ServiceId == Fund.ServiceId; });
    ASSERT_NE(fund, next.end());
    EXPECT_DOUBLE_EQ(fund->InitialBalance, 162);
    EXPECT_EQ(ServiceReportBalances(*fund), std::make_pair(QStringLiteral("162,00"), QStringLiteral("162,00")));
}
