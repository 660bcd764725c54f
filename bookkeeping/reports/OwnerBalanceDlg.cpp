/*
 * Gathers the choices for the owner balance and turns the journal's entries into a prepared
 * report. The constructor fills the controls from the settings, and ReadyToReport stores them
 * back. PrepareReport then reads the controls again, loads the data up to the period's end and
 * builds either the summary or the statements. A click in the summary's preview comes back through
 * PreviewClicked, which builds the statement of one ownership on the same path. OwnerFilterId
 * carries that choice and is -1 outside such a click.
 */
#include "bookkeeping/reports/OwnerBalanceDlg.h"

#include "bookkeeping/reports/OwnerBalanceReport.h"
#include "bookkeeping/reports/OwnerBalanceSetupDlg.h"
#include "bookkeeping/reports/OwnerBalanceSource.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportPeriod.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "core/ui/PickerValues.h"
#include "db/DBGlobal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

// The stored choices go into the controls before the signals are connected, so no handler of this
// class runs on half-set controls. The one direct call of UpdateControls at the end then brings
// visibility and enabling in line with them.
TfrxOwnerBalance::TfrxOwnerBalance(TBookkeeping bookkeeping, TReportMode mode,
                                   const std::vector<TBookEntryRec> &entries, QWidget *parent)
    : TReportDialog(mode, QStringLiteral("Predpisy a úhrady vlastníkov"), QStringLiteral("OwnBal_EntryOnNewPage"),
                    DbSettings.OwnBal_EntryOnNewPage, parent),
      FBookkeeping(bookkeeping), FEntries(entries)
{
    setObjectName(QStringLiteral("frxOwnerBalance"));
    TFormGrid grid(grpbxReport);
    FPeriod = new TReportPeriod(grid, 0, this, *this, TPeriodCaption::Month, TPeriodBox::Untitled);
    cboxBalanceType = grid.Combo("cboxBalanceType", QStringLiteral("Zobraziť"), 1, 0, 2);
    // An item's position is the balance type itself: currentIndex() goes to PassesBalanceFilter
    // and BalanceFilterText and is stored as a setting. A new or moved item must therefore keep
    // step with the obt values and with the texts there.
    for (const QString &text : {QStringLiteral("Všetky"), QStringLiteral("Nedoplatky"), QStringLiteral("Preplatky"),
                                QStringLiteral("Prepl. a nedopl.")})
        ComboAddItem(cboxBalanceType, text, cboxBalanceType->count());
    cboxMinBalance = new QComboBox(grid.Box());
    cboxMinBalance->setObjectName(QStringLiteral("cboxMinBalance"));
    grid.Place(cboxMinBalance, 1, 3);
    rbtnOwnerBalanceSummary = new QRadioButton(QStringLiteral("Sumárny prehľad"), grid.Box());
    rbtnOwnerBalanceSummary->setObjectName(QStringLiteral("rbtnOwnerBalanceSummary"));
    grid.Place(rbtnOwnerBalanceSummary, 2, 0, 4);
    rbtnOwnerBalance = new QRadioButton(QStringLiteral("Prehľad pre jednotlivých vlastníkov"), grid.Box());
    rbtnOwnerBalance->setObjectName(QStringLiteral("rbtnOwnerBalance"));
    grid.Place(rbtnOwnerBalance, 3, 0, 3);
    btnSetup = grid.Button("btnSetup", QStringLiteral("Nastavenia..."), 3, 3);
    chkbxIncludeReceivables = grid.Check("chkbxIncludeReceivables", QStringLiteral("Vrátane pohľadávok"), 4, 0, 4);
    grid.Layout()->setColumnStretch(3, 1);
    FinishLayout();

    // The period by the latest advance payment of the list.
    const TOwnerBalanceStart start = OwnerBalanceStartPeriod(LatestAdvanceDate(FEntries), YearStart, YearEnd);
    // A latest advance for May 2011 gives 1 January to 28 May 2011 with the end ticked. One for
    // January gives that month alone, the end unticked and hidden. With no advance in the list it
    // is the whole opened year.
    dtFromPeriod->SetDate(start.From);
    chkbxToPeriod->setChecked(start.ToTicked);
    dtToPeriod->setVisible(start.ToTicked);
    dtToPeriod->SetDate(start.To);

    rbtnOwnerBalanceSummary->setChecked(true);
    chkbxIncludeReceivables->setChecked(DbSettings.OwnBal_IncludeReceivables);
    // A stored number outside the four items is pulled to the nearest one, for example 7 to 3, so
    // that an item is always selected.
    cboxBalanceType->setCurrentIndex(std::clamp(DbSettings.OwnBal_BalanceType, 0, 3));
    // Needs the from-date set above, because the thresholds depend on that month's currency.
    FillMinBalanceCombo();
    connect(dtFromPeriod, &QDateEdit::dateChanged, this, &TfrxOwnerBalance::FillMinBalanceCombo);
    connect(cboxBalanceType, &QComboBox::currentIndexChanged, this, &TfrxOwnerBalance::UpdateControls);
    connect(rbtnOwnerBalanceSummary, &QRadioButton::toggled, this, &TfrxOwnerBalance::UpdateControls);
    connect(btnSetup, &QPushButton::clicked, this, [this] {
        TdlgOwnerBalanceSetup setup(this);
        setup.exec();
    });
    UpdateControls();
    dtFromPeriod->setFocus();
}

