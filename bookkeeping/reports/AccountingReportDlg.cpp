/*
 * Opens one dialog for the double-entry reports and turns the chosen months into a prepared
 * report. The Show functions copy the caller's lists into a TStatutorySources and run the dialog
 * modally; its constructor adds the chart of accounts. PrepareReport then takes one of two paths:
 * a balance sheet or a profit and loss statement is computed straight from the sources, while the
 * journal, the ledger and the account movements start from a journal built for the period and
 * differ in how its lines are arranged. The opened year in YearStart bounds the pickers and
 * decides the form of a statement.
 */
#include "bookkeeping/reports/AccountingReportDlg.h"

#include "bookkeeping/reports/AccountingReports.h"
#include "bookkeeping/reports/StatutoryReports.h"
#include "bookkeeping/statutory/StatutoryFormula.h"
#include "core/base/AddressTexts.h"
#include "core/base/Calendar.h"
#include "core/base/Periods.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportPeriod.h"
#include "core/rules/journal/JournalBuilder.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/state/YearCurrency.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "core/ui/MessageBox.h"
#include "db/tables/Foc.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <algorithm>

namespace {

// Both balance sheet forms share one title. ProfitAndLoss leaves the switch by break, so the
// return after it also serves a value without a case.
QString AccountingReportTitle(TAccountingReport kind)
{
    switch (kind) {
    case TAccountingReport::Journal:
        return QStringLiteral("Účtovný denník");
    case TAccountingReport::Ledger:
        return QStringLiteral("Hlavná kniha");
    case TAccountingReport::AccountMovements:
        return QStringLiteral("Pohyby na účtoch");
    case TAccountingReport::BalanceSheet07:
    case TAccountingReport::BalanceSheet08:
        return QStringLiteral("Súvaha");
    case TAccountingReport::ProfitAndLoss:
        break;
    }
    return QStringLiteral("Výkaz ziskov a strát");
}

// Unlike the titles, these names tell the two balance sheet forms apart.
QString AccountingDialogName(TAccountingReport kind)
{
    switch (kind) {
    case TAccountingReport::Journal:
        return QStringLiteral("frxJournal");
    case TAccountingReport::Ledger:
        return QStringLiteral("frxLedger");
    case TAccountingReport::AccountMovements:
        return QStringLiteral("frxAccountMovements");
    case TAccountingReport::BalanceSheet07:
        return QStringLiteral("frxBalanceSheet07");
    case TAccountingReport::BalanceSheet08:
        return QStringLiteral("frxBalanceSheet08");
    case TAccountingReport::ProfitAndLoss:
        break;
    }
    return QStringLiteral("frxProfitAndLoss");
}

// PrepareReport branches on this before it builds a journal. A new kind of statement has to be
// added here too, or it would fall into the default case there and be printed as account
// movements.
bool IsStatutoryReport(TAccountingReport kind)
{
    return kind == TAccountingReport::BalanceSheet07 || kind == TAccountingReport::BalanceSheet08 ||
           kind == TAccountingReport::ProfitAndLoss;
}

// The statement's rows, or none after a fault in their definition (told).
TPreparedReport PrepareStatutoryReport(TAccountingReport kind, const TStatutorySources &sources,
                                       const TDateRange &period, const QString &periodText, QWidget *parent)
{
    const int year = YearOf(YearStart);
    TStatutoryReportHeader header;
    // The balance sheet's form follows from the kind the caller chose, that of the profit and loss
    // statement from the opened year: 2007 gives the older form, 2008 the newer one.
    header.Form2008 =
        kind == TAccountingReport::BalanceSheet08 || (kind == TAccountingReport::ProfitAndLoss && year >= 2008);
    // The older balance sheet is labelled in Sk whatever the year; the other statements follow
    // IsEuroYear().
    header.InCurrency = kind != TAccountingReport::BalanceSheet07 && IsEuroYear() ? QStringLiteral("( v eurách )")
                                                                                  : QStringLiteral("( v Sk )");
    header.Period = periodText;
    // Keeps the year handed to the computation within the form's own years. The newer balance
    // sheet over an opened 2007 is computed as 2008, the older one over 2010 as 2007. For the
    // profit and loss statement the year comes out unchanged, as its form was derived from it.
    const int formYear = header.Form2008 ? std::max(year, 2008) : std::min(year, 2007);
    if (kind == TAccountingReport::ProfitAndLoss) {
        const TProfitAndLoss statement = ComputeProfitAndLoss(formYear, sources, period.From, period.To);
        // Problems are told before the rows are built, and the report is still prepared
        // afterwards.
        TellStatementProblems(statement.JournalWarning, statement.Evaluation.Error, parent);
        const std::vector<TStatutoryReportRow> rows = ProfitAndLossRows(statement.Rows);
        // The rows are declared before the report, so they outlive it and are still there while
        // Prepare runs.
        TProfitAndLossReport report(rows, header);
        return report.Prepare();
    }
    const TBalanceSheet sheet = ComputeBalanceSheet(formYear, sources, period.From, period.To);
    TellStatementProblems(sheet.JournalWarning, sheet.Evaluation.Error, parent);
    const std::vector<TStatutoryReportRow> assets = BalanceSheetAssetRows(sheet.Assets);
    const std::vector<TStatutoryReportRow> liabilities = BalanceSheetLiabilityRows(sheet.Liabilities);
    TBalanceSheetReport report(assets, liabilities, header);
    return report.Prepare();
}
} // namespace

