/*
 * Shows the owners' statements as two linked read-only trees, the house on one side and the
 * selected owner's statement on the other. Activate reads the lookup lists, Reload reads the
 * statements and builds the house tree, LoadRecord copies the records of the selected row, and
 * ShowRecord fills the statement tree from those copies. The tree rows carry just a kind, an id
 * and an index into the lists, and the text and look callbacks fetch the data through that index.
 * An index therefore holds only for the list contents the rows were built from.
 */
#include "statements/Statements.h"

#include "core/base/AddressTexts.h"
#include "core/base/AmountFormat.h"
#include "core/report/ReportActions.h"
#include "core/rules/HouseLookups.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/state/YearCurrency.h"
#include "core/ui/ActionBars.h"
#include "core/ui/BoldFont.h"
#include "core/ui/CarriedSelection.h"
#include "core/ui/Colors.h"
#include "core/ui/TabLayout.h"
#include "core/ui/TreeHelpers.h"
#include "core/ui/TreeSearch.h"
#include "core/ui/house/HouseTree.h"
#include "core/ui/house/LastNameSearch.h"
#include "statements/ExportSipoOverpaymentsDlg.h"
#include "statements/closing/YearClosing.h"
#include "statements/reports/StatementReportDlg.h"
#include "statements/reports/StatementsReportDlg.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QColor KOverpaid(228, 255, 229); // light green
const QColor KOwing(255, 232, 226);    // light red

void DifferenceLook(double difference, TCellLook &look)
{
    // A zero difference counts with the overpayments: 0 turns light green, -0.01 light red.
    look.Background = difference >= 0 ? KOverpaid : KOwing;
}

} // namespace

TfrmStatements::TfrmStatements(QWidget *parent) : TfrmTab(parent)
{
    setObjectName(QStringLiteral("frmStatements"));
    SetConsultsLock(false);
    SetOffersNew(false);
    actnExportSipoOverpayments = NewAction(pnlForm, "actnExportSipoOverpayments",
                                           QStringLiteral("Preplatky cez SIPO..."), QStringLiteral("document-export"));
    connect(actnExportSipoOverpayments, &QAction::triggered, this, [this] { ShowSipoOverpaymentsExport(this); });

    grpbxStatements = new QGroupBox(pnlForm);
    grpbxStatements->setObjectName(QStringLiteral("grpbxStatements"));
    vst = new TTreeList(grpbxStatements);
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetColumns({TTreeColumn{QString(), 260}, TTreeColumn{QString(), 60, Qt::AlignRight | Qt::AlignVCenter}});
    // The owners' names take the width the differences leave; a longer name
    // is cut, every difference stays in view whole.
    vst->SetCutFillColumn(0);
    vst->SetFitColumns({1});
    vst->SetHeaderShown(false);
    vst->SetKeepExpandedKinds({nkHouse, nkRoom, nkOwner});
    // The tree stores no texts; these callbacks work them out from the member lists when a cell is
    // asked for, so the lists must stay in step with the rows.
    vst->SetOnGetText([this](const TNodeData &data, int column) { return RowText(data, column); });
    vst->SetOnGetLook([this](const TNodeData &data, int column, TCellLook &look) { RowLook(data, column, look); });
    const TReportActions reports = NewReportActions(pnlForm);
    actnPreview = reports.Preview;
    actnPrint = reports.Print;
    actnStatementFrx = NewAction(pnlForm, "actnStatementFrx", QStringLiteral("Vyúčtovanie"));
    actnStatementsFrx = NewAction(pnlForm, "actnStatementsFrx", QStringLiteral("Sumár vyúčtovaní"));
    TreePopup(this, vst, QStringLiteral("popupVst"), {actnPreview, actnPrint, nullptr, actnExportSipoOverpayments});
    SearchBar = MakeSearchBar(grpbxStatements);
    FSearch = AttachRoomOwnerSearch(this, vst, Owners, Persons, SearchBar, nkOwner);
    SearchLastNameOnSpace(this, vst, FSearch, Owners, Persons);
    auto *treeBox = new QVBoxLayout(grpbxStatements);
    treeBox->addWidget(SearchBar.shpSearch);
    treeBox->addWidget(vst, 1);

    grpbxStatement = new QGroupBox(pnlForm);
    grpbxStatement->setObjectName(QStringLiteral("grpbxStatement"));
    lbOwner = new QLabel(grpbxStatement);
    lbOwner->setObjectName(QStringLiteral("lbOwner"));
    MakeBold(lbOwner);
    vstStatement = new TTreeList(grpbxStatement);
    vstStatement->setObjectName(QStringLiteral("vstStatement"));
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    // The amounts as wide as they are and their captions.
    vstStatement->SetColumns({TTreeColumn{QString(), 220}, TTreeColumn{QStringLiteral("Zálohy"), 60, right},
                              TTreeColumn{QStringLiteral("Náklady"), 60, right},
                              TTreeColumn{QStringLiteral("Rozdiel"), 60, right}});
    vstStatement->SetHeaderShown(true);
    vstStatement->SetCutFillColumn(0); // the amounts in view whole, a longer service name cut
    vstStatement->SetFitColumns({1, 2, 3});
    vstStatement->SetKeepExpandedKinds({nkServiceGroup});
    vstStatement->SetReadOnly(true);
    vstStatement->SetOnGetText([this](const TNodeData &data, int column) { return LineText(data, column); });
    vstStatement->SetOnGetLook(
        [this](const TNodeData &data, int column, TCellLook &look) { LineLook(data, column, look); });
    vstStatement->setMinimumHeight(300);
    auto *statementBox = new QVBoxLayout(grpbxStatement);
    statementBox->addWidget(lbOwner);
    statementBox->addWidget(vstStatement, 1);

    QToolBar *toolBar =
        ActionToolBar(pnlForm, QStringLiteral("tbarStatements"), {actnPreview, actnPrint, actnExportSipoOverpayments});
    AddReportMenus(toolBar, reports,
                   {{actnStatementFrx,
                     [this](TReportMode mode) {
                         // Statement belongs to the selected row, so its id is passed on just for
                         // an owner's row; on an entrance or a room the report gets -1 in place of
                         // a statement id.
                         const int32_t selected = CurrentKind == nkOwner ? Statement.StatementId : -1;
                         ShowReportDialog<TfrxStatement>(mode, selected, MeasureTypes, this);
                     }},
                    {actnStatementsFrx, [this](TReportMode mode) { ShowReportDialog<TfrxStatements>(mode, this); }}});
    // The house tree and the owner's statement share the width by what
    // their lists need; on a narrow screen the statement first.
    ShareWidthByNeeds(LayOutTab(this, toolBar, {grpbxStatements}, {grpbxStatement}, 1, 1), vst, vstStatement);
    pnlOkCancel->hide(); // nothing is edited here
    tmrRepaint = NewRepaintTimer(this, {grpbxStatement});
    WatchTree(vst);
}

