#include "receivables/receivables/ReceivablesTab.h"

#include "core/rules/renumbering/Renumbering.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ActionBars.h"
#include "core/ui/Colors.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/CurrencyColors.h"
#include "core/ui/ListHeader.h"
#include "core/ui/MessageBox.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "receivables/PenalizationDlg.h"
#include "receivables/documents/DocumentTabLook.h"
#include "receivables/documents/DocumentToolBar.h"
#include "receivables/partners/PartnersDlg.h"
#include "receivables/receivables/ReceivableDlg.h"
#include "receivables/reports/ReceivablesReportDlg.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QColor KIssuedInvoiceBack = ColorFromBgr(0xFFF9F5);
const QColor KOtherReceivableBack = ColorFromBgr(0xF7FFF7);

bool IsAmountColumn(TReceivableColumn shown)
{
    return shown == TReceivableColumn::Payment || shown == TReceivableColumn::Paid ||
           shown == TReceivableColumn::Remaining;
}

bool IsDateColumn(TReceivableColumn shown)
{
    return shown == TReceivableColumn::IssueDate || shown == TReceivableColumn::MaturityDate;
}

} // namespace

TReceivablesTab::TReceivablesTab(TReceivableMode mode, QWidget *parent)
    : TfrmTab(parent), Mode(mode), Columns(ReceivableColumnsOf(mode)), Today(DateFromQDate(QDate::currentDate()))
{
    const bool twin = Mode == TReceivableMode::DoubleEntry;
    setObjectName(twin ? QStringLiteral("frmDReceivables") : QStringLiteral("frmReceivables"));
    SetActionCaptions(QStringLiteral("Nová pohľadávka"), QStringLiteral("Upraviť pohľadávku"),
                      QStringLiteral("Vymazať pohľadávku"));
    disconnect(actnNew, nullptr, this, nullptr);
    disconnect(actnEdit, nullptr, this, nullptr);
    if (!twin)
        connect(actnNew, &QAction::triggered, this, [this] { NewReceivable(0); });
    connect(actnEdit, &QAction::triggered, this, &TReceivablesTab::EditReceivableRow);
    actnEdit->setShortcut(Qt::Key_Return);
    actnCopy = NewAction(pnlForm, "actnCopy", QStringLiteral("Kópia z pohľadávky"), QStringLiteral("edit-copy"));
    actnCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    connect(actnCopy, &QAction::triggered, this, &TReceivablesTab::CopyReceivable);
    const TReportActions reports = NewReportActions(pnlForm);
    actnPreview = reports.Preview;
    actnPrint = reports.Print;
    connect(actnPreview, &QAction::triggered, this, [this] { OpenReport(TReportMode::Preview); });
    connect(actnPrint, &QAction::triggered, this, [this] { OpenReport(TReportMode::Print); });
    actnPenalizable = NewAction(pnlForm, "actnPenalizable", QStringLiteral("Nepenalizovať"));
    actnPenalizable->setCheckable(true);
    connect(actnPenalizable, &QAction::triggered, this, &TReceivablesTab::TogglePenalizable);
    actnResortByDate = NewAction(pnlForm, "actnResortByDate", QStringLiteral("Zotriediť pohľadávky podľa dátumu"));
    connect(actnResortByDate, &QAction::triggered, this, &TReceivablesTab::ResortByDate);
    actnPenalization = NewAction(pnlForm, "actnPenalization", QStringLiteral("Upomienky a penalizácia..."));
    connect(actnPenalization, &QAction::triggered, this, &TReceivablesTab::ExecutePenalization);
    auto *functions = new QMenu(pnlForm);
    functions->setObjectName(QStringLiteral("popupFunctions"));
    functions->addAction(actnResortByDate);
    tbtnFunctions = FunctionsButton(pnlForm, functions);

    const std::vector<QAction *> others{actnCopy, actnEdit, actnDelete, actnPreview, actnPrint};
    TDocumentToolBar bar;
    if (twin) {
        actnNewInvoiceOut = NewAction(pnlForm, "actnNewInvoiceOut", QStringLiteral("Vydaná faktúra"));
        actnNewReceivable = NewAction(pnlForm, "actnNewReceivable", QStringLiteral("Iná pohľadávka"));
        connect(actnNewInvoiceOut, &QAction::triggered, this, [this] { NewReceivable(KIssuedInvoice); });
        connect(actnNewReceivable, &QAction::triggered, this, [this] { NewReceivable(KOtherReceivable); });
        bar = TwinDocumentToolBar(pnlForm, QStringLiteral("tbarReceivables"),
                                  {QStringLiteral("Nová pohľadávka"), actnNewInvoiceOut, actnNewReceivable,
                                   QStringLiteral("Vydaná &faktúra"), QStringLiteral("Iná &pohľadávka")},
                                  others);
        popupNew = bar.PopupNew;
        btnNewInvoice = bar.NewInvoice;
        btnNewOther = bar.NewOther;
    } else {
        bar = SingleDocumentToolBar(pnlForm, QStringLiteral("tbarReceivables"), actnNew, others);
    }
    QToolBar *toolBar = bar.ToolBar;
    toolBar->addWidget(tbtnFunctions);
    btnPartners = DocumentPartnersButton(this, [this] {
        ShowPartners(this, -1);
        FillPartnerFilter();
    });

    const TDocumentFilterBar filter = NewDocumentFilterBar("cboxOwner");
    pnlFilter = filter.Bar;
    cboxEntryType = filter.EntryType;
    cboxPartner = filter.Partner;
    cboxOwner = filter.Third;
    btnCancelFilter = filter.Cancel;
    for (const TReceivableFilterItem &item : ReceivableTypeFilterItems(Mode))
        ComboAddItem(cboxEntryType, QString::fromUtf8(item.Caption), item.Code);
    for (QComboBox *combo : {cboxEntryType, cboxPartner, cboxOwner}) {
        connect(combo, &QComboBox::activated, this, [this, combo] { FilterChosen(combo); });
    }
    connect(btnCancelFilter, &QPushButton::clicked, this, &TReceivablesTab::CancelFilter);
    WatchDocumentFilterFocus({cboxEntryType, cboxPartner, cboxOwner}, [this] { UpdateFilterLook(); });

    lbTitle = DocumentTitleStrip(QStringLiteral("POHĽADÁVKY"));

    vst = NewDocumentTree(pnlForm);
    std::vector<TTreeColumn> columns;
    for (int i = 0; i < 9; ++i) {
        const TReceivableColumn shown = Columns.Shown[i];
        columns.push_back(DocumentColumn(Columns.Captions[i], IsAmountColumn(shown), IsDateColumn(shown)));
    }
    Header = new TListHeader(vst, 2);
    vst->SetColumns(columns);
    Header->SetSortCaptionColor(DocumentWarningText());
    connect(Header, &TListHeader::SortRequested, this, &TReceivablesTab::SortBy);
    vst->SetOnGetText([this](const TNodeData &data, int column) {
        return ReceivableCellText(Lists.Receivables[data.Index], Columns.Shown[column], Mode, Lists);
    });
    vst->SetOnGetLook([this](const TNodeData &data, int column, TCellLook &look) { CellLook(data, column, look); });
    QMenu *popup = TreePopup(this, vst, QStringLiteral("popupVst"),
                             {popupNew ? popupNew->menuAction() : actnNew, actnCopy, actnEdit, actnDelete, nullptr,
                              actnPenalizable, nullptr, actnPreview, actnPrint});
    connect(popup, &QMenu::aboutToShow, this, [this] {
        const TReceivableRec *r = Selected();
        actnPenalizable->setChecked(r && !r->IsPenalizable);
    });

    auto *totals = new QHBoxLayout;
    lbTotal = DocumentTotalLabel("lbTotal");
    lbPaid = DocumentTotalLabel("lbPaid");
    lbUnpaid = DocumentTotalLabel("lbUnpaid");
    if (twin) {
        auto *newBox = new QGroupBox(QStringLiteral("Nová pohľadávka"));
        auto *newRow = new QHBoxLayout(newBox);
        newRow->addWidget(btnNewInvoice);
        newRow->addWidget(btnNewOther);
        totals->addWidget(newBox);
    }
    totals->addWidget(btnPartners);
    totals->addStretch();
    if (twin) {
        auto *sumBox = new QGroupBox(QStringLiteral("Pohľadávky"));
        auto *sumRow = new QHBoxLayout(sumBox);
        sumRow->addWidget(new QLabel(QStringLiteral("Spolu:")));
        sumRow->addWidget(lbTotal);
        totals->addWidget(sumBox);
    } else {
        totals->addWidget(new QLabel(QStringLiteral("Pohľadávky:")));
        totals->addWidget(lbTotal);
    }
    totals->addWidget(new QLabel(QStringLiteral("Uhradené:")));
    totals->addWidget(lbPaid);
    totals->addWidget(new QLabel(QStringLiteral("Neuhradené:")));
    totals->addWidget(lbUnpaid);

    LayDocumentTab(pnlForm, toolBar, pnlFilter, lbTitle, vst, totals);
    pnlOkCancel->hide(); // the receivable dialog edits, not the tab
    WatchTree(vst);
    DeleteQuestion(nkReceivable, KDeleteReceivableQuestion, Columns.ColumnOf(TReceivableColumn::Description));
    vst->installEventFilter(this);
}

