// The statement receivables that the transition carries into the next year,
// lived with there in either bookkeeping mode: paid by book entries (an
// arrear in full, another in part, an overpayment paid out) split into the
// services of the statement, counted by the year closing, refused for
// deletion and change as documents of the closed year, and carried by the
// next transition as they stand. And through the main window: the
// transition, the new year's receivables tab and a book entry that pays one.

#include "tests/statements/NextYearFixture.h"

#include "app/ProgramModules.h"
#include "bookkeeping/AccountingPnl.h"
#include "bookkeeping/bookentry/BookEntryDlg.h"
#include "bookkeeping/journal/BookEntriesTab.h"
#include "bookkeeping/journal/JournalRules.h"
#include "core/base/AmountFormat.h"
#include "core/shell/LoadSettings.h"
#include "core/shell/frmMain.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/DatePicker.h"
#include "core/ui/EditAlign.h"
#include "core/ui/PageControl.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Receivables.h"
#include "db/tables/ServiceClosings.h"
#include "db/tables/Statements.h"
#include "receivables/documents/DocumentColumns.h"
#include "receivables/documents/DocumentList.h"
#include "receivables/penalization/PenalizationSession.h"
#include "receivables/penalization/engine/PenalSettings.h"
#include "receivables/receivables/ReceivableDlg.h"
#include "receivables/receivables/ReceivableList.h"
#include "receivables/receivables/ReceivablesPicker.h"
#include "receivables/receivables/ReceivablesTab.h"
#include "services/dlgStatementPayment.h"
#include "statements/NextYearDlg.h"
#include "statements/StatementsPnl.h"
#include "statements/YearClosing.h"
#include "tests/app/AppInstallation.h"
#include "tests/app/MainWindowSteps.h"
#include "tests/bookkeeping/BookEntrySaving.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/Screenshot.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <limits>
#include <map>

