// The statement receivables that the transition carries into the next year,
// lived with there in either bookkeeping mode: paid by book entries (an
// arrear in full, another in part, an overpayment paid out) split into the
// services of the statement, counted by the year closing, refused for
// deletion and change as documents of the closed year, and carried by the
// next transition as they stand; in double entry posted by the new year's
// journal from 315300, which keeps what of them is open. And through the
// main window: the transition, the new year's receivables tab and a book
// entry that pays one.

#include "tests/statements/NextYearFixture.h"

#include "app/ProgramModules.h"
#include "app/shell/LoadSettings.h"
#include "app/shell/frmMain.h"
#include "bookkeeping/AccountingPnl.h"
#include "bookkeeping/bookentry/BookEntryDlg.h"
#include "bookkeeping/journal/BookEntriesTab.h"
#include "bookkeeping/journal/JournalRules.h"
#include "bookkeeping/reports/AccountingReportRows.h"
#include "bookkeeping/reports/OwnerBalanceReport.h"
#include "bookkeeping/reports/OwnerBalanceSource.h"
#include "core/base/AmountFormat.h"
#include "core/base/Calendar.h"
#include "core/rules/CurrencyTexts.h"
#include "core/rules/DocNumbers.h"
#include "core/rules/ListTexts.h"
#include "core/rules/closing/BalanceChecks.h"
#include "core/rules/closing/YearChecks.h"
#include "core/rules/journal/JournalBuilder.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/DatePicker.h"
#include "core/ui/EditAlign.h"
#include "core/ui/PageControl.h"
#include "db/tables/Accounts.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Receivables.h"
#include "db/tables/Reminders.h"
#include "db/tables/ServiceClosings.h"
#include "db/tables/Statements.h"
#include "receivables/documents/DocumentColumns.h"
#include "receivables/documents/DocumentList.h"
#include "receivables/penalization/PenalizationSession.h"
#include "receivables/penalization/engine/PenalSettings.h"
#include "receivables/penalization/letters/ReminderLetterRows.h"
#include "receivables/penalization/listing/PenalListing.h"
#include "receivables/receivables/ReceivableBook.h"
#include "receivables/receivables/ReceivableDlg.h"
#include "receivables/receivables/ReceivableList.h"
#include "receivables/receivables/ReceivablesPicker.h"
#include "receivables/receivables/ReceivablesTab.h"
#include "services/dlgStatementPayment.h"
#include "statements/NextYearDlg.h"
#include "statements/StatementsPnl.h"
#include "statements/YearClosing.h"
#include "tests/app/AppInstallation.h"
#include "tests/app/CarriedReceivablesFixture.h"
#include "tests/app/MainWindowSteps.h"
#include "tests/app/OpenedYearFiles.h"
#include "tests/bookkeeping/BookEntrySaving.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/Screenshot.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <tuple>

