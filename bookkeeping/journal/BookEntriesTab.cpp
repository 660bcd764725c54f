/*
 * Shows the journal of one bookkeeping mode as a filtered and sorted list, with balances, entry
 * buttons, reports and the dialogs that change it. Activate reads services and accounts and fills
 * combos and columns; Reload reads the entries, computes the balances and builds the rows.
 * BookEntries keeps the whole journal in reading order, and the tree rows, FShown and FRowPosition
 * refer to it by index, so a change of that list has to be followed by Reload. Handlers that
 * change the journal reload it and then call UpdateControls, which sets the actions for the new
 * selection.
 */
#include "bookkeeping/journal/BookEntriesTab.h"

#include "bookkeeping/AccountsDlg.h"
#include "bookkeeping/BankAccountsDlg.h"
#include "bookkeeping/PurposesDlg.h"
#include "bookkeeping/balances/InitialBalances.h"
#include "bookkeeping/import/ImportBankDlg.h"
#include "bookkeeping/journal/JournalHooks.h"
#include "bookkeeping/journal/JournalWriters.h"
#include "bookkeeping/journal/VoucherPostings.h"
#include "bookkeeping/pairing/PairVouchersDlg.h"
#include "bookkeeping/reports/AccountingReportDlg.h"
#include "bookkeeping/reports/CashVoucherDlg.h"
#include "bookkeeping/reports/MoneyBookDlg.h"
#include "bookkeeping/reports/MoneyJournalDlg.h"
#include "bookkeeping/reports/OwnerBalanceDlg.h"
#include "bookkeeping/reports/PurposeBalanceDlg.h"
#include "bookkeeping/reports/ServiceBalanceDlg.h"
#include "core/base/AmountFormat.h"
#include "core/base/Calendar.h"
#include "core/base/FlagScope.h"
#include "core/base/RecordLookups.h"
#include "core/report/ReportActions.h"
#include "core/rules/CurrencyFormat.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ActionBars.h"
#include "core/ui/Colors.h"
#include "core/ui/ColumnGroupBand.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/CurrencyColors.h"
#include "core/ui/ListHeader.h"
#include "core/ui/MessageBox.h"
#include "core/ui/TreeHelpers.h"
#include "core/ui/WidgetHelpers.h"
#include "db/FixedRows.h"
#include "db/Transaction.h"
#include "services/AdvancePaymentsWizz.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

namespace {

// KJournalWarning serves more than the cells: negative balances under the list and the text of
// active filters use it as well. The backgrounds up to KOtherSortBackground are the tints that
// CellLook lays over each other.
const QColor KJournalWarning(244, 49, 0);
const QColor KUnassignedBackground(255, 232, 226);
const QColor KOldPeriodText(112, 112, 112);
const QColor KMarkedBackground(255, 255, 224);
const QColor KBankBackground(255, 255, 242);
const QColor KCashBackground(245, 249, 255);
const QColor KInternalBackground(240, 240, 240);
const QColor KServiceIncomeBackground(247, 255, 247);
const QColor KServiceExpenseBackground(255, 247, 245);
const QColor KOtherSortBackground(255, 228, 225);
const QColor KFilterBarOn(255, 232, 226);
const QColor KFilterBarOff(245, 244, 234);

QPushButton *JournalButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QComboBox *JournalCombo(QWidget *parent, const char *name, int width)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setMinimumWidth(width);
    return combo;
}

QLabel *BalanceLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::StyledPanel);
    // As wide as a balance of millions.
    label->setText(FormatAmountN(2, -9999999.99));
    // The sample amount is there only to be measured and is cleared at once. The label is at least
    // 90 pixels wide, more when the font needs it, so a changing balance does not squeeze it.
    label->setMinimumWidth(std::max(90, label->sizeHint().width()));
    label->clear();
    return label;
}

// color.name() gives the #rrggbb form, so transparency is lost: KJournalWarning (244, 49, 0)
// becomes "color: #f43100;".
void ShowColoredText(QLabel *label, const QString &text, const QColor &color)
{
    label->setText(text);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
}

// A cell without a tint has an invalid colour and is treated as white. The factor 108 divides the
// brightness by 1.08, so white goes from 255 to about 236.
QColor Darker(const QColor &color)
{
    return (color.isValid() ? color : QColor(Qt::white)).darker(108);
}

} // namespace

// The mode is fixed for the life of the tab; it chooses the readers here and later the columns,
// actions, reports and dialogs.
TfrmBookEntries::TfrmBookEntries(TBookkeeping mode, QWidget *parent)
    : TfrmTab(parent), FMode(mode), FReaders(JournalReaders(mode))
{
    setObjectName(mode == TBookkeeping::SingleEntry ? QStringLiteral("frmBookEntries")
                                                    : QStringLiteral("frmDBookEntries"));
    SetActionCaptions(QStringLiteral("Nový doklad"), QStringLiteral("Upraviť doklad"),
                      QStringLiteral("Vymazať doklad"));
    // The order of the four steps matters. The list's context menu and the linked buttons need the
    // actions and popupNew, and LayOut places widgets that the three steps before it have created.
    BuildActions();
    BuildList();
    BuildBottom();
    LayOut();
    WatchTree(vst);
    // Columns without services, so that the tree has a heading before Activate has read the
    // services and builds the full set.
    FColumns = JournalColumnsOf(FMode, {});
    RebuildColumns();
}

