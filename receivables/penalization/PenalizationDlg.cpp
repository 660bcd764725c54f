/*
 * Computes the owners' debts and possible penalties up to a chosen day, shows them as a tree of
 * house, entrances, owners and documents, and issues or deletes reminders and penalties from it.
 * FSession holds the data and the results, ComputeAll renews the results, and BuildTree turns them
 * into FRows and the nodes that index it. New dates or rates need ComputeAll and then BuildTree; a
 * filter needs BuildTree alone. FUnticked holds the owners left out of the totals and outlasts the
 * rebuilding. The other two pages host separate tabs, activated when shown.
 */
#include "receivables/penalization/PenalizationDlg.h"

#include "receivables/penalization/letters/LetterReportDlg.h"

#include "core/base/AmountFormat.h"
#include "core/base/Calendar.h"
#include "core/base/FlagScope.h"
#include "core/base/Formatting.h"
#include "core/base/Periods.h"
#include "core/base/RoomKinds.h"
#include "core/base/StringTable.h"
#include "core/rules/AgendaTexts.h"
#include "core/rules/ConstraintTexts.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ActionBars.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/DatePicker.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/MessageBox.h"
#include "core/ui/PageControl.h"
#include "core/ui/TreeHelpers.h"
#include "core/ui/TreeList.h"
#include "core/ui/WindowWidth.h"
#include "db/DbError.h"
#include "receivables/penalization/PenalizationSetupDlg.h"
#include "receivables/penalization/PenaltiesTab.h"
#include "receivables/penalization/PenaltyAccountingDlg.h"
#include "receivables/penalization/PenaltyColors.h"
#include "receivables/penalization/PenaltyDlg.h"
#include "receivables/penalization/PenaltyOwnerDlg.h"
#include "receivables/penalization/ReminderDlg.h"
#include "receivables/penalization/RemindersTab.h"
#include "receivables/penalization/listing/CalcDateStep.h"
#include "receivables/penalization/listing/PenalDeletion.h"
#include "receivables/penalization/listing/PenalListing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QColor KFilterTint(0xFF, 0xE9, 0xE2);      // $E2E9FF
const QColor KFilterPlain(0xF5, 0xF4, 0xEA);     // $EAF4F5
const QColor KFilterTextColor(0xF4, 0x31, 0x00); // $0031F4

// The values are positions in the list given to SetColumns, so both have to change together. The
// order matters as well: the house row is bold from colUnpaid on.
enum TPenalColumn { colRoom, colName, colUnpaid, colPenalty, colIssued, colIssuedPenalty, colTotal };

QString PenalListAmountText(double amount)
{
    // The space keeps the digits off the edge of the right-aligned columns.
    return FormatAmountN(2, amount) + QLatin1Char(' ');
}

QString PenalRowDayText(TDateTime date)
{
    return QDateFromDate(date).toString(QStringLiteral("dd.MM.yyyy"));
}

// Gives each row the node kind by which BuildTree and SelectDocument find it again. Penalty leaves
// the switch for the final return, so the function has a value on every path.
TNodeKind KindOfRow(TPenalRowKind kind)
{
    switch (kind) {
    case TPenalRowKind::House:
        return nkHouse;
    case TPenalRowKind::Entrance:
        return nkEntry;
    case TPenalRowKind::Owner:
        return nkOwner;
    case TPenalRowKind::Reminder:
        return nkReminder;
    case TPenalRowKind::Penalty:
        break;
    }
    return nkPenalty;
}

