// The closed year's advances prescribed and not paid, carried in double
// entry from 315100 to 315300 where the statement receivables claim them
// once more, and cancelled in the new year as the information after the
// transition tells: an internal receipt ("Interný doklad - Príjem") of the
// items 7, 8 and 9 per service group, dated on the receivables' issue date,
// for its month, the amount with a minus. Posted through the voucher
// journal's dialog, a cancellation is split into no service: the new year's
// allocation passes its checks, its house costs and statements stay as
// they are, the service report keeps the closing's balances and 315300
// holds what the receivables leave open; and so in the year after it.

#include "tests/app/CarriedReceivablesFixture.h"

#include "app/AgendaHooks.h"
#include "bookkeeping/bookentry/BookEntryDlg.h"
#include "bookkeeping/journal/BookEntriesTab.h"
#include "core/base/AmountFormat.h"
#include "core/base/Calendar.h"
#include "core/ui/DatePicker.h"
#include "core/ui/EditAlign.h"
#include "db/tables/Costs.h"
#include "db/tables/ServiceClosings.h"
#include "db/tables/Statements.h"
#include "statements/nextyear/NextYearPrescriptions.h"
#include "tests/app/ServiceReportBalances.h"
#include "tests/support/MeterRows.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UserInput.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// What a cancellation item cancels in the closed year, as its test posts
// it before the year's allocation.
struct TEarlyCancellation {
    int32_t Item = 0;
    const char *Amount = ""; // as typed
};

// What the information after a transition names (by group: the amount to
// cancel, the item, what moved from 315100 and what the closed year already
// cancelled), and 315300's opening balance in the new year, in cents.
struct TTwoYearCase {
    QStringList Advice;
    int64_t Opening315300 = 0;
};

// The closed year of double entry with advances prescribed and not paid in
// every service group: besides Varga's 180,00 for heating, Varga's 5,00 a
// month to the repair fund from July and Tóth's 2,00 a month for the
// house's administration; 315100 ends it at 234,00.
class TCarriedPrescriptionsTest : public TCarriedReceivablesDoubleEntryTest {
protected:
    TServiceRec Administration;

    void SetUp() override
    {
        WireAgendaHooks();
        TCarriedReceivablesDoubleEntryTest::SetUp();
    }

    void AddYearEntries() override
    {
        TCarriedReceivablesDoubleEntryTest::AddYearEntries();
        Administration = AService(3, QStringLiteral("Správa domu"), 4);
        TAdvancePlanList plans;
        GetAdvancePlans(&plans);
        for (const TAdvancePlanRec &plan : plans) {
            if (plan.OwnerId == Varga.OwnerId && plan.FromDate == D(Y, 7, 1))
                AddAdvanceLine(plan, Fund, 5);
            if (plan.OwnerId == Toth.OwnerId)
                AddAdvanceLine(plan, Administration, 2);
        }
        for (const TEarlyCancellation &early : EarlyCancellations())
            PostCancellation(D(Y, 12, 15), early.Item, QString::fromUtf8(early.Amount));
    }
    static void AddAdvanceLine(const TAdvancePlanRec &plan, const TServiceRec &service, double payment)
    {
        TServiceAdvanceRec line;
        line.AdvancePlanId = plan.AdvancePlanId;
        line.ServiceId = service.ServiceId;
        line.Price = line.Payment = payment;
        line.AdvanceMeasTypeId = 1;
        InsertServiceAdvance(TCommitted(), line);
    }
    // What the closed year cancels itself, before its allocation.
    virtual std::vector<TEarlyCancellation> EarlyCancellations() const { return {}; }

    // An internal receipt as a user posts it in the voucher journal: its
    // button "Príjem" of "Interný doklad", the date, the item, the amount
    // typed; the period is the one the dialog proposes. The saved voucher.
    static TBookEntryRec PostCancellation(TDateTime date, int32_t item, const QString &amount,
                                          const char *screenshot = nullptr)
    {
        TfrmBookEntries tab(TBookkeeping::DoubleEntry);
        tab.Activate();
        TBookEntryRec saved;
        saved.BookEntryId = -1;
        OnNextModal([&](TdlgBookEntry *voucher) {
            EXPECT_EQ(voucher->windowTitle(), QStringLiteral("Interný doklad - Príjem"));
            voucher->dtEntryDate->SetDate(date);
            ChooseItem(voucher->cboxPurpose, item);
            TypeText(voucher->edPayment, amount);
            EXPECT_FALSE(voucher->cboxService->isEnabled()) << "a cancellation has no service";
            EXPECT_EQ(voucher->dtFromPeriod->Date(), StartOfMonth(date)) << "the month of its date";
            if (screenshot)
                SaveScreenshot(*voucher, screenshot);
            voucher->btnOK->click();
            saved = voucher->Entry;
        });
        tab.btnInternalIncome->click();
        EXPECT_GE(saved.BookEntryId, 0) << item;
        return saved;
    }