// Creates the actions and the two menus; where they appear is decided in BuildList, BuildBottom
// and LayOut. The base handlers of New and Edit are cut off first, since otherwise one trigger
// would run both the old and the new handler.
void TfrmBookEntries::BuildActions()
{
    // New and Edit open the entry dialog instead of an editor of the tab.
    disconnect(actnNew, &QAction::triggered, this, &TfrmTab::actnNewExecute);
    disconnect(actnEdit, &QAction::triggered, this, &TfrmTab::actnEditExecute);
    connect(actnEdit, &QAction::triggered, this, &TfrmBookEntries::OpenEntryDialog);

    // Account and direction are captured by value, because the action outlives this method. The
    // chosen bank account is read from the combo when the action is triggered, so a later choice
    // counts and the combo need not exist yet.
    const auto newAction = [this](const char *name, const QString &caption, int32_t account, bool income) {
        QAction *action = NewAction(pnlForm, name, caption);
        connect(action, &QAction::triggered, this, [this, account, income] {
            NewEntry(account == 1 ? ComboSelectedId(cboxBankAccount) : account, income);
        });
        return action;
    };
    // 1 stands for the account chosen in the combo.
    actnBankIncome = newAction("actnBankIncome", QStringLiteral("Bankový účet - Príjem"), 1, true);
    actnBankExpense = newAction("actnBankExpense", QStringLiteral("Bankový účet - Výdavok"), 1, false);
    actnCashIncome = newAction("actnCashIncome", QStringLiteral("Pokladňa - Príjem"), baCashDesk, true);
    actnCashExpense = newAction("actnCashExpense", QStringLiteral("Pokladňa - Výdavok"), baCashDesk, false);
    actnInternalIncome =
        newAction("actnInternalIncome", QStringLiteral("Interný doklad - Príjem"), baInternalVouchers, true);
    actnInternalExpense =
        newAction("actnInternalExpense", QStringLiteral("Interný doklad - Výdavok"), baInternalVouchers, false);

    actnMark = NewAction(pnlForm, "actnMark", QStringLiteral("Označiť doklad"));
    actnMark->setShortcut(Qt::Key_Space);
    // ToggleMark works on the selected row and decides by the stored mark, so one action serves
    // both for marking and unmarking; UpdateControls changes its caption.
    connect(actnMark, &QAction::triggered, this, &TfrmBookEntries::ToggleMark);
    actnMoveUp = NewAction(pnlForm, "actnMoveUp", QStringLiteral("Presunúť vyššie"), QStringLiteral("go-up"));
    actnMoveUp->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up));
    connect(actnMoveUp, &QAction::triggered, this, [this] { MoveEntry(true); });
    actnMoveDown = NewAction(pnlForm, "actnMoveDown", QStringLiteral("Presunúť nižšie"), QStringLiteral("go-down"));
    actnMoveDown->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down));
    connect(actnMoveDown, &QAction::triggered, this, [this] { MoveEntry(false); });
    // The keys belong to the list (Space in a combo box opens it): the list
    // runs them (OnKeyDown); the shortcuts are shown in the menus.
    for (QAction *action : {actnMark, actnMoveUp, actnMoveDown})
        action->setShortcutContext(Qt::WidgetShortcut);
    const bool single = FMode == TBookkeeping::SingleEntry;
    actnResortByDate = NewAction(pnlForm, "actnResortByDate",
                                 single ? QStringLiteral("Zotriediť denník podľa dátumu")
                                        : QStringLiteral("Zotriediť doklady podľa dátumu"));
    connect(actnResortByDate, &QAction::triggered, this, &TfrmBookEntries::ResortByDate);
    actnAdvancePayments = NewAction(pnlForm, "actnAdvancePayments", QStringLiteral("Hromadné zálohy od vlastníkov..."));
    connect(actnAdvancePayments, &QAction::triggered, this, &TfrmBookEntries::OpenAdvancePayments);
    actnImportBank = NewAction(pnlForm, "actnImportBank", QStringLiteral("Import bankového výpisu..."));
    connect(actnImportBank, &QAction::triggered, this, &TfrmBookEntries::ImportBank);
    actnPairVouchers = NewAction(pnlForm, "actnPairVouchers", QStringLiteral("Párovanie dokladov..."));
    connect(actnPairVouchers, &QAction::triggered, this, &TfrmBookEntries::OpenPairVouchers);
    actnInitialBalance =
        NewAction(pnlForm, "actnInitialBalance",
                  FMode == TBookkeeping::SingleEntry ? QStringLiteral("Začiatočné zostatky...")
                                                     : QStringLiteral("Začiatočné zostatky služieb..."));
    connect(actnInitialBalance, &QAction::triggered, this, [this] { OpenInitialBalances(false); });
    actnDInitialBalance = NewAction(pnlForm, "actnDInitialBalance", QStringLiteral("Začiatočné zostatky účtov..."));
    connect(actnDInitialBalance, &QAction::triggered, this, [this] { OpenInitialBalances(true); });
    const TReportActions reports = NewReportActions(pnlForm);
    actnPreview = reports.Preview;
    actnPrint = reports.Print;
    actnOwnerBalanceFrx =
        NewAction(pnlForm, "actnOwnerBalanceFrx", QStringLiteral("OKU - Predpisy a úhrady vlastníkov"));
    actnCashVoucherFrx = NewAction(pnlForm, "actnCashVoucherFrx", QStringLiteral("ÚČT - Pokladničný doklad"));
    actnInternalVoucherFrx = NewAction(pnlForm, "actnInternalVoucherFrx", QStringLiteral("ÚČT - Interný doklad"));
    actnServiceBalancePeriodFrx =
        NewAction(pnlForm, "actnServiceBalancePeriodFrx", QStringLiteral("OKU - Príjmy a výdavky služieb (Obdobie)"));
    actnServiceBalanceDateFrx =
        NewAction(pnlForm, "actnServiceBalanceDateFrx", QStringLiteral("OKU - Príjmy a výdavky služieb (Dátum)"));
    actnPurposeBalanceFrx =
        NewAction(pnlForm, "actnPurposeBalanceFrx", QStringLiteral("ÚČT - Príjmy a výdavky účtovných položiek"));
    actnCashBookFrx = NewAction(pnlForm, "actnCashBookFrx", QStringLiteral("ÚČT - Pokladničná kniha"));
    actnBankBookFrx = NewAction(pnlForm, "actnBankBookFrx", QStringLiteral("ÚČT - Kniha bankového účtu"));
    actnInternalBookFrx = NewAction(pnlForm, "actnInternalBookFrx", QStringLiteral("ÚČT - Kniha interných dokladov"));
    actnBookEntriesFrx =
        NewAction(pnlForm, "actnBookEntriesFrx", QStringLiteral("ÚČT - ") + MoneyJournalTitles(FMode).BookName);
    // These actions exist in double entry only. The functions menu below tests actnAccounts before
    // adding it, so that pointer has to be null in single entry.
    if (!single) {
        const auto report = [this](const char *name, const QString &caption) {
            return NewAction(pnlForm, name, QStringLiteral("ÚČT - ") + caption);
        };
        actnJournalFrx = report("actnJournalFrx", QStringLiteral("Účtovný denník"));
        actnLedgerFrx = report("actnLedgerFrx", QStringLiteral("Hlavná kniha"));
        actnAccountMovementsFrx = report("actnAccountMovementsFrx", QStringLiteral("Pohyby na účtoch"));
        actnBalanceSheetFrx = report("actnBalanceSheetFrx", QStringLiteral("Súvaha"));
        actnProfitAndLossFrx = report("actnProfitAndLossFrx", QStringLiteral("Výkaz ziskov a strát"));
        actnAccounts = NewAction(pnlForm, "actnAccounts", QStringLiteral("Účtový rozvrh..."));
        connect(actnAccounts, &QAction::triggered, this, [this] { ShowAccounts(this, false, -1); });
    }
    actnPenalization =
        NewAction(pnlForm, "actnPenalization",
                  single ? QStringLiteral("Upomienky a penalizácia...") : QStringLiteral("Penalizácia..."));
    connect(actnPenalization, &QAction::triggered, this, [this] {
        // The penalization is reached through a hook. While none is set, the action does nothing.
        if (JournalHooks().ExecutePenalization)
            JournalHooks().ExecutePenalization(this);
    });

    popupNew = new QMenu(QStringLiteral("Nový doklad"), pnlForm);
    popupNew->setObjectName(QStringLiteral("popupNew"));
    // A null entry in the list stands for a separator.
    for (QAction *action : std::initializer_list<QAction *>{
             actnBankIncome, actnBankExpense, actnImportBank, actnPairVouchers, actnAdvancePayments, nullptr,
             actnCashIncome, actnCashExpense, nullptr, actnInternalIncome, actnInternalExpense}) {
        if (action)
            popupNew->addAction(action);
        else
            popupNew->addSeparator();
    }
    // The menu is prepared each time it is about to open, so it can follow the state at that
    // moment.
    connect(popupNew, &QMenu::aboutToShow, this, [this] { PreparePopupMenu(popupNew); });
    actnNew->setMenu(popupNew);
    // Opens the same menu under the tool button when actnNew is triggered by another way than the
    // button. QPoint(0, height) is the button's lower left corner. The tool bar is looked up at
    // the time of the trigger, because LayOut creates it only later.
    connect(actnNew, &QAction::triggered, this, [this] {
        if (QWidget *button = pnlForm->findChild<QToolBar *>()->widgetForAction(actnNew))
            popupNew->popup(button->mapToGlobal(QPoint(0, button->height())));
    });

    popupFunctions = new QMenu(pnlForm);
    popupFunctions->setObjectName(QStringLiteral("popupFunctions"));
    popupFunctions->addAction(actnResortByDate);
    popupFunctions->addSeparator();
    if (actnAccounts)
        popupFunctions->addAction(actnAccounts);
    // Double entry has two kinds of initial balances, of accounts and of services; single entry
    // offers just the second action.
    if (FMode == TBookkeeping::DoubleEntry)
        popupFunctions->addAction(actnDInitialBalance);
    popupFunctions->addAction(actnInitialBalance);
    tbtnFunctions = FunctionsButton(pnlForm, popupFunctions);
    tbtnFunctions->setObjectName(QStringLiteral("tbtnFunctions"));
    tbtnFunctions->setToolTip(QStringLiteral("Ďalšie funkcie..."));
}