void TfrmStatements::Activate()
{
    const QString year = QString::number(YearOf(YearStart));
    grpbxStatements->setTitle(QStringLiteral("Vyúčtovania za rok ") + year);
    grpbxStatement->setTitle(QStringLiteral("Vyúčtovanie za rok ") + year);
    FSearch->Clear();
    GetEntries(&Entries);
    GetRooms(&Rooms);
    GetOwners(&Owners);
    GetPersons(&Persons);
    GetServiceGroups(&ServiceGroups);
    GetServices(&Services);
    GetMeasureTypes(&MeasureTypes);
    // The indexes have to be rebuilt after the lists are read: PersonName and the statement tree
    // find their records through them, not by searching the lists.
    FPersonsById.Index(Persons);
    FServicesById.Index(Services);
    // Room and Owner still hold what the tab showed last; they are noted before the base class
    // activates the tab, since a reload replaces them.
    const int32_t shownRoomId = Room.RoomId, shownOwnerId = Owner.OwnerId;
    TfrmTab::Activate();
    // The repaint timer starts when the room or owner now current differs from the one noted
    // above; -1 means none and is passed over. With owner 12 shown before and CurrentOwnerId now
    // 15 it starts, with CurrentOwnerId 12 and the same room it does not.
    if ((CurrentRoomId != -1 && CurrentRoomId != shownRoomId) ||
        (CurrentOwnerId != -1 && CurrentOwnerId != shownOwnerId))
        tmrRepaint->start();
}