// FSources is the dialog's own copy, so later changes to the caller's lists don't reach an open
// dialog.
TfrxAccountingReport::TfrxAccountingReport(TAccountingReport kind, TReportMode mode, const TStatutorySources &sources,
                                           QWidget *parent)
    : TReportDialog(mode, AccountingReportTitle(kind), parent), FKind(kind), FSources(sources)
{
    setObjectName(AccountingDialogName(kind));
    TFormGrid grid(grpbxReport);
    FPeriod = new TReportPeriod(grid, 0, this, *this, TPeriodCaption::Accounting, TPeriodBox::Untitled);
    grid.Layout()->setColumnStretch(3, 1);
    FinishLayout();
    const int year = YearOf(YearStart);
    // The period runs by whole months, so a limit needs only to lie in December; its day has no
    // effect on the range.
    dtFromPeriod->SetMaxDate(EncodeDate(year, 12, 1));
    dtToPeriod->SetMaxDate(EncodeDate(year, 12, 28));
    FPeriod->SetWholeOpenedYear();
    // The callers leave Accounts empty and it is filled here, once. Each preview or print from
    // this dialog therefore works with the chart as it was when the dialog was built.
    GetAccounts(&FSources.Accounts);
    dtFromPeriod->setFocus();
}

TDateRange TfrxAccountingReport::Period() const
{
    return FPeriod->Range();
}

// Statements return early; the rest of the method serves the three journal reports. The period is
// read from the widgets on each call, so a changed month takes effect with the next preview.
TPreparedReport TfrxAccountingReport::PrepareReport()
{
    const TDateRange period = Period();
    const QString periodText =
        QStringLiteral("Účt. obdobie:  ") + DayRangeTextOfPickers(*dtFromPeriod, *dtToPeriod, *chkbxToPeriod);
    if (IsStatutoryReport(FKind)) {
        // A balance sheet states the days its values cover.
        const bool balanceSheet = FKind != TAccountingReport::ProfitAndLoss;
        // With March to May chosen, the profit and loss header names those months, while the
        // balance sheet's text is made from the end of May and BalanceSheetStart(), leaving the
        // first month out.
        const QString statementPeriod =
            balanceSheet ? QStringLiteral("Účt. obdobie:  ") + DayRangeText(period.To, BalanceSheetStart())
                         : periodText;
        return PrepareStatutoryReport(FKind, FSources, period, statementPeriod, this);
    }
    TFocRec foc;
    GetFoc(&foc);
    const TAccountingReportHeader header{
        CurrentDatabase.Name, AddressBlockWithIds(foc.Street, foc.StreetNr, foc.ZIP, foc.City, foc.ICO, foc.DIC),
        periodText};
    // The ledger opens its accounts with everything from the year's first day.
    const TDateTime journalStart = FKind == TAccountingReport::Ledger ? StartOfYear(period.From) : period.From;
    // For a period from 1 April the ledger's journal also takes in January to March, which
    // BuildLedgerRows separates again as opening sums. The other two reports start on 1 April.
    TJournalList lines;
    const QString warning = BuildJournal(lines, FSources.Accounts, FSources.AccountPlans, journalStart, period.To,
                                         FSources.BankAccounts, FSources.BookEntries);
    // The warning doesn't stop the report: it is shown, and the lines that were built are printed.
    if (!warning.isEmpty())
        ShowNotice(warning, QStringLiteral("Upozornenie"), this);
    switch (FKind) {
    case TAccountingReport::Journal: {
        // BuildJournalReportRows keeps the order of its input, so the order on paper is decided
        // here.
        std::sort(lines.begin(), lines.end(), JournalDataLess);
        const std::vector<TJournalReportRow> rows = BuildJournalReportRows(lines);
        TJournalReport report(rows, header);
        return report.Prepare();
    }
    case TAccountingReport::Ledger: {
        // No sorting is needed: the lines are only summed per account, and the rows follow the
        // order of the chart.
        const std::vector<TLedgerRow> rows = BuildLedgerRows(lines, FSources.Accounts, period.From, period.To);
        TLedgerReport report(rows, header);
        return report.Prepare();
    }
    // The statements have already returned, so AccountMovements is the kind that arrives here. Its
    // code stands after the switch, which gives the function a return on every path.
    default:
        break;
    }
    // The running balance is added up line by line, so the lines must be in their final order
    // before the rows are built.
    std::sort(lines.begin(), lines.end(), JournalDataLess);
    const std::vector<TMovementRow> rows = BuildMovementRows(lines, FSources.Accounts);
    TAccountMovementsReport report(rows, header);
    return report.Prepare();
}