    // The carried receivables' open amount.
    int64_t OpenCents() const
    {
        int64_t cents = 0;
        for (const TReceivableRec &r : Carried())
            cents += CarriedCents(r.Payment) - CarriedCents(NullAmountToZero(r.PaidAmount));
        return cents;
    }
    // 315300 of the opened year's ledger: its opening and final balance.
    static std::pair<int64_t, int64_t> ReceivablesAccount(const TCarriedBooks &books)
    {
        const TLedgerRow &row = books.Ledger.at(QStringLiteral("315300"));
        return {CarriedCents(row.DebitInitBal.value_or(0) - row.CreditInitBal.value_or(0)),
                CarriedCents(row.DebitFinalBal.value_or(0) - row.CreditFinalBal.value_or(0))};
    }
    // The advice as "group: amount item (moved, cancelled)".
    static QStringList Advice(const TUnpaidPrescriptions &unpaid)
    {
        QStringList advice;
        for (const TUnpaidPrescription &g : unpaid.Groups)
            advice << QStringLiteral("%1: %2 %3 (%4, %5)")
                          .arg(g.GroupName, FormatAmountN(2, g.Amount), QString::number(g.CancelItem),
                               FormatAmountN(2, g.Moved), FormatAmountN(2, g.Cancelled))
                          .replace(QChar(0x00A0), QLatin1Char(' '));
        return advice;
    }

    // What the allocation of the opened year wrote: the house cost of each
    // cost row, each statement's difference and lines, the protocol's
    // warnings and errors.
    struct TAllocated {
        QStringList Costs, Statements, Findings;
    };
    TAllocated Allocate()
    {
        const TAllocationRunResult run = Run();
        EXPECT_TRUE(run.Committed) << run.ErrorText.toStdString();
        TAllocated out;
        TCostList costs;
        GetCosts(&costs);
        for (const TCostRec &c : costs)
            out.Costs
                << QStringLiteral("%1 %2 %3").arg(c.ServiceId).arg(c.AllocMeasureTypeId).arg(CarriedCents(c.Cost));
        TStatementList statements;
        TServiceStatementList lines;
        GetStatements(&statements);
        GetServiceStatements(&lines);
        for (const TStatementRec &s : statements) {
            out.Statements << QStringLiteral("%1: %2").arg(s.OwnerId).arg(CarriedCents(s.Difference));
            for (const TServiceStatementRec &l : lines)
                if (l.StatementId == s.StatementId)
                    out.Statements << QStringLiteral("%1: %2 %3 %4")
                                          .arg(s.OwnerId)
                                          .arg(l.ServiceId)
                                          .arg(CarriedCents(l.Advance))
                                          .arg(CarriedCents(l.Cost));
        }
        TMessageList protocol;
        GetMessages(AllocationProtocol, &protocol);
        for (const TMessageRec &m : protocol)
            if (m.Ranking >= 2)
                out.Findings << m.Subject + QStringLiteral(": ") + m.MsgText;
        return out;
    }

    // The year unlocked, as the lock image of a module panel unlocks it after
    // an allocation that locked it.
    void Unlock()
    {
        for (const char *flag : {"IsLockedYear", "IsClosedYear"})
            Db->Dm().SetSysBoolean(QString::fromLatin1(flag), false);
        IsLockedYear = IsClosedYear = false;
    }