TReceivablesTab *NewReceivablesTab(bool isSingleEntry, QWidget *parent)
{
    if (isSingleEntry)
        return new TfrmReceivables(parent);
    return new TfrmDReceivables(parent);
}

void TReceivablesTab::FillPartnerFilter()
{
    const int kept = ComboSelectedId(cboxPartner);
    GetPartners(&Lists.Partners);
    cboxPartner->clear();
    ComboAddItem(cboxPartner, QStringLiteral("Všetci partneri"), 0);
    for (const auto &p : Lists.Partners)
        ComboAddItem(cboxPartner, p.Name, p.PartnerId);
    ComboSelectId(cboxPartner, std::max(0, kept), true);
    vst->Repaint();
}

void TReceivablesTab::Activate()
{
    Lists = LoadReceivableLists(Mode);
    if (Mode == TReceivableMode::DoubleEntry)
        GetAccountPlans(&AccountPlans);
    cboxPartner->clear();
    FillPartnerFilter();
    cboxPartner->setCurrentIndex(0);
    FillOwnersCombo(cboxOwner, true);
    cboxOwner->setCurrentIndex(0);
    UpdateFilterLook();
    FSortColumn = 0;
    Header->SetSortColumn(0);
    TfrmTab::Activate();
}

TReceivableFilter TReceivablesTab::Filter() const
{
    return {std::max(0, ComboSelectedId(cboxEntryType)), std::max(0, ComboSelectedId(cboxPartner)),
            std::max(0, ComboSelectedId(cboxOwner))};
}

