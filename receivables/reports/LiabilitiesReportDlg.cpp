/*
 * Asks for the period and the handling of later payments, then turns the tab's liabilities into
 * the printed book. The constructor only lays out the controls; PrepareReport reads them when the
 * report is prepared, builds the book lines and hands them to the report with a header. The lists
 * belong to the caller and are reached through pointers in FInput.
 */
#include "receivables/reports/LiabilitiesReportDlg.h"

#include "core/report/PreparedReport.h"
#include "core/report/ReportPeriod.h"
#include "core/ui/FormGrid.h"
#include "db/tables/BankAccounts.h"
#include "receivables/books/DocumentBookReport.h"
#include "receivables/liabilities/LiabilityBook.h"
#include "receivables/reports/LiabilitiesReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>

// FMode is a reference and FInput copies only the pointers to the lists, so the kind and the lists
// must outlive the dialog.
TfrxLiabilities::TfrxLiabilities(TReportMode mode, const TDocumentKind &liabilityMode,
                                 const TLiabilitiesReportInput &input, QWidget *parent)
    : TReportDialog(mode, QStringLiteral("Kniha záväzkov"), parent), FMode(liabilityMode), FInput(input)
{
    setObjectName(QStringLiteral("frxLiabilities"));
    TFormGrid grid(grpbxReport);
    Period = new TReportPeriod(grid, 0, this, TPeriodCaption::Accounting);
    SetUpDocumentBookPeriod(*Period);
    chkbxIncludeLater = grid.Check("chkbxIncludeLater", QStringLiteral("Vrátane úhrad po zadanom období"), 1, 0, 4);
    chkbxShowPayments = grid.Check("chkbxShowPayments", QStringLiteral("Zobraziť úhrady"), 2, 0, 2);
    cboxPayments = grid.Combo("cboxPayments", QString(), 2, 2, 2);
    cboxPayments->addItems({QStringLiteral("všetky"), QStringLiteral("v zadanom období")});
    chkbxOnlyPeriodPayments =
        grid.Check("chkbxOnlyPeriodPayments", QStringLiteral("Zobraziť iba úhrady v tomto období"), 3, 0, 4);
    for (QWidget *dead : {static_cast<QWidget *>(chkbxShowPayments), static_cast<QWidget *>(cboxPayments),
                          static_cast<QWidget *>(chkbxOnlyPeriodPayments)})
        dead->setEnabled(false);
    FinishLayout();
}

QString TfrxLiabilities::FilterText() const
{
    return DocumentBookFilterText(FInput.FilterTexts, *chkbxIncludeLater);
}

TPreparedReport TfrxLiabilities::PrepareReport()
{
    const TDateRange range = Period->Range();
    std::vector<TBankAccountRec> bankAccounts;
    // Each bookkeeping mode has its own reader of bank accounts, and the lines need those of the
    // mode being printed.
    FMode.InDoubleEntry() ? GetDBankAccounts(&bankAccounts) : GetBankAccounts(&bankAccounts);
    // Kept in a named local because the report requires its lines to outlive it; a temporary
    // passed to the constructor would be gone before Prepare runs.
    const std::vector<TDocumentBookLine> lines =
        LiabilityBookLines(*FInput.Liabilities, *FInput.PaymentEntries, *FInput.Partners, bankAccounts, FMode,
                           {range.From, range.To, chkbxIncludeLater->isChecked()}, FInput.Filter, FInput.Today);
    TLiabilitiesReport report(lines, DocumentBookHeader(*Period, FilterText(), FMode.Mode));
    return report.Prepare();
}