// Ties the wait cursor to a scope, so an early return or a database error restores it too. Qt
// stacks override cursors, so nested scopes stay balanced.
struct TWaitCursor {
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// Builds the pages but loads no data; that waits for showEvent. Today is taken once, so the
// proposed dates do not shift when the dialog stays open past midnight.
TdlgPenalization::TdlgPenalization(QWidget *parent)
    : QDialog(parent), Today(TodayDate()), FSession(DbSettings.Bookkeeping())
{
    setObjectName(QStringLiteral("dlgPenalization"));
    setWindowTitle(QStringLiteral("Upomienky a penalizácia"));
    resize(1000, 600);
    pgcPages = new TPageControl(this);
    pgcPages->setObjectName(QStringLiteral("pgcPages"));
    tsPenalization = new QWidget;
    tsPenalization->setObjectName(QStringLiteral("tsPenalization"));
    tsReminders = new QWidget;
    tsReminders->setObjectName(QStringLiteral("tsReminders"));
    tsPenalties = new QWidget;
    tsPenalties->setObjectName(QStringLiteral("tsPenalties"));
    pgcPages->AddPage(tsPenalization, QStringLiteral("Penalizácia"));
    pgcPages->AddPage(tsReminders, QStringLiteral("Upomienky"));
    pgcPages->AddPage(tsPenalties, QStringLiteral("Penále"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pgcPages);
    BuildPenalizationPage();
    frmReminders = new TfrmReminders(this);
    frmPenalties = new TfrmPenalties(this);
    for (auto [page, tab] : {std::pair<QWidget *, TfrmIssuedDocsTab *>{tsReminders, frmReminders},
                             std::pair<QWidget *, TfrmIssuedDocsTab *>{tsPenalties, frmPenalties}}) {
        // The page takes only the tab's pnlForm. The tab itself remains a child of this dialog and
        // is hidden so that it does not lie over the pages.
        tab->hide();
        (new QVBoxLayout(page))->addWidget(tab->pnlForm);
        connect(tab->btnClose, &QPushButton::clicked, this, &QDialog::reject);
    }
    connect(pgcPages, &TPageControl::PageShown, this, &TdlgPenalization::PageShown);
    // The letters: from the pages' Preview and Print and the print menu.
    frmReminders->OnPrint = [this](bool preview, int32_t id) {
        ExecuteLetterPrint(this, TLetterKind::Reminder, preview, id);
    };
    frmPenalties->OnPrint = [this](bool preview, int32_t id) {
        ExecuteLetterPrint(this, TLetterKind::Penalty, preview, id);
    };
    OnPrint = [this](bool reminder, bool preview, const TNodeData &selected) {
        // The selected row counts only when it is of the printed kind: printing penalties while a
        // reminder is selected passes -1.
        const TNodeKind kind = reminder ? nkReminder : nkPenalty;
        ExecuteLetterPrint(this, reminder ? TLetterKind::Reminder : TLetterKind::Penalty, preview,
                           selected.Kind == kind ? selected.Id : -1);
    };
}

TdlgPenalization::~TdlgPenalization() = default;

// Creates the controls and the actions of the first page and connects them. The date limits and
// the owners of the filter are set later, in showEvent.
void TdlgPenalization::BuildPenalizationPage()
{
    auto *page = new QVBoxLayout(tsPenalization);
    lbTitle = new QLabel(QStringLiteral("PENALIZÁCIA"), tsPenalization);
    lbTitle->setObjectName(QStringLiteral("PaintBox"));
    lbTitle->setAutoFillBackground(true);
    lbTitle->setStyleSheet(QStringLiteral("background-color: #EAF4F5; font-weight: bold; padding: 3px;"));
    page->addWidget(lbTitle);

    // The dates and the filters.
    auto *top = new QHBoxLayout;
    lbCalcToDate = new QLabel(QStringLiteral("Ku dňu"), tsPenalization);
    lbCalcToDate->setObjectName(QStringLiteral("lbCalcToDate"));
    dtCalcToDate = new TDatePicker(QStringLiteral("dd.MM.yyyy"), tsPenalization);
    dtCalcToDate->setObjectName(QStringLiteral("dtCalcToDate"));
    // With wrapping, a step up from December gives January of the same year. CalcToDateEdited
    // passes the old and the new date to SteppedCalcToDate, which settles the day to use.
    dtCalcToDate->setWrapping(true);
    top->addWidget(lbCalcToDate);
    top->addWidget(dtCalcToDate);
    pnlCalcFromBegin = new QFrame(tsPenalization);
    pnlCalcFromBegin->setObjectName(QStringLiteral("pnlCalcFromBegin"));
    chkbxCalcFromBegin = new QCheckBox(QStringLiteral("Za celé obdobie"), pnlCalcFromBegin);
    chkbxCalcFromBegin->setObjectName(QStringLiteral("chkbxCalcFromBegin"));
    // This box and chkbxCalcFromDate are kept opposite and only one of them is visible, so they
    // act as one switch. It starts ticked, so the first computation uses no starting date.
    chkbxCalcFromBegin->setChecked(true);
    (new QHBoxLayout(pnlCalcFromBegin))->addWidget(chkbxCalcFromBegin);
    chkbxCalcFromDate = new QCheckBox(QStringLiteral("Od"), tsPenalization);
    chkbxCalcFromDate->setObjectName(QStringLiteral("chkbxCalcFromDate"));
    dtCalcFromDate = new TDatePicker(QStringLiteral("dd.MM.yyyy"), tsPenalization);
    dtCalcFromDate->setObjectName(QStringLiteral("dtCalcFromDate"));
    top->addWidget(pnlCalcFromBegin);
    top->addWidget(chkbxCalcFromDate);
    top->addWidget(dtCalcFromDate);
    top->addStretch();
    pnlFilter = new QFrame(tsPenalization);
    pnlFilter->setObjectName(QStringLiteral("pnlFilter"));
    pnlFilter->setAutoFillBackground(true);
    auto *filter = new QHBoxLayout(pnlFilter);
    cboxEntryType = new QComboBox(pnlFilter);
    cboxEntryType->setObjectName(QStringLiteral("cboxEntryType"));
    // The filter is read by the item's id, not by its position. The entry for all documents still
    // has to stay first, because index 0 is taken to mean no filter.
    ComboAddItem(cboxEntryType, QStringLiteral("Všetky doklady"), static_cast<int>(TPenalFilter::All));
    ComboAddItem(cboxEntryType, QStringLiteral("Upomienky"), static_cast<int>(TPenalFilter::Reminders));
    ComboAddItem(cboxEntryType, QStringLiteral("Penalizácia"), static_cast<int>(TPenalFilter::Penalties));
    cboxOwner = new QComboBox(pnlFilter);
    cboxOwner->setObjectName(QStringLiteral("cboxOwner"));
    btnFilterOff = new QPushButton(QStringLiteral("Zrušiť filter"), pnlFilter);
    btnFilterOff->setObjectName(QStringLiteral("btnFilterOff"));
    filter->addWidget(cboxEntryType);
    filter->addWidget(cboxOwner);
    filter->addWidget(btnFilterOff);
    top->addWidget(pnlFilter);
    page->addLayout(top);

    // The actions.
    actnNew = NewAction(this, "actnNew", QStringLiteral("Nová upomienka"), QStringLiteral("document-new"));
    // Stays disabled, as UpdateControls does not touch it; reminders are issued through
    // actnNewReminder.
    actnNew->setEnabled(false);
    actnEdit = NewAction(this, "actnEdit", QStringLiteral("Upraviť"), QStringLiteral("document-properties"));
    actnDelete = NewAction(this, "actnDelete", QStringLiteral("Vymazať"), QStringLiteral("edit-delete"));
    const TReportActions reports = NewReportActions(this);
    actnPreview = reports.Preview;
    actnPrint = reports.Print;
    actnNewReminder = NewAction(this, "actnNewReminder", QStringLiteral("Vystaviť"));
    actnNewPenalty = NewAction(this, "actnNewPenalty", QStringLiteral("Vystaviť"));
    actnNewForgivenPenalty = NewAction(this, "actnNewForgivenPenalty", QStringLiteral("Odpustiť"));
    mnuPrint = new QMenu(this);
    mnuPrint->setObjectName(QStringLiteral("mnuPrint"));
    actnPrintReminder = mnuPrint->addAction(QStringLiteral("Upomienka"));
    actnPrintReminder->setObjectName(QStringLiteral("actnPrintReminder"));
    actnPrintPenalty = mnuPrint->addAction(QStringLiteral("Penále"));
    actnPrintPenalty->setObjectName(QStringLiteral("actnPrintPenalty"));
    QToolBar *bar = ActionToolBar(tsPenalization, QStringLiteral("tbarPenalization"),
                                  {actnNew, actnEdit, actnDelete, actnPreview, actnPrint});
    page->addWidget(bar);

    // The list and, at its right, the issuing groups.
    auto *middle = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    pnlInvalidInputData = new QFrame(tsPenalization);
    pnlInvalidInputData->setObjectName(QStringLiteral("pnlInvalidInputData"));
    auto *invalid = new QHBoxLayout(pnlInvalidInputData);
    invalid->addWidget(new QLabel(QStringLiteral("Chýbajúci predpis:"), pnlInvalidInputData));
    auto *marks = new QLabel(QStringLiteral("? ? ?"), pnlInvalidInputData);
    marks->setStyleSheet(QStringLiteral("color: rgb(244, 49, 0); font-weight: bold;"));
    invalid->addWidget(marks);
    invalid->addStretch();
    pnlInvalidInputData->hide();
    left->addWidget(pnlInvalidInputData);
    vst = new TTreeList(tsPenalization);
    vst->setObjectName(QStringLiteral("vst"));
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    // The captions of the fifth and sixth columns read as one title across both, so the two have
    // to stay side by side.
    vst->SetColumns({TTreeColumn{QString(), 140}, TTreeColumn{QString(), 150},
                     TTreeColumn{QStringLiteral("Nedoplatok"), 90, right},
                     TTreeColumn{QStringLiteral("Možné penále"), 90, right},
                     TTreeColumn{QStringLiteral("        Vystavené a odpustené"), 220, right},
                     TTreeColumn{QStringLiteral("penále"), 70, right, 0, Qt::AlignLeft | Qt::AlignVCenter},
                     TTreeColumn{QStringLiteral("Celkový dlh"), 90, right}});
    vst->SetHeaderShown(true);
    // The reminders' dates and levels and the amounts show whole; the names
    // take the width left, a longer one ending with "…".
    vst->SetFitColumns({colRoom, colUnpaid, colPenalty, colIssued, colIssuedPenalty, colTotal});
    vst->SetCutFillColumn(colName);
    vst->SetKeepExpandedKinds({nkHouse, nkOwner});
    // A longer text than the list showed grows the dialog again.
    connect(vst, &TTreeList::ColumnsMeasured, this, [this] {
        // Measurements made before the first showing are ignored; showEvent fits the dialog itself
        // after the first list is built.
        if (FLoaded && isVisible() && screen())
            FitToColumns(screen()->availableGeometry());
    });
    vst->SetOnGetText([this](const TNodeData &data, int column) { return CellText(data, column); });
    vst->SetOnGetLook([this](const TNodeData &data, int column, TCellLook &look) {
        if (data.Kind == nkHouse && column >= colUnpaid)
            look.Bold = true;
        // The looks below are for owner rows only, as the node's id is taken as an owner's id.
        if (data.Kind != nkOwner)
            return;
        const TOwnerPenalValues &v = FSession.ValuesOf(data.Id);
        if (FUnticked.count(data.Id))
            look.TextColor = Qt::gray;
        // The tolerance absorbs rounding errors of sums in double: a remainder of 0.00000000001
        // counts as paid.
        if (column == colUnpaid)
            look.Background = v.UnpaidTotal > 1e-9 ? PenaltyUnpaidColor : PenaltyPaidColor;
        // Set after the grey of an unticked owner, so the colour of a forgiven penalty wins in
        // this column.
        if (column == colPenalty && v.HasForgivenPenalty) {
            look.TextColor = PenaltyForgivenColor;
            look.Hint = QStringLiteral("Vlastník má odpustené penále.");
        }
    });
    left->addWidget(vst, 1);
    middle->addLayout(left, 1);
    auto *groups = new QVBoxLayout;
    grpbxReminder = new QGroupBox(QStringLiteral("Upomienka"), tsPenalization);
    grpbxReminder->setObjectName(QStringLiteral("grpbxReminder"));
    btnNewReminder = new QPushButton(grpbxReminder);
    btnNewReminder->setObjectName(QStringLiteral("btnNewReminder"));
    (new QVBoxLayout(grpbxReminder))->addWidget(btnNewReminder);
    grpbxPenalty = new QGroupBox(QStringLiteral("Penále"), tsPenalization);
    grpbxPenalty->setObjectName(QStringLiteral("grpbxPenalty"));
    btnNewPenalty = new QPushButton(grpbxPenalty);
    btnNewPenalty->setObjectName(QStringLiteral("btnNewPenalty"));
    btnNewForgivenPenalty = new QPushButton(grpbxPenalty);
    btnNewForgivenPenalty->setObjectName(QStringLiteral("btnNewForgivenPenalty"));
    auto *penaltyButtons = new QVBoxLayout(grpbxPenalty);
    penaltyButtons->addWidget(btnNewPenalty);
    penaltyButtons->addWidget(btnNewForgivenPenalty);
    groups->addWidget(grpbxReminder);
    groups->addWidget(grpbxPenalty);
    groups->addStretch();
    btnSetup = new QPushButton(QStringLiteral("Nastavenia..."), tsPenalization);
    btnSetup->setObjectName(QStringLiteral("btnSetup"));
    btnClose = new QPushButton(QStringLiteral("Zavrieť"), tsPenalization);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    groups->addWidget(btnSetup);
    groups->addWidget(btnClose);
    middle->addLayout(groups);
    page->addLayout(middle, 1);

    // Buttons show their actions.
    const auto bind = [](QPushButton *button, QAction *action) {
        // The caption is copied once, so a later change of the action's text would not reach the
        // button. The enabled state is followed through the changed signal; both start enabled and
        // agree until the first change.
        button->setText(action->text());
        QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
        QObject::connect(action, &QAction::changed, button,
                         [button, action] { button->setEnabled(action->isEnabled()); });
    };
    bind(btnNewReminder, actnNewReminder);
    bind(btnNewPenalty, actnNewPenalty);
    bind(btnNewForgivenPenalty, actnNewForgivenPenalty);

    QMenu *popup = new QMenu(vst);
    popup->setObjectName(QStringLiteral("pmnTree"));
    // The action's own caption does not say what is issued, which on the page is told by the title
    // of the group. The popup therefore has an entry of its own that forwards the click and
    // follows the enabled state.
    QAction *popupReminder = popup->addAction(QStringLiteral("Vystaviť upomienku"));
    connect(popupReminder, &QAction::triggered, actnNewReminder, &QAction::trigger);
    connect(actnNewReminder, &QAction::changed, popupReminder,
            [popupReminder, this] { popupReminder->setEnabled(actnNewReminder->isEnabled()); });
    // These are the same action objects as on the toolbar, so the texts and states set by
    // UpdateControls show here as well.
    popup->addActions({actnEdit, actnDelete});
    popup->addSeparator();
    popup->addActions({actnPreview, actnPrint});
    vst->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(vst, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint &pos) { popup->popup(vst->viewport()->mapToGlobal(pos)); });

    connect(actnNewReminder, &QAction::triggered, this, &TdlgPenalization::NewReminder);
    connect(actnNewPenalty, &QAction::triggered, this, [this] { IssuePenalty(false); });
    connect(actnNewForgivenPenalty, &QAction::triggered, this, [this] { IssuePenalty(true); });
    connect(actnEdit, &QAction::triggered, this, &TdlgPenalization::EditSelected);
    connect(actnDelete, &QAction::triggered, this, &TdlgPenalization::DeleteSelected);
    connect(actnPreview, &QAction::triggered, this, [this] { PopupPrintMenu(actnPreview); });
    connect(actnPrint, &QAction::triggered, this, [this] { PopupPrintMenu(actnPrint); });
    connect(btnSetup, &QPushButton::clicked, this, &TdlgPenalization::OpenSetup);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(vst, &TTreeList::NodeChanged, this, [this] { UpdateControls(); });
    connect(vst, &QAbstractItemView::doubleClicked, this, [this] {
        // Goes through the action, so a double-click on a house or an entrance, where Edit is
        // disabled, opens nothing.
        if (actnEdit->isEnabled())
            actnEdit->trigger();
    });
    connect(vst, &TTreeList::NodeChecked, this, [this](TTreeNode node) {
        const TNodeData &data = vst->Data(node);
        if (data.Kind != nkOwner)
            return;
        // Only the exceptions are stored: an owner whose box was never touched counts as ticked,
        // even one that first appears in a later list.
        if (vst->CheckState(node) == Qt::Checked)
            FUnticked.erase(data.Id);
        else
            FUnticked.insert(data.Id);
        // The house row has to be redrawn along with the owner, because CellText sums its totals
        // from FUnticked at the time of drawing.
        vst->Repaint();
    });
    connect(dtCalcToDate, &QDateEdit::dateChanged, this, [this] {
        // FSettingDates marks a date set by the code. Without the test, the set-up in showEvent
        // would start computations before both pickers are ready, and a corrected date would come
        // back here.
        if (!FSettingDates)
            CalcToDateEdited();
    });
    connect(dtCalcFromDate, &QDateEdit::dateChanged, this, [this] {
        if (!FSettingDates)
            CalcFromChanged();
    });
    // Qt emits clicked only for the user's click and not for setChecked, so the two boxes can set
    // each other without an endless exchange.
    connect(chkbxCalcFromBegin, &QCheckBox::clicked, this, [this](bool ticked) {
        chkbxCalcFromDate->setChecked(!ticked);
        CalcFromChanged();
    });
    connect(chkbxCalcFromDate, &QCheckBox::clicked, this, [this](bool ticked) {
        chkbxCalcFromBegin->setChecked(!ticked);
        CalcFromChanged();
    });
    connect(cboxEntryType, &QComboBox::activated, this, &TdlgPenalization::FilterChanged);
    connect(cboxOwner, &QComboBox::activated, this, &TdlgPenalization::FilterChanged);
    connect(btnFilterOff, &QPushButton::clicked, this, &TdlgPenalization::FilterOff);
    connect(actnPrintReminder, &QAction::triggered, this, [this] {
        // PopupPrintMenu stored the preview property when it opened the menu; it tells whether
        // Preview or Print was chosen.
        if (OnPrint)
            OnPrint(true, mnuPrint->property("preview").toBool(), vst->Data(vst->Selected()));
    });
    connect(actnPrintPenalty, &QAction::triggered, this, [this] {
        if (OnPrint)
            OnPrint(false, mnuPrint->property("preview").toBool(), vst->Data(vst->Selected()));
    });
}

void TdlgPenalization::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Qt can send further show events, for example when a minimized window is restored; they must
    // not load the data again or reset the dates and filters.
    if (FLoaded)
        return;
    FLoaded = true;
    {
        TWaitCursor wait;
        FSession.LoadAll();
    }
    FillOwnersCombo(cboxOwner, true);
    cboxOwner->setCurrentIndex(0);
    cboxEntryType->setCurrentIndex(0);
    {
        // The limits are set before the dates, as a Qt date edit keeps its value within its range.
        // The signals are held off for the whole block, and CalcFromChanged after it computes
        // once.
        const TFlagScope settingDates(FSettingDates);
        const TPickerRange from = CalcFromDateRange(YearStart);
        dtCalcFromDate->SetMinDate(from.Min);
        dtCalcFromDate->SetMaxDate(from.Max);
        dtCalcFromDate->SetDate(YearStart);
        const TPickerRange to = CalcToDateRange(YearStart);
        dtCalcToDate->SetMinDate(to.Min);
        dtCalcToDate->SetMaxDate(to.Max);
        // ComputeAll reads the starting date from its picker but not this one. CalcToDateEdited,
        // which otherwise stores it, is held off here, so the session gets the day directly.
        FSession.Run.CalcToDate = InitialCalcToDate(Today, to);
        dtCalcToDate->SetDate(FSession.Run.CalcToDate);
    }
    // Also makes the first computation and builds the first list.
    CalcFromChanged();
    UpdateFilterLook();
    dtCalcToDate->setFocus();
    if (const QScreen *screen = this->screen())
        FitToColumns(screen->availableGeometry());
}