void TReceivablesTab::FilterChosen(QComboBox *combo)
{
    TReceivableFilter filter = Filter();
    if (combo == cboxPartner)
        filter.ChoosePartner(filter.PartnerId);
    else if (combo == cboxOwner)
        filter.ChooseOwner(filter.OwnerId);
    ComboSelectId(cboxPartner, filter.PartnerId, true);
    ComboSelectId(cboxOwner, filter.OwnerId, true);
    UpdateFilterLook();
    Reload(ReloadNoRow);
}

const TReceivableRec *TReceivablesTab::Selected() const
{
    if (SelectedKey.Kind != nkReceivable || vst->Selected() == NoNode)
        return nullptr;
    return &Lists.Receivables[SelectedKey.Index];
}

void TReceivablesTab::Reload(int SelectId)
{
    if (SelectId == ReloadOnActivate)
        SelectId = ReloadKeepSelection;
    FillRows(SelectId, true);
}

void TReceivablesTab::FillRows(int SelectId, bool read)
{
    ReloadTree(
        SelectId,
        [this, read] {
            if (read)
                ReadReceivablesWithPayments(Mode, Lists.Receivables, Lists.PaymentEntries);
            TReceivableListing listing = ListReceivables(Lists.Receivables, Filter(), Today);
            Totals = listing.Totals;
            const TReceivableColumn sortedBy = Columns.Shown[FSortColumn];
            SortReceivableRows(listing.Rows, Lists.Receivables, sortedBy, Mode, Lists);
            FLineBelow.clear();
            const bool twin = Mode == TReceivableMode::DoubleEntry;
            for (size_t i = 0; i + 1 < listing.Rows.size(); ++i) {
                const TReceivableRec &a = Lists.Receivables[listing.Rows[i]];
                const TReceivableRec &b = Lists.Receivables[listing.Rows[i + 1]];
                const bool yearChanges = YearOf(a.IssueDate) != YearOf(b.IssueDate);
                const bool typeChanges = a.VoucherTypeId != b.VoucherTypeId;
                if ((sortedBy == TReceivableColumn::IssueDate && yearChanges) ||
                    (sortedBy == TReceivableColumn::Number && (twin ? typeChanges : yearChanges)))
                    FLineBelow.insert(listing.Rows[i]);
            }
            for (int row : listing.Rows)
                vst->AddChild(NoNode, {nkReceivable, Lists.Receivables[row].ReceivableId, static_cast<int32_t>(row)});
        },
        ReloadLastRow);
    RefreshTotals();
}