void TfrmBookEntries::BuildList()
{
    vst = new TTreeList(pnlForm);
    vst->setObjectName(QStringLiteral("vst"));
    vst->setRootIsDecorated(false);
    vst->setUniformRowHeights(true);
    Header = new TListHeader(vst, 2);
    connect(Header, &TListHeader::SortRequested, this, &TfrmBookEntries::SortBy);
    vst->SetHeaderShown(true);
    // The rows hold no text of their own: the tree asks for each cell, and the node's Index leads
    // to the entry. The range checks give an empty text when a node or a column does not fit the
    // lists as they are now.
    vst->SetOnGetText([this](const TNodeData &data, int column) {
        const TBookEntryRec *entry =
            data.Index >= 0 && data.Index < static_cast<int>(BookEntries.size()) ? &BookEntries[data.Index] : nullptr;
        if (!entry || column < 0 || column >= static_cast<int>(FColumns.size()))
            return QString();
        return JournalCellText(FColumns[column], *entry, BankAccounts, FSplitIndex);
    });
    vst->SetOnGetLook([this](const TNodeData &data, int column, TCellLook &look) { CellLook(data, column, look); });
    // Lets eventFilter see the resizing of the tree and refit the description column.
    vst->installEventFilter(this);
    // Compares the pressed combination with the shortcuts of the three actions, so changing a
    // shortcut in BuildActions is enough. True is returned for a disabled action as well: Ctrl+Up
    // on a row that cannot move counts as handled.
    vst->OnKeyDown = [this](QKeyEvent *event) {
        for (QAction *action : {actnMark, actnMoveUp, actnMoveDown})
            if (QKeySequence(event->keyCombination()) == action->shortcut()) {
                if (action->isEnabled())
                    action->trigger();
                return true;
            }
        return false;
    };
    PaintBox = new TColumnGroupBand(vst, pnlForm);
    popupVst = TreePopup(this, vst, QStringLiteral("popupVst"),
                         {popupNew->menuAction(), actnEdit, actnDelete, nullptr, actnMark, actnMoveUp, actnMoveDown,
                          nullptr, actnPreview, actnPrint, nullptr, actnResortByDate});

    pnlFilter = new QWidget(pnlForm);
    pnlFilter->setObjectName(QStringLiteral("pnlFilter"));
    pnlFilter->setAutoFillBackground(true);
    cboxEntryType = JournalCombo(pnlFilter, "cboxEntryType", 150);
    const QStringList captions = EntryFilterCaptions(FMode);
    // The position of a caption is its code. Filter casts the index of this combo to TEntryFilter,
    // so the captions must come in the order of that enumeration.
    for (int code = 0; code < captions.size(); ++code)
        ComboAddItem(cboxEntryType, captions[code], code);
    cboxOwner = JournalCombo(pnlFilter, "cboxOwner", 220);
    cboxService = JournalCombo(pnlFilter, "cboxService", 160);
    btnFilterOff = JournalButton(pnlFilter, "btnFilterOff", QStringLiteral("Zrušiť filter"));
    auto *filters = new QHBoxLayout(pnlFilter);
    filters->setContentsMargins(4, 3, 4, 3);
    for (QWidget *w : std::initializer_list<QWidget *>{cboxEntryType, cboxOwner, cboxService, btnFilterOff})
        filters->addWidget(w);
    filters->addStretch(1);
    // The signal activated comes only from a choice by the user, not from setCurrentIndex or from
    // filling. Code can therefore set one filter combo from another without starting a second
    // reload.
    connect(cboxEntryType, &QComboBox::activated, this, &TfrmBookEntries::EntryTypeChanged);
    connect(cboxOwner, &QComboBox::activated, this, &TfrmBookEntries::OwnerChanged);
    connect(cboxService, &QComboBox::activated, this, &TfrmBookEntries::ServiceChanged);
    connect(btnFilterOff, &QPushButton::clicked, this, &TfrmBookEntries::FilterOff);
}

void TfrmBookEntries::BuildBottom()
{
    // Ties a button to its action in both directions: a click triggers the action, and a change of
    // the action copies its enabled state to the button. UpdateControls therefore sets only the
    // actions. The caption is not copied, as the buttons have shorter ones with their own access
    // keys.
    const auto linked = [](QPushButton *button, QAction *action) {
        QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
        QObject::connect(action, &QAction::changed, button,
                         [button, action] { button->setEnabled(action->isEnabled()); });
        return button;
    };
    btnCashIncome = linked(JournalButton(pnlForm, "btnCashIncome", QStringLiteral("P&ríjem ")), actnCashIncome);
    btnCashExpense = linked(JournalButton(pnlForm, "btnCashExpense", QStringLiteral("Vý&davok ")), actnCashExpense);
    pnlCashBalance = BalanceLabel(pnlForm, "pnlCashBalance");
    grpbxBankAccount = new QGroupBox(QStringLiteral("Bankový účet"), pnlForm);
    grpbxBankAccount->setObjectName(QStringLiteral("grpbxBankAccount"));
    cboxBankAccount = JournalCombo(pnlForm, "cboxBankAccount", 200);
    connect(cboxBankAccount, &QComboBox::activated, this, &TfrmBookEntries::BankAccountChanged);
    lbAccountName = new QLabel(grpbxBankAccount);
    lbAccountName->setObjectName(QStringLiteral("lbAccountName"));
    lbBankName = new QLabel(grpbxBankAccount);
    lbBankName->setObjectName(QStringLiteral("lbBankName"));
    lbBankName->setMinimumWidth(60);
    // With the Ignored policy a long bank name does not widen the bar. The label takes the width
    // that is left, and SetLabelTextFitted shows as much of the name as fits.
    lbBankName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lbBankName->installEventFilter(this);
    btnBankIncome =
        linked(JournalButton(grpbxBankAccount, "btnBankIncome", QStringLiteral("&Príjem ")), actnBankIncome);
    btnBankExpense =
        linked(JournalButton(grpbxBankAccount, "btnBankExpense", QStringLiteral("&Výdavok ")), actnBankExpense);
    pnlBankBalanceTitle = new QLabel(grpbxBankAccount);
    pnlBankBalanceTitle->setObjectName(QStringLiteral("pnlBankBalanceTitle"));
    pnlBankBalance = BalanceLabel(grpbxBankAccount, "pnlBankBalance");
    btnInternalIncome =
        linked(JournalButton(pnlForm, "btnInternalIncome", QStringLiteral("Príje&m")), actnInternalIncome);
    btnInternalExpense =
        linked(JournalButton(pnlForm, "btnInternalExpense", QStringLiteral("Výd&avok")), actnInternalExpense);
    btnBankAccounts = JournalButton(pnlForm, "btnBankAccounts", QStringLiteral("&Bankové účty"));
    connect(btnBankAccounts, &QPushButton::clicked, this, &TfrmBookEntries::OpenBankAccounts);
    // The object name differs by mode, so code that looks the button up by name has to know the
    // mode.
    btnPurposes = JournalButton(pnlForm, FMode == TBookkeeping::SingleEntry ? "btnPurposes" : "btnDPurposes",
                                QStringLiteral("Účt. položky"));
    connect(btnPurposes, &QPushButton::clicked, this, &TfrmBookEntries::OpenPurposes);
}