// The choice after a rebuild comes from the settings, which change only in SaveChoices. A stored
// value that the new currency's list lacks, such as 50 when the amounts are in Sk, falls back to
// the first item, which is no threshold.
void TfrxOwnerBalance::FillMinBalanceCombo()
{
    // Clearing and refilling would otherwise send index changes while the list is empty or half
    // built.
    const QSignalBlocker blocker(cboxMinBalance);
    cboxMinBalance->clear();
    const std::vector<TMinBalanceItem> items = MinBalanceItems(dtFromPeriod->Date());
    for (const TMinBalanceItem &item : items)
        ComboAddItem(cboxMinBalance, item.Text, item.Value);
    cboxMinBalance->setCurrentIndex(MinBalanceIndex(items, DbSettings.OwnBal_MinBalance));
}

// The threshold means nothing when all balances are shown, so it is hidden then, though its value
// is still read and stored. The page break per entrance exists only in the summary.
void TfrxOwnerBalance::UpdateControls()
{
    const bool summary = rbtnOwnerBalanceSummary->isChecked();
    cboxMinBalance->setVisible(cboxBalanceType->currentIndex() != obtAll);
    chkbxEntryOnNewPage->setEnabled(summary);
    btnSetup->setEnabled(!summary);
}

// The settings object is updated along with the database because the next dialog and
// FillMinBalanceCombo read their start values from it.
void TfrxOwnerBalance::SaveChoices()
{
    TDbSettings &s = DbSettings;
    s.OwnBal_IncludeReceivables = chkbxIncludeReceivables->isChecked();
    s.OwnBal_BalanceType = cboxBalanceType->currentIndex();
    s.OwnBal_MinBalance = ComboSelectedId(cboxMinBalance);
    s.OwnBal_EntryOnNewPage = chkbxEntryOnNewPage->isChecked();
    dmDBGlobal->SetSysBoolean(QStringLiteral("OwnBal_IncludeReceivables"), s.OwnBal_IncludeReceivables);
    dmDBGlobal->SetSysInteger(QStringLiteral("OwnBal_BalanceType"), s.OwnBal_BalanceType);
    dmDBGlobal->SetSysInteger(QStringLiteral("OwnBal_MinBalance"), s.OwnBal_MinBalance);
    dmDBGlobal->SetSysBoolean(QStringLiteral("OwnBal_EntryOnNewPage"), s.OwnBal_EntryOnNewPage);
}

// Resetting the filter makes a report started from the dialog cover every ownership the balance
// filter keeps.
bool TfrxOwnerBalance::ReadyToReport()
{
    SaveChoices();
    OwnerFilterId = -1;
    return true;
}