void TdlgPenalization::FitToColumns(const QRect &available)
{
    GrowToShowWhole(*this, available);
}

// The other pages can delete documents, so a return to the first page reads them anew and computes
// again before the list is rebuilt. Until showEvent has loaded the data there is nothing to
// compute, hence the test of FLoaded.
void TdlgPenalization::PageShown(int index)
{
    if (index == 1)
        frmReminders->Activate();
    if (index == 2)
        frmPenalties->Activate();
    if (index != 0 || !FLoaded)
        return;
    FSession.ReloadDocuments();
    ComputeAll();
    BuildTree(0);
}

// Takes the starting date from the controls and renews the session's results. A failed run shows
// its message about a missing plan and does not stop the caller. The list is not touched, so
// callers follow with BuildTree.
void TdlgPenalization::ComputeAll()
{
    TWaitCursor wait;
    FSession.Run.UseCalcFromDate = chkbxCalcFromDate->isChecked();
    FSession.Run.CalcFromDate = dtCalcFromDate->Date();
    if (!FSession.ComputeAll())
        ShowMessage({SCaptionNotice, FSession.Result().MissingPlanMessage, TMsgIcon::Warning, TMsgButtons::OK,
                     TMsgResult::OK, this});
}

// Serves the two boxes as well as the starting date. Unticking the visible "Od" ticks the other
// box, so here "Za celé obdobie" comes back and the date is hidden.
void TdlgPenalization::CalcFromChanged()
{
    const bool from = chkbxCalcFromDate->isChecked();
    pnlCalcFromBegin->setVisible(!from);
    chkbxCalcFromDate->setVisible(from);
    dtCalcFromDate->setVisible(from);
    ComputeAll();
    BuildTree(-2);
}

