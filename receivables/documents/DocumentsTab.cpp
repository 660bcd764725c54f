/*
 * Runs a list of documents from reading to painted cells and leaves the editing to a dialog.
 * Reload has the subclass read the documents, then ShowRows filters and sorts them into tree rows
 * that hold indexes into what was read; sorting repeats just the second step. New, copy and edit
 * fill the edit record first and then meet in OpenDialog, which goes on to the base class's OK or
 * Cancel. Widgets for double entry stay null in single entry, so code that touches them must
 * check.
 */
#include "receivables/documents/DocumentsTab.h"

#include "core/base/Calendar.h"
#include "core/ui/ActionBars.h"
#include "core/ui/Colors.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/CurrencyColors.h"
#include "core/ui/ListHeader.h"
#include "core/ui/MessageBox.h"
#include "db/Transaction.h"
#include "receivables/documents/DocumentToolBar.h"
#include "receivables/partners/PartnersDlg.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolBar>
#include <QToolButton>

namespace {

QString Text(const char *text)
{
    return QString::fromUtf8(text);
}

// The group box of a double-entry tab below the list holding the widgets side by side.
QGroupBox *DocumentGroup(const char *title, std::initializer_list<QWidget *> widgets)
{
    auto *box = new QGroupBox(Text(title));
    auto *row = new QHBoxLayout(box);
    for (QWidget *widget : widgets)
        row->addWidget(widget);
    return box;
}

} // namespace