namespace {

// PrintDate is left unset, so the page footer prints today's date.
TOwnerBalanceHeader OwnerBalanceHeaderOf(const TfrxOwnerBalance &d)
{
    TOwnerBalanceHeader h;
    h.FocName = CurrentDatabase.Name;
    h.Period = QStringLiteral("Za obdobie:  ") +
               DateRangeTextOfPickers(false, *d.dtFromPeriod, *d.dtToPeriod, *d.chkbxToPeriod);
    const int type = d.cboxBalanceType->currentIndex();
    // Type 1 with the threshold 50 in euro reads "Nedoplatky nad 50 €".
    h.Filter = BalanceFilterText(type, {d.cboxMinBalance->currentText(), ComboSelectedId(d.cboxMinBalance)});
    h.Currency = CurrencySymbolForPicker(*d.dtFromPeriod);
    h.IncludeReceivables = d.chkbxIncludeReceivables->isChecked();
    h.EntryOnNewPage = d.chkbxEntryOnNewPage->isChecked();
    return h;
}

} // namespace

// Data is loaded at each call, and receivables are asked for only when ticked. The period's end
// goes to the loader as well, and the row functions apply the period again to each entry and
// receivable.
TPreparedReport TfrxOwnerBalance::PrepareReport()
{
    if (!rbtnOwnerBalanceSummary->isChecked())
        return PrepareStatements();
    const TOwnerBalanceHeader header = OwnerBalanceHeaderOf(*this);
    const TDateRange period = FPeriod->Range();
    const TOwnerBalanceSource source =
        LoadOwnerBalanceSource(FBookkeeping, FEntries, header.IncludeReceivables, period.To);
    return PrepareOwnerBalanceSummary(OwnerSummaryRows(LoadOwnerBalanceOwners(), source, period,
                                                       header.IncludeReceivables, cboxBalanceType->currentIndex(),
                                                       ComboSelectedId(cboxMinBalance)),
                                      header);
}

TPreparedReport TfrxOwnerBalance::PrepareStatements()
{
    const TOwnerBalanceHeader header = OwnerBalanceHeaderOf(*this);
    const TDateRange period = FPeriod->Range();
    const TOwnerBalanceSource source =
        LoadOwnerBalanceSource(FBookkeeping, FEntries, header.IncludeReceivables, period.To);
    const TDbSettings &s = DbSettings;
    // These texts are read from the settings at each call, so the dialog keeps no copy that could
    // go stale.
    const TOwnerStatementTexts texts{s.OwnBal_InitCommentVisible, s.OwnBal_InitComment, s.OwnBal_FinalCommentVisible,
                                     s.OwnBal_FinalComment};
    const std::vector<TLetterPrint> prints = OwnerStatementPrints(
        LoadOwnerBalanceOwners(), source, period, header.IncludeReceivables, cboxBalanceType->currentIndex(),
        ComboSelectedId(cboxMinBalance), OwnerFilterId, header, texts);
    return PrepareOwnerStatements(prints, header);
}

// The tag is the OWNERID that the summary puts on its name and balance cells; a tag that is no
// number is ignored. The filter must be set before PrepareStatements, which passes it on, and is
// put back to -1 afterwards so that later statements are not limited to this ownership.
bool TfrxOwnerBalance::PreviewClicked(const QString &tag)
{
    bool ok = false;
    const int32_t ownerId = tag.toInt(&ok);
    if (!ok)
        return false;
    OwnerFilterId = ownerId;
    ShowPreview()(PrepareStatements(), this);
    OwnerFilterId = -1;
    return false;
}

// exec() returns only when the dialog closes, so the reference to entries is held no longer than
// this call.
void ShowOwnerBalanceReport(TBookkeeping bookkeeping, TReportMode mode, const std::vector<TBookEntryRec> &entries,
                            QWidget *parent)
{
    TfrxOwnerBalance dialog(bookkeeping, mode, entries, parent);
    dialog.exec();
}
