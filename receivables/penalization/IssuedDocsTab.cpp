/*
 * Lists the issued documents of one kind, filtered by type and owner, and lets the user view,
 * delete and print them. The derived tab supplies the documents by index; FShown keeps the listed
 * indices in row order and FRowOf leads from an index back to its row. Activate reads the lookup
 * tables and resets the filters and the sorting, while Reload reads the documents, trims the owner
 * filter, then filters, orders and adds the rows. The nodes, FShown and FRowOf refer to the same
 * reading of the documents and are valid only together.
 */
#include "receivables/penalization/IssuedDocsTab.h"

#include "core/base/AddressTexts.h"
#include "core/base/StringTable.h"
#include "core/rules/HouseLookups.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ActionBars.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/ListHeader.h"
#include "core/ui/MessageBox.h"
#include "db/Transaction.h"
#include "receivables/penalization/listing/IssuedDocsList.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <unordered_set>

namespace {

// The values in the end comments hold the same colours in the order blue, green, red: $E2E9FF is
// FF, E9, E2 here.
const QColor KDocsFilterTint(0xFF, 0xE9, 0xE2);      // $E2E9FF
const QColor KDocsFilterPlain(0xF5, 0xF4, 0xEA);     // $EAF4F5
const QColor KDocsFilterTextColor(0xF4, 0x31, 0x00); // $0031F4
const QColor KDocsFirstColumn(0xFF, 0xF6, 0xF5);     // $F5F6FF

// The colour darker by shades in each of its parts.
QColor ShadedDocsColor(const QColor &color, int shades)
{
    // Each part stops at zero, as a colour has no negative parts: 245 darkened by 10 gives 235,
    // while 4 darkened by 10 gives 0.
    return QColor(std::max(0, color.red() - shades), std::max(0, color.green() - shades),
                  std::max(0, color.blue() - shades));
}

} // namespace

TfrmIssuedDocsTab::TfrmIssuedDocsTab(TNodeKind kind, const QString &title, QWidget *parent)
    : TfrmTab(parent), Kind(kind)
{
    PaintBox = new QLabel(title, pnlForm);
    PaintBox->setObjectName(QStringLiteral("PaintBox"));
    PaintBox->setStyleSheet(QStringLiteral("background-color: #EAF4F5; font-weight: bold; padding: 3px;"));
    pnlFilter = new QFrame(pnlForm);
    pnlFilter->setObjectName(QStringLiteral("pnlFilter"));
    pnlFilter->setAutoFillBackground(true);
    cboxEntryType = new QComboBox(pnlFilter);
    cboxEntryType->setObjectName(QStringLiteral("cboxEntryType"));
    cboxOwner = new QComboBox(pnlFilter);
    cboxOwner->setObjectName(QStringLiteral("cboxOwner"));
    cboxOwner->setMinimumWidth(180);
    btnFilterOff = new QPushButton(QStringLiteral("Zrušiť filter"), pnlFilter);
    btnFilterOff->setObjectName(QStringLiteral("btnFilterOff"));
    auto *filter = new QHBoxLayout(pnlFilter);
    filter->addWidget(cboxEntryType);
    filter->addWidget(cboxOwner, 1);
    filter->addWidget(btnFilterOff);

    const TReportActions reports = NewReportActions(pnlForm);
    actnPreview = reports.Preview;
    actnPrint = reports.Print;
    actnEdit->setShortcut(QKeySequence(Qt::Key_Return));
    QToolBar *bar = ActionToolBar(pnlForm, QStringLiteral("tbarDocuments"),
                                  {actnNew, actnEdit, actnDelete, actnPreview, actnPrint});
    vst = new TTreeList(pnlForm);
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetHeaderShown(true);
    vst->setRootIsDecorated(false); // a flat list
    Header = new TListHeader(vst, 2);
    TreePopup(this, vst, QStringLiteral("popupVst"), {actnNew, actnEdit, actnDelete, actnPreview, actnPrint});
    pnlBottom = new QWidget(pnlForm);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    btnClose = new QPushButton(QStringLiteral("Zavrieť"), pnlForm);
    btnClose->setObjectName(QStringLiteral("btnClose"));

    auto *filterRow = new QHBoxLayout;
    filterRow->addStretch();
    filterRow->addWidget(pnlFilter);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(pnlBottom, 1);
    bottom->addWidget(btnClose);
    auto *layout = new QVBoxLayout(pnlForm);
    layout->addWidget(PaintBox);
    layout->addWidget(bar);
    layout->addLayout(filterRow);
    layout->addWidget(vst, 1);
    layout->addLayout(bottom);
    // The list has no fields to confirm, so the OK and Cancel buttons of the base tab stay hidden.
    pnlOkCancel->hide();
    WatchTree(vst);
    vst->SetOnGetLook([this](const TNodeData &data, int column, TCellLook &look) {
        // ListLook does not check the index itself, so one outside the current documents has to be
        // stopped here.
        if (data.Index >= 0 && static_cast<size_t>(data.Index) < DocumentCount())
            ListLook(data.Index, column, look);
    });

    // Edit only shows the document here. Without detaching the base tab's slot, one click would
    // also start its editing.
    disconnect(actnEdit, &QAction::triggered, this, &TfrmTab::actnEditExecute);
    connect(actnEdit, &QAction::triggered, this, [this] {
        if (SelectedKey.Kind == Kind)
            ShowDocument();
    });
    connect(actnPreview, &QAction::triggered, this, [this] {
        // OnPrint is empty until the host sets it, and calling an empty std::function throws. A
        // selection of another kind, or none, is passed as -1.
        if (OnPrint)
            OnPrint(true, SelectedKey.Kind == Kind ? SelectedKey.Id : -1);
    });
    connect(actnPrint, &QAction::triggered, this, [this] {
        if (OnPrint)
            OnPrint(false, SelectedKey.Kind == Kind ? SelectedKey.Id : -1);
    });
    connect(Header, &TListHeader::SortRequested, this, [this](int column) {
        // The order is ascending only, so a click on the current sort column has nothing to
        // change.
        if (!IsSortColumn(column) || column == FSortColumn)
            return;
        SetSortColumn(column);
        Reload(ReloadKeepSelection);
    });
    connect(btnFilterOff, &QPushButton::clicked, this, &TfrmIssuedDocsTab::FilterOff);
    // Qt emits activated for a choice by the user but not for setCurrentIndex, so Activate and
    // FilterOff can reset both combos without a reload for each; they refresh the look themselves.
    for (QComboBox *combo : {cboxEntryType, cboxOwner})
        connect(combo, &QComboBox::activated, this, [this] {
            UpdateFilterLook();
            Reload(ReloadNoRow);
        });
}