// The subclass is not built yet while this runs: its hooks are still pure virtual, so they may be
// called from the connected lambdas but not directly here. The partner list is likewise just
// bound, not read. The order matters too: popupNew and the push buttons must exist before the
// context menu and the totals row take them.
TDocumentsTab::TDocumentsTab(const TDocumentKind &kind, std::vector<TPartnerRec> &partners, QWidget *parent)
    : TfrmTab(parent), Kind(kind), Columns(kind.Columns), Today(TodayDate()), FPartners(partners)
{
    setObjectName(QLatin1String(Kind.TabName));
    SetActionCaptions(Text(Kind.New), Text(Kind.Edit), Text(Kind.Delete));
    // Drops what the base class connected from these two actions to the tab, so that a click runs
    // just the handlers set here. In double entry actnNew gets none: it lends its icon to the menu
    // button, and the two voucher actions do the work.
    disconnect(actnNew, nullptr, this, nullptr);
    disconnect(actnEdit, nullptr, this, nullptr);
    if (!Kind.InDoubleEntry())
        connect(actnNew, &QAction::triggered, this, [this] { NewDocument(0); });
    connect(actnEdit, &QAction::triggered, this, &TDocumentsTab::EditDocument);
    actnEdit->setShortcut(Qt::Key_Return);
    actnCopy = NewAction(pnlForm, "actnCopy", Text(Kind.Copy), QStringLiteral("edit-copy"));
    actnCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    connect(actnCopy, &QAction::triggered, this, &TDocumentsTab::CopyDocument);
    const TReportActions reports = NewReportActions(pnlForm);
    actnPreview = reports.Preview;
    actnPrint = reports.Print;
    connect(actnPreview, &QAction::triggered, this, [this] { OpenReport(TReportMode::Preview); });
    connect(actnPrint, &QAction::triggered, this, [this] { OpenReport(TReportMode::Print); });
    actnSortByDate = NewAction(pnlForm, Kind.SortActionName, Text(Kind.SortAction));
    connect(actnSortByDate, &QAction::triggered, this, &TDocumentsTab::SortByDate);
    auto *functions = new QMenu(pnlForm);
    functions->setObjectName(QStringLiteral("popupFunctions"));
    functions->addAction(actnSortByDate);
    tbtnFunctions = FunctionsButton(pnlForm, functions);

    const std::vector<QAction *> others{actnCopy, actnEdit, actnDelete, actnPreview, actnPrint};
    TDocumentToolBar bar;
    if (Kind.InDoubleEntry()) {
        actnNewInvoice = NewAction(pnlForm, Kind.Invoice.ActionName, Text(Kind.Invoice.Action));
        actnNewOther = NewAction(pnlForm, Kind.Other.ActionName, Text(Kind.Other.Action));
        connect(actnNewInvoice, &QAction::triggered, this, [this] { NewDocument(Kind.Invoice.TypeId); });
        connect(actnNewOther, &QAction::triggered, this, [this] { NewDocument(Kind.Other.TypeId); });
        bar = TwinDocumentToolBar(pnlForm, Text(Kind.ToolBarName),
                                  {Text(Kind.New), actnNew->icon(), actnNewInvoice, actnNewOther,
                                   Text(Kind.Invoice.Button), Text(Kind.Other.Button)},
                                  others);
        popupNew = bar.PopupNew;
        btnNewInvoice = bar.NewInvoice;
        btnNewOther = bar.NewOther;
    } else {
        bar = SingleDocumentToolBar(pnlForm, Text(Kind.ToolBarName), actnNew, others);
    }
    QToolBar *toolBar = bar.ToolBar;
    toolBar->addWidget(tbtnFunctions);
    // The filter is refilled once ShowPartners returns, so that it and the cells show the partners
    // as they are now.
    btnPartners = DocumentPartnersButton(this, [this] {
        ShowPartners(this, -1);
        FillPartnerFilter();
    });

    const TDocumentFilterBar filter = NewDocumentFilterBar(Kind.ThirdFilterName);
    pnlFilter = filter.Bar;
    cboxEntryType = filter.EntryType;
    cboxPartner = filter.Partner;
    cboxThird = filter.Third;
    btnCancelFilter = filter.Cancel;
    // The item for all must stay first: CancelFilter and OpenReport take index 0 as no filter.
    ComboAddItem(cboxEntryType, Text(Kind.AllItem), dfAll);
    if (Kind.InDoubleEntry())
        for (const TDocumentVoucher *voucher : {&Kind.Invoice, &Kind.Other})
            ComboAddItem(cboxEntryType, Text(voucher->Filter), voucher->FilterCode);
    ComboAddItem(cboxEntryType, QStringLiteral("Neuhradené"), dfUnpaid);
    ComboAddItem(cboxEntryType, QStringLiteral("Neuhr. po splatn."), dfOverdue);
    ComboAddItem(cboxEntryType, QStringLiteral("Uhradené"), dfPaid);
    // activated comes from the user's choice, not from setCurrentIndex, so refilling or resetting
    // the combos in code starts no reload.
    for (QComboBox *combo : {cboxEntryType, cboxPartner, cboxThird})
        connect(combo, &QComboBox::activated, this, [this, combo] { FilterChosen(combo); });
    connect(btnCancelFilter, &QPushButton::clicked, this, &TDocumentsTab::CancelFilter);
    WatchDocumentFilterFocus({cboxEntryType, cboxPartner, cboxThird}, [this] { UpdateFilterLook(); });

    lbTitle = DocumentTitleStrip(Text(Kind.Title));

    vst = NewDocumentTree(pnlForm);
    std::vector<TTreeColumn> columns;
    // The kind must supply nine captions and nine column meanings. The position in Shown is the
    // column number that sorting, texts and looks use later.
    for (int i = 0; i < 9; ++i)
        columns.push_back(DocumentColumn(*vst, Columns.Captions[i], Columns.Shown[i]));
    Header = new TListHeader(vst, 2);
    vst->SetColumns(columns);
    // An invoice number shows whole; partner and description share what the
    // other columns leave.
    vst->SetFitColumns({Columns.ColumnOf(TDocumentColumn::InvoiceNr)});
    // Reacts to the invoice number column alone. FitColumns resizes the partner and description
    // columns, and answering those signals as well would make it call itself.
    connect(vst->header(), &QHeaderView::sectionResized, this, [this](int column) {
        if (column == Columns.ColumnOf(TDocumentColumn::InvoiceNr))
            FitColumns(vst->width() - 2 * vst->frameWidth());
    });
    Header->SetSortCaptionColor(DocumentWarningText());
    connect(Header, &TListHeader::SortRequested, this, &TDocumentsTab::SortBy);
    vst->SetOnGetText([this](const TNodeData &data, int column) { return CellText(data.Index, column); });
    vst->SetOnGetLook(
        [this](const TNodeData &data, int column, TCellLook &look) { CellLook(data.Index, column, look); });
    popupVst = TreePopup(
        this, vst, QStringLiteral("popupVst"),
        {popupNew ? popupNew->menuAction() : actnNew, actnCopy, actnEdit, actnDelete, nullptr, actnPreview, actnPrint});

    auto *totals = new QHBoxLayout;
    lbTotal = DocumentTotalLabel("lbTotal");
    lbPaid = DocumentTotalLabel("lbPaid");
    lbUnpaid = DocumentTotalLabel("lbUnpaid");
    if (Kind.InDoubleEntry())
        totals->addWidget(DocumentGroup(Kind.New, {btnNewInvoice, btnNewOther}));
    totals->addWidget(btnPartners);
    totals->addStretch();
    if (Kind.InDoubleEntry()) {
        totals->addWidget(DocumentGroup(Kind.Plural, {new QLabel(QStringLiteral("Spolu:")), lbTotal}));
    } else {
        totals->addWidget(new QLabel(Text(Kind.Plural) + QLatin1Char(':')));
        totals->addWidget(lbTotal);
    }
    totals->addWidget(new QLabel(QStringLiteral("Uhradené:")));
    totals->addWidget(lbPaid);
    totals->addWidget(new QLabel(QStringLiteral("Neuhradené:")));
    totals->addWidget(lbUnpaid);

    LayDocumentTab(pnlForm, toolBar, pnlFilter, lbTitle, vst, totals);
    pnlOkCancel->hide(); // the document's dialog edits, not the tab
    WatchTree(vst);
    DeleteQuestion(Kind.NodeKind, Text(Kind.DeleteQuestion), Kind.ColumnOf(TDocumentColumn::Description));
    vst->installEventFilter(this);
}