    // The new year made ready for its allocation as a user keeps it: the
    // water meters read at its end, and the closed year's result, which
    // opens it on its account, moved to the undistributed result by an
    // internal receipt of an item of the user's own, split into no service.
    void KeepTheNewYear()
    {
        const double readings[5] = {0, 150, 260, 90, 380};
        for (int n = 1; n <= 4; ++n)
            AReading(Meter[n].MeasureId, D(Y + 1, 12, 31), readings[n], rtMassReading);
        std::vector<TAccountRec> accounts;
        GetAccounts(&accounts);
        const auto result = std::find_if(accounts.begin(), accounts.end(),
                                         [](const TAccountRec &a) { return a.AccountId == ResultAccountNr.toInt(); });
        ASSERT_NE(result, accounts.end());
        if (std::none_of(accounts.begin(), accounts.end(), [](const TAccountRec &a) { return a.AccountId == 428000; }))
            Db->Exec(QStringLiteral("insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance) "
                                    "values (428000, 'Nerozdelený zisk minulých rokov', 2, 0, 0)"));
        TPurposeRec item;
        item.PurposeId = NullId;
        item.VoucherTypeId = vtInternalIncome;
        item.Name = QStringLiteral("Prevod výsledku hospodárenia");
        item.Sequence = 1;
        InsertDPurpose(TCommitted(), item);
        TAccountPlanRec rule;
        rule.PurposeId = item.PurposeId;
        rule.Name = item.Name;
        rule.DebitAccId = ResultAccountNr.toInt();
        rule.CreditAccId = 428000;
        InsertAccountPlan(TCommitted(), rule);
        PostCancellation(D(Y + 1, 1, 31), item.PurposeId, FormatAmountF(2, result->InitialBalance));
    }

    // Closes the year, opens the next one, keeps it as a user does, posts
    // the cancellations as the information says and allocates the new year
    // before and after them.
    void RunTwoYears(const TTwoYearCase &wanted)
    {
        // The closed year's cancellations, written through the dialog, leave its
        // allocation without findings (the fixture locked the year with them)
        // and split into no service.
        TServicePaymentList splits;
        GetServicePayments(&splits);
        std::vector<TBookEntryRec> vouchers;
        GetDBookEntries(&vouchers);
        for (const TBookEntryRec &v : vouchers)
            if (v.PurposeId >= fpCancelServices && v.PurposeId <= fpCancelAdministration) {
                EXPECT_EQ(CentsOfDocument(splits, v.BookEntryId), TServiceCents{}) << "voucher " << v.BookEntryId;
            }

        const TNextYearResult next = OpenNextYear();
        ASSERT_TRUE(next.Done && !HasFatalFailure());
        EXPECT_EQ(Advice(next.UnpaidPrescriptions), wanted.Advice);
        EXPECT_TRUE(next.UnpaidPrescriptions.Agree());
        EXPECT_EQ(next.UnpaidPrescriptions.Date, QDate(Y + 1, 1, 10)) << "the receivables' issue date";

        KeepTheNewYear();
        ASSERT_FALSE(HasFatalFailure());
        const auto allocatedBefore = Allocate();
        EXPECT_EQ(allocatedBefore.Findings, QStringList()) << "the new year's allocation finds nothing";
        Unlock();
        EXPECT_EQ(ReceivablesAccount(Books()), std::pair(wanted.Opening315300, wanted.Opening315300 + OpenCents()));

        // As the information says: on the receivables' issue date, for its
        // month, each group's amount with a minus.
        bool first = true;
        for (const TUnpaidPrescription &unpaid : next.UnpaidPrescriptions.Groups) {
            if (CarriedCents(unpaid.Amount) == 0)
                continue;
            const TBookEntryRec v =
                PostCancellation(DateFromQDate(next.UnpaidPrescriptions.Date), unpaid.CancelItem,
                                 FormatAmountF(2, -unpaid.Amount), first ? "prescription-cancellation.png" : nullptr);
            first = false;
            EXPECT_EQ(v.FromPeriod, D(Y + 1, 1, 1));
            GetServicePayments(&splits);
            EXPECT_EQ(CentsOfDocument(splits, v.BookEntryId), TServiceCents{}) << "split into no service";
        }
        const auto books = Books();
        EXPECT_EQ(books.Warning, QString());
        EXPECT_EQ(ReceivablesAccount(books), std::pair(wanted.Opening315300, OpenCents()))
            << "315300 holds what the receivables leave open";

        // The allocation again: nothing found, the same house costs and
        // statements; the service report ends the year with the closing.
        const TAllocated allocatedAfter = Allocate();
        EXPECT_EQ(allocatedAfter.Findings, QStringList());
        EXPECT_EQ(allocatedAfter.Costs, allocatedBefore.Costs);
        EXPECT_EQ(allocatedAfter.Statements, allocatedBefore.Statements);
        ExpectTheServiceReportsTheClosing();

        // And the year after: the new year's own prescriptions, of which its
        // owners paid nothing, named whole, its cancellations of the closed
        // year's not counted against them.
        TNextYearOptions options;
        options.Dates = {QDate(Y + 2, 1, 10), QDate(Y + 2, 2, 9)};
        const TNextYearResult after = RunNextYear(TBookkeeping::DoubleEntry, options);
        ASSERT_TRUE(after.Done) << after.ErrorText.toStdString();
        EXPECT_EQ(Advice(after.UnpaidPrescriptions),
                  (QStringList{QStringLiteral("Služby spojené s bývaním: 5 040,00 7 (5 040,00, 0,00)"),
                               QStringLiteral("Fond opráv a údržby: 60,00 8 (60,00, 0,00)"),
                               QStringLiteral("Správa domu: 24,00 9 (24,00, 0,00)")}));
        EXPECT_TRUE(after.UnpaidPrescriptions.Agree());
    }

