// A year of a new double-entry database whose owners paid advances: the
// receipts are posted by the database's own rules against the monthly
// prescriptions, so the next year opens with what the owners still owe and
// no result that the missing postings would leave.

#include "core/base/AmountFormat.h"
#include "core/state/ClosingAccounts.h"
#include "core/state/OpenedDatabase.h"
#include "db/tables/Accounts.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Services.h"
#include "statements/closing/YearClosing.h"
#include "statements/nextyear/NextYearRun.h"
#include "tests/support/AdvancePlanRows.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/CoreFixtures.h"
#include "tests/support/Dates.h"
#include "tests/support/PurposeRows.h"
#include "tests/support/ServiceRows.h"
#include "tests/support/SmallHouse.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// 2011 of a flat whose owner is prescribed 60,00 a month for the house's
// services: 500,00 in the cash desk at the start (the repair fund's), two
// advances of 30,00 paid in cash, and an invoice of 720,00 for the services
// charged to the advances received.
class NextYearOwnersMoney : public TAgendaTest {
protected:
    TTestDatabase::Schema DbSchema() const override { return TTestDatabase::Schema::DoubleEntry; }

    void SetUp() override
    {
        TAgendaTest::SetUp();
        SetClosingAccounts(true);
        const TServiceRec services = AService(1, QStringLiteral("Služby"), 1);
        Db->Exec(
            {QStringLiteral("update Accounts set InitialBalance = 500 where AccountId in (211000, 412000)"),
             QStringLiteral("update DBankAccounts set InitialBalance = 500 where BankAccountId = 0"),
             QStringLiteral("update ServiceGroups set InitialBalance = 500 where ServiceGroupId = 2"),
             QStringLiteral("update Services set AdvanceMeasTypeId = 1 where ServiceId = %1").arg(services.ServiceId),
             QStringLiteral("insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance) "
                            "values (321000, 'Dodávatelia', 2, 0, 0)")});
        const TEntryRec entry = AnEntry(QStringLiteral("Lipová 12"));
        const TRoomRec flat = ARoom(entry.EntryId, QStringLiteral("1"), 1, rtFlat, D(2005, 1, 1));
        const TOwnerRec owner = AnOwnerNamed(flat.RoomId, QStringLiteral("Novák"), D(2005, 1, 1));
        StoreAdvancePlan(owner.OwnerId, D(2011, 1, 1), {{services.ServiceId, 60}});
        TAdvPlanMaturityRec rule;
        rule.FromDate = D(2011, 1, 1);
        rule.MaturityDay = 15;
        rule.InMonth = true;
        InsertAdvPlanMaturity(TCommitted(), rule);

        for (const TDateTime paid : {D(2011, 1, 15), D(2011, 2, 15)})
            AnAdvance(owner.OwnerId, services.ServiceId, paid);
        AnInvoice(services.ServiceId);
    }
    void TearDown() override
    {
        Db->Dm().Disconnect();
        Db->Dm().SetDatabaseName(Db->Path());
        Db->Dm().Connect();
        IsClosedYear = false;
        TAgendaTest::TearDown();
    }

    // A cash receipt of 30,00 under "Zálohy od vlastníkov" for its month.
    static void AnAdvance(int32_t ownerId, int32_t serviceId, TDateTime date)
    {
        TBookEntryRec e;
        e.BookEntryId = NullId;
        e.BankAccountId = 0;
        e.VoucherTypeId = 3;
        e.IsIncome = true;
        e.EntryDate = e.FromPeriod = e.ToPeriod = date;
        e.VoucherNr = 1;
        e.PurposeId = 2;
        e.OwnerId = ownerId;
        e.PartnerId = e.LiabilityId = e.ReceivableId = NullId;
        e.Payment = 30;
        e.Description = QStringLiteral("Záloha");
        TTransaction tx;
        tx.StartTransaction();
        InsertDBookEntry(&tx, e);
        InsertServicePayment(&tx, {e.BookEntryId, serviceId, e.Payment});
        tx.Commit();
    }

    // A received invoice of 720,00 under an item that charges it to the
    // advances received.
    static void AnInvoice(int32_t serviceId)
    {
        const TPurposeRec item = ADPurpose(7, QStringLiteral("Dodávka služieb"), {serviceId});
        TAccountPlanRec rule;
        rule.PurposeId = item.PurposeId;
        rule.Name = item.Name;
        rule.DebitAccId = 324000;
        rule.CreditAccId = 321000;
        InsertAccountPlan(TCommitted(), rule);
        TLiabilityRec l;
        l.LiabilityId = -1;
        l.PartnerId = NullId;
        l.InvoiceNr = QStringLiteral("F1");
        l.VoucherNr = 110001;
        l.VoucherTypeId = 7;
        l.PurposeId = item.PurposeId;
        l.IssueDate = l.MaturityDate = l.FromPeriod = D(2011, 12, 1);
        l.ToPeriod = D(2011, 12, 31);
        l.ServiceId = serviceId;
        l.Payment = 720;
        l.Amount = NullAmount;
        l.Description = QStringLiteral("Služby 2011");
        InsertDLiability(TCommitted(), l);
    }

    // The year closed as the closing tab closes it.
    void CloseYear()
    {
        for (const char *flag : {"IsLockedYear", "IsClosedYear"})
            Db->Dm().SetSysBoolean(QString::fromLatin1(flag), true);
        DbSettings.IsLockedYear = IsClosedYear = true;
        TServiceList services;
        GetServices(&services);
        const TYearClosingResult closing = RunYearClosing(DbSettings.Bookkeeping(), services);
        ASSERT_TRUE(closing.Committed) << closing.ErrorText.toStdString();
    }
};

QString OwnersMoneyAmount(double amount)
{
    return FormatAmountN(2, amount).replace(QChar(0x00A0), QLatin1Char(' '));
}

} // namespace

TEST_F(NextYearOwnersMoney, TheNextYearOpensWithTheAdvancesStillOwedAndNoResult)
{
    ASSERT_NO_FATAL_FAILURE(CloseYear());
    const TNextYearResult result = RunNextYear(DbSettings.Bookkeeping());
    ASSERT_TRUE(result.Done) << result.ErrorText.toStdString();
    Db->Dm().Disconnect();
    Db->Dm().SetDatabaseName(result.Path);
    ASSERT_TRUE(Db->Dm().Connect());

    std::vector<TAccountRec> accounts;
    GetAccounts(&accounts);
    double assets = 0, liabilities = 0;
    std::map<int32_t, QString> opening;
    for (const TAccountRec &a : accounts) {
        if (a.AccountType == 1)
            assets += a.InitialBalance;
        else if (a.AccountType == 2)
            liabilities += a.InitialBalance;
        if (a.InitialBalance != 0)
            opening[a.AccountId] = OwnersMoneyAmount(a.InitialBalance);
    }
    EXPECT_EQ(OwnersMoneyAmount(assets) + QStringLiteral(" = ") + OwnersMoneyAmount(liabilities),
              QStringLiteral("1 220,00 = 1 220,00"));
    // The cash with both advances; of the 720,00 prescribed 660,00 unpaid,
    // carried over from the prescriptions' 315100 to the statements' 315300
    // as the chart's transfer account says; the fund and the invoice; the
    // result's account at 0.
    EXPECT_EQ(opening, (std::map<int32_t, QString>{{211000, QStringLiteral("560,00")},
                                                   {315300, QStringLiteral("660,00")},
                                                   {321000, QStringLiteral("720,00")},
                                                   {412000, QStringLiteral("500,00")}}));
}