void TdlgPenalization::CalcToDateEdited()
{
    const TDateTime date = SteppedCalcToDate(FSession.Run.CalcToDate, dtCalcToDate->Date(), CalcToDateRange(YearStart));
    // A corrected date is written back to the picker under FSettingDates, so that this write does
    // not start the method again.
    if (date != dtCalcToDate->Date()) {
        const TFlagScope settingDates(FSettingDates);
        dtCalcToDate->SetDate(date);
    }
    // Reached when the correction led back to the day already computed; the results are still
    // valid.
    if (date == FSession.Run.CalcToDate)
        return;
    FSession.Run.CalcToDate = date;
    ComputeAll();
    BuildTree(-2);
}

void TdlgPenalization::FilterChanged()
{
    UpdateFilterLook();
    BuildTree(-2);
}

void TdlgPenalization::FilterOff()
{
    cboxEntryType->setCurrentIndex(0);
    cboxOwner->setCurrentIndex(0);
    // Disables the button that was just pressed; the rebuild below then moves the focus into the
    // list.
    UpdateFilterLook();
    BuildTree(0);
}

void TdlgPenalization::UpdateFilterLook()
{
    const bool typeOff = cboxEntryType->currentIndex() > 0;
    const bool ownerOff = cboxOwner->currentIndex() > 0;
    // Sets the text colour under two palette roles and takes the plain colour from the
    // application, since the combo may still hold the filter colour.
    const auto look = [](QComboBox *combo, bool off) {
        QPalette palette = combo->palette();
        palette.setColor(QPalette::Text, off ? KFilterTextColor : QApplication::palette().color(QPalette::Text));
        palette.setColor(QPalette::ButtonText,
                         off ? KFilterTextColor : QApplication::palette().color(QPalette::ButtonText));
        combo->setPalette(palette);
    };
    look(cboxEntryType, typeOff);
    look(cboxOwner, ownerOff);
    btnFilterOff->setEnabled(typeOff || ownerOff);
    QPalette palette = pnlFilter->palette();
    palette.setColor(QPalette::Window, btnFilterOff->isEnabled() ? KFilterTint : KFilterPlain);
    pnlFilter->setPalette(palette);
    const auto filter = static_cast<TPenalFilter>(ComboSelectedId(cboxEntryType));
    // The issuing buttons are hidden together with the kind of document that the type filter
    // leaves out.
    grpbxReminder->setVisible(FilterShowsReminders(filter));
    grpbxPenalty->setVisible(FilterShowsPenalties(filter));
}