namespace {

// A date as the tests trace and compare it.
QString CarriedDateText(TDateTime date)
{
    return QDateFromDate(date).toString(QStringLiteral("dd.MM.yyyy"));
}

// The description of a carried receivable, as the receivable dialog
// proposes it: by its sign and the closed year.
QString CarriedTitle(const TReceivableRec &r, int year)
{
    return QStringLiteral("%1 %2").arg(r.Payment > 0 ? "Nedoplatok" : "Preplatok").arg(year);
}

// A receivable as the comparison of two files sees it: its fields and what
// the entries paid of it.
QString CarriedReceivableText(const TReceivableRec &r)
{
    return QStringList{QString::number(r.ReceivableId),
                       QString::number(r.OwnerId),
                       QString::number(r.VoucherTypeId),
                       QString::number(r.VoucherNr),
                       r.InvoiceNr,
                       QString::number(r.PurposeId),
                       QString::number(r.IssueDate),
                       QString::number(r.MaturityDate),
                       QString::number(r.FromPeriod),
                       QString::number(r.ToPeriod),
                       QString::number(CarriedCents(r.Payment)),
                       QString::number(CarriedCents(NullAmountToZero(r.PaidAmount))),
                       r.Description,
                       QString::number(r.IsStatement),
                       QString::number(r.IsPenalizable)}
        .join(QLatin1Char('|'));
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Books, TCarriedReceivablesBooksTest,
                         ::testing::Values(TTestDatabase::Schema::SingleEntry, TTestDatabase::Schema::DoubleEntry),
                         NextYearBookName);

TEST_P(TCarriedReceivablesBooksTest, PaidInTheNewYearByTheirServicesClosedWithItAndCarriedOnAsTheyStand)
{
    const TBookkeeping mode = DbSettings.Bookkeeping();
    const TNextYearResult next = OpenNextYear();
    ASSERT_TRUE(next.Done && !HasFatalFailure());
    ASSERT_EQ(DbSettings.Bookkeeping(), mode);
    ASSERT_FALSE(DbSettings.IsFirstYear);
    ASSERT_FALSE(IsLockedYear);

    const std::vector<TReceivableRec> carried = Carried();
    ASSERT_EQ(static_cast<int>(carried.size()), next.StatementReceivables);
    std::vector<TReceivableRec> arrears, overpayments;
    for (const TReceivableRec &r : carried)
        (r.Payment > 0 ? arrears : overpayments).push_back(r);
    ASSERT_GE(arrears.size(), 2u);
    ASSERT_GE(overpayments.size(), 1u);
    const TReceivableRec &arrear = arrears[0], &partly = arrears[1], &overpayment = overpayments[0];
    TServicePaymentList receivableRows;
    GetAllReceivablePayments(&receivableRows);

    // Documents of the closed year: neither deleted nor changed but in the
    // first year of a database.
    for (const TReceivableRec *r : {&arrear, &overpayment}) {
        SCOPED_TRACE(r->Payment);
        EXPECT_FALSE(DocumentActionsFor(r, false, false).Delete);
        EXPECT_TRUE(DocumentActionsFor(r, false, true).Delete) << "in the first year";
        EXPECT_FALSE(ReceivableDialogAccepts(*r));
    }

    // The arrear paid in full, the overpayment paid out, the other arrear
    // paid 10,00 of.
    const TBookEntryRec arrearPaid = Pay(arrear, D(Y + 1, 2, 10));
    const TBookEntryRec overpaymentPaidOut = Pay(overpayment, D(Y + 1, 2, 12));
    const TBookEntryRec partPaid = Pay(partly, D(Y + 1, 3, 1), QStringLiteral("10,00"));
    EXPECT_EQ(CarriedCents(arrearPaid.Payment), CarriedCents(arrear.Payment)) << "the open amount proposed";
    EXPECT_EQ(CarriedCents(overpaymentPaidOut.Payment), CarriedCents(overpayment.Payment)) << "a negative receipt";
    for (const TBookEntryRec *e : {&arrearPaid, &overpaymentPaidOut, &partPaid}) {
        EXPECT_EQ(e->PurposeId, fpStatementPayment);
        EXPECT_TRUE(e->IsIncome);
    }
    EXPECT_EQ(arrearPaid.OwnerId, arrear.OwnerId);
    EXPECT_EQ(overpaymentPaidOut.ReceivableId, overpayment.ReceivableId);
    TServicePaymentList splits;
    GetServicePayments(&splits);
    const TServiceCents arrearSplit = CentsOfDocument(splits, arrearPaid.BookEntryId);
    const TServiceCents payoutSplit = CentsOfDocument(splits, overpaymentPaidOut.BookEntryId);
    const TServiceCents partSplit = CentsOfDocument(splits, partPaid.BookEntryId);
    EXPECT_EQ(arrearSplit, CentsOfDocument(receivableRows, arrear.ReceivableId));
    EXPECT_EQ(payoutSplit, CentsOfDocument(receivableRows, overpayment.ReceivableId));
    EXPECT_GT(arrearSplit.size(), 1u) << "an arrear of several services";
    EXPECT_EQ(SumOf(partSplit), 1000);
    const TServiceCents partlyRows = CentsOfDocument(receivableRows, partly.ReceivableId);
    for (const auto &[service, cents] : partSplit)
        EXPECT_TRUE(partlyRows.contains(service)) << "service " << service << " of the statement";

    // The year closing of the new year counts them as its services' income.
    TServiceList services;
    GetServices(&services);
    const TFixedNow now({QDate(Y + 2, 1, 20), QTime(9, 0)});
    const TYearClosingResult closing = RunYearClosing(mode, services);
    ASSERT_TRUE(closing.Committed) << closing.ErrorText.toStdString();
    TServiceCents income;
    for (const TServiceCents *split : {&arrearSplit, &payoutSplit, &partSplit})
        AddCents(income, *split);
    TServiceClosingList closings;
    GetServiceClosings(&closings, Y + 1);
    ASSERT_EQ(closings.size(), services.size());
    for (const TServiceClosingRec &c : closings) {
        EXPECT_EQ(CarriedCents(c.Income), income[c.ServiceId]) << "service " << c.ServiceId;
        EXPECT_EQ(CarriedCents(c.Expense), 0) << "service " << c.ServiceId;
    }

    // The next transition carries them as they stand and makes none anew.
    const std::vector<TReceivableRec> paidState = Carried();
    ASSERT_EQ(paidState.size(), carried.size());
    const auto paidOf = [&](const TReceivableRec &r) {
        return std::find_if(paidState.begin(), paidState.end(),
                            [&](const TReceivableRec &p) { return p.ReceivableId == r.ReceivableId; })
            ->PaidAmount;
    };
    EXPECT_EQ(CarriedCents(paidOf(arrear)), CarriedCents(arrear.Payment));
    EXPECT_EQ(CarriedCents(paidOf(overpayment)), CarriedCents(overpayment.Payment));
    EXPECT_EQ(CarriedCents(paidOf(partly)), 1000);
    QStringList before;
    for (const TReceivableRec &r : ReceivablesWithPayments())
        before << CarriedReceivableText(r);
    TNextYearOptions second;
    second.Dates = {QDate(Y + 2, 1, 10), QDate(Y + 2, 2, 9)};
    const TNextYearResult afterNext = RunNextYear(mode, second);
    ASSERT_TRUE(afterNext.Done) << afterNext.ErrorText.toStdString();
    EXPECT_EQ(afterNext.StatementReceivables, 0) << "the year had no statements";
    OpenYear(afterNext.Path, Y + 2);
    QStringList after;
    for (const TReceivableRec &r : ReceivablesWithPayments())
        after << CarriedReceivableText(r);
    EXPECT_EQ(after, before);
    TServicePaymentList rowsAfter;
    GetAllReceivablePayments(&rowsAfter);
    for (const TReceivableRec &r : carried)
        EXPECT_EQ(CentsOfDocument(rowsAfter, r.ReceivableId), CentsOfDocument(receivableRows, r.ReceivableId))
            << "receivable " << r.ReceivableId;
}

// Penalized as the receivables they are: an arrear from the day after its
// due date, an overpayment never.
TEST_P(TCarriedReceivablesBooksTest, AnArrearIsPenalizedAfterItsDueDateAnOverpaymentNever)
{
    const TBookkeeping mode = DbSettings.Bookkeeping();
    const TNextYearResult next = OpenNextYear();
    ASSERT_TRUE(next.Done && !HasFatalFailure());
    PenalizeReceivablesDaily();

    const std::vector<TReceivableRec> carried = Carried();
    ASSERT_EQ(static_cast<int>(carried.size()), next.StatementReceivables);
    TPenalizationSession session(mode);
    session.LoadAll();
    const struct {
        TDateTime CalcTo;
        int Days; // penalized of an arrear
    } dates[] = {{D(Y + 1, 2, 9), 0}, {D(Y + 1, 3, 11), static_cast<int>(D(Y + 1, 3, 11) - D(Y + 1, 2, 9))}};
    for (const auto &d : dates) {
        SCOPED_TRACE(d.Days);
        session.Run.CalcToDate = d.CalcTo;
        ASSERT_TRUE(session.ComputeAll()) << session.Result().MissingPlanMessage.toStdString();
        for (const TReceivableRec &r : carried) {
            SCOPED_TRACE(r.Payment);
            const auto debt = std::find_if(session.Result().Debts.begin(), session.Result().Debts.end(),
                                           [&](const TPenalRow &row) { return row.DebtId == r.ReceivableId; });
            ASSERT_NE(debt, session.Result().Debts.end()) << "the receivable is a debt of its owner";
            EXPECT_EQ(debt->OwnerId, r.OwnerId);
            EXPECT_EQ(debt->DueDate, r.MaturityDate);
            const double penalty = DebtPenaltySum(r.ReceivableId, session.Result().TimeLine);
            if (r.Payment > 0)
                EXPECT_NEAR(penalty, r.Payment * 0.001 * d.Days, 0.011);
            else
                EXPECT_EQ(penalty, 0);
        }
    }
}

// "Predpisy a úhrady vlastníkov" of the new year with receivables: each
// owner's carried receivable with its description and amount, less what was
// paid of it up to the period's end, in the summary and in the owner's
// statement, whose total is the advances' balance less what is open.
TEST_P(TCarriedReceivablesBooksTest, TheOwnerBalanceShowsThemLessWhatWasPaidUpToThePeriodsEnd)
{
    const TNextYearResult next = OpenNextYear();
    ASSERT_TRUE(next.Done && !HasFatalFailure());
    const std::vector<TReceivableRec> carried = Carried();
    ASSERT_EQ(static_cast<int>(carried.size()), next.StatementReceivables);
    const TPaidCents paid = PayThreeOfThem(carried);
    const std::vector<TBookEntryRec> entries = JournalEntries();
    const std::vector<TOwnerBalanceOwner> owners = LoadOwnerBalanceOwners();

    // January: before any payment; to February: Varga's and Novák's; the year: all.
    for (const TDateTime end : {D(Y + 1, 1, 31), EndOfMonth(D(Y + 1, 2, 1)), D(Y + 1, 12, 31)}) {
        SCOPED_TRACE(CarriedDateText(end).toStdString());
        const TDateRange period{D(Y + 1, 1, 1), end};
        const TOwnerBalanceSource source = LoadOwnerBalanceSource(DbSettings.Bookkeeping(), entries, true, end);
        const std::vector<TOwnerSummaryRow> summary = OwnerSummaryRows(owners, source, period, true, obtAll, 0);
        for (const TReceivableRec &r : carried) {
            SCOPED_TRACE(r.Payment);
            const int64_t paidCents = PaidUpTo(paid, r.ReceivableId, end);
            const int64_t open = CarriedCents(r.Payment) - paidCents;
            const auto owner = std::find_if(owners.begin(), owners.end(),
                                            [&](const TOwnerBalanceOwner &o) { return o.OwnerId == r.OwnerId; });
            ASSERT_NE(owner, owners.end());
            const auto row = std::find_if(summary.begin(), summary.end(),
                                          [&](const TOwnerSummaryRow &s) { return s.OwnerId == r.OwnerId; });
            ASSERT_NE(row, summary.end());
            const TOwnerBalanceResult &result = row->Result;
            EXPECT_EQ(CarriedCents(result.Receivables), open);
            EXPECT_EQ(CarriedCents(result.Balance),
                      CarriedCents(result.Paid) - CarriedCents(result.Receivables) - CarriedCents(result.Prescribed));
            EXPECT_EQ(CarriedCents(result.Balance),
                      CarriedCents(ComputeOwnerBalance(*owner, source, period, false).Balance) - open);

            // The statement: the receivable's line, a line per payment up to
            // the end, the balance on the last; the total as in the summary.
            const TOwnerBalanceSection receivables = OwnerReceivableLines(*owner, source, period);
            ASSERT_FALSE(receivables.Lines.empty());
            EXPECT_EQ(receivables.Lines[0].Text, CarriedTitle(r, Y));
            EXPECT_EQ(CarriedCents(receivables.Lines[0].Prescribed), CarriedCents(r.Payment));
            QStringList payments;
            for (const TOwnerBalanceLine &line : receivables.Lines)
                if (line.EntryDate != NullDate)
                    payments << CarriedDateText(line.EntryDate) + QLatin1Char(' ') +
                                    QString::number(CarriedCents(line.Payment));
            QStringList wanted;
            if (paid.contains(r.ReceivableId))
                for (const auto &[day, cents] : paid.at(r.ReceivableId))
                    if (day <= end)
                        wanted << CarriedDateText(day) + QLatin1Char(' ') + QString::number(cents);
            EXPECT_EQ(payments, wanted);
            EXPECT_EQ(CarriedCents(receivables.Lines.back().Balance), -open);
            EXPECT_EQ(CarriedCents(receivables.SumPrescribed), CarriedCents(r.Payment));
            EXPECT_EQ(CarriedCents(receivables.SumPayment), paidCents);
            EXPECT_EQ(CarriedCents(receivables.SumBalance), -open);
            const TOwnerBalanceSection advances = OwnerAdvanceLines(*owner, source, period);
            const double total = OwnerTotalBalance(advances, receivables);
            EXPECT_EQ(CarriedCents(total), CarriedCents(advances.SumBalance) - open);
            EXPECT_EQ(CarriedCents(total), CarriedCents(result.Balance));
        }
    }
}

// The reminder issued after the due date: the carried receivable a line of
// its own among the receivables, with its description, its amount and what
// was paid of it; an arrear with its penalty, an overpayment as the credit
// it is, without one.
TEST_P(TCarriedReceivablesBooksTest, AReminderAfterTheDueDateListsTheCarriedReceivable)
{
    const TNextYearResult next = OpenNextYear();
    ASSERT_TRUE(next.Done && !HasFatalFailure());
    PenalizeReceivablesDaily();
    DbSettings.Reminder1_Fee = 0;
    const std::vector<TReceivableRec> carried = Carried();
    ASSERT_EQ(static_cast<int>(carried.size()), next.StatementReceivables);
    const TReceivableRec horvath = *std::find_if(carried.begin(), carried.end(),
                                                 [&](const TReceivableRec &r) { return r.OwnerId == Horvath.OwnerId; });
    ASSERT_GT(horvath.Payment, 10);
    Pay(horvath, D(Y + 1, 3, 1), QStringLiteral("10,00"));

    const TDateTime date = D(Y + 1, 3, 11);
    TPenalizationSession session(DbSettings.Bookkeeping());
    session.LoadAll();
    session.Run.CalcToDate = date;
    ASSERT_TRUE(session.ComputeAll()) << session.Result().MissingPlanMessage.toStdString();
    bool credit = false;
    for (const TReceivableRec &r : carried) {
        SCOPED_TRACE(r.Payment);
        const int32_t level = NextReminderLevel(r.OwnerId, date, session.Reminders);
        ASSERT_EQ(level, 1);
        const int32_t id = session.IssueReminder(session.NewReminder(r.OwnerId, level, date));
        ASSERT_GT(id, 0);
        std::vector<TReminderLineRec> lines;
        GetReminderLines(id, &lines);
        const TReminderLetterSection section = ReminderLetterSection(lines, false);
        ASSERT_EQ(section.Rows.size(), 1u);
        const TReminderLetterRow &line = section.Rows[0];
        const int64_t paid = r.ReceivableId == horvath.ReceivableId ? 1000 : 0;
        EXPECT_EQ(line.Description, CarriedTitle(r, Y)) << "an overpayment is no arrear";
        EXPECT_EQ(CarriedCents(line.EstPayment), CarriedCents(r.Payment));
        EXPECT_EQ(CarriedCents(line.Payments), paid);
        EXPECT_EQ(CarriedCents(line.Balance), CarriedCents(r.Payment) - paid);
        if (r.Payment > 0) {
            EXPECT_GT(CarriedCents(line.Penalties), 0) << "an arrear since 9 February";
        } else {
            credit = true;
            EXPECT_EQ(CarriedCents(line.Penalties), 0);
        }
    }
    EXPECT_TRUE(credit) << "an overpayment among them";
}

// "Kniha pohľadávok" of the new year: each carried receivable with its
// number of the new year, its invoice number (the ownership's variable
// symbol, else the number), its owner, description, dates and amount, its
// payments and what is left: by the period's end, or with the later
// payments when asked.
TEST_P(TCarriedReceivablesBooksTest, TheBookOfReceivablesListsThemWithTheirNumbersDatesAndPayments)
{
    Db->Exec(QStringLiteral("update Owners set VarSymbol = '4004' where OwnerId = %1").arg(Varga.OwnerId));
    const TNextYearResult next = OpenNextYear();
    ASSERT_TRUE(next.Done && !HasFatalFailure());
    const std::vector<TReceivableRec> carried = Carried();
    ASSERT_EQ(static_cast<int>(carried.size()), next.StatementReceivables);
    const TPaidCents paid = PayThreeOfThem(carried);
    const TReceivableLists lists = LoadReceivableLists(Kind());
    std::vector<TBankAccountRec> bankAccounts;
    DbSettings.IsSingleEntry ? GetBankAccounts(&bankAccounts) : GetDBankAccounts(&bankAccounts);
    const std::map<int32_t, QString> names{{Novak.OwnerId, QStringLiteral("Novák")},
                                           {Horvath.OwnerId, QStringLiteral("Horváth")},
                                           {Kovac.OwnerId, QStringLiteral("Kováč")},
                                           {Toth.OwnerId, QStringLiteral("Tóth")},
                                           {Varga.OwnerId, QStringLiteral("Varga")}};
    const QString prefix = QStringLiteral("%1%2-")
                               .arg(DbSettings.IsSingleEntry ? QStringLiteral("VF") : QStringLiteral("PH"))
                               .arg((Y + 1) % 100, 2, 10, QLatin1Char('0'));

    const struct {
        TDateTime End;
        bool Later;
    } periods[] = {{D(Y + 1, 12, 31), false}, {D(Y + 1, 1, 31), false}, {D(Y + 1, 1, 31), true}};
    for (const auto &p : periods) {
        SCOPED_TRACE(CarriedDateText(p.End).toStdString() + (p.Later ? " with later payments" : ""));
        const std::vector<TDocumentBookLine> lines =
            ReceivableBookLines(lists, bankAccounts, Kind(), {D(Y + 1, 1, 1), p.End, p.Later}, {}, D(Y + 1, 3, 11));
        QSet<QString> numbers;
        for (const TReceivableRec &r : carried) {
            SCOPED_TRACE(r.Payment);
            const QString number = Kind().NumberText(r.VoucherNr, r.VoucherTypeId);
            EXPECT_TRUE(number.startsWith(prefix)) << number.toStdString();
            numbers.insert(number);
            const auto first = std::find_if(lines.begin(), lines.end(), [&](const TDocumentBookLine &l) {
                return l.First && l.VoucherNr == number;
            });
            ASSERT_NE(first, lines.end());
            EXPECT_EQ(first->InvoiceNr,
                      r.OwnerId == Varga.OwnerId ? QStringLiteral("4004") : QString::number(r.VoucherNr));
            EXPECT_TRUE(first->Partner.contains(names.at(r.OwnerId))) << first->Partner.toStdString();
            EXPECT_EQ(first->Description, CarriedTitle(r, Y));
            EXPECT_EQ(CarriedCents(first->Payment), CarriedCents(r.Payment));
            EXPECT_EQ(first->IssueDate, D(Y + 1, 1, 10));
            EXPECT_EQ(first->MaturityDate, D(Y + 1, 2, 9));
            const int64_t counted = PaidUpTo(paid, r.ReceivableId, p.Later ? D(Y + 1, 12, 31) : p.End);
            EXPECT_EQ(CarriedCents(first->Unpaid), CarriedCents(r.Payment) - counted);
            QStringList shown, wanted;
            for (auto l = first; l != lines.end() && (l == first || !l->First); ++l)
                if (l->EntryDate != NullDate)
                    shown << CarriedDateText(l->EntryDate) + QLatin1Char(' ') +
                                 QString::number(CarriedCents(l->EntryPayment));
            if (paid.contains(r.ReceivableId))
                for (const auto &[day, cents] : paid.at(r.ReceivableId))
                    if (p.Later || day <= p.End)
                        wanted << CarriedDateText(day) + QLatin1Char(' ') + QString::number(cents);
            EXPECT_EQ(shown, wanted);
        }
        EXPECT_EQ(numbers.size(), carried.size()) << "a number each";
    }
}

// In double entry each carried receivable is a document of the new year's
// journal on its issue date: 315300 to the settlement account of each
// service group of its rows (324300 the services, the fund, 647000 the
// administration), adding up to its amount. The ledger's 315300 ends the
// year at what of them is still open, before and after payments; the
// journal stays balanced and the year's checks find nothing of theirs.
TEST_F(TCarriedReceivablesDoubleEntryTest, TheNewYearsJournalPostsThemFrom315300WhichKeepsWhatIsOpen)
{
    // The lift counted as administration: the rows then reach all three
    // groups.
    Db->Exec(QStringLiteral("update Services set ServiceGroupId = 3 where ServiceId = %1").arg(Lift.ServiceId));
    const TNextYearResult next = OpenNextYear();
    ASSERT_TRUE(next.Done && !HasFatalFailure());
    const std::vector<TReceivableRec> carried = Carried();
    ASSERT_EQ(static_cast<int>(carried.size()), next.StatementReceivables);
    TServiceList services;
    GetServices(&services);
    TServicePaymentList rows;
    GetAllReceivablePayments(&rows);
    const QString settlement[] = {QStringLiteral("324300"), FundAccountNr, QStringLiteral("647000")};
    const auto groupAccount = [&](int32_t serviceId) {
        const auto s = std::find_if(services.begin(), services.end(),
                                    [&](const TServiceRec &x) { return x.ServiceId == serviceId; });
        return s == services.end() ? QString() : settlement[s->ServiceGroupId - 1];
    };

    TCarriedBooks books = Books();
    EXPECT_EQ(books.Warning, QString());
    TAccountCents credited; // by the receivables, to each settlement account
    QSet<QString> numbers;  // the receivables' numbers, as the journal shows them
    for (const TReceivableRec &r : carried) {
        SCOPED_TRACE(r.Payment);
        TAccountCents wanted;
        for (const auto &[service, cents] : CentsOfDocument(rows, r.ReceivableId))
            wanted[groupAccount(service)] += cents;
        AddCents(credited, wanted);
        const QString number = ReceivableNumberTextOfKind(r.VoucherNr, r.VoucherTypeId);
        numbers.insert(number);
        std::vector<const TJournalData *> lines;
        for (const TJournalData &line : books.Journal)
            if (line.VoucherNr == number)
                lines.push_back(&line);
        ASSERT_EQ(lines.size(), 1u) << number.toStdString();
        EXPECT_EQ(lines[0]->EntryDate, D(Y + 1, 1, 10));
        EXPECT_EQ(lines[0]->VoucherTypeId, 10);
        TAccountCents posted;
        const QStringList postings = lines[0]->DebitCredit.split(QStringLiteral("..."));
        for (qsizetype k = 0; k < postings.size(); ++k) {
            ASSERT_TRUE(postings[k].startsWith(QStringLiteral("D 315300 C "))) << postings[k].toStdString();
            posted[postings[k].mid(11)] += CarriedCents(NthEllipsisAmount(static_cast<int>(k), lines[0]->Payment));
        }
        EXPECT_EQ(posted, wanted);
        EXPECT_EQ(SumOf(posted), CarriedCents(r.Payment));
    }
    ASSERT_EQ(credited.size(), 3u) << "each group's account";

    // As the journal prints the arrear of Varga: the heating and the water
    // to the services, the fund's share of the rounding, the lift.
    const auto varga = std::find_if(carried.begin(), carried.end(),
                                    [&](const TReceivableRec &r) { return r.OwnerId == Varga.OwnerId; });
    ASSERT_NE(varga, carried.end());
    const auto printed = std::find_if(books.Journal.begin(), books.Journal.end(), [&](const TJournalData &line) {
        return line.VoucherNr == ReceivableNumberTextOfKind(varga->VoucherNr, varga->VoucherTypeId);
    });
    ASSERT_NE(printed, books.Journal.end());
    const std::vector<TJournalReportRow> printedRows = BuildJournalReportRows({*printed});
    ASSERT_EQ(printedRows.size(), 1u);
    EXPECT_EQ(printedRows[0].Description, QStringLiteral("Nedoplatok %1 (4 Varga)").arg(Y));
    EXPECT_EQ(printedRows[0].DebitCredit, QStringLiteral("315300   324300\n315300   412000\n315300   647000"));
    EXPECT_EQ(printedRows[0].AccountingName,
              QStringLiteral("Vyúčtovanie - Služby\r\nVyúčtovanie - FOÚ\r\nVyúčtovanie - Správa"));
    EXPECT_EQ(printedRows[0].Payment, QStringLiteral("241,21 \n-0,21 \n80,00"));

    // 315300 through the year: from what the closed year left on it (the
    // 180,00 of Varga's advances prescribed and not paid, carried over from
    // 315100, which opens at 0) to that and the receivables still open, by
    // the ledger and by the movements' running balance; each settlement
    // account ends the year moved by the receivables' credits to it and by
    // nothing else of theirs.
    const auto open = [&] {
        int64_t cents = 0;
        for (const TReceivableRec &r : Carried())
            cents += CarriedCents(r.Payment) - CarriedCents(NullAmountToZero(r.PaidAmount));
        return cents;
    };
    const auto expectBooks = [&](const TCarriedBooks &b, int64_t openCents) {
        constexpr int64_t KUnpaidPrescriptions = 18000;
        const TLedgerRow &receivables = b.Ledger.at(QStringLiteral("315300"));
        EXPECT_EQ(CarriedCents(receivables.DebitInitBal.value_or(-1)), KUnpaidPrescriptions);
        EXPECT_FALSE(b.Ledger.count(QStringLiteral("315100")) &&
                     b.Ledger.at(QStringLiteral("315100")).DebitInitBal.value_or(0) != 0);
        EXPECT_EQ(CarriedCents(receivables.DebitFinalBal.value_or(0)), KUnpaidPrescriptions + openCents);
        const auto last = std::find_if(b.Movements.rbegin(), b.Movements.rend(),
                                       [](const TMovementRow &m) { return m.AccountId == QStringLiteral("315300"); });
        ASSERT_NE(last, b.Movements.rend());
        EXPECT_EQ(last->Balance.section(QLatin1Char('\n'), -1).trimmed(),
                  FormatAmountN(2, (KUnpaidPrescriptions + openCents) / 100.0));
        TJournalList others = b.Journal;
        std::erase_if(others, [&](const TJournalData &line) { return numbers.contains(line.VoucherNr); });
        const std::map<QString, TLedgerRow> without = Ledger(others, b.Accounts);
        for (const QString &account : settlement) {
            SCOPED_TRACE(account.toStdString());
            const TLedgerRow &row = b.Ledger.at(account);
            const TLedgerRow none = without.count(account) ? without.at(account) : TLedgerRow{};
            EXPECT_EQ(CarriedCents(row.CreditFinalBal.value_or(0)) - CarriedCents(none.CreditFinalBal.value_or(0)),
                      credited.at(account));
        }
        // Balanced: every posting on both sides, of accounts of the chart.
        double debit = 0, credit = 0;
        for (const auto &[account, row] : b.Ledger) {
            debit += row.DebitPayments;
            credit += row.CreditPayments;
        }
        EXPECT_EQ(CarriedCents(debit), CarriedCents(credit));
        EXPECT_EQ(b.Warning, QString());
    };
    EXPECT_EQ(open(), -20000) << "the arrears less the overpayments";
    expectBooks(books, open());

    // The checks of the year find at most the closed year's result on its
    // account, which no receivable posts to.
    const auto expectChecks = [&] {
        const auto result = std::find_if(books.Accounts.begin(), books.Accounts.end(),
                                         [](const TAccountRec &a) { return a.AccountId == ResultAccountNr.toInt(); });
        ASSERT_NE(result, books.Accounts.end());
        for (const TMessageRec &m : YearCheckFindings()) {
            EXPECT_TRUE(m.Subject.startsWith(QStringLiteral("Účet: ") + ResultAccountNr)) << m.MsgText.toStdString();
            EXPECT_EQ(m.Difference, FormatAmountN(2, result->InitialBalance) + QLatin1Char(' ') + GetCurrencySymbol());
        }
    };
    expectChecks();

    // Paid as the other test pays them: Varga's arrear in full, Novák's
    // overpayment out, 10,00 of Horváth's arrear.
    const auto of = [&](const TOwnerRec &owner) {
        return *std::find_if(carried.begin(), carried.end(),
                             [&](const TReceivableRec &r) { return r.OwnerId == owner.OwnerId; });
    };
    Pay(of(Varga), D(Y + 1, 2, 10));
    Pay(of(Novak), D(Y + 1, 2, 12));
    Pay(of(Horvath), D(Y + 1, 3, 1), QStringLiteral("10,00"));
    EXPECT_EQ(open(), -16000);
    books = Books();
    expectBooks(books, open());
    expectChecks();
}

TEST_F(TCarriedReceivablesTest, ThroughTheMainWindowTheNewYearListsThemAndABookEntryPaysOne)
{
    // What each owner's statement of the closed year left to carry.
    const std::map<int32_t, QString> names{{Novak.OwnerId, QStringLiteral("Novák")},
                                           {Horvath.OwnerId, QStringLiteral("Horváth")},
                                           {Kovac.OwnerId, QStringLiteral("Kováč")},
                                           {Toth.OwnerId, QStringLiteral("Tóth")},
                                           {Varga.OwnerId, QStringLiteral("Varga")}};
    std::map<QString, QString> amounts; // by owner's name, as the list shows them
    TStatementList statements;
    GetStatements(&statements);
    for (const TStatementRec &s : statements)
        if (CarriedCents(s.Difference) != 0)
            amounts[names.at(s.OwnerId)] = FormatAmountN(2, -s.Difference);
    ASSERT_GE(amounts.size(), 2u);

    // The closed year opened by the program and carried into the next one.
    Db->Dm().Disconnect();
    const TAppInstallation app(QStringLiteral("Dom.d%1").arg(Y % 100, 2, 10, QLatin1Char('0')), Db->Path());
    TfrmMain window(app.Installation, ProgramModules());
    window.resize(1366, 768);
    ASSERT_TRUE(StartMainWindow(window));
    TfrmYearClosing *closing = ShowYearClosing(window);
    ASSERT_NE(closing, nullptr);
    OnNextModal([&](TdlgNextYear *question) {
        EXPECT_TRUE(question->grpbxReceivables->isVisible());
        question->dtIssueDate->SetDate(D(Y + 1, 1, 10));
        question->dtMaturityDate->SetDate(D(Y + 1, 2, 9));
        question->btnYes->click();
    });
    QTest::mouseClick(closing->btnConvertYear, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(window.windowTitle().contains(QStringLiteral("- %1)").arg(Y + 1)), KBusyMachineWaitMs);
    ASSERT_FALSE(DbSettings.IsFirstYear);

    // The new year's receivables tab lists one receivable of each of them.
    window.SwitchModule(miAccounting);
    auto *accounting = qobject_cast<TfrmAccountingPnl *>(window.Panel(miAccounting));
    ASSERT_NE(accounting, nullptr);
    accounting->pgcPages->SetActivePageIndex(apReceivables);
    auto *receivables = qobject_cast<TReceivablesTab *>(accounting->ModeTab(apReceivables));
    ASSERT_NE(receivables, nullptr);
    QApplication::processEvents();
    const TDocumentColumns &columns = DocumentColumnsOf(TBookkeeping::SingleEntry);
    const int ownerColumn = columns.ColumnOf(TDocumentColumn::Partner);
    const int amountColumn = columns.ColumnOf(TDocumentColumn::Payment);
    const int remainingColumn = columns.ColumnOf(TDocumentColumn::Remaining);
    const TTreeList &tree = *receivables->vst;
    std::map<QString, QString> listed;
    std::map<QString, int32_t> ids;
    for (TTreeNode node = tree.First(); node != NoNode; node = tree.Next(node)) {
        if (tree.Data(node).Kind != nkReceivable)
            continue;
        for (const auto &[id, name] : names)
            if (tree.Text(node, ownerColumn).contains(name)) {
                listed[name] = tree.Text(node, amountColumn).trimmed();
                ids[name] = tree.Data(node).Id;
            }
    }
    EXPECT_EQ(listed, amounts);

    // A receipt of the cash desk pays the first arrear: the receivable
    // picked in the receivables' picker, its split shown by services.
    const auto arrear = std::find_if(amounts.begin(), amounts.end(),
                                     [](const auto &a) { return !a.second.startsWith(QLatin1Char('-')); });
    ASSERT_NE(arrear, amounts.end());
    const int32_t arrearId = ids.at(arrear->first);
    TServicePaymentList receivableRows;
    GetAllReceivablePayments(&receivableRows);
    const TServiceCents statementRows = CentsOfDocument(receivableRows, arrearId);
    ASSERT_GT(statementRows.size(), 1u);
    TReceivableRec statement;
    for (const TReceivableRec &r : ReceivablesWithPayments())
        if (r.ReceivableId == arrearId)
            statement = r;
    ASSERT_TRUE(statement.IsStatement);
    ASSERT_LT(statement.FromPeriod, D(Y + 1, 1, 1));
    accounting->pgcPages->SetActivePageIndex(apBookEntries);
    auto *journal = qobject_cast<TfrmBookEntries *>(accounting->ModeTab(apBookEntries));
    ASSERT_NE(journal, nullptr);
    int32_t entryId = -1;
    OnNextModal([&](TdlgBookEntry *entry) {
        entry->dtEntryDate->SetDate(D(Y + 1, 2, 10));
        OnNextModal([&](TdlgReceivables *picker) {
            picker->Tab->vst->Select(picker->Tab->vst->FindNode(nkReceivable, arrearId));
            picker->btnPay->click();
        });
        entry->btnLiabOrReceiv->click();
        EXPECT_EQ(entry->cboxPurpose->currentData().toInt(), fpStatementPayment);
        EXPECT_EQ(entry->edPayment->text(), arrear->second);
        EXPECT_EQ(entry->dtFromPeriod->Date(), statement.FromPeriod) << "the statement's months";
        OnNextModal([&](TdlgStatementPayment *split) {
            EXPECT_EQ(CentsOfDocument(split->Split), statementRows);
            SaveScreenshot(*split, "carried-receivable-split.png");
            split->btnOK->click();
        });
        entry->btnPayments->click();
        entry->btnOK->click();
        entryId = entry->Entry.BookEntryId;
    });
    journal->actnCashIncome->trigger();
    ASSERT_GE(entryId, 0);
    TBookEntryRec stored;
    GetBookEntry(entryId, stored);
    EXPECT_EQ(stored.ReceivableId, arrearId);
    EXPECT_EQ(stored.FromPeriod, statement.FromPeriod);
    EXPECT_EQ(stored.ToPeriod, statement.ToPeriod);
    EXPECT_TRUE(stored.Description.startsWith(QStringLiteral("VF%1-").arg((Y + 1) % 100)))
        << stored.Description.toStdString();
    TServicePaymentList splits;
    GetServicePayments(&splits);
    EXPECT_EQ(CentsOfDocument(splits, entryId), statementRows);

    accounting->pgcPages->SetActivePageIndex(apReceivables);
    QApplication::processEvents();
    const TTreeNode paid = receivables->vst->FindNode(nkReceivable, arrearId);
    ASSERT_NE(paid, NoNode);
    EXPECT_EQ(receivables->vst->Text(paid, remainingColumn).trimmed(), QString()) << "paid in full";
    receivables->vst->Select(paid);
    EXPECT_FALSE(receivables->actnDelete->isEnabled()) << "a document of the closed year";
    SaveScreenshot(window, "carried-receivables-tab.png");
    window.close();
    Db->Dm().Disconnect();
}

// Opened in the receivable dialog, each shows what is stored: the
// description by its sign and the closed year, the period from January to
// December of that year.
TEST_P(TCarriedReceivablesBooksTest, TheReceivableDialogShowsThemAsTheyAreStored)
{
    const TNextYearResult next = OpenNextYear();
    ASSERT_TRUE(next.Done && !HasFatalFailure());
    const std::vector<TReceivableRec> carried = Carried();
    ASSERT_EQ(static_cast<int>(carried.size()), next.StatementReceivables);
    std::set<QString> titles;
    for (const TReceivableRec &r : carried) {
        SCOPED_TRACE(r.Payment);
        TdlgReceivable dialog(Kind());
        dialog.Receivable = r;
        dialog.Lists = LoadReceivableLists(Kind());
        dialog.show();
        QApplication::processEvents();
        titles.insert(r.Description);
        EXPECT_EQ(r.Description, CarriedTitle(r, Y));
        EXPECT_EQ(dialog.edDescription->text(), r.Description);
        EXPECT_EQ(r.FromPeriod, D(Y, 1, 1));
        EXPECT_EQ(r.ToPeriod, D(Y, 12, 31));
        EXPECT_EQ(StartOfMonth(dialog.dtFrom->Date()), r.FromPeriod);
        EXPECT_TRUE(dialog.chbxTo->isChecked());
        EXPECT_EQ(EndOfMonth(dialog.dtTo->Date()), r.ToPeriod);
        if (r.Payment < 0 && DbSettings.IsSingleEntry)
            SaveScreenshot(dialog, "carried-overpayment-dialog.png");
    }
    EXPECT_EQ(titles,
              (std::set<QString>{QStringLiteral("Nedoplatok %1").arg(Y), QStringLiteral("Preplatok %1").arg(Y)}));
}