// Keeps the field and the mark in the header in step. The rows are not reordered here, so a caller
// with a filled list has to reload it.
void TfrmIssuedDocsTab::SetSortColumn(int column)
{
    FSortColumn = column;
    Header->SetSortColumn(column);
}

// Fills the lookup tables and resets the filters and the sorting before the base class activates
// the tab, so a load started there finds them ready. The owners are put into the combo anew each
// time because TrimOwnerFilter takes entries out of it.
void TfrmIssuedDocsTab::Activate()
{
    GetRooms(&Rooms);
    GetOwners(&Owners);
    GetPersons(&Persons);
    Receivables.clear();
    if (DbSettings.Bookkeeping() == TBookkeeping::SingleEntry)
        GetReceivables(&Receivables);
    else
        GetDReceivables(&Receivables);
    FillOwnersCombo(cboxOwner, true);
    cboxOwner->setCurrentIndex(0);
    UpdateFilterLook();
    SetSortColumn(0);
    TfrmTab::Activate();
}

// Goes from the owner to its person by two searches; the text is empty when either of them is not
// found.
QString TfrmIssuedDocsTab::OwnerName(int32_t ownerId) const
{
    for (const TOwnerRec &o : Owners)
        if (o.OwnerId == ownerId)
            for (const TPersonRec &p : Persons)
                if (p.PersonId == o.PersonId)
                    return PersonFullName(p.LastName, p.FirstName, p.Title);
    return {};
}

QString TfrmIssuedDocsTab::OwnerText(int32_t ownerId) const
{
    return OwnerRoomText(ownerId, Rooms, Owners, Persons);
}

// Index 0 of each combo means no filter. A higher one colours that combo's text, enables the
// button and tints the panel.
void TfrmIssuedDocsTab::UpdateFilterLook()
{
    const bool typeOff = cboxEntryType->currentIndex() > 0;
    const bool ownerOff = cboxOwner->currentIndex() > 0;
    for (auto [combo, off] : {std::pair{cboxEntryType, typeOff}, std::pair{cboxOwner, ownerOff}}) {
        QPalette palette = combo->palette();
        // The plain colour comes from the application's palette, since the combo's own palette may
        // still hold the filter colour.
        const QColor text = off ? KDocsFilterTextColor : QApplication::palette().color(QPalette::ButtonText);
        palette.setColor(QPalette::ButtonText, text);
        palette.setColor(QPalette::Text, text);
        combo->setPalette(palette);
    }
    btnFilterOff->setEnabled(typeOff || ownerOff);
    QPalette palette = pnlFilter->palette();
    palette.setColor(QPalette::Window, btnFilterOff->isEnabled() ? KDocsFilterTint : KDocsFilterPlain);
    pnlFilter->setPalette(palette);
}

void TfrmIssuedDocsTab::FilterOff()
{
    cboxEntryType->setCurrentIndex(0);
    cboxOwner->setCurrentIndex(0);
    UpdateFilterLook();
    Reload(ReloadKeepSelection);
}