// Rebuilds FRows and the tree from the current results, keeping the selection and the scroll
// position where the rows still exist. The value -2 belongs to this method: it selects as 0 does
// but leaves the focus where it is, so the user can go on changing a date or a filter. Other
// values go to TreeReselectKey and the list takes the focus.
void TdlgPenalization::BuildTree(int reselect)
{
    const bool missing = FSession.Result().MissingPlan;
    pnlInvalidInputData->setVisible(missing);
    // Returns before FRows and the tree are touched, so the indices in the nodes still fit FRows.
    if (missing)
        return;
    // The top and the selected row are noted as kind and id while the old nodes exist, as the
    // nodes themselves do not survive Clear.
    const TNodeData top = TreeSaveTopNode(vst);
    const TNodeData *current = TreeSelectedData(vst);
    const TNodeData key = TreeReselectKey(vst, reselect == -2 ? 0 : reselect, current ? *current : TNodeData{},
                                          current ? current->Kind : nkNone);
    // The inputs point into the session's vectors, and each row keeps an index into the one of its
    // kind. Once these vectors are reloaded, the rows have to be built again.
    TPenalListInputs in;
    in.Entries = &FSession.Entries;
    in.Rooms = &FSession.In.Rooms;
    in.Owners = &FSession.In.Owners;
    in.Reminders = &FSession.Reminders;
    in.Penalties = &FSession.In.Penalties;
    in.Run = &FSession.Result();
    in.CalcToDate = FSession.Run.CalcToDate;
    in.MinDebt = FSession.MinDebt();
    in.Filter = static_cast<TPenalFilter>(ComboSelectedId(cboxEntryType));
    in.OwnerFilter = ComboSelectedId(cboxOwner);
    FRows = BuildPenalListing(in);
    vst->BeginUpdate();
    vst->Clear();
    // A parent comes before its children in FRows, so the last house, entrance and owner added are
    // the parents of what follows. In the sequence owner, reminder, penalty, owner, both documents
    // go under the first owner.
    TTreeNode house = NoNode, entrance = NoNode, owner = NoNode;
    for (size_t i = 0; i < FRows.size(); ++i) {
        const TPenalListRow &row = FRows[i];
        const TNodeData data{KindOfRow(row.Kind), row.Id, static_cast<int32_t>(i)};
        switch (row.Kind) {
        case TPenalRowKind::House:
            house = vst->AddChild(NoNode, data);
            break;
        case TPenalRowKind::Entrance:
            entrance = vst->AddChild(house, data);
            break;
        case TPenalRowKind::Owner:
            // The tick is restored from FUnticked, because Clear has dropped the old boxes.
            owner = vst->AddChild(entrance, data, TCheckType::CheckBox,
                                  FUnticked.count(row.Id) ? Qt::Unchecked : Qt::Checked);
            break;
        case TPenalRowKind::Reminder:
        case TPenalRowKind::Penalty:
            vst->AddChild(owner, data);
            break;
        }
    }
    vst->EndUpdate();
    vst->FullExpand();
    TTreeNode select = key.Kind != nkNone ? vst->FindNode(key.Kind, key.Id) : NoNode;
    // The noted row may be missing from the new list, for example when a filter now hides it; the
    // first row is taken then.
    if (select == NoNode)
        select = vst->First();
    if (top.Kind != nkNone) {
        const TTreeNode topNode = vst->FindNode(top.Kind, top.Id);
        if (topNode != NoNode)
            vst->SetTopNode(topNode);
    }
    if (select != NoNode)
        vst->Select(select);
    if (reselect != -2)
        vst->setFocus();
    UpdateControls();
}