void TReceivablesTab::RefreshTotals()
{
    vst->Repaint();
    ShowDocumentTotals(lbTotal, lbPaid, lbUnpaid, Totals, *this);
}

void TReceivablesTab::CellLook(const TNodeData &data, int column, TCellLook &look) const
{
    const TReceivableRec &r = Lists.Receivables[data.Index];
    const TReceivableColumn shown = Columns.Shown[column];
    const bool twin = Mode == TReceivableMode::DoubleEntry;
    QColor back = palette().base().color();
    if (shown == TReceivableColumn::Partner || shown == TReceivableColumn::Remaining)
        back = UnpaidCellBack(r, back);
    else if (shown == TReceivableColumn::Payment)
        back = DocumentPaymentBack();
    else if (shown == TReceivableColumn::Paid)
        back = DocumentPaidBack();
    if (twin && column == 0) {
        back = r.VoucherTypeId == KIssuedInvoice ? KIssuedInvoiceBack : KOtherReceivableBack;
        look.TextColor = ShadedColor(back, -170);
    } else if (column == FSortColumn)
        back = ShadedColor(back, -10);
    else if (column == 0 && FSortColumn != 0)
        back = ShadedColor(DocumentFirstColumnBack(), -5);
    look.Background = back;
    const QColor text = palette().text().color();
    switch (shown) {
    case TReceivableColumn::Description:
        if (!IsDateInOpenedYearBeforeEnd(r.FromPeriod))
            look.TextColor = DocumentGreyText();
        if (twin)
            look.Hint = ReceivablePostingHint(r, AccountPlans, Lists.Services);
        break;
    case TReceivableColumn::IssueDate:
        if (twin && !(r.IssueDate >= YearStart && r.IssueDate <= YearEnd))
            look.TextColor = DocumentGreyText();
        break;
    case TReceivableColumn::Payment:
        look.TextColor = CurrencyColorForDate(text, r.IssueDate);
        look.Hint = ReceivableDocumentHint(r, Mode, Lists.Receivables);
        break;
    case TReceivableColumn::Paid:
        look.TextColor = CurrencyColorForDate(text, r.IssueDate);
        break;
    case TReceivableColumn::Remaining:
        look.TextColor = CurrencyColorForDate(DocumentWarningText(), r.IssueDate);
        break;
    default:
        break;
    }
    const int lineAfter = twin ? 4 : 3;
    if (column == lineAfter || column == lineAfter + 1 || column == 6) {
        look.LineRight = true;
        look.LineColor = ShadedColor(QColor(160, 160, 160), -10);
    }
    if (FLineBelow.count(data.Index)) {
        look.LineBelow = true;
        look.LineColor = ShadedColor(QColor(0xC0, 0xC0, 0xC0), 5);
    }
}

void TReceivablesTab::SortBy(int column)
{
    FSortColumn = column;
    Header->SetSortColumn(column);
    FillRows(ReloadKeepSelection, false); // the rows as read, in the new order
}

void TReceivablesTab::LoadRecord()
{
    Receivable = CurrentKind == nkReceivable ? Lists.Receivables[SelectedKey.Index] : TReceivableRec{};
}

void TReceivablesTab::NewRecord()
{
    Receivable = NewReceivableRecord(Mode, 0, Today);
    CurrentKind = nkReceivable;
}

bool TReceivablesTab::SaveRecord()
{
    Reload(Receivable.ReceivableId);
    return true;
}

void TReceivablesTab::NewReceivable(int32_t voucherTypeId)
{
    NewRecord();
    Receivable.VoucherTypeId = voucherTypeId;
    OpenDialog();
}

void TReceivablesTab::CopyReceivable()
{
    const TReceivableRec *r = Selected();
    if (!r)
        return;
    CurrentKind = nkReceivable;
    Receivable = CopyOfReceivable(*r, Today);
    OpenDialog();
}

void TReceivablesTab::EditReceivableRow()
{
    if (!Selected())
        return;
    CurrentKind = nkReceivable;
    LoadRecord();
    OpenDialog();
}

void TReceivablesTab::OpenDialog()
{
    TReceivableRec edited = Receivable;
    if (EditReceivable(this, Mode, edited, Lists)) {
        Receivable = edited;
        SetModified(true);
        btnOKClick();
    } else
        btnCancelClick();
    FillPartnerFilter();
    UpdateControls();
}