void TfrmStatements::Reload(int SelectId)
{
    // The room and owner ids come from the records loaded for the previous selection, so this has
    // to precede the rebuilding of the tree.
    SelectId = CarriedSelectId(SelectId, Room.RoomId, Owner.OwnerId, true, CurrentKind);
    ReloadTree(SelectId, [this] {
        // The statements are read on each reload, unlike the lists read in Activate, and before
        // the rows are added, because StatementOfOwner decides from them which owners get a row.
        GetStatements(&Statements);
        // Grouping the owners' positions by room once spares a pass through all owners for each
        // room row.
        const auto ownersByRoom = IndexesByRoom(Owners, &TOwnerRec::RoomId);
        AddHouseRows(vst, Entries, Rooms, [&](TTreeNode roomRow, int32_t r) {
            const auto owners = ownersByRoom.find(Rooms[r].RoomId);
            if (owners == ownersByRoom.end())
                return;
            // The third value of the node is the position in Owners, not the owner's id; RowText,
            // RowLook and LoadRecord use it to index the list directly.
            for (int32_t o : owners->second)
                if (StatementOfOwner(Owners[o].OwnerId))
                    vst->AddChild(roomRow, {nkOwner, Owners[o].OwnerId, o});
        });
    });
    vst->FullExpand();
}

// Searches the loaded statements in order and takes the first one of the owner with a positive id.
// The result is null when there is none, so callers test it; LoadRecord copies the record instead
// of keeping the pointer, as the next reload refills the list.
const TStatementRec *TfrmStatements::StatementOfOwner(int32_t ownerId) const
{
    return FindFirst(Statements, [&](const TStatementRec &s) { return s.OwnerId == ownerId && s.StatementId > 0; });
}

QString TfrmStatements::PersonName(int32_t personId) const
{
    const TPersonRec *person = FPersonsById.Find(personId);
    // An unknown person gives an empty name, not an error.
    return person ? PersonFullName(person->LastName, person->FirstName, person->Title) : QString();
}

QString TfrmStatements::RowText(const TNodeData &data, int column) const
{
    // Entrances and rooms have a text in the first column alone; the difference column belongs to
    // the owners.
    if (data.Kind != nkOwner)
        return column == 0 ? HouseRowText(data, Entries, Rooms) : QString();
    const TOwnerRec &owner = Owners[data.Index];
    if (column == 0)
        return PersonName(owner.PersonId);
    const TStatementRec *statement = StatementOfOwner(owner.OwnerId);
    // The trailing space keeps the right-aligned figure off the edge of the column.
    return statement ? FormatAmountN(2, statement->Difference) + QLatin1Char(' ') : QString();
}

void TfrmStatements::RowLook(const TNodeData &data, int column, TCellLook &look) const
{
    if (HouseRowLook(data, look, true) || data.Kind != nkOwner)
        return;
    const TOwnerRec &owner = Owners[data.Index];
    // An ownership with an end date gets the colour of ended rows in both columns, while the green
    // or red background is limited to the difference column.
    if (owner.ToDate != NullDate)
        look.TextColor = EndedRowColor;
    if (column == 1)
        if (const TStatementRec *statement = StatementOfOwner(owner.OwnerId))
            DifferenceLook(statement->Difference, look);
}

void TfrmStatements::LoadRecord()
{
    // Everything is emptied first, so that a missing selection, an entrance or a room cannot leave
    // the previous owner's statement or lines behind.
    Room = TRoomRec{};
    Owner = TOwnerRec{};
    Statement = TStatementRec{};
    Lines.clear();
    if (SelectedKey.Index < 0)
        return;
    if (CurrentKind == nkRoom) {
        Room = Rooms[SelectedKey.Index];
    } else if (CurrentKind == nkOwner) {
        Owner = Owners[SelectedKey.Index];
        // The lines are read from the database for this one statement at the moment its owner is
        // selected. If the owner has no statement, Statement and Lines stay empty.
        if (const TStatementRec *statement = StatementOfOwner(Owner.OwnerId)) {
            Statement = *statement;
            GetServiceStatementsOfStatement(Statement.StatementId, &Lines);
        }
        // The owner's room is filled in too, so the room and the owner are both known to Reload,
        // Activate and StoreSelection whichever of the two kinds is selected.
        FindRoomById(Owner.RoomId, Rooms, Room);
    }
}

void TfrmStatements::StoreSelection()
{
    StoreRoomOwnerSelection(CurrentKind, Room, Owner, Owners, Persons);
}

bool TfrmStatements::ShowsRounding() const
{
    // The comparison is strict: a precision equal to the default shows no rounding row, except in
    // the year 2008, which shows it at any precision.
    return DbSettings.StatementRoundingPrecision > DefaultStatementRoundingPrecision() || IsYear2008();
}