// A document that is not in the list, perhaps hidden by a filter, leaves the selection as it is.
void TdlgPenalization::SelectDocument(TNodeKind kind, int32_t id)
{
    const TTreeNode node = vst->FindNode(kind, id);
    if (node != NoNode)
        vst->Select(node);
    UpdateControls();
}

// Null when nothing is selected or the index lies outside FRows. The pointer leads into FRows, so
// it must not be used after a BuildTree.
const TPenalListRow *TdlgPenalization::SelectedRow() const
{
    const TNodeData *data = TreeSelectedData(vst);
    if (!data || data->Index < 0 || static_cast<size_t>(data->Index) >= FRows.size())
        return nullptr;
    return &FRows[static_cast<size_t>(data->Index)];
}

// Summed anew at each call instead of being stored, so a changed tick needs no further update.
double TdlgPenalization::TickedUnpaid() const
{
    return TickedOwnerTotals(FRows, FUnticked, FSession.Result()).Unpaid;
}

double TdlgPenalization::TickedPenalty() const
{
    return TickedOwnerTotals(FRows, FUnticked, FSession.Result()).Penalty;
}

// Gives a cell's text at the time of drawing. The node's index leads to the row, and the row's
// index to the record in the vector of its kind: 4 is the fifth owner in an owner row but the
// fifth penalty in a penalty row.
QString TdlgPenalization::CellText(const TNodeData &data, int column) const
{
    if (data.Index < 0 || static_cast<size_t>(data.Index) >= FRows.size())
        return {};
    const TPenalListRow &row = FRows[static_cast<size_t>(data.Index)];
    switch (row.Kind) {
    case TPenalRowKind::House: {
        const TPenalTotals totals = TickedOwnerTotals(FRows, FUnticked, FSession.Result());
        if (column == colRoom)
            return CurrentDatabase.Name;
        if (column == colUnpaid)
            return PenalListAmountText(totals.Unpaid);
        if (column == colPenalty)
            return PenalListAmountText(totals.Penalty);
        if (column == colTotal)
            return PenalListAmountText(totals.Total());
        return {};
    }
    case TPenalRowKind::Entrance:
        return column == colRoom ? FSession.Entries[static_cast<size_t>(row.Index)].Name : QString();
    case TPenalRowKind::Owner: {
        const TOwnerRec &owner = FSession.In.Owners[static_cast<size_t>(row.Index)];
        const TOwnerPenalValues &v = FSession.ValuesOf(owner.OwnerId);
        switch (column) {
        case colRoom:
            for (const TRoomRec &room : FSession.In.Rooms)
                if (room.RoomId == owner.RoomId)
                    return FloorCode(room.Floor) + QStringLiteral(" - ") +
                           RoomKindShortNameWithNumber(room.RoomType, room.Number);
            return {};
        case colName:
            return FSession.OwnerName(owner.OwnerId);
        case colUnpaid:
            return PenalListAmountText(v.UnpaidTotal);
        case colPenalty:
            // A zero penalty shows as blank instead of an amount, and the column after it then
            // gives no starting date either.
            return v.PenaltyTotal != 0 ? PenalListAmountText(v.PenaltyTotal) : QString();
        case colIssued:
            // The arrow refers to the possible penalty in the column to the left; the spaces at
            // the end move the right-aligned text towards it.
            return v.PenaltyTotal != 0 && v.PenalizeFrom != NullDate
                       ? QStringLiteral("<=  od ") + PenalRowDayText(v.PenalizeFrom) + QString(14, QLatin1Char(' '))
                       : QString();
        case colTotal:
            return PenalListAmountText(OwnerTotalDebt(v));
        default:
            return {};
        }
    }
    case TPenalRowKind::Reminder: {
        const TReminderRec &r = FSession.Reminders[static_cast<size_t>(row.Index)];
        return column == colName ? QStringLiteral(" ") + PenalRowDayText(r.CalcToDate) + QStringLiteral("  ") +
                                       ReminderLevelText(r.ReminderType)
                                 : QString();
    }
    case TPenalRowKind::Penalty: {
        const TPenaltyRec &p = FSession.In.Penalties[static_cast<size_t>(row.Index)];
        if (column == colIssued)
            return (p.IsForgiven ? QStringLiteral("odpustené  ") : QStringLiteral("vystavené  ")) +
                   LongDateRangeText(p.CalcToDate, p.CalcFromDate);
        if (column == colIssuedPenalty)
            return PenalListAmountText(p.Penalty);
        return {};
    }
    }
    return {};
}