// Keeps the choice by id, because positions can shift when the partners are read again. A negative
// id, as for no selection, becomes 0, which is "Všetci partneri". The list is repainted because
// its cells take the partner names from the same vector.
void TDocumentsTab::FillPartnerFilter()
{
    const int kept = ComboSelectedId(cboxPartner);
    GetPartners(&FPartners);
    cboxPartner->clear();
    ComboAddItem(cboxPartner, QStringLiteral("Všetci partneri"), 0);
    for (const auto &p : FPartners)
        ComboAddItem(cboxPartner, p.Name, p.PartnerId);
    ComboSelectId(cboxPartner, std::max(0, kept), true);
    vst->Repaint();
}

// ReadLists comes first because it supplies the third filter's items, of which the first is then
// chosen. Filters and sort column are reset before the base class's Activate, so that a reload it
// starts already uses them.
void TDocumentsTab::Activate()
{
    ReadLists();
    if (Kind.InDoubleEntry())
        GetAccountPlans(&AccountPlans);
    // Emptied first so that FillPartnerFilter finds no choice to keep and starts with all
    // partners.
    cboxPartner->clear();
    FillPartnerFilter();
    cboxThird->setCurrentIndex(0);
    UpdateFilterLook();
    FSortColumn = 0;
    Header->SetSortColumn(0);
    TfrmTab::Activate();
}

TDocumentFilter TDocumentsTab::Filter() const
{
    return {std::max(0, ComboSelectedId(cboxEntryType)), std::max(0, ComboSelectedId(cboxPartner)),
            std::max(0, ComboSelectedId(cboxThird))};
}

// Where partner and third filter exclude each other, the filter object settles what the latest
// choice does to the other one, and both combos are then set from its result. The look is updated
// before the list is read again.
void TDocumentsTab::FilterChosen(QComboBox *combo)
{
    if (Kind.ExclusiveThird) {
        TDocumentFilter filter = Filter();
        if (combo == cboxPartner)
            filter.ChoosePartner(filter.PartnerId);
        else if (combo == cboxThird)
            filter.ChooseThird(filter.ThirdId);
        ComboSelectId(cboxPartner, filter.PartnerId, true);
        ComboSelectId(cboxThird, filter.ThirdId, true);
    }
    UpdateFilterLook();
    Reload(ReloadNoRow);
}

// Activation is treated like a plain reload that keeps the selected row. The documents must be
// read before the rows are made, since the rows refer to them by index.
void TDocumentsTab::Reload(int SelectId)
{
    if (SelectId == ReloadOnActivate)
        SelectId = ReloadKeepSelection;
    ReadDocuments();
    ShowRows(SelectId);
}

// Totals and separators are stored before the rows are added, so a look asked for during the
// filling finds them. Each row carries the document's id, by which a selection can outlast a
// reload, and its index in the documents as read: Rows of 4, 0, 2 give three rows in that order
// showing documents 4, 0 and 2.
void TDocumentsTab::ShowRows(int SelectId)
{
    ReloadTree(
        SelectId,
        [this] {
            TDocumentListing listing = ListRows();
            Totals = listing.Totals;
            FLineBelow = std::move(listing.LineBelow);
            for (int row : listing.Rows)
                vst->AddChild(NoNode, {Kind.NodeKind, RowId(row), static_cast<int32_t>(row)});
        },
        ReloadLastRow);
    ShowDocumentTotals(lbTotal, lbPaid, lbUnpaid, Totals, *this); // the rows are asked anew
}