    // Each service's balances as the service report prints them and as the
    // closing of the opened year ends it.
    void ExpectTheServiceReportsTheClosing()
    {
        TServiceList services;
        GetServices(&services);
        const TFixedNow now({QDate(YearOf(YearStart) + 1, 1, 20), QTime(9, 0)});
        const TYearClosingResult closing = RunYearClosing(TBookkeeping::DoubleEntry, services);
        ASSERT_TRUE(closing.Committed) << closing.ErrorText.toStdString();
        TServiceClosingList closings;
        GetServiceClosings(&closings, YearOf(YearStart));
        for (const TServiceRec &service : services) {
            SCOPED_TRACE(service.Name.toStdString());
            const auto c = std::find_if(closings.begin(), closings.end(),
                                        [&](const TServiceClosingRec &x) { return x.ServiceId == service.ServiceId; });
            ASSERT_NE(c, closings.end());
            if (service.InitialBalance == NullAmount)
                continue;
            EXPECT_EQ(ServiceReportBalances(service).second, FormatAmountN(2, ServiceFinalBalance(service, *c)));
        }
    }
};

} // namespace

// The closed year's unpaid prescriptions open the new year on 315300, where
// the statement receivables of the same owners claim them once more. The run
// names them by service group with the items that cancel them; cancelled by
// those items' internal vouchers, 315300 of the new year's ledger holds
// exactly what the receivables leave open, before and after a payment.
TEST_F(TCarriedPrescriptionsTest, CancelledAsTheRunNamesThemThe315300OfTheNewYearIsWhatTheReceivablesLeaveOpen)
{
    const TNextYearResult next = OpenNextYear();
    ASSERT_TRUE(next.Done && !HasFatalFailure());
    QStringList named;
    for (const TUnpaidPrescription &unpaid : next.UnpaidPrescriptions.Groups)
        named << QStringLiteral("%1: %2 %3 %4")
                     .arg(unpaid.GroupName, FormatAmountN(2, unpaid.Amount))
                     .arg(unpaid.CancelItem)
                     .arg(unpaid.CancelName);
    EXPECT_EQ(named,
              (QStringList{QStringLiteral("Služby spojené s bývaním: 180,00 7 Storno neuhrad. predpisov - Služby"),
                           QStringLiteral("Fond opráv a údržby: 30,00 8 Storno neuhrad. predpisov - FOÚ"),
                           QStringLiteral("Správa domu: 24,00 9 Storno neuhrad. predpisov - Správa")}));
    EXPECT_TRUE(next.UnpaidPrescriptions.Agree()) << "234,00 on 315100";

    EXPECT_EQ(ReceivablesAccount(Books()), std::pair(int64_t{23400}, 23400 + OpenCents())) << "before they are "
                                                                                              "cancelled";
    for (const TUnpaidPrescription &unpaid : next.UnpaidPrescriptions.Groups)
        PostCancellation(D(Y + 1, 1, 10), unpaid.CancelItem, FormatAmountF(2, -unpaid.Amount));
    TCarriedBooks books = Books();
    EXPECT_EQ(books.Warning, QString());
    EXPECT_EQ(ReceivablesAccount(books), std::pair(int64_t{23400}, OpenCents()));
    QStringList cancellations;
    for (const TJournalData &line : books.Journal)
        if (line.EntryDate == D(Y + 1, 1, 10) && line.VoucherTypeId == vtInternalIncome)
            cancellations << line.DebitCredit + QLatin1Char(' ') + line.Payment;
    EXPECT_EQ(cancellations,
              (QStringList{QStringLiteral("D 315300 C 324300 -180,00"), QStringLiteral("D 315300 C 412000 -30,00"),
                           QStringLiteral("D 315300 C 647000 -24,00")}));

    const std::vector<TReceivableRec> carried = Carried();
    const auto varga = std::find_if(carried.begin(), carried.end(),
                                    [&](const TReceivableRec &r) { return r.OwnerId == Varga.OwnerId; });
    ASSERT_NE(varga, carried.end());
    Pay(*varga, D(Y + 1, 2, 10));
    EXPECT_EQ(ReceivablesAccount(Books()), std::pair(int64_t{23400}, OpenCents())) << "after Varga paid";
}