void TfrmBookEntries::LayOut()
{
    QToolBar *toolBar =
        ActionToolBar(pnlForm, QStringLiteral("tbarBookEntries"),
                      {actnNew, actnEdit, actnDelete, actnMoveUp, actnMoveDown, actnPreview, actnPrint});
    // Each choice pairs an action with the function that opens its report; a null action separates
    // groups. The functions capture this and pass the lists when the report is opened, so the
    // report gets the journal as last loaded.
    std::vector<TReportChoice> reports = {
        {actnOwnerBalanceFrx, [this](TReportMode mode) { ShowOwnerBalanceReport(FMode, mode, BookEntries, this); }},
        {actnServiceBalancePeriodFrx, [this](TReportMode mode) { OpenServiceBalanceReport(false, mode); }},
        {actnServiceBalanceDateFrx, [this](TReportMode mode) { OpenServiceBalanceReport(true, mode); }},
        {nullptr, {}},
        {actnCashVoucherFrx, [this](TReportMode mode) { OpenCashVoucherReport(TVoucherKind::Cash, mode); }},
        {actnInternalVoucherFrx, [this](TReportMode mode) { OpenCashVoucherReport(TVoucherKind::Internal, mode); }},
        {nullptr, {}},
        {actnCashBookFrx, [this](TReportMode mode) { OpenMoneyBookReport(TMoneyBook::Cash, mode); }},
        {actnBankBookFrx, [this](TReportMode mode) { OpenMoneyBookReport(TMoneyBook::Bank, mode); }},
        {actnInternalBookFrx, [this](TReportMode mode) { OpenMoneyBookReport(TMoneyBook::Internal, mode); }},
        {actnBookEntriesFrx, [this](TReportMode mode) { OpenMoneyJournalReport(mode); }}};
    if (FMode == TBookkeeping::SingleEntry) {
        reports.insert(reports.end(), {{nullptr, {}}, {actnPurposeBalanceFrx, [this](TReportMode mode) {
                                                           OpenPurposeBalanceReport(mode);
                                                       }}});
    } else {
        // The statements of double entry, over the journal's three lists.
        using TShowStatement = void (*)(TReportMode, const std::vector<TBookEntryRec> &,
                                        const std::vector<TBankAccountRec> &, const TAccountPlanList &, QWidget *);
        // Turns a statement function into a menu choice. Only the function pointer and this are
        // captured; the three lists are read at the moment of opening. A new statement fits in
        // here if it has the signature of TShowStatement.
        const auto statement = [this](TShowStatement show) {
            return [this, show](TReportMode mode) { show(mode, BookEntries, BankAccounts, AccountPlans, this); };
        };
        reports.insert(reports.end(), {{nullptr, {}},
                                       {actnJournalFrx, statement(&ShowJournalReport)},
                                       {actnLedgerFrx, statement(&ShowLedgerReport)},
                                       {actnAccountMovementsFrx, statement(&ShowAccountMovementsReport)},
                                       {nullptr, {}},
                                       {actnBalanceSheetFrx, statement(&ShowBalanceSheetReport)},
                                       {actnProfitAndLossFrx, statement(&ShowProfitAndLossReport)}});
    }
    const TReportMenus menus = AddReportMenus(toolBar, {actnPreview, actnPrint}, reports);
    tbtnPreview = menus.PreviewButton;
    tbtnPrint = menus.PrintButton;
    popupPreview = menus.Preview;
    popupPrint = menus.Print;
    // With InstantPopup a press on the button opens the menu of actnNew without triggering the
    // action, so the handler in BuildActions does not open it a second time.
    if (auto *newButton = qobject_cast<QToolButton *>(toolBar->widgetForAction(actnNew))) {
        newButton->setObjectName(QStringLiteral("tbtnNew"));
        newButton->setPopupMode(QToolButton::InstantPopup);
    }
    toolBar->addWidget(tbtnFunctions);

    // The bar under the list: each group two rows high, so that the bar
    // lies whole in the narrowest panel (KModulePanelMinimumWidth).
    auto *cash = new QGroupBox(QStringLiteral("Pokladňa"), pnlForm);
    cash->setObjectName(QStringLiteral("grpbxCash"));
    auto *cashGrid = new QGridLayout(cash);
    // Buttons and balance were created under the form panel, before this group box existed, and
    // move into it here.
    btnCashIncome->setParent(cash);
    btnCashExpense->setParent(cash);
    pnlCashBalance->setParent(cash);
    cashGrid->addWidget(btnCashIncome, 0, 0);
    cashGrid->addWidget(btnCashExpense, 0, 1);
    cashGrid->addWidget(new QLabel(QStringLiteral("Zostatok:"), cash), 1, 0, Qt::AlignRight);
    cashGrid->addWidget(pnlCashBalance, 1, 1);

    auto *bankRows = new QVBoxLayout(grpbxBankAccount);
    auto *account = new QHBoxLayout;
    // Inside the group box the combo is also disabled together with it, as ShowBalances does when
    // there are no accounts.
    cboxBankAccount->setParent(grpbxBankAccount);
    account->addWidget(cboxBankAccount);
    account->addWidget(lbAccountName);
    account->addWidget(lbBankName, 1);
    auto *bankButtons = new QHBoxLayout;
    bankButtons->addWidget(btnBankIncome);
    bankButtons->addWidget(btnBankExpense);
    bankButtons->addStretch(1);
    bankButtons->addWidget(pnlBankBalanceTitle);
    bankButtons->addWidget(pnlBankBalance);
    bankRows->addLayout(account);
    bankRows->addLayout(bankButtons);

    auto *internal = new QGroupBox(QStringLiteral("Interný doklad"), pnlForm);
    internal->setObjectName(QStringLiteral("grpbxInternal"));
    auto *internalRows = new QVBoxLayout(internal);
    btnInternalIncome->setParent(internal);
    btnInternalExpense->setParent(internal);
    internalRows->addWidget(btnInternalIncome);
    internalRows->addWidget(btnInternalExpense);

    auto *registers = new QVBoxLayout;
    registers->addWidget(btnBankAccounts);
    registers->addWidget(btnPurposes);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(cash);
    // The bank group alone gets the stretch, so it takes the spare width of the bar, and inside it
    // the bank name does.
    bottom->addWidget(grpbxBankAccount, 1);
    bottom->addWidget(internal);
    bottom->addLayout(registers);

    auto *layout = new QVBoxLayout(pnlForm);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(toolBar);
    layout->addWidget(pnlFilter);
    layout->addWidget(PaintBox);
    layout->addWidget(vst, 1);
    layout->addLayout(bottom);
    // Entries are edited in a dialog, so the OK and Cancel panel is not shown; OpenEntryDialog
    // calls the handlers of its buttons directly.
    pnlOkCancel->hide();
}