void TfrmStatements::ShowRecord()
{
    vstStatement->BeginUpdate();
    // The old rows go before the kind is looked at, so a row other than an owner's leaves the tree
    // empty. Rows of the previous owner would index into Lines that LoadRecord has already
    // replaced.
    vstStatement->Clear();
    if (CurrentKind == nkOwner) {
        lbOwner->setText(QLatin1Char(' ') + PersonName(Owner.PersonId) + QLatin1Char(' '));
        // Each service group gets its row, even when no line of the statement falls under it.
        for (size_t g = 0; g < ServiceGroups.size(); ++g) { // by id
            const TTreeNode groupRow = vstStatement->AddChild(
                NoNode, {nkServiceGroup, ServiceGroups[g].ServiceGroupId, static_cast<int32_t>(g)});
            for (size_t i = 0; i < Lines.size(); ++i) {
                // A line whose service is not in the index gets no row, as its group cannot be
                // told.
                const TServiceRec *service = FServicesById.Find(Lines[i].ServiceId);
                if (service && service->ServiceGroupId == ServiceGroups[g].ServiceGroupId)
                    vstStatement->AddChild(groupRow, {nkServiceStatement, Lines[i].ServiceId, static_cast<int32_t>(i)});
            }
        }
        // The index 0 of this row and of the next one points at nothing; their texts come from
        // Statement and Lines as a whole.
        if (ShowsRounding())
            vstStatement->AddChild(NoNode, {nkStatementRounding, Statement.StatementId, 0});
        vstStatement->AddChild(NoNode, {nkStatementDifference, Statement.StatementId, 0});
    }
    vstStatement->EndUpdate();
    vstStatement->FullExpand();
    // With no rows First gives NoNode and nothing is selected.
    if (vstStatement->First() != NoNode)
        vstStatement->Select(vstStatement->First());
}

QString TfrmStatements::LineText(const TNodeData &data, int column) const
{
    switch (data.Kind) {
    case nkServiceGroup:
        return column == 0 ? ServiceGroups[data.Index].Name : QString();
    case nkServiceStatement: {
        const TServiceStatementRec &line = Lines[data.Index];
        const TServiceRec *service = FServicesById.Find(line.ServiceId);
        switch (column) {
        case 0:
            return service ? service->Name : QString();
        case 1:
            return FormatAmountN(2, line.Advance);
        case 2:
            return FormatAmountN(2, line.Cost);
        default:
            // The difference is not stored with the line but worked out as the advance less the
            // cost, so a positive figure is in the owner's favour: an advance of 120 and a cost of
            // 100.50 give 19.50.
            return FormatAmountN(2, line.Advance - line.Cost) + QLatin1Char(' ');
        }
    }
    case nkStatementRounding:
        // The caption takes the place of the advance and the figure stands under the differences,
        // with the cost column between them empty.
        if (column == 1)
            return QStringLiteral("Zaokrúhlenie:");
        // StatementRoundingTotal works on lists, so the single statement is wrapped in one; Lines
        // holds the lines of this statement alone.
        return column == 3 ? FormatAmountN(2, StatementRoundingTotal({Statement}, Lines)) + QLatin1Char(' ')
                           : QString();
    case nkStatementDifference:
        if (column == 2)
            return QStringLiteral("Spolu:  ");
        // The total is the difference kept in the statement record, not a sum of the rows above.
        return column == 3 ? FormatAmountN(2, Statement.Difference) + QLatin1Char(' ') : QString();
    default:
        return QString();
    }
}

void TfrmStatements::LineLook(const TNodeData &data, int column, TCellLook &look) const
{
    if (data.Kind == nkServiceGroup) {
        BoldGroupRowLook(look);
    } else if (data.Kind == nkStatementDifference) {
        look.Bold = true;
        // The tint begins at column 2 so that it covers the caption as well as the amount.
        if (column >= 2)
            DifferenceLook(Statement.Difference, look);
    }
}

void TfrmStatements::UpdateControls()
{
    TfrmTab::UpdateControls();
    // The statement box shows for an owner's row alone, since for other rows ShowRecord leaves its
    // tree empty.
    grpbxStatement->setVisible(CurrentKind == nkOwner);
    actnExportSipoOverpayments->setEnabled(IsSipoUsed);
    // The printed reports need at least one loaded statement; before the first cost allocation has
    // left any, these actions stay disabled.
    for (QAction *action : {actnPreview, actnPrint, actnStatementFrx, actnStatementsFrx})
        action->setEnabled(!Modified && !Statements.empty());
    vst->setEnabled(!Modified);
    ShowTreeSearch(*FSearch, SearchBar);
}