// Removes the owners without a document from the combo. The indices are positions before any
// removal, so they have to come highest first: taking out 2 and then 5 would remove the item that
// stood at 6.
void TfrmIssuedDocsTab::TrimOwnerFilter()
{
    std::unordered_set<int32_t> owners;
    for (size_t i = 0; i < DocumentCount(); ++i)
        owners.insert(DocumentOwner(static_cast<int>(i)));
    std::vector<int32_t> ids;
    for (int i = 0; i < cboxOwner->count(); ++i)
        ids.push_back(cboxOwner->itemData(i).toInt());
    for (int index : OwnerItemsToRemove(ids, cboxOwner->currentIndex(), owners))
        cboxOwner->removeItem(index);
}

void TfrmIssuedDocsTab::Reload(int SelectId)
{
    // Coming back to the page keeps the selected document.
    const int select = SelectId == ReloadOnActivate ? ReloadKeepSelection : SelectId;
    ReloadTree(
        select,
        [this] {
            // The documents come first because the trimming looks at their owners, and the filters
            // are read only when the trimmed combo is final.
            ReadDocuments();
            TrimOwnerFilter();
            const int32_t ownerFilter = ComboSelectedId(cboxOwner);
            const int typeFilter = ComboSelectedId(cboxEntryType);
            std::vector<int> listed;
            for (size_t i = 0; i < DocumentCount(); ++i)
                if (IsListed(static_cast<int>(i), ownerFilter, typeFilter))
                    listed.push_back(static_cast<int>(i));
            // With documents 0, 2 and 5 listed and ordered as 5, 0, 2, the first row shows
            // document 5; FRowOf then holds row 0 for document 5 and row 2 for document 2.
            FShown = Ordered(listed);
            FRowOf.clear();
            for (size_t row = 0; row < FShown.size(); ++row) {
                FRowOf[FShown[row]] = row;
                vst->AddChild(NoNode, {Kind, DocumentId(FShown[row]), FShown[row]});
            }
            AfterRebuild(listed);
        },
        ReloadLastRow);
}

// The tab has no values of its own to store, so reading the list again counts as a successful
// save.
bool TfrmIssuedDocsTab::SaveRecord()
{
    Reload(ReloadKeepSelection);
    return true;
}

// Replaces the states set by the base class. Edit stays enabled in a locked year because it only
// shows the document, while Delete needs an open year. Preview and Print go by all documents read,
// even when the filter hides them.
void TfrmIssuedDocsTab::UpdateControls()
{
    TfrmTab::UpdateControls();
    const bool selected = SelectedKey.Kind == Kind;
    actnNew->setEnabled(false);
    actnEdit->setEnabled(selected);
    actnDelete->setEnabled(selected && !IsLockedYear);
    actnPreview->setEnabled(!Modified && DocumentCount() > 0);
    actnPrint->setEnabled(actnPreview->isEnabled());
}

bool TfrmIssuedDocsTab::ConfirmDelete()
{
    if (SelectedKey.Kind != Kind)
        return false;
    const QString refusal = DeleteRefusal();
    if (!refusal.isEmpty()) {
        ShowMessage({SCaptionDeleteRefused, refusal, TMsgIcon::Warning, TMsgButtons::OK, TMsgResult::OK, this});
        return false;
    }
    return AskYesNo(DeleteQuestionText(), SCaptionConfirm, this);
}

void TfrmIssuedDocsTab::DeleteRecord()
{
    // Taken before the write, while the document it belongs to still exists.
    const TReceivableRec receivable = DocumentReceivable();
    if (!WriteInTransaction([&](TTransaction &tx) {
            // Id -1 marks a document without a receivable. An existing one is deleted before its
            // document, in the same transaction, so a failure keeps both.
            if (receivable.ReceivableId != -1)
                DeleteReceivable(&tx, receivable);
            DeleteDocument(tx);
        }))
        return;
    // Reload does not read Receivables again, so the deleted one is dropped from the list by hand.
    Receivables.erase(
        std::remove_if(Receivables.begin(), Receivables.end(),
                       [&](const TReceivableRec &r) { return r.ReceivableId == receivable.ReceivableId; }),
        Receivables.end());
    Reload(ReloadAfterDelete);
}

void TfrmIssuedDocsTab::ListLook(int index, int column, TCellLook &look) const
{
    DocumentLook(index, column, look);
    // The derived tab's background is kept and darkened, so its meaning stays visible in the sort
    // column; a cell without one goes from white (255) to 245 in each part.
    if (column == FSortColumn)
        look.Background = ShadedDocsColor(look.Background.isValid() ? look.Background : QColor(Qt::white), 10);
    else if (column == 0 && FSortColumn != 0)
        look.Background = ShadedDocsColor(KDocsFirstColumn, 5);
    if (FSortColumn != 0)
        return;
    // The line closes a year: a document of 28.12.2021 followed by one of 05.01.2022 gets it. The
    // last row has no follower and gets none.
    const auto row = FRowOf.find(index);
    if (row != FRowOf.end() && row->second + 1 < FShown.size() &&
        YearOf(DocumentIssueDate(FShown[row->second + 1])) != YearOf(DocumentIssueDate(index)))
        look.LineBelow = true;
}