// Reads nothing: the cells are drawn again and the stored totals shown once more, in the colours
// that apply now.
void TDocumentsTab::RefreshTotals()
{
    vst->Repaint();
    ShowDocumentTotals(lbTotal, lbPaid, lbUnpaid, Totals, *this);
}

// The background is chosen in two passes: first by what the column shows, then changed by its
// position. A sorted paid column, for example, gets the paid colour 10 steps darker, while an
// unsorted first column in single entry loses its own colour to the first-column one.
void SetDocumentCellLook(const TDocumentCellState &cell, const TDocumentFacts &doc, TCellLook &look)
{
    const TDocumentColumn shown = cell.Kind.Columns.Shown[cell.Column];
    QColor back = cell.Palette.base().color();
    if (shown == TDocumentColumn::Partner || shown == TDocumentColumn::Remaining)
        back = doc.UnpaidBack;
    else if (shown == TDocumentColumn::Payment)
        back = DocumentPaymentBack();
    else if (shown == TDocumentColumn::Paid)
        back = DocumentPaidBack();
    // Tested before the sort column, so in double entry the first column keeps its voucher colour
    // even when the list is sorted by it. Its text is the same colour 170 steps darker.
    if (cell.Kind.InDoubleEntry() && cell.Column == 0) {
        back = ColorFromBgr(doc.VoucherTypeId == cell.Kind.Invoice.TypeId ? cell.Kind.Invoice.NumberBack
                                                                          : cell.Kind.Other.NumberBack);
        look.TextColor = ShadedColor(back, -170);
    } else if (cell.Column == cell.SortColumn)
        back = ShadedColor(back, -10);
    else if (cell.Column == 0 && cell.SortColumn != 0)
        back = ShadedColor(DocumentFirstColumnBack(), -5);
    look.Background = back;
    const QColor text = cell.Palette.text().color();
    switch (shown) {
    case TDocumentColumn::Description:
        if (!IsDateInOpenedYearBeforeEnd(doc.FromPeriod))
            look.TextColor = DocumentGreyText();
        break;
    case TDocumentColumn::IssueDate:
        // Both ends belong to the year: a document issued on YearStart or YearEnd itself is not
        // greyed.
        if (cell.Kind.InDoubleEntry() && !(doc.IssueDate >= YearStart && doc.IssueDate <= YearEnd))
            look.TextColor = DocumentGreyText();
        break;
    case TDocumentColumn::Payment:
    case TDocumentColumn::Paid:
        // The colour goes by each document's own issue date, so amounts in one column may differ
        // in colour from row to row.
        look.TextColor = CurrencyColorForDate(text, doc.IssueDate);
        break;
    case TDocumentColumn::Remaining:
        look.TextColor = CurrencyColorForDate(DocumentWarningText(), doc.IssueDate);
        break;
    default:
        break;
    }
    if (shown == TDocumentColumn::Description || shown == TDocumentColumn::Payment ||
        shown == TDocumentColumn::MaturityDate) {
        look.LineRight = true;
        look.LineColor = ShadedColor(QColor(160, 160, 160), -10);
    }
    // LineColor serves both lines. Where a cell has a right line and a separator, the separator's
    // grey, set last, holds.
    if (cell.LineBelow) {
        look.LineBelow = true;
        look.LineColor = ShadedColor(QColor(0xC0, 0xC0, 0xC0), 5);
    }
}

// The sort column must be set before ShowRows, because ListRows sorts by it. The documents are not
// read again.
void TDocumentsTab::SortBy(int column)
{
    FSortColumn = column;
    Header->SetSortColumn(column);
    vst->RefillInNewOrder();
    ShowRows(ReloadKeepSelection); // the rows as read, in the new order
}

// The dialog has already stored the record, so saving means reading the list again and selecting
// the row. For a new document the dialog must have left its id in the edit record.
bool TDocumentsTab::SaveRecord()
{
    Reload(EditedId());
    return true;
}

void TDocumentsTab::NewDocument(int32_t voucherTypeId)
{
    PrepareNew(voucherTypeId);
    OpenDialog();
}

void TDocumentsTab::CopyDocument()
{
    if (PrepareCopy())
        OpenDialog();
}