bool TReceivablesTab::ConfirmDelete()
{
    const TReceivableRec *r = Selected();
    if (!r)
        return false;
    const QString refusal = ReceivableDeleteRefusal(*r);
    if (!refusal.isEmpty()) {
        ShowNotice(refusal, QStringLiteral("Upozornenie"), this);
        return false;
    }
    return TfrmTab::ConfirmDelete();
}

void TReceivablesTab::FitColumns(int width)
{
    FitDocumentColumns(*vst, Columns.ColumnOf(TReceivableColumn::Partner),
                       Columns.ColumnOf(TReceivableColumn::Description), width);
}

bool TReceivablesTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == vst && event->type() == QEvent::Resize)
        FitColumns(static_cast<QResizeEvent *>(event)->size().width() - 2 * vst->frameWidth());
    return TfrmTab::eventFilter(watched, event);
}

void TReceivablesTab::DeleteRecord()
{
    const TReceivableRec receivable = Lists.Receivables[SelectedKey.Index];
    const auto inUse = [this](const TDbError &error) {
        const QString message = ReceivableInUseMessage(error, Mode);
        if (!message.isEmpty())
            ShowDeleteRefused(message, this);
        return !message.isEmpty();
    };
    if (WriteInTransaction([&](TTransaction &tx) { DeleteReceivable(&tx, receivable); }, inUse))
        Reload(ReloadAfterDelete);
}

void TReceivablesTab::TogglePenalizable()
{
    const TReceivableRec *r = Selected();
    if (!r)
        return;
    const int32_t id = r->ReceivableId;
    const bool penalizable = !r->IsPenalizable;
    WriteInTransaction([&](TTransaction &tx) { UpdateReceivablePenalizable(&tx, id, penalizable); },
                       [this](const TDbError &error) {
                           ShowInformation(error.Text(), QStringLiteral("Informácia"), this);
                           return true;
                       });
    Reload(ReloadKeepSelection);
}

void TReceivablesTab::UpdateControls()
{
    TfrmTab::UpdateControls();
    const TReceivableActions a = ReceivableActionsFor(Selected(), IsLockedYear, DbSettings.IsFirstYear);
    actnNew->setEnabled(a.New);
    if (actnNewInvoiceOut) {
        for (QAction *action : {actnNewInvoiceOut, actnNewReceivable})
            action->setEnabled(a.New);
        btnNewInvoice->setEnabled(a.New);
        btnNewOther->setEnabled(a.New);
        popupNew->menuAction()->setEnabled(a.New); // the context menu shows no empty submenu
    }
    actnCopy->setEnabled(a.Copy);
    actnEdit->setEnabled(a.Edit);
    actnDelete->setEnabled(a.Delete);
    actnPenalizable->setEnabled(a.Penalizable);
    tbtnFunctions->setEnabled(a.Functions);
    actnResortByDate->setEnabled(a.Functions && ResortAllowed);
    btnCancelFilter->setEnabled(Filter().IsActive());
    actnPreview->setEnabled(!Lists.Receivables.empty());
    actnPrint->setEnabled(!Lists.Receivables.empty());
}

void TReceivablesTab::UpdateFilterLook()
{
    ShowDocumentFilterLook({cboxEntryType, cboxPartner, cboxOwner}, pnlFilter, btnCancelFilter);
}

void TReceivablesTab::CancelFilter()
{
    for (QComboBox *combo : {cboxEntryType, cboxPartner, cboxOwner})
        combo->setCurrentIndex(0);
    UpdateFilterLook();
    Reload(ReloadKeepSelection);
}

void TReceivablesTab::ResortByDate()
{
    TTransaction tx;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TRenumbered result = SortAndRenumberReceivables(&tx, Lists.Partners, Lists.Rooms, Lists.Owners, Lists.Persons,
                                                          Lists.Receivables, [this] { Reload(ReloadKeepSelection); });
    QApplication::restoreOverrideCursor();
    if (!result.Text.isEmpty())
        ShowInformation(result.Text, QStringLiteral("Informácia"), this);
}

void TReceivablesTab::ExecutePenalization()
{
    ::ExecutePenalization(this);
    Reload(ReloadKeepSelection);
}

void TReceivablesTab::OpenReport(TReportMode mode)
{
    QStringList texts;
    for (QComboBox *combo : {cboxEntryType, cboxPartner, cboxOwner})
        if (combo->currentIndex() > 0)
            texts << combo->currentText();
    TfrxReceivables dialog(mode, Mode, {&Lists, Filter(), texts, Today}, this);
    dialog.exec();
}