// Hands FColumns to the tree and the matching groups to the band above it. Must run again after
// FColumns or Services change, or headings and groups would no longer agree with the cells.
void TfrmBookEntries::RebuildColumns()
{
    std::vector<TTreeColumn> columns;
    columns.reserve(FColumns.size());
    std::set<int> numbers; // the entries' numbers, not amounts: as wide as they are
    for (const TJournalColumn &c : FColumns) {
        // The size before the push is the position this column is about to get: for the first
        // column it is 0.
        if (c.Kind == TJournalColumnKind::Sequence)
            numbers.insert(static_cast<int>(columns.size()));
        columns.push_back(
            {c.Caption, c.Width, (c.RightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, c.Tag()});
    }
    vst->SetColumns(std::move(columns));
    vst->SetFitColumns(std::move(numbers));
    std::vector<TColumnGroup> groups;
    // The groups are computed from the number of services, so Services must be the same list that
    // FColumns was built from.
    for (const TJournalColumnGroup &g : JournalGroupsOf(FMode, static_cast<int>(Services.size())))
        groups.push_back({g.Caption, g.First, g.Last, g.MaxWidth});
    PaintBox->SetGroups(std::move(groups));
    // New columns bring their own widths, so the description has to be fitted once more.
    FitDescriptionColumn();
}

// Gives column 3 the width that the other nine of the first ten columns leave free, but at least
// 120 pixels. With a viewport of 1000 and 700 taken by the nine, it gets 1000 - 721 = 279; with
// 900 taken, 79 is raised to 120. Columns from 10 on are not counted and lie further to the right.
// With fewer than ten columns nothing is done.
void TfrmBookEntries::FitDescriptionColumn()
{
    if (vst->header()->count() < 10)
        return;
    int taken = 21;
    for (int column : {0, 1, 2, 4, 5, 6, 7, 8, 9})
        taken += vst->header()->sectionSize(column);
    vst->header()->resizeSection(3, std::max(120, vst->viewport()->width() - taken));
}

// Only watches the two resizes and passes the events on. The bank name is refitted from the tool
// tip, which keeps the whole text; the label itself may hold a shortened one that could not grow
// back.
bool TfrmBookEntries::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == vst && event->type() == QEvent::Resize)
        FitDescriptionColumn();
    if (watched == lbBankName && event->type() == QEvent::Resize)
        SetLabelTextFitted(lbBankName, lbBankName->toolTip());
    return TfrmTab::eventFilter(watched, event);
}

// --- Activation and reading ---

void TfrmBookEntries::Activate()
{
    // Services and accounts are read before anything else, since the combos, the columns and the
    // texts of the rows are made from them.
    GetServices(&Services);
    GetServiceParts(&ServiceParts);
    BankAccounts.clear();
    FReaders.BankAccounts(&BankAccounts);
    {
        const TFlagScope filling(FFilling);
        FillOwnersCombo(cboxOwner, true);
        cboxService->clear();
        ComboAddItem(cboxService, QStringLiteral("Všetky služby"), 0);
        for (const TServiceRec &service : Services)
            ComboAddItem(cboxService, service.Name, service.ServiceId);
        // Chooses again the account that was selected when the tab was last left.
        FillBankAccountCombo(LastBankAccountId);
    }
    RefreshFilterLooks();
    if (FMode == TBookkeeping::DoubleEntry)
        GetAccountPlans(&AccountPlans);
    // Now that the services are known, the full columns replace those set by the constructor or by
    // an earlier activation.
    FColumns = JournalColumnsOf(FMode, Services);
    RebuildColumns();
    // FSortColumn is a position in FColumns, which has just been rebuilt: an old value could point
    // to a different column or past the end. The sorting therefore starts again from column 0.
    FSortColumn = 0;
    Header->SetSortColumn(0);
    // The base activation comes last, when lists, combos and columns are ready for whatever it
    // loads.
    TfrmTab::Activate();
}

void TfrmBookEntries::Deactivate()
{
    // Read while the combo is still filled; Activate clears and refills it. An empty combo is
    // remembered as -1.
    LastBankAccountId = cboxBankAccount->count() > 0 ? ComboSelectedId(cboxBankAccount) : -1;
    TfrmTab::Deactivate();
}

// Refills the combo and selects the given account. Clearing loses the selection, so callers read
// the chosen id beforehand and pass it in. Accounts whose id is not positive are left out,
// although they stay in BankAccounts.
void TfrmBookEntries::FillBankAccountCombo(int32_t id)
{
    cboxBankAccount->clear();
    for (const TBankAccountRec &account : BankAccounts)
        if (account.BankAccountId > 0)
            ComboAddItem(cboxBankAccount,
                         account.AccountTag + QStringLiteral(" - ") + account.AccountNr + QStringLiteral(" / ") +
                             account.BankCode,
                         account.BankAccountId);
    ComboSelectId(cboxBankAccount, id, true);
}

// Reads the filter from the combos each time; there is no stored copy that could differ from what
// the user sees. An empty combo or one without a selection gives the unfiltered value: index -1
// becomes entry type 0, and a negative owner or service id becomes 0. The bank account is the
// exception, with -1 for none.
TJournalFilter TfrmBookEntries::Filter() const
{
    TJournalFilter filter;
    filter.EntryType = static_cast<TEntryFilter>(std::max(0, cboxEntryType->currentIndex()));
    filter.BankAccountId = cboxBankAccount->count() > 0 ? ComboSelectedId(cboxBankAccount) : -1;
    filter.OwnerId = cboxOwner->count() > 0 ? std::max(0, ComboSelectedId(cboxOwner)) : 0;
    filter.ServiceId = cboxService->count() > 0 ? std::max(0, ComboSelectedId(cboxService)) : 0;
    return filter;
}

// The texts of the active filters, under the same conditions as Filter uses, so that the money
// journal report can name what it was limited to. Without a filter the list is empty.
QStringList TfrmBookEntries::FilterItems() const
{
    const TJournalFilter filter = Filter();
    QStringList items;
    if (filter.EntryType != efAll)
        items << cboxEntryType->currentText();
    if (filter.OwnerId > 0)
        items << cboxOwner->currentText();
    if (filter.ServiceId > 0)
        items << cboxService->currentText();
    return items;
}

void TfrmBookEntries::OpenMoneyJournalReport(TReportMode mode)
{
    ShowMoneyJournalReport(mode, {FMode, &BookEntries, &Splits, &BankAccounts, &Services, Filter(), FilterItems()},
                           this);
}

void TfrmBookEntries::OpenMoneyBookReport(TMoneyBook book, TReportMode mode)
{
    ShowMoneyBookReport(book, mode, {FMode, &BookEntries, &BankAccounts}, this);
}

void TfrmBookEntries::OpenPurposes()
{
    ShowPurposes(this, FMode);
    // The hints of the description cells are made from AccountPlans, so the plans are read again
    // after the dialog. The entries stay as they are, and a repaint is enough to ask for the looks
    // anew.
    if (FMode == TBookkeeping::DoubleEntry) {
        AccountPlans.clear();
        GetAccountPlans(&AccountPlans);
        vst->Repaint();
    }
}

void TfrmBookEntries::OpenCashVoucherReport(TVoucherKind kind, TReportMode mode)
{
    // Without a selected entry the report gets -1 in place of an id.
    const TBookEntryRec *selected = EntryOf(vst->Selected());
    ShowCashVoucherReport(kind, mode, {&BookEntries, selected ? selected->BookEntryId : -1}, this);
}

void TfrmBookEntries::OpenServiceBalanceReport(bool dateView, TReportMode mode)
{
    ShowServiceBalanceReport(mode, dateView, {&Services, &ServiceParts, &BookEntries, &Splits, &BankAccounts, FMode},
                             this);
}

void TfrmBookEntries::OpenPurposeBalanceReport(TReportMode mode)
{
    ShowPurposeBalanceReport(mode, {&Services, &ServiceParts, &BookEntries, &Splits, &BankAccounts, FMode}, this);
}