namespace {

// The closed year that cancelled 110,00 itself on 15 December: 80,00 of the
// heating's 180,00 (item 7) and the repair fund's 30,00 (item 8).
class TEarlyCancelledPrescriptionsTest : public TCarriedPrescriptionsTest {
protected:
    std::vector<TEarlyCancellation> EarlyCancellations() const override
    {
        return {{fpCancelServices, "-80,00"}, {fpCancelRepairFund, "-30,00"}};
    }
};

} // namespace

TEST_F(TCarriedPrescriptionsTest, TwoYearsWithTheCancellationsPostedAsTheInformationSays)
{
    RunTwoYears({{QStringLiteral("Služby spojené s bývaním: 180,00 7 (180,00, 0,00)"),
                  QStringLiteral("Fond opráv a údržby: 30,00 8 (30,00, 0,00)"),
                  QStringLiteral("Správa domu: 24,00 9 (24,00, 0,00)")},
                 23400});
}

// The closed year's own cancellations are left out: the heating's 100,00
// and the administration's 24,00 are left to cancel, the repair fund's
// nothing; 315300 opens at 234,00 less 110,00.
TEST_F(TEarlyCancelledPrescriptionsTest, TwoYearsWithPartOfTheCancellationsPostedInTheClosedYear)
{
    RunTwoYears({{QStringLiteral("Služby spojené s bývaním: 100,00 7 (180,00, 80,00)"),
                  QStringLiteral("Fond opráv a údržby: 0,00 8 (30,00, 30,00)"),
                  QStringLiteral("Správa domu: 24,00 9 (24,00, 0,00)")},
                 12400});
}

// A cancellation stored with a split into services, as an older file or an
// import may hold it, counts as its service's income: the new year's
// allocation finds the internal vouchers unbalanced and the heating's cost
// raised by it. Opened in the voucher dialog and saved as it stands, it
// loses the split, which its item (linked to no service) does not give, and
// the allocation finds nothing and allocates what it did before.
TEST_F(TCarriedPrescriptionsTest, ACancellationStoredWithASplitIsSavedByTheDialogWithoutOne)
{
    const TNextYearResult next = OpenNextYear();
    ASSERT_TRUE(next.Done && !HasFatalFailure());
    KeepTheNewYear();
    ASSERT_FALSE(HasFatalFailure());
    const TAllocated plain = Allocate();
    ASSERT_EQ(plain.Findings, QStringList());
    Unlock();

    TBookEntryRec stored = EntryOf(fpCancelServices, true, -180, D(Y + 1, 1, 10));
    stored.BankAccountId = -2;
    stored.VoucherTypeId = vtInternalIncome;
    stored.Description = QStringLiteral("Storno neuhrad. predpisov - Služby");
    {
        TCommitted tx;
        InsertDBookEntry(tx, stored);
        InsertServicePayment(tx, {stored.BookEntryId, Heating.ServiceId, stored.Payment});
    }
    const TAllocated split = Allocate();
    EXPECT_EQ(split.Findings,
              QStringList{QStringLiteral("Interné doklady: Súčet interných dokladov musí byť nulový.")});
    EXPECT_NE(split.Costs, plain.Costs) << "the heating's cost raised by 180,00";
    Unlock();

    TfrmBookEntries tab(TBookkeeping::DoubleEntry);
    tab.Activate();
    tab.vst->Select(tab.vst->FindNode(nkBookEntry, stored.BookEntryId));
    OnNextModal([&](TdlgBookEntry *voucher) {
        EXPECT_EQ(voucher->windowTitle(), QStringLiteral("Interný doklad - Príjem  (Oprava)"));
        EXPECT_EQ(voucher->cboxPurpose->currentData().toInt(), fpCancelServices);
        EXPECT_FALSE(voucher->cboxService->isEnabled());
        voucher->btnOK->click();
    });
    tab.actnEdit->trigger();
    TServicePaymentList splits;
    GetServicePayments(&splits);
    EXPECT_EQ(CentsOfDocument(splits, stored.BookEntryId), TServiceCents{});
    const TAllocated saved = Allocate();
    EXPECT_EQ(saved.Findings, QStringList());
    EXPECT_EQ(saved.Costs, plain.Costs);
    EXPECT_EQ(saved.Statements, plain.Statements);
}
