/*
 * Asks for the period and the handling of later payments, then prints the book of receivables from
 * the lists of the calling tab, reading the controls each time a report is prepared.
 */
#include "receivables/reports/ReceivablesReportDlg.h"

#include "core/report/PreparedReport.h"
#include "core/report/ReportPeriod.h"
#include "core/ui/FormGrid.h"
#include "db/tables/BankAccounts.h"
#include "receivables/books/DocumentBookReport.h"
#include "receivables/receivables/ReceivableBook.h"
#include "receivables/reports/ReceivablesReport.h"

#include <QCheckBox>
#include <QGroupBox>

// The kind is held by reference and the lists by pointer, so both must live as long as the dialog.
TfrxReceivables::TfrxReceivables(TReportMode mode, const TDocumentKind &receivableKind,
                                 const TReceivablesReportInput &input, QWidget *parent)
    : TReportDialog(mode, QStringLiteral("Kniha pohľadávok"), parent), FKind(receivableKind), FInput(input)
{
    setObjectName(QStringLiteral("frxReceivables"));
    TFormGrid grid(grpbxReport);
    Period = new TReportPeriod(grid, 0, this, TPeriodCaption::Accounting);
    SetUpDocumentBookPeriod(*Period);
    chkbxIncludeLater = grid.Check("chkbxIncludeLater", QStringLiteral("Vrátane úhrad po zadanom období"), 1, 0, 4);
    FinishLayout();
}

QString TfrxReceivables::FilterText() const
{
    return DocumentBookFilterText(FInput.FilterTexts, *chkbxIncludeLater);
}

TPreparedReport TfrxReceivables::PrepareReport()
{
    const TDateRange range = Period->Range();
    const bool doubleEntry = FKind.InDoubleEntry();
    std::vector<TBankAccountRec> bankAccounts;
    // The accounts are read afresh for each report, from the reader that fits the bookkeeping
    // mode.
    doubleEntry ? GetDBankAccounts(&bankAccounts) : GetBankAccounts(&bankAccounts);
    // Declared before the report and so destroyed after it, which keeps the lines valid while the
    // report uses them.
    const std::vector<TDocumentBookLine> lines =
        ReceivableBookLines(*FInput.Lists, bankAccounts, FKind, {range.From, range.To, chkbxIncludeLater->isChecked()},
                            FInput.Filter, FInput.Today);
    TReceivablesReport report(lines, DocumentBookHeader(*Period, FilterText(), FKind.Mode));
    return report.Prepare();
}