// Reads the journal anew and rebuilds all that is derived from it: splits, balances, order and
// rows. BookEntries is refilled, so pointers obtained from EntryOf before the call must not be
// used after it; callers copy the entry or its id first.
void TfrmBookEntries::Reload(int SelectId)
{
    // In this tab a reload on activation keeps the selected row, like a reload after a change.
    if (SelectId == ReloadOnActivate)
        SelectId = ReloadKeepSelection;
    ReloadTree(
        SelectId,
        [this] {
            TTransaction tx;
            ReadJournalEntries(&tx, FReaders, BankAccounts, BookEntries);
            Splits.clear();
            FReaders.Splits(&Splits);
            // Built from the splits just read. Sorting, filter and cell texts below look into it,
            // so it has to be renewed before them.
            FSplitIndex = TSplitIndex(Splits);
            // Computed over the whole journal before the filter is applied: a filter hides rows
            // but does not change the balances.
            Balances = ComputeRunningBalances(BookEntries, BankAccounts, YearStart);
            // Measured over all entries, so the widest amount does not depend on the filter.
            vst->SetWidestAmount(WidestJournalAmount(BookEntries));
            ShowBalances();
            const TJournalFilter filter = Filter();
            std::vector<int> order;
            // Column 0 keeps the reading order, so the order is simply 0, 1, 2 and so on. Other
            // columns get a permutation of the indexes; BookEntries itself is not sorted, because
            // the nodes and both position lists point into it.
            if (FSortColumn == 0) {
                order.resize(BookEntries.size());
                for (size_t i = 0; i < order.size(); ++i)
                    order[i] = static_cast<int>(i);
            } else {
                order = JournalSortOrder(BookEntries, FColumns[FSortColumn], FSplitIndex, [this](int i) {
                    return JournalCellText(FColumns[FSortColumn], BookEntries[i], BankAccounts, FSplitIndex);
                });
            }
            // The two lists are inverse to each other: FShown gives the entry for a row,
            // FRowPosition the row for an entry, or -1 when it is filtered out. With the order 2,
            // 0, 3, 1 and entry 0 hidden, FShown is 2, 3, 1 and FRowPosition is -1, 2, 0, 1.
            FShown.clear();
            FRowPosition.assign(BookEntries.size(), -1);
            for (int i : order) {
                const TBookEntryRec &entry = BookEntries[i];
                if (!PassesFilter(entry, filter, FSplitIndex))
                    continue;
                FRowPosition[i] = static_cast<int>(FShown.size());
                FShown.push_back(i);
                vst->AddChild(NoNode, TNodeData{nkBookEntry, entry.BookEntryId, i});
            }
        },
        ReloadLastRow);
    PaintBox->update();
}

// Null for no node, for a node of another kind and for an index outside the list, so callers need
// one test only. The pointer leads into BookEntries and is good until that list changes.
const TBookEntryRec *TfrmBookEntries::EntryOf(TTreeNode node) const
{
    if (node == NoNode)
        return nullptr;
    const TNodeData &data = vst->Data(node);
    return data.Kind == nkBookEntry && data.Index >= 0 && data.Index < static_cast<int>(BookEntries.size())
               ? &BookEntries[data.Index]
               : nullptr;
}

void TfrmBookEntries::ShowBalances()
{
    cboxBankAccount->setEnabled(cboxBankAccount->count() > 0);
    const int32_t chosen = cboxBankAccount->count() > 0 ? ComboSelectedId(cboxBankAccount) : -1;
    // The test for a positive id makes sure that -1, used for an empty combo, finds no account.
    const TBankAccountRec *account =
        FindFirst(BankAccounts, [&](const TBankAccountRec &a) { return chosen > 0 && a.BankAccountId == chosen; });
    // An account without a balance is shown as zero at the start of the year. A negative amount
    // takes the warning colour, which CurrencyColorForDate then adapts to the date of the balance,
    // the same date by which the amount is formatted.
    const auto showBalance = [](QLabel *label, const TAccountBalance *balance) {
        const double amount = balance ? balance->Balance : 0;
        const TDateTime date = balance ? balance->Date : YearStart;
        const QColor base = amount < 0 ? KJournalWarning : QColor(Qt::black);
        ShowColoredText(label, FormatConvertedAmount(date, amount), CurrencyColorForDate(base, date));
    };
    lbAccountName->setVisible(account);
    lbBankName->setVisible(account);
    if (!account) {
        // With accounts in the combo but none found for the selection, the group stays enabled so
        // that one can still be chosen.
        grpbxBankAccount->setEnabled(cboxBankAccount->count() > 0);
        pnlBankBalanceTitle->clear();
        pnlBankBalance->clear();
    } else {
        grpbxBankAccount->setEnabled(true);
        lbAccountName->setText(account->AccountName);
        // The whole name in the tip; the label shows what its width holds.
        lbBankName->setToolTip(account->BankName + QStringLiteral(", ") + account->City);
        SetLabelTextFitted(lbBankName, lbBankName->toolTip());
        pnlBankBalanceTitle->setText(QStringLiteral("Zostatok:"));
        showBalance(pnlBankBalance, FindBalance(Balances, account->BankAccountId));
    }
    // The cash desk's balance is kept under the id 0 and is shown whichever bank account is
    // chosen.
    showBalance(pnlCashBalance, FindBalance(Balances, 0));
}

// Redraws the rows and balances from the lists in memory; nothing is read from the database.
void TfrmBookEntries::RefreshTotals()
{
    vst->Repaint();
    ShowBalances();
}

// Goes through the action, so nothing happens while that is disabled.
void TfrmBookEntries::ExecutePenalization()
{
    actnPenalization->trigger();
}

// --- The looks of the cells ---

bool TfrmBookEntries::IsYearBoundaryBelow(int entryIndex) const
{
    // Compares the entry with the next row shown, not with its neighbour in the journal, since
    // filter and sorting may put another one below it. An entry of December 2023 above one of
    // January 2024 gives true; the last row and a hidden entry give false.
    const int position = FRowPosition[entryIndex];
    if (position < 0 || position + 1 >= static_cast<int>(FShown.size()))
        return false;
    return YearOf(BookEntries[FShown[position + 1]].EntryDate) != YearOf(BookEntries[entryIndex].EntryDate);
}

