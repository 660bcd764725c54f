/*
 * Lets the user choose between the selected voucher and all vouchers of a period, then prepares
 * the print. UpdateControls keeps the enabled controls in step with the radio buttons, Choice
 * turns their state into a plain value, and PrepareReport builds the voucher lines from it within
 * one database transaction.
 */
#include "bookkeeping/reports/CashVoucherDlg.h"

#include "bookkeeping/reports/CashVoucherParties.h"
#include "bookkeeping/reports/CashVoucherReport.h"
#include "bookkeeping/reports/CashVoucherSetupDlg.h"
#include "core/base/AddressTexts.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportPeriod.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "db/Transaction.h"
#include "db/tables/Foc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// Only the pointer to the entries is copied, and it is dereferenced without a test, so
// sources.Entries must be set.
TfrxCashVoucher::TfrxCashVoucher(TVoucherKind kind, TReportMode mode, const TCashVoucherSources &sources,
                                 QWidget *parent)
    : TReportDialog(mode, VoucherReportTitle(kind), parent), FKind(kind), FSources(sources)
{
    setObjectName(kind == TVoucherKind::Cash ? QStringLiteral("frxCashVoucher") : QStringLiteral("frxInternalVoucher"));
    TFormGrid grid(grpbxReport);
    rbtnSelected = new QRadioButton(QStringLiteral("Vybraný doklad"), grpbxReport);
    rbtnSelected->setObjectName(QStringLiteral("rbtnSelected"));
    grid.Layout()->addWidget(rbtnSelected, 0, 0, 1, 2);
    chkbxWithCopy = grid.Check("chkbxWithCopy", QStringLiteral("S kópiou"), 0, 2, 2);
    rbtnAll = new QRadioButton(QStringLiteral("Všetky doklady"), grpbxReport);
    rbtnAll->setObjectName(QStringLiteral("rbtnAll"));
    grid.Layout()->addWidget(rbtnAll, 1, 0, 1, 2);
    cboxIncomeType = new QComboBox(grpbxReport);
    cboxIncomeType->setObjectName(QStringLiteral("cboxIncomeType"));
    cboxIncomeType->addItems(
        {QStringLiteral("Príjmové aj výdavkové"), QStringLiteral("Príjmové"), QStringLiteral("Výdavkové")});
    cboxIncomeType->setCurrentIndex(0);
    grid.Place(cboxIncomeType, 1, 2, 2);
    // Must exist before UpdateControls first runs, since that reads dtFromPeriod and the other
    // period controls.
    FPeriod = new TReportPeriod(grid, 2, this, *this, TPeriodCaption::Accounting, TPeriodBox::Untitled);
    btnSetup = grid.Button("btnSetup", QStringLiteral("Nastavenia..."), 3, 0, 2);
    // In a QDialog an auto-default button takes Enter when focused; this one leaves Enter to the
    // dialog's default button.
    btnSetup->setAutoDefault(false);
    grid.Layout()->setColumnStretch(3, 1);
    FinishLayout();
    FPeriod->SetWholeOpenedYear();

    // The two radio buttons exclude each other, so following rbtnSelected alone catches a switch
    // in either direction.
    connect(rbtnSelected, &QRadioButton::toggled, this, &TfrxCashVoucher::UpdateControls);
    connect(btnSetup, &QPushButton::clicked, this, &TfrxCashVoucher::btnSetupClick);
    const bool selectable = CanPrintSelectedVoucher(FKind, *FSources.Entries, FSources.SelectedEntryId);
    rbtnSelected->setEnabled(selectable);
    (selectable ? rbtnSelected : rbtnAll)->setChecked(true);
    // Needed when rbtnAll is the initial choice: rbtnSelected was never checked, so it emits no
    // toggled signal and the controls would keep their initial state.
    UpdateControls();
    (selectable ? rbtnSelected : rbtnAll)->setFocus();
}

void TfrxCashVoucher::UpdateControls()
{
    const bool selected = rbtnSelected->isChecked();
    chkbxWithCopy->setEnabled(selected);
    // The December test has to follow this loop, which would otherwise enable chkbxToPeriod again.
    for (QWidget *w :
         std::initializer_list<QWidget *>{cboxIncomeType, lbFromPeriod, dtFromPeriod, chkbxToPeriod, dtToPeriod})
        w->setEnabled(!selected);
    // A period from December has no later month to tick.
    if (MonthOf(dtFromPeriod->Date()) == 12)
        chkbxToPeriod->setEnabled(false);
}

TVoucherChoice TfrxCashVoucher::Choice() const
{
    TVoucherChoice choice;
    choice.Selected = rbtnSelected->isChecked();
    choice.SelectedEntryId = FSources.SelectedEntryId;
    // A disabled check box keeps its tick. After ticking the copy and switching to "Všetky
    // doklady", the enabled test makes this false.
    choice.WithCopy = chkbxWithCopy->isEnabled() && chkbxWithCopy->isChecked();
    // Passed on as the item's index: 0 both, 1 income, 2 expense. Reordering the combo's items
    // changes what is printed.
    choice.IncomeType = cboxIncomeType->currentIndex();
    choice.Period = FPeriod->Range();
    return choice;
}

void TfrxCashVoucher::btnSetupClick()
{
    TdlgCashVoucherSetup setup(this);
    setup.exec();
}

TPreparedReport TfrxCashVoucher::PrepareReport()
{
    const TVoucherChoice choice = Choice();
    TFocRec foc;
    GetFoc(&foc);
    TCashVoucherHeader header;
    header.FocName = CurrentDatabase.Name;
    header.FocAddress = AddressBlockWithIds2(foc.Street, foc.StreetNr, foc.ZIP, foc.City, foc.ICO, foc.DIC);
    // Read at each print, not when the dialog opens, so the current settings apply.
    const TVoucherSettings settings{DbSettings.CashVchr_VoucherNrVisible, DbSettings.CashVchr_IssuedBy};
    // The parties object keeps a pointer to this transaction and looks up addresses when called,
    // so the lines are built between start and commit. The layout afterwards gets finished lines
    // and needs neither.
    TTransaction trans;
    trans.StartTransaction();
    const TVoucherParties parties(trans, foc.ZIP, foc.City);
    const std::vector<TCashVoucherLine> lines =
        BuildCashVoucherLines(FKind, *FSources.Entries, choice, settings, parties);
    trans.Commit();
    return PrepareCashVoucher(FKind, lines, header, VoucherCurrencyDate(*FSources.Entries, choice));
}

// exec blocks until the dialog closes, so the borrowed entry list has to last only for this call.
void ShowCashVoucherReport(TVoucherKind kind, TReportMode mode, const TCashVoucherSources &sources, QWidget *parent)
{
    TfrxCashVoucher dialog(kind, mode, sources, parent);
    dialog.exec();
}