// Does nothing without a selected document row.
void TDocumentsTab::EditDocument()
{
    if (SelectedKey.Kind != Kind.NodeKind || vst->Selected() == NoNode)
        return;
    // Must precede LoadRecord, which loads an empty record when the current kind is not the tab's.
    CurrentKind = Kind.NodeKind;
    LoadRecord();
    OpenDialog();
}

// The tab's own controls saw no editing, so the record is marked modified by hand before the base
// class's OK handling, whose saving step is SaveRecord. Partners may have changed while the dialog
// was open, so their filter is refilled after Cancel too.
void TDocumentsTab::OpenDialog()
{
    if (EditInDialog()) {
        SetModified(true);
        btnOKClick();
    } else
        btnCancelClick();
    FillPartnerFilter();
    UpdateControls();
}

void TDocumentsTab::FitColumns(int width)
{
    FitDocumentColumns(*vst, Kind.ColumnOf(TDocumentColumn::Partner), Kind.ColumnOf(TDocumentColumn::Description),
                       width);
}

// Fits the columns to the tree's new width less the frame on both sides: 800 pixels with a frame
// of 1 leave 798. The event is passed on, so the tree still handles its own resize.
bool TDocumentsTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == vst && event->type() == QEvent::Resize)
        FitColumns(static_cast<QResizeEvent *>(event)->size().width() - 2 * vst->frameWidth());
    return TfrmTab::eventFilter(watched, event);
}

void TDocumentsTab::DeleteRecord()
{
    // An empty message means the error is not about a document in use; returning false then tells
    // WriteInTransaction that it was not dealt with here. The list is read again only if the
    // deletion went through.
    const auto inUse = [this](const TDbError &error) {
        const QString message = DocumentInUseMessage(error, Kind);
        if (!message.isEmpty())
            ShowDeleteRefused(message, this);
        return !message.isEmpty();
    };
    if (WriteInTransaction([&](TTransaction &tx) { DeleteSelected(tx); }, inUse))
        Reload(ReloadAfterDelete);
}

// The base class goes first, so that the states set here have the last word.
void TDocumentsTab::UpdateControls()
{
    TfrmTab::UpdateControls();
    const TDocumentActions a = Actions();
    actnNew->setEnabled(a.New);
    // Stands for the whole double-entry set: the actions, buttons and menu are created together or
    // not at all.
    if (actnNewInvoice) {
        for (QAction *action : {actnNewInvoice, actnNewOther})
            action->setEnabled(a.New);
        btnNewInvoice->setEnabled(a.New);
        btnNewOther->setEnabled(a.New);
        popupNew->menuAction()->setEnabled(a.New); // the context menu shows no empty submenu
    }
    actnCopy->setEnabled(a.Copy);
    actnEdit->setEnabled(a.Edit);
    actnDelete->setEnabled(a.Delete);
    tbtnFunctions->setEnabled(a.Functions);
    actnSortByDate->setEnabled(a.Functions && SortByDateAllowed);
    btnCancelFilter->setEnabled(Filter().IsActive());
    // Looks at the documents read, not at the rows shown, so a filter that leaves no row does not
    // disable the reports.
    actnPreview->setEnabled(HasDocuments());
    actnPrint->setEnabled(HasDocuments());
}

void TDocumentsTab::UpdateFilterLook()
{
    ShowDocumentFilterLook({cboxEntryType, cboxPartner, cboxThird}, pnlFilter, btnCancelFilter);
}

// All three combos are reset before the single reload, which keeps the selected row, unlike
// choosing a filter.
void TDocumentsTab::CancelFilter()
{
    for (QComboBox *combo : {cboxEntryType, cboxPartner, cboxThird})
        combo->setCurrentIndex(0);
    UpdateFilterLook();
    Reload(ReloadKeepSelection);
}

void TDocumentsTab::SortByDate()
{
    TTransaction tx;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TRenumbered result = RenumberByDate(tx);
    // The wait cursor ends before the message box opens, or it would stay over it. An empty text
    // shows no message.
    QApplication::restoreOverrideCursor();
    if (!result.Text.isEmpty())
        ShowInformation(result.Text, QStringLiteral("Informácia"), this);
}

// Passes on the texts of the filters in use: with "Neuhradené" chosen and the other two on their
// first item, the report gets that one text.
void TDocumentsTab::OpenReport(TReportMode mode)
{
    QStringList texts;
    for (QComboBox *combo : {cboxEntryType, cboxPartner, cboxThird})
        if (combo->currentIndex() > 0)
            texts << combo->currentText();
    ShowReport(mode, texts);
}