// Builds the look in layers, where a later rule overrides an earlier one: tint of the column,
// mark, missing item, old period, negative balance, currency, sorting. Moving a step changes which
// of them wins in a cell that meets several conditions.
void TfrmBookEntries::CellLook(const TNodeData &data, int column, TCellLook &look) const
{
    if (data.Index < 0 || data.Index >= static_cast<int>(BookEntries.size()) ||
        column >= static_cast<int>(FColumns.size()))
        return;
    using K = TJournalColumnKind;
    const TBookEntryRec &entry = BookEntries[data.Index];
    const TJournalColumn &c = FColumns[column];
    switch (c.Kind) {
    case K::BankIncome:
    case K::BankExpense:
    case K::BankBalance:
        look.Background = KBankBackground;
        break;
    case K::CashIncome:
    case K::CashExpense:
    case K::CashBalance:
        look.Background = KCashBackground;
        break;
    case K::InternalIncome:
    case K::InternalExpense:
        look.Background = KInternalBackground;
        break;
    case K::ServiceIncome:
        look.Background = KServiceIncomeBackground;
        break;
    case K::ServiceExpense:
        look.Background = KServiceExpenseBackground;
        break;
    default:
        break;
    }
    if (column >= 1 && column <= 3 && entry.IsMarked)
        look.Background = KMarkedBackground;
    // Stands after the mark on purpose of precedence: in column 1 a missing item is shown even for
    // a marked entry, whose mark remains visible in columns 2 and 3.
    if (column == 1 && entry.PurposeId == fpUnassigned) {
        look.TextColor = KJournalWarning;
        look.Background = KUnassignedBackground;
        look.Hint = QStringLiteral("Nie je priradená Účtovná položka.");
    }
    // The hint is put together from the lists at the moment of asking, so it follows a new reading
    // of the account plans without a reload of the journal.
    if (c.Kind == K::Description && FMode == TBookkeeping::DoubleEntry)
        look.Hint = VoucherPostingHint(entry, AccountPlans, BankAccounts, FSplitIndex.Of(entry.BookEntryId), Services);
    if ((column == 2 || column == 3) && !IsDateInOpenedYearBeforeEnd(entry.FromPeriod))
        look.TextColor = KOldPeriodText;
    // NullAmount marks a row without a balance of its own and is excluded before the comparison
    // with zero.
    if ((c.Kind == K::BankBalance || c.Kind == K::CashBalance) && entry.RunningBalance != NullAmount &&
        entry.RunningBalance < 0)
        look.TextColor = KJournalWarning;
    // Starts from the colour chosen so far, black if there is none, so it has to come after the
    // test for a negative balance; in the other order the warning colour would replace the
    // currency's.
    if (column >= 4)
        look.TextColor =
            CurrencyColorForDate(look.TextColor.isValid() ? look.TextColor : QColor(Qt::black), entry.EntryDate);
    // When the list is sorted by another column, the tint of column 0 shows that the rows are not
    // in journal order.
    if (column == 0 && FSortColumn != 0)
        look.Background = KOtherSortBackground;
    // Darkens the tint the cell already has, so the sorted column keeps its meaning; this needs
    // the final background and therefore follows the tints.
    if (column == FSortColumn && column != 0)
        look.Background = Darker(look.Background);
    // Text in the colour of its background cannot be seen: column 0 looks empty for entries dated
    // before the start of the year. The background must be settled by then, including the tint set
    // for another sorting.
    if (column == 0 && entry.EntryDate < YearStart)
        look.TextColor = look.Background.isValid() ? look.Background : QColor(Qt::white);
    if (column >= 1 && column <= 3 && (entry.IsMarked || entry.PurposeId == fpUnassigned)) {
        // Selected, the tint stays (darker) and the text keeps its colour.
        look.SelectedBackground = look.Background.darker(170);
        if (!look.TextColor.isValid())
            look.TextColor = QColor(Qt::black);
    }
    look.LineRight = IsJournalGroupEnd(FColumns, column);
    // The line between years is drawn only in the orders of columns 0 and 1; under other sortings
    // neighbouring rows could change the year again and again.
    look.LineBelow = (FSortColumn == 0 || FSortColumn == 1) && IsYearBoundaryBelow(data.Index);
}

// --- Filters ---

void TfrmBookEntries::RefreshFilterLooks()
{
    // In the three combos item 0 means no filter, so an index above 0 counts as active, and an
    // empty combo with -1 does not. FilterOff relies on the same position.
    bool any = false;
    for (QComboBox *combo : {cboxEntryType, cboxOwner, cboxService}) {
        const bool on = combo->currentIndex() > 0;
        any = any || on;
        // The colour is limited to a combo without focus, so the one being used keeps its normal
        // look.
        combo->setStyleSheet(on ? QStringLiteral("QComboBox:!focus { color: %1; }").arg(KJournalWarning.name())
                                : QString());
    }
    btnFilterOff->setEnabled(any);
    // The palette is changed in a copy and set back. The bar shows its Window colour because
    // BuildList turned on autoFillBackground.
    QPalette palette = pnlFilter->palette();
    palette.setColor(QPalette::Window, any ? KFilterBarOn : KFilterBarOff);
    pnlFilter->setPalette(palette);
}

void TfrmBookEntries::EntryTypeChanged()
{
    RefreshFilterLooks();
    Reload(ReloadNoRow);
    UpdateControls();
}

void TfrmBookEntries::OwnerChanged()
{
    // ChooseOwner may change the service in the local filter. The result has to be written back to
    // the combo before the reload, because Reload builds its own filter from the combos.
    TJournalFilter filter = Filter();
    filter.ChooseOwner(filter.OwnerId);
    ComboSelectId(cboxService, filter.ServiceId, true);
    RefreshFilterLooks();
    Reload(ReloadNoRow);
    UpdateControls();
}

void TfrmBookEntries::ServiceChanged()
{
    // The counterpart of OwnerChanged: here the choice of a service may change the owner. Setting
    // the owner combo from code does not emit activated, so the two handlers do not call each
    // other.
    TJournalFilter filter = Filter();
    filter.ChooseService(filter.ServiceId);
    ComboSelectId(cboxOwner, filter.OwnerId, true);
    RefreshFilterLooks();
    Reload(ReloadNoRow);
    UpdateControls();
}

void TfrmBookEntries::BankAccountChanged()
{
    // The rows are read again for the efBank filter only; otherwise it is enough to show the
    // balance of the newly chosen account.
    if (Filter().EntryType == efBank)
        Reload(ReloadNoRow);
    ShowBalances();
    UpdateControls();
}

void TfrmBookEntries::FilterOff()
{
    // Setting the index from code does not emit activated, so resetting three combos costs one
    // reload, the one below. An empty combo is left at -1.
    for (QComboBox *combo : {cboxEntryType, cboxOwner, cboxService})
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    RefreshFilterLooks();
    Reload(ReloadKeepSelection);
    UpdateControls();
}

void TfrmBookEntries::SortBy(int column)
{
    // Reload uses FSortColumn to index FColumns without a check, so a position outside the columns
    // is turned away here.
    if (column < 0 || column >= static_cast<int>(FColumns.size()))
        return;
    FSortColumn = column;
    Header->SetSortColumn(column);
    Reload(ReloadKeepSelection);
    UpdateControls();
}

// --- The record protocol ---

void TfrmBookEntries::LoadRecord()
{
    // Without a selected entry, Entry keeps its previous content.
    if (const TBookEntryRec *entry = EntryOf(vst->Selected()))
        Entry = *entry;
}

void TfrmBookEntries::NewRecord()
{
    // A new entry starts from the date last used and today's date; NewEntry then adds account and
    // direction.
    Entry = NewJournalEntry(LastBookEntryDate, TodayDate());
    CurrentKind = nkBookEntry;
}

// The entry dialog has stored the record by now. What remains is to read the journal again and
// select the entry by its id.
bool TfrmBookEntries::SaveRecord()
{
    Reload(Entry.BookEntryId);
    return true;
}

// Prepares Entry for the chosen button and opens the dialog on it. The voucher type depends on
// account and direction, so it is set after them, and in double entry only.
void TfrmBookEntries::NewEntry(int32_t bankAccountId, bool income)
{
    NewRecord();
    Entry.BankAccountId = bankAccountId;
    Entry.IsIncome = income;
    if (FMode == TBookkeeping::DoubleEntry)
        Entry.VoucherTypeId = NewVoucherTypeId(bankAccountId, income);
    OpenEntryDialog();
}

void TfrmBookEntries::OpenEntryDialog()
{
    // The dialog works on a copy, so Entry stays unchanged when the user cancels.
    TBookEntryRec edited = Entry;
    // Without an editor in the hook, the call counts as cancelled and goes the way of
    // btnCancelClick.
    const TBookEntryEditor &editor = JournalHooks().EditBookEntry;
    const bool stored =
        editor && editor({this, FMode, &BookEntries, &BankAccounts, pnlForm->width(), pnlForm->height()}, edited);
    if (stored) {
        // The copy goes back before btnOKClick, since SaveRecord selects the row by
        // Entry.BookEntryId, and a new entry gets its id in the stored copy.
        Entry = edited;
        btnOKClick();
    } else {
        btnCancelClick();
    }
    vst->setFocus();
    UpdateControls();
}