// The two texts are independent: either, both or neither may be shown, the warning first.
void TellStatementProblems(const QString &journalWarning, const QString &definitionError, QWidget *parent)
{
    if (!journalWarning.isEmpty())
        ShowNotice(journalWarning, QStringLiteral("Upozornenie"), parent);
    if (!definitionError.isEmpty())
        ShowMessage({StatutoryErrorCaption(), StatutoryErrorMessage(definitionError), TMsgIcon::Error, TMsgButtons::OK,
                     TMsgResult::OK, parent});
}

// An opened 2007 gives BalanceSheet07, 2008 gives BalanceSheet08.
TAccountingReport BalanceSheetOfOpenedYear()
{
    return YearOf(YearStart) <= 2007 ? TAccountingReport::BalanceSheet07 : TAccountingReport::BalanceSheet08;
}

// The dialog lives on the stack and exec blocks until it is closed, so the function returns after
// the user has finished with the report.
void ShowAccountingReport(TAccountingReport kind, TReportMode mode, const std::vector<TBookEntryRec> &entryList,
                          const std::vector<TBankAccountRec> &bankAccountList, const TAccountPlanList &accountPlanList,
                          QWidget *parent)
{
    TStatutorySources sources;
    sources.BookEntries = entryList;
    sources.BankAccounts = bankAccountList;
    sources.AccountPlans = accountPlanList;
    TfrxAccountingReport dialog(kind, mode, sources, parent);
    dialog.exec();
}

void ShowJournalReport(TReportMode mode, const std::vector<TBookEntryRec> &entryList,
                       const std::vector<TBankAccountRec> &bankAccountList, const TAccountPlanList &accountPlanList,
                       QWidget *parent)
{
    ShowAccountingReport(TAccountingReport::Journal, mode, entryList, bankAccountList, accountPlanList, parent);
}

void ShowLedgerReport(TReportMode mode, const std::vector<TBookEntryRec> &entryList,
                      const std::vector<TBankAccountRec> &bankAccountList, const TAccountPlanList &accountPlanList,
                      QWidget *parent)
{
    ShowAccountingReport(TAccountingReport::Ledger, mode, entryList, bankAccountList, accountPlanList, parent);
}

void ShowAccountMovementsReport(TReportMode mode, const std::vector<TBookEntryRec> &entryList,
                                const std::vector<TBankAccountRec> &bankAccountList,
                                const TAccountPlanList &accountPlanList, QWidget *parent)
{
    ShowAccountingReport(TAccountingReport::AccountMovements, mode, entryList, bankAccountList, accountPlanList,
                         parent);
}

// The form is chosen at the moment of the call, from the year opened then.
void ShowBalanceSheetReport(TReportMode mode, const std::vector<TBookEntryRec> &entryList,
                            const std::vector<TBankAccountRec> &bankAccountList,
                            const TAccountPlanList &accountPlanList, QWidget *parent)
{
    ShowAccountingReport(BalanceSheetOfOpenedYear(), mode, entryList, bankAccountList, accountPlanList, parent);
}

// One kind covers both forms here, as PrepareStatutoryReport picks the form by the year.
void ShowProfitAndLossReport(TReportMode mode, const std::vector<TBookEntryRec> &entryList,
                             const std::vector<TBankAccountRec> &bankAccountList,
                             const TAccountPlanList &accountPlanList, QWidget *parent)
{
    ShowAccountingReport(TAccountingReport::ProfitAndLoss, mode, entryList, bankAccountList, accountPlanList, parent);
}