namespace {

// Amounts in cents by service.
using TServiceCents = std::map<int32_t, int64_t>;

int64_t CarriedCents(double amount)
{
    return std::llround(amount * 100);
}

constexpr int32_t KAnyCarriedDocument = std::numeric_limits<int32_t>::min();

// The rows of one document (a receivable's or a book entry's) in cents.
TServiceCents CentsOfDocument(const TServicePaymentList &rows, int32_t documentId = KAnyCarriedDocument)
{
    TServiceCents cents;
    for (const TServicePaymentRec &row : rows)
        if (documentId == KAnyCarriedDocument || row.DocumentId == documentId)
            cents[row.ServiceId] += CarriedCents(row.Payment);
    std::erase_if(cents, [](const auto &c) { return c.second == 0; });
    return cents;
}

void AddCents(TServiceCents &sum, const TServiceCents &more)
{
    for (const auto &[service, cents] : more)
        sum[service] += cents;
}

int64_t SumOf(const TServiceCents &cents)
{
    int64_t sum = 0;
    for (const auto &c : cents)
        sum += c.second;
    return sum;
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

// The closed year of the fixture with its statement receivables to carry,
// and the next years' files opened as the program opens them.
class TCarriedReceivablesTest : public TNextYearStatementsTest {
protected:
    TDbSettings SettingsBefore;
    TDatabaseInfo DatabaseBefore;

    void SetUp() override
    {
        SettingsBefore = DbSettings;
        DatabaseBefore = CurrentDatabase;
        TNextYearStatementsTest::SetUp();
    }
    void TearDown() override
    {
        TNextYearStatementsTest::TearDown();
        DbSettings = SettingsBefore;
        CurrentDatabase = DatabaseBefore;
    }

    static const TDocumentKind &Kind()
    {
        return DbSettings.IsSingleEntry ? SingleEntryReceivables() : DoubleEntryReceivables();
    }
    static const TBookEntryMode &BookMode() { return BookEntryModeOf(DbSettings.Bookkeeping()); }

    // Opens the file of the year as the opening road does: connected, the
    // year's working values reset and the file's settings loaded.
    void OpenYear(const QString &path, int year)
    {
        Reconnect(path);
        const QFileInfo file(path);
        CurrentDatabase = {QStringLiteral("SVB Lipová"), file.completeBaseName(), year,
                           QLatin1Char('.') + file.suffix()};
        ResetOpenedDatabaseValues(year);
        LoadDatabaseSettings(Db->Dm(), file.absolutePath() + QLatin1Char('/'), CurrentDatabase, {});
    }

    // The transition with the receivables issued on 10 January and due on
    // 9 February, and the new year's file opened.
    TNextYearResult OpenNextYear()
    {
        TNextYearOptions options;
        options.Dates = {QDate(Y + 1, 1, 10), QDate(Y + 1, 2, 9)};
        const TNextYearResult next = RunNextYear(DbSettings.Bookkeeping(), options);
        EXPECT_TRUE(next.Done) << next.ErrorText.toStdString();
        if (next.Done)
            OpenYear(next.Path, Y + 1);
        return next;
    }

    // The receivables of the opened file with what the entries paid of them.
    static TReceivableList ReceivablesWithPayments()
    {
        TReceivableList list;
        std::vector<TBookEntryRec> entries;
        ReadReceivablesWithPayments(Kind(), list, entries);
        return list;
    }
    // Those the transition made of the closed year's statements.
    std::vector<TReceivableRec> Carried() const
    {
        std::vector<TReceivableRec> carried;
        for (const TReceivableRec &r : ReceivablesWithPayments())
            if (r.IsStatement && r.Description == QStringLiteral("Vyúčtovanie %1").arg(Y))
                carried.push_back(r);
        return carried;
    }

    // Pays the receivable from the cash desk on the date as the book entry
    // dialog does: a new receipt of the journal, the receivable picked, the
    // open amount it proposes or the amount typed, OK.
    static TBookEntryRec Pay(const TReceivableRec &receivable, TDateTime date, const QString &typed = QString())
    {
        TBookEntryLists lists;
        std::vector<TBankAccountRec> accounts;
        std::vector<TBookEntryRec> entries;
        ReadBookEntryInputs(BookMode(), lists, accounts, entries);
        TBookEntryRec receipt = NewJournalEntry(date, date);
        receipt.BankAccountId = 0;
        receipt.IsIncome = true;
        if (!DbSettings.IsSingleEntry)
            receipt.VoucherTypeId = NewVoucherTypeId(0, true);
        TBookEntryForm form = BookEntryFormOf(receipt, lists, accounts, entries);
        LinkReceivable(form, lists, BookMode(), &receivable);
        if (!typed.isEmpty())
            form.PaymentText = typed;
        TBookEntryRec saved;
        EXPECT_TRUE(SaveBookEntryForm(form, BookMode(), lists, accounts, entries, &saved));
        return saved;
    }

    // The receivable opened in the receivable dialog: whether OK may store it.
    static bool ReceivableDialogAccepts(const TReceivableRec &receivable)
    {
        TdlgReceivable dialog(Kind());
        dialog.Receivable = receivable;
        dialog.Lists = LoadReceivableLists(Kind());
        dialog.show();
        QApplication::processEvents();
        return dialog.btnOK->isEnabled();
    }
};

using TCarriedReceivablesBooksTest = TInBothBooks<TCarriedReceivablesTest>;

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
    const TYearClosingResult closing = RunYearClosing(mode, services, {}, {QDate(Y + 2, 1, 20), QTime(9, 0)});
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
    DbSettings.Penal_RecPenaltyMethod = KMethodPercent;
    DbSettings.Penal_RecRate = 100; // 0,1 % a day
    DbSettings.Penal_RecPeriodicity = KDaily;
    DbSettings.Penal_RecMinPenalty = false;
    DbSettings.Penal_MinPenalty = 0;
    DbSettings.Penal_MinDebt = 0;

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
    OnNextModal([&](QDialog *dialog) {
        auto *question = qobject_cast<TdlgNextYear *>(dialog);
        ASSERT_NE(question, nullptr);
        EXPECT_TRUE(question->grpbxReceivables->isVisible());
        question->dtIssueDate->SetDate(D(Y + 1, 1, 10));
        question->dtMaturityDate->SetDate(D(Y + 1, 2, 9));
        question->btnYes->click();
    });
    QTest::mouseClick(closing->btnConvertYear, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(window.windowTitle().contains(QStringLiteral("- %1)").arg(Y + 1)), 20000);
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
    OnNextModal([&](QDialog *dialog) {
        auto *entry = qobject_cast<TdlgBookEntry *>(dialog);
        ASSERT_NE(entry, nullptr);
        entry->dtEntryDate->SetDate(D(Y + 1, 2, 10));
        OnNextModal([&](QDialog *pickerDialog) {
            auto *picker = qobject_cast<TdlgReceivables *>(pickerDialog);
            ASSERT_NE(picker, nullptr);
            picker->Tab->vst->Select(picker->Tab->vst->FindNode(nkReceivable, arrearId));
            picker->btnPay->click();
        });
        entry->btnLiabOrReceiv->click();
        EXPECT_EQ(entry->cboxPurpose->currentData().toInt(), fpStatementPayment);
        EXPECT_EQ(entry->edPayment->text(), arrear->second);
        EXPECT_EQ(entry->dtFromPeriod->Date(), statement.FromPeriod) << "the statement's months";
        OnNextModal([&](QDialog *splitDialog) {
            auto *split = qobject_cast<TdlgStatementPayment *>(splitDialog);
            ASSERT_NE(split, nullptr);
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