// No is preselected, and a result other than Yes keeps the entry.
bool TfrmBookEntries::ConfirmDelete()
{
    const QString text = QStringLiteral("Naozaj chcete vymazať tento doklad?\n\n") + TreeSelectedText(vst, 2, 3);
    return ShowMessage({QStringLiteral("Potvrdenie"), text, TMsgIcon::Question, TMsgButtons::YesNo, TMsgResult::No,
                        this}) == TMsgResult::Yes;
}

void TfrmBookEntries::DeleteRecord()
{
    const TBookEntryRec *entry = EntryOf(vst->Selected());
    if (!entry)
        return;
    // A copy, because the pointer leads into BookEntries, which is passed to the same call and is
    // refilled by the reload.
    const TBookEntryRec deleted = *entry;
    if (WriteInTransaction([&](TTransaction &tx) { DeleteJournalEntry(&tx, BookEntries, deleted); }))
        Reload(ReloadAfterDelete);
    UpdateControls();
}

void TfrmBookEntries::ToggleMark()
{
    const TBookEntryRec *entry = EntryOf(vst->Selected());
    // The action is enabled by UpdateControls only for an entry that may be edited, so its state
    // stands here for that rule.
    if (!entry || !actnMark->isEnabled())
        return;
    const TBookEntryRec marked = *entry;
    // The list is read again only after a successful write; a failed one leaves the rows as they
    // are.
    if (WriteInTransaction([&](TTransaction &tx) { ToggleJournalMark(&tx, marked); }))
        Reload(ReloadKeepSelection);
    UpdateControls();
}

void TfrmBookEntries::MoveEntry(bool up)
{
    const TBookEntryRec *entry = EntryOf(vst->Selected());
    if (!entry || !(up ? actnMoveUp : actnMoveDown)->isEnabled())
        return;
    // The id is taken out before the move, so the call does not depend on a pointer into the list
    // it works on.
    const int32_t id = entry->BookEntryId;
    TTransaction tx;
    const TRenumbered outcome = MoveJournalEntry(&tx, FMode, BankAccounts, BookEntries, id, up);
    // A refused move may come with a text for the user; a successful one is not announced, as the
    // row is seen in its new place.
    if (!outcome.Done && !outcome.Text.isEmpty())
        ShowInformation(outcome.Text, QStringLiteral("Informácia"), this);
    // Reloads in both cases, so the list agrees with the database whatever the outcome.
    Reload(ReloadKeepSelection);
    UpdateControls();
}

void TfrmBookEntries::ResortByDate()
{
    TTransaction tx;
    // The reload is handed in as a callback for the sorting to use, so the method reloads by
    // itself only when the work was not done. Unlike in MoveEntry, a text is shown for both
    // outcomes.
    const TRenumbered outcome =
        SortAndRenumberVouchers(&tx, FMode, BankAccounts, BookEntries, [this] { Reload(ReloadKeepSelection); });
    if (!outcome.Done)
        Reload(ReloadKeepSelection);
    if (!outcome.Text.isEmpty())
        ShowInformation(outcome.Text, QStringLiteral("Informácia"), this);
    UpdateControls();
}

void TfrmBookEntries::OpenAdvancePayments()
{
    TdlgAdvancePaymentsWizz wizard(this);
    // After the wizard the first new entry is selected; without one the selection stays.
    if (wizard.exec() == QDialog::Accepted)
        Reload(wizard.FirstEntryId > 0 ? wizard.FirstEntryId : ReloadKeepSelection);
    UpdateControls();
}

void TfrmBookEntries::ImportBank()
{
    int32_t firstEntryId = -1;
    if (ExecuteImportBank(this, BankAccounts, ComboSelectedId(cboxBankAccount), firstEntryId)) {
        // The id is -1 when the import brought no entry to select.
        Reload(firstEntryId != -1 ? firstEntryId : ReloadKeepSelection);
        // The dialog has just stored this setting from its check box. The pairing comes after the
        // reload, because it works on BookEntries, which must already contain the imported
        // entries.
        if (DbSettings.ImportBank_PairVouchers)
            OpenPairVouchers();
    }
    UpdateControls();
}

void TfrmBookEntries::OpenPairVouchers()
{
    // The journal is read again only when the pairing reports true.
    if (PairVouchers(this, Services, BankAccounts, BookEntries))
        Reload(ReloadKeepSelection);
    UpdateControls();
}

void TfrmBookEntries::OpenBankAccounts()
{
    // Read before the refill, which clears the combo, so that the same account can be selected
    // again afterwards.
    const int32_t chosen = cboxBankAccount->count() > 0 ? ComboSelectedId(cboxBankAccount) : -1;
    ShowBankAccounts(this);
    BankAccounts.clear();
    FReaders.BankAccounts(&BankAccounts);
    FillBankAccountCombo(chosen);
    // The accounts go into the balances and the cell texts, so new accounts call for a full reload
    // and not just for a refilled combo.
    Reload(ReloadKeepSelection);
    UpdateControls();
}

// One method for both actions: true opens the balances of accounts, false those of services. Both
// dialogs are followed by the same reading of services, accounts and journal, since the running
// balances are computed from the accounts.
void TfrmBookEntries::OpenInitialBalances(bool accounts)
{
    const int32_t chosen = cboxBankAccount->count() > 0 ? ComboSelectedId(cboxBankAccount) : -1;
    if (accounts)
        ExecuteDInitialBalances(this);
    else
        ExecuteInitialBalances(FMode, &Services, this);
    GetServices(&Services);
    BankAccounts.clear();
    FReaders.BankAccounts(&BankAccounts);
    FillBankAccountCombo(chosen);
    Reload(ReloadKeepSelection);
    UpdateControls();
}

void TfrmBookEntries::UpdateControls()
{
    // Taken afresh from the tree, because a reload before this call has made earlier pointers
    // useless. It may be null, and the rules get it as such.
    const TBookEntryRec *selected = EntryOf(vst->Selected());
    // JournalActions decides what is allowed from the state passed to it; this method only spreads
    // the answers. A new rule belongs there, so that menus, tool bar and buttons agree.
    const TJournalActions actions = JournalActions(
        {IsLockedYear, DbSettings.IsFirstYear, cboxBankAccount->count() > 0 && ComboSelectedId(cboxBankAccount) > 0,
         FSortColumn, selected, &BookEntries, YearStart});
    // The menu action of popupNew is listed too, since the context menu of the list shows the menu
    // through it. The buttons under the list follow by themselves through linked.
    for (QAction *action : {actnNew, popupNew->menuAction(), actnCashIncome, actnCashExpense, actnInternalIncome,
                            actnInternalExpense, actnResortByDate})
        action->setEnabled(actions.NewEntry);
    for (QAction *action : {actnBankIncome, actnBankExpense, actnImportBank, actnPairVouchers, actnAdvancePayments})
        action->setEnabled(actions.BankEntry);
    actnEdit->setEnabled(actions.Edit);
    actnMark->setEnabled(actions.Edit);
    // The caption tells what the next trigger will do to the selected entry; without a selection
    // it offers marking.
    const QString mark =
        selected && selected->IsMarked ? QStringLiteral("Odznačiť doklad") : QStringLiteral("Označiť doklad");
    actnMark->setText(mark);
    actnMark->setToolTip(mark);
    actnDelete->setEnabled(actions.Delete);
    actnMoveUp->setEnabled(actions.MoveUp);
    actnMoveDown->setEnabled(actions.MoveDown);
    // The register of bank accounts can be opened whatever the rules above say, including when
    // there is no account yet.
    btnBankAccounts->setEnabled(true);
}