// Sets ownerId only when it returns true. The row of a document does not count, although it
// belongs to an owner.
bool TdlgPenalization::EnsureSelectedOwner(int32_t &ownerId) const
{
    const TPenalListRow *row = SelectedRow();
    if (!row || row->Kind != TPenalRowKind::Owner)
        return false;
    ownerId = row->Id;
    return true;
}

// Derives the state of the actions from the selected row and the loaded documents, so it has to
// run after a change of either. In a locked year issuing and deleting are off, while Edit and
// printing remain.
void TdlgPenalization::UpdateControls()
{
    const TPenalListRow *row = SelectedRow();
    // Without a selected row the kind falls back to House, which allows none of the actions on
    // documents.
    const TPenalRowKind kind = row ? row->Kind : TPenalRowKind::House;
    const bool owner = row && kind == TPenalRowKind::Owner;
    // For other rows the values stay empty, as the id of such a row is not an owner's id.
    const TOwnerPenalValues values = owner ? FSession.ValuesOf(row->Id) : TOwnerPenalValues{};
    actnNewReminder->setEnabled(!IsLockedYear && owner && CanIssueReminder(values, FSession.MinDebt()));
    const bool penalty = !IsLockedYear && owner && CanIssuePenalty(values);
    actnNewPenalty->setEnabled(penalty);
    actnNewForgivenPenalty->setEnabled(penalty);
    const bool document = row && (kind == TPenalRowKind::Reminder || kind == TPenalRowKind::Penalty);
    actnEdit->setEnabled(owner || document);
    const QString edit = !row || owner                    ? QStringLiteral("Upraviť penalizáciu vlastníka")
                         : kind == TPenalRowKind::Penalty ? QStringLiteral("Upraviť penále")
                                                          : QStringLiteral("Upraviť upomienku");
    actnEdit->setText(edit);
    actnEdit->setToolTip(edit);
    actnDelete->setEnabled(!IsLockedYear && document);
    actnDelete->setText(kind == TPenalRowKind::Penalty ? QStringLiteral("Vymazať penále")
                                                       : QStringLiteral("Vymazať upomienku"));
    // Printing goes by the documents loaded in the session, not by the selected row or the filter.
    actnPrintReminder->setEnabled(!FSession.Reminders.empty());
    actnPrintPenalty->setEnabled(!FSession.In.Penalties.empty());
    actnPreview->setEnabled(actnPrintReminder->isEnabled() || actnPrintPenalty->isEnabled());
    actnPrint->setEnabled(actnPreview->isEnabled());
}

// Serves the owner dialog after a change. The penalties are an input of the session, so the
// documents are read again before the computation.
void TdlgPenalization::RecomputeAfterOwnerChange()
{
    FSession.ReloadDocuments();
    ComputeAll();
    BuildTree(0);
}

void TdlgPenalization::NewReminder()
{
    int32_t ownerId = 0;
    if (!EnsureSelectedOwner(ownerId))
        return;
    // The posting is needed once any level carries a fee, since the test is on the sum: with fees
    // of 0, 0 and 5 it is asked for even when the first reminder is issued.
    if (DbSettings.Reminder1_Fee + DbSettings.Reminder2_Fee + DbSettings.Reminder3_Fee > 0 &&
        !EnsurePostingSet(TPostingKind::ReminderFee, this))
        return;
    // A negative result is the negated id of a reminder that already exists: -17 stands for
    // reminder 17, which is then selected instead of issuing another.
    const int32_t level = NextReminderLevel(ownerId, CalcToDate(), FSession.Reminders);
    if (level < 0) {
        ShowWriteRefused(QStringLiteral("Upomienka k tomuto dňu už existuje.   "), this);
        SelectDocument(nkReminder, -level);
        return;
    }
    TdlgReminder dialog(this);
    dialog.OwnerName = FSession.OwnerName(ownerId);
    dialog.Reminder = FSession.NewReminder(ownerId, level, Today);
    // The callback reads dialog.Reminder only after OK, so it issues the record as the dialog left
    // it.
    IssueDocument(dialog, nkReminder, [&] { return FSession.IssueReminder(dialog.Reminder); });
}

// Issued and forgiven penalties take the same path and both need the posting set; the flag only
// goes into the new record.
void TdlgPenalization::IssuePenalty(bool forgiven)
{
    int32_t ownerId = 0;
    if (!EnsureSelectedOwner(ownerId) || !EnsurePostingSet(TPostingKind::Penalty, this))
        return;
    TdlgPenalty dialog(this);
    dialog.OwnerName = FSession.OwnerName(ownerId);
    dialog.Penalty = FSession.NewPenalty(ownerId, forgiven, Today);
    IssueDocument(dialog, nkPenalty, [&] { return FSession.IssuePenalty(dialog.Penalty); });
}

// Shows the dialog and, after OK, runs issue and selects the document by the id it returns. No
// ComputeAll follows, so issue itself has to leave the session's documents and results up to date.
void TdlgPenalization::IssueDocument(QDialog &dialog, TNodeKind kind, const std::function<int32_t()> &issue)
{
    if (dialog.exec() != QDialog::Accepted) {
        vst->setFocus();
        return;
    }
    int32_t id = -1;
    try {
        TWaitCursor wait;
        id = issue();
    } catch (const TDbError &error) {
        // The wait cursor ended with the try block, so the message is shown with the normal one.
        ShowDbError(error, QString(), this);
        BuildTree(0);
        return;
    }
    BuildTree(0);
    SelectDocument(kind, id);
}

void TdlgPenalization::EditSelected()
{
    const TPenalListRow *row = SelectedRow();
    if (!row)
        return;
    switch (row->Kind) {
    case TPenalRowKind::Owner: {
        TdlgPenaltyOwner dialog(FSession, row->Id, this);
        dialog.OwnerName = FSession.OwnerName(row->Id);
        // The owner dialog works on the session itself and reports a change while it may still be
        // open. The rebuild replaces FRows and with it the row pointed to, so row must not be read
        // after exec.
        dialog.OnChanged = [this] { RecomputeAfterOwnerChange(); };
        dialog.exec();
        break;
    }
    case TPenalRowKind::Reminder: {
        // The dialog gets a copy of the stored reminder and the result of exec is not used, so
        // nothing is written from here; the penalty below is handled likewise.
        TdlgReminder dialog(this);
        dialog.OwnerName = FSession.OwnerName(row->OwnerId);
        dialog.Reminder = FSession.Reminders[static_cast<size_t>(row->Index)];
        dialog.exec();
        break;
    }
    case TPenalRowKind::Penalty: {
        TdlgPenalty dialog(this);
        dialog.OwnerName = FSession.OwnerName(row->OwnerId);
        dialog.Penalty = FSession.In.Penalties[static_cast<size_t>(row->Index)];
        dialog.exec();
        break;
    }
    default:
        break;
    }
}

void TdlgPenalization::DeleteSelected()
{
    const TPenalListRow *row = SelectedRow();
    if (!row || IsLockedYear)
        return;
    const TDeleteYear year{YearStart, DbSettings.IsFirstYear};
    const QString name = FSession.OwnerName(row->OwnerId);
    try {
        if (row->Kind == TPenalRowKind::Penalty) {
            // Copied out of the session, so the record stays valid whatever the deletion does to
            // the vector it came from.
            const TPenaltyRec notice = FSession.In.Penalties[static_cast<size_t>(row->Index)];
            const TReceivableRec receivable = FSession.ReceivableOfPenalty(notice.PenaltyId);
            if (!ConfirmDelete(PenaltyDeleteRefusal(notice, FSession.In.Penalties, receivable, year),
                               [&] { return PenaltyDeleteQuestion(name, notice, receivable); }))
                return;
            // Starts only after the question has been answered, so the user does not see the wait
            // cursor over it.
            TWaitCursor wait;
            FSession.DeletePenalty(notice);
        } else if (row->Kind == TPenalRowKind::Reminder) {
            const TReminderRec reminder = FSession.Reminders[static_cast<size_t>(row->Index)];
            const TReceivableRec fee = FSession.ReceivableOfReminder(reminder.ReminderId);
            if (!ConfirmDelete(ReminderDeleteRefusal(fee, year),
                               [&] { return ReminderDeleteQuestion(name, reminder, fee); }))
                return;
            TWaitCursor wait;
            FSession.DeleteReminder(reminder);
        } else
            return;
    } catch (const TDbError &error) {
        // A document still in use elsewhere is reported as a refused deletion with the text of its
        // constraint; other errors go to the general display. Both leave the list as it was.
        const TConstraintText *known = FindConstraintText(error);
        if (known && known->Kind == TConstraintKind::InUse)
            ShowMessage({SCaptionDeleteRefused, ConstraintMessage(error), TMsgIcon::Warning, TMsgButtons::OK,
                         TMsgResult::OK, this});
        else
            ShowDbError(error, QString(), this);
        return;
    }
    // The selected row no longer exists, so -3 goes to TreeReselectKey to settle the next
    // selection. As the value is not -2, the list also takes the focus.
    BuildTree(-3);
}

// A refusal ends the matter without a question. The question comes as a function, so its text is
// put together only when it is asked.
bool TdlgPenalization::ConfirmDelete(const QString &refusal, const std::function<QString()> &question)
{
    if (!refusal.isEmpty()) {
        ShowMessage({SCaptionDeleteRefused, refusal, TMsgIcon::Warning, TMsgButtons::OK, TMsgResult::OK, this});
        return false;
    }
    return AskYesNo(question(), SCaptionConfirm, this);
}

void TdlgPenalization::OpenSetup()
{
    TdlgPenalizationSetup dialog(this);
    dialog.CalcToDate = CalcToDate();
    const bool ok = dialog.exec() == QDialog::Accepted;
    // A change of the rates counts even when the setup is cancelled, because the rates dialog
    // stores each one at once. Without it, only OK leads to a new computation.
    if (!ok && !dialog.RatesChanged)
        return;
    if (dialog.RatesChanged)
        GetInterestRates(&FSession.In.InterestRates);
    ComputeAll();
    BuildTree(0);
}

// One menu serves both actions, and the property tells them apart when an entry is chosen. It
// opens below the action's toolbar button, or at the mouse when no such button is found.
void TdlgPenalization::PopupPrintMenu(QAction *action)
{
    mnuPrint->setProperty("preview", action == actnPreview);
    const auto *bar = tsPenalization->findChild<QToolBar *>(QStringLiteral("tbarPenalization"));
    const QWidget *button = bar ? bar->widgetForAction(action) : nullptr;
    mnuPrint->popup(button ? button->mapToGlobal(QPoint(0, button->height())) : QCursor::pos());
}

void ExecutePenalization(QWidget *parent)
{
    TdlgPenalization dialog(parent);
    dialog.exec();
}
