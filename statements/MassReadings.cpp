/*
 * Shows the mass readings of each meter type in a tree and the meter lines of the selected one in
 * a grid, and lets the user create, edit, delete, import into and report them. Activate fills the
 * lists and their index maps, Reload builds the tree, LoadRecord or NewRecord sets the record and
 * its lines, and ShowRecord puts them on screen. Tree nodes hold positions in these vectors
 * instead of data, so a refilled vector needs its rows and maps rebuilt. Dates are month ends in
 * the record but day 28 in the picker. Saving repeats the rules' checks in a fixed order before
 * one transaction writes everything.
 */
#include "statements/MassReadings.h"

#include "core/base/AmountFormat.h"
#include "core/base/Calendar.h"
#include "core/base/Formatting.h"
#include "core/base/RoomKinds.h"
#include "core/report/ReportActions.h"
#include "core/rules/HouseLookups.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ActionBars.h"
#include "core/ui/BoldFont.h"
#include "core/ui/Colors.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "core/ui/MessageBox.h"
#include "core/ui/TabLayout.h"
#include "core/ui/TreeEditAction.h"
#include "core/ui/TreeHelpers.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "statements/ImportMeasurementCsvDlg.h"
#include "statements/ImportMeasurementYzamerDlg.h"
#include "statements/MeasurementDlg.h"
#include "statements/reports/MassReadingReportDlg.h"
#include "statements/reports/ReadingCollectionReportDlg.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Stands in cells whose serial number or previous reading is absent, and in the panel above the
// grid, so the user can match the two.
const QString KMissing = QStringLiteral("? ? ?");
// The values are plain RGB without an alpha byte; QColor::fromRgb ignores alpha, so the colours
// come out opaque.
const QColor KLightGreen = QColor::fromRgb(0xE4FFE5);
const QColor KLightPink = QColor::fromRgb(0xFFE8E2);
const QColor KLightBlue = QColor::fromRgb(0xE2EEFF);
const QColor KLightGrey = QColor::fromRgb(0xF4F4F4);
const QColor KRed = QColor::fromRgb(0xF43100);
const QColor KBrownOrange = QColor::fromRgb(0xDD6A1E);

// The order must match the columns passed to SetColumns in the constructor, because the values
// serve as column numbers in the texts, looks and width settings.
enum TLineColumn { lcRoom, lcOwner, lcProductionNr, lcPrevReading, lcReading, lcConsumption };

// Used in the cell hints; 31 December 2008 becomes "12 / 2008", since a reading counts for a month
// and not a day.
QString MonthText(TDateTime date)
{
    return QDateFromDate(date).toString(QStringLiteral("MM / yyyy"));
}

// The background of a reading of that kind: initial green, final pink, by
// hand blue; other kinds none.
QColor ReadingBackground(int32_t readingType, const QColor &other)
{
    // The caller chooses the fallback: light grey for the previous reading's column, an invalid
    // colour for the reading's own column.
    switch (readingType) {
    case rtInitial:
        return KLightGreen;
    case rtFinal:
        return KLightPink;
    case rtOwnerChange:
    case rtControl:
        return KLightBlue;
    default:
        return other;
    }
}

} // namespace

TfrmMassReadings::TfrmMassReadings(QWidget *parent) : TfrmTab(parent)
{
    setObjectName(QStringLiteral("frmMassReadings"));
    SetEditing(TEditing::Always);
    SetActionCaptions(QStringLiteral("Nový odpočet meračov"), QStringLiteral("Upraviť odpočet meračov"),
                      QStringLiteral("Vymazať odpočet meračov"));
    actnEditMeasurement =
        NewAction(pnlForm, "actnEditMeasurement", QStringLiteral("Upraviť stav"), QStringLiteral("document-edit"));
    connect(actnEditMeasurement, &QAction::triggered, this, &TfrmMassReadings::actnEditMeasurementExecute);

    vst = new TTreeList(pnlForm);
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetHeaderShown(false);
    vst->SetKeepExpandedKinds({nkMeasureType});
    // The text is looked up through the node's position when the row is drawn, so MeasureTypes and
    // Lists.MassReadings must keep their order as long as the rows stand.
    vst->SetOnGetText([this](const TNodeData &data, int) {
        if (data.Kind == nkMeasureType)
            return MeasureTypes[data.Index].Name;
        return MassReadingRowText(Lists.MassReadings[data.Index]);
    });
    vst->SetOnGetLook([](const TNodeData &data, int, TCellLook &look) {
        if (data.Kind == nkMeasureType)
            BoldGroupRowLook(look);
    });
    actnImportMeasurementCSV =
        NewAction(pnlForm, "actnImportMeasurementCSV", QStringLiteral("Import stavov meračov z CSV..."));
    actnImportMeasurementYzamer =
        NewAction(pnlForm, "actnImportMeasurementYzamer", QStringLiteral("Import stavov meračov YZAMER..."));
    connect(actnImportMeasurementCSV, &QAction::triggered, this,
            [this] { ImportMeasurements<TdlgImportMeasurementCSV>(); });
    connect(actnImportMeasurementYzamer, &QAction::triggered, this,
            [this] { ImportMeasurements<TdlgImportMeasurementYzamer>(); });
    auto *popupFunctions = new QMenu(pnlForm);
    popupFunctions->setObjectName(QStringLiteral("popupFunctions"));
    popupFunctions->addAction(actnImportMeasurementCSV);
    popupFunctions->addAction(actnImportMeasurementYzamer);
    tbtnFunctions = FunctionsButton(pnlForm, popupFunctions);
    TreePopup(this, vst, QStringLiteral("popupVst"),
              {actnNew, actnEdit, actnDelete, nullptr, actnImportMeasurementCSV, actnImportMeasurementYzamer});

    grpbxMassReading = new QGroupBox(QStringLiteral("Odpočet meračov"), pnlForm);
    grpbxMassReading->setObjectName(QStringLiteral("grpbxMassReading"));
    TFormGrid grid(grpbxMassReading);
    lbMeasureType = new QLabel(grpbxMassReading);
    lbMeasureType->setObjectName(QStringLiteral("lbMeasureType"));
    MakeBold(lbMeasureType);
    grid.Place(lbMeasureType, 0, 0, 3);
    // The format shows no day, so the day the picker holds is invisible to the user; the code sets
    // it to 28 and turns it into the month's end when reading it back.
    dtReadingDate =
        grid.Date("dtReadingDate", QStringLiteral("Vykonaný"), QStringLiteral("'ku koncu' MM / yyyy"), 1, 0);
    lbReadingDate = grid.LabelOf(dtReadingDate);
    connect(dtReadingDate, &QDateTimeEdit::dateChanged, this, [this] { dtReadingDateChange(); });
    BindField(&TMassReadingRec::ReadingDate, dtReadingDate, [this] { return lbReadingDate->text(); });

    pnlInvalidInputData = new QWidget(grpbxMassReading);
    pnlInvalidInputData->setObjectName(QStringLiteral("pnlInvalidInputData"));
    auto *invalidRow = new QHBoxLayout(pnlInvalidInputData);
    invalidRow->setContentsMargins(0, 0, 0, 0);
    auto *lbInvalid = new QLabel(QStringLiteral("Najprv opravte:"), pnlInvalidInputData);
    auto *lbInvalidMark = new QLabel(KMissing, pnlInvalidInputData);
    QFont markFont = lbInvalidMark->font();
    markFont.setBold(true);
    lbInvalidMark->setFont(markFont);
    QPalette markPalette = lbInvalidMark->palette();
    markPalette.setColor(QPalette::WindowText, KRed);
    lbInvalidMark->setPalette(markPalette);
    invalidRow->addWidget(lbInvalid);
    invalidRow->addWidget(lbInvalidMark);
    invalidRow->addStretch();
    grid.Place(pnlInvalidInputData, 1, 2);
    grid.Layout()->setColumnStretch(2, 1);

    vstMeasurements = new TTreeList(grpbxMassReading);
    vstMeasurements->setObjectName(QStringLiteral("vstMeasurements"));
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    // The first two headings are empty, but their columns still carry the room and the owner; the
    // sequence here is that of TLineColumn.
    vstMeasurements->SetColumns(
        {TTreeColumn{QString(), 60}, TTreeColumn{QString(), 160}, TTreeColumn{QStringLiteral("Výrob.číslo"), 60},
         TTreeColumn{QStringLiteral("Pred.stav"), 60, right}, TTreeColumn{QStringLiteral("Stav"), 60, right},
         TTreeColumn{QStringLiteral("Spotreba"), 60, right}});
    vstMeasurements->SetHeaderShown(true);
    // The rooms, serial numbers, readings and consumptions as wide as they
    // are; the owners' names take the width left, a longer name cut.
    vstMeasurements->SetFitColumns({lcRoom, lcProductionNr, lcPrevReading, lcReading, lcConsumption});
    vstMeasurements->SetCutFillColumn(lcOwner);
    vstMeasurements->SetKeepExpandedKinds({nkEntry});
    // Entrance rows have text in their first column only; below them the node's index is a
    // position in Lines.
    vstMeasurements->SetOnGetText([this](const TNodeData &data, int column) {
        if (data.Kind == nkEntry)
            return column == 0 ? Entries[data.Index].Name : QString();
        return LineText(data.Index, column);
    });
    vstMeasurements->SetOnGetLook([this](const TNodeData &data, int column, TCellLook &look) {
        if (data.Kind == nkEntry) {
            BoldGroupRowLook(look);
            return;
        }
        LineLook(data.Index, column, look);
    });
    vstMeasurements->setMinimumHeight(320);
    // Whether a reading may be edited depends on the selected line, so each change of row has to
    // recompute the actions.
    connect(vstMeasurements, &TTreeList::NodeChanged, this, [this] { UpdateControls(); });
    EditRowsWith(vstMeasurements, actnEditMeasurement);
    TreePopup(this, vstMeasurements, QStringLiteral("popupMeasurements"), {actnEditMeasurement});
    grid.Layout()->addWidget(vstMeasurements, 2, 0, 1, 3);
    grid.Layout()->setRowStretch(2, 1);

    const TReportActions reports = NewReportActions(pnlForm);
    actnPreview = reports.Preview;
    actnPrint = reports.Print;
    actnReadingCollectionFrx = NewAction(pnlForm, "actnReadingCollectionFrx", QStringLiteral("Odpočtový list meračov"));
    actnMassReadingFrx = NewAction(pnlForm, "actnMassReadingFrx", QStringLiteral("Sumár nameraných spotrieb"));
    QToolBar *toolBar = ActionToolBar(pnlForm, QStringLiteral("tbarMassReadings"),
                                      {actnNew, actnEdit, actnDelete, actnPreview, actnPrint});
    // Both reports receive the mode of the menu they were chosen from, so one handler per report
    // covers preview and print.
    AddReportMenus(toolBar, reports,
                   {{actnReadingCollectionFrx, [this](TReportMode mode) { OpenReadingCollection(mode); }},
                    {actnMassReadingFrx, [this](TReportMode mode) { OpenMassReadingReport(mode); }}});
    toolBar->addWidget(tbtnFunctions);
    tbtnFunctions->setAutoRaise(false);
    LayOutTab(this, toolBar, {vst}, {grpbxMassReading}, 1, 3);
    WatchTree(vst);
    EditorFor(nkMassReading, {grpbxMassReading});
    DeleteQuestion(nkMassReading, QStringLiteral("Naozaj chcete vymazať tento odpočet meračov?"));
}

void TfrmMassReadings::Activate()
{
    // Day 28 exists in every month, so the limit is a valid date for any month. NewRecord reads
    // this limit back as the latest month allowed, so it must be set before a record is made.
    dtReadingDate->SetMaxDate(Day28OfMonth(LastPickableMonth()));
    GetEntries(&Entries);
    GetRoomsInEntryNameOrder(&Lists.Rooms);
    GetOwners(&Lists.Owners);
    GetPersons(&Persons);
    GetMeasureTypes(&MeasureTypes);
    GetMeasures(&Lists.Meters);
    // The maps hold positions, not pointers or copies. Each is emptied and rebuilt right after its
    // vector is refilled; a leftover entry would point at another record or past the end.
    FMeterIndex.clear();
    for (size_t i = 0; i < Lists.Meters.size(); ++i)
        FMeterIndex[Lists.Meters[i].MeasureId] = i;
    FRoomIndex.clear();
    for (size_t i = 0; i < Lists.Rooms.size(); ++i)
        FRoomIndex[Lists.Rooms[i].RoomId] = i;
    FOwnerIndex.clear();
    for (size_t i = 0; i < Lists.Owners.size(); ++i)
        FOwnerIndex[Lists.Owners[i].OwnerId] = i;
    // The base class runs last, so that whatever it starts finds the lists and index maps already
    // filled.
    TfrmTab::Activate();
}

void TfrmMassReadings::Reload(int SelectId)
{
    // Coming back to the tab is treated like a reload that keeps the selected row.
    if (SelectId == ReloadOnActivate)
        SelectId = ReloadKeepSelection;
    // The list must be refilled before the tree is built, because the new nodes take their
    // positions from it.
    GetMassReadings(&Lists.MassReadings);
    ReloadTree(SelectId, [this] {
        for (size_t t = 0; t < MeasureTypes.size(); ++t) {
            // Types of other categories get no row, yet t still counts them: if types 0 and 2 are
            // meters, their rows carry the indexes 0 and 2, not 0 and 1.
            if (MeasureTypes[t].Category != mcMeter)
                continue;
            const TTreeNode typeRow =
                vst->AddChild(NoNode, {nkMeasureType, MeasureTypes[t].MeasureTypeId, static_cast<int32_t>(t)});
            // Scanning the whole list for each type keeps the list's own order, by date, among the
            // rows of that type.
            for (size_t m = 0; m < Lists.MassReadings.size(); ++m)
                if (Lists.MassReadings[m].MeasureTypeId == MeasureTypes[t].MeasureTypeId)
                    vst->AddChild(typeRow,
                                  {nkMassReading, Lists.MassReadings[m].MassReadingId, static_cast<int32_t>(m)});
        }
    });
    vst->FullExpand();
}

// The date is a parameter because the picker may already show another month than
// MassReading.ReadingDate, which changes only on saving.
void TfrmMassReadings::BuildLines(TDateTime date)
{
    TMeterLines lines = LoadMeterLines(MeasureType, MassReading.MassReadingId, date, Lists);
    // This replaces the whole vector: pointers from SelectedLine become invalid, and the grid's
    // row indexes mean nothing until ShowMeterLines has rebuilt the rows.
    Lines = std::move(lines.Lines);
    HasMissingInput = lines.HasMissingInput;
}

void TfrmMassReadings::LoadRecord()
{
    // Lines, grid and flag are emptied first, so a type row, or no row at all, leaves no lines of
    // the previously selected mass reading behind.
    Lines.clear();
    vstMeasurements->Clear();
    HasMissingInput = false;
    // Remembering the type of a type row lets the summary report open for it without a mass
    // reading being selected.
    if (CurrentKind == nkMeasureType) {
        MeasureType = MeasureTypes[SelectedKey.Index];
    } else if (CurrentKind == nkMassReading) {
        MassReading = Lists.MassReadings[SelectedKey.Index];
        FindMeasureTypeById(MassReading.MeasureTypeId, MeasureTypes, MeasureType);
        BuildLines(MassReading.ReadingDate);
    }
}

void TfrmMassReadings::NewRecord()
{
    // The type of the selected row (a type or one of its mass readings).
    if (SelectedKey.Kind == nkMassReading)
        FindMeasureTypeById(Lists.MassReadings[SelectedKey.Index].MeasureTypeId, MeasureTypes, MeasureType);
    else if (SelectedKey.Kind == nkMeasureType)
        MeasureType = MeasureTypes[SelectedKey.Index];
    // Starting from a fresh record drops the previous one's values; the null id marks it as not
    // yet stored.
    MassReading = TMassReadingRec{};
    MassReading.MassReadingId = NullId;
    MassReading.MeasureTypeId = MeasureType.MeasureTypeId;
    MassReading.ReadingDate =
        EndOfMonth(NewMassReadingDate(TodayDate(), dtReadingDate->MaxDate(), DbSettings.IsFirstYear));
    // BuildLines reads the type and id from the members, so both must be set by now; called
    // earlier, it would build the lines of the formerly selected mass reading.
    BuildLines(MassReading.ReadingDate);
    // The selected row may be a type, but showing, date changes and saving all test for this kind,
    // so it is switched here.
    CurrentKind = nkMassReading;
}

void TfrmMassReadings::ShowRecord()
{
    if (CurrentKind != nkMassReading)
        return;
    lbMeasureType->setText(MeasureType.Name + QStringLiteral("  [") + MeasureType.MeasuringUnit + QLatin1Char(']'));
    // The record's month end becomes day 28 in the picker, and EndOfMonth restores it on saving:
    // 31 December 2008 shows as 28 December and is written as 31 December again.
    dtReadingDate->SetDate(Day28OfMonth(MassReading.ReadingDate));
    ShowMeterLines();
    // Freshly shown lines count as untouched; dtReadingDateChange relies on this to decide whether
    // typed readings must be carried to another month.
    LinesEdited = false;
}

// Rebuilds the grid from Lines: first a row per entrance, even one without meters, then each line
// under the entrance reached through its meter and room.
void TfrmMassReadings::ShowMeterLines()
{
    vstMeasurements->BeginUpdate();
    vstMeasurements->Clear();
    std::unordered_map<int32_t, TTreeNode> entryRows;
    for (size_t e = 0; e < Entries.size(); ++e)
        entryRows[Entries[e].EntryId] =
            vstMeasurements->AddChild(NoNode, {nkEntry, Entries[e].EntryId, static_cast<int32_t>(e)});
    for (size_t i = 0; i < Lines.size(); ++i) {
        const TMeasureRec *meter = MeterOf(Lines[i]);
        const auto room = meter ? FRoomIndex.find(meter->RoomId) : FRoomIndex.end();
        // A line whose meter or room is not in the lists gets no row. It stays in Lines, which
        // SaveRecord checks and writes as a whole.
        if (room == FRoomIndex.end())
            continue;
        const auto entryRow = entryRows.find(Lists.Rooms[room->second].EntryId);
        // A line is known by its position, not an id: a meter can have several lines when its
        // owner changed within the period, so the meter's id would not be unique.
        if (entryRow != entryRows.end())
            vstMeasurements->AddChild(entryRow->second, {nkMeasurement, -1, static_cast<int32_t>(i)});
    }
    vstMeasurements->EndUpdate();
    vstMeasurements->FullExpand();
    // The first row is an entrance, so no line is selected at first and the edit action stays
    // disabled until the user picks one.
    if (!TreeIsEmpty(vstMeasurements))
        vstMeasurements->Select(vstMeasurements->First());
    pnlInvalidInputData->setVisible(HasMissingInput);
    UpdateControls();
}

// The pointer leads into Lists.Meters and lasts until Activate refills it. It is null for a meter
// not in the list, so callers must test it.
const TMeasureRec *TfrmMassReadings::MeterOf(const TMeasurementRec &line) const
{
    const auto found = FMeterIndex.find(line.MeasureId);
    return found == FMeterIndex.end() ? nullptr : &Lists.Meters[found->second];
}

// Gives null for an entrance row, no selection or an outdated index. The pointer leads into Lines
// and must not be kept across BuildLines.
const TMeasurementRec *TfrmMassReadings::SelectedLine() const
{
    const TNodeData *selected = TreeSelectedData(vstMeasurements);
    if (!selected || selected->Kind != nkMeasurement || selected->Index < 0 ||
        static_cast<size_t>(selected->Index) >= Lines.size())
        return nullptr;
    return &Lines[selected->Index];
}

QString TfrmMassReadings::LineText(int32_t index, int column) const
{
    if (index < 0 || static_cast<size_t>(index) >= Lines.size())
        return QString();
    const TMeasurementRec &line = Lines[index];
    const TMeasureRec *meter = MeterOf(line);
    const int decimals = MeasureType.DecimalPlaces;
    // The line above under the same entrance (none for the first).
    const TNodeData *previous = nullptr;
    // The row above matters to these two columns only, so the others skip the search for the node.
    // Siblings share an entrance, so the first line under each entrance has nothing above it and
    // names its room and owner.
    if (column == lcRoom || column == lcOwner) {
        const TTreeNode node = vstMeasurements->FindNodeByIndex(nkMeasurement, index);
        const TTreeNode above = node == NoNode ? NoNode : vstMeasurements->PrevSibling(node);
        if (above != NoNode)
            previous = &vstMeasurements->Data(above);
    }
    switch (column) {
    case lcRoom: {
        if (!meter)
            return QString();
        // A room is written once for consecutive lines: rooms A, A, B give A, blank, B.
        if (previous) {
            const TMeasureRec *previousMeter = MeterOf(Lines[previous->Index]);
            if (previousMeter && previousMeter->RoomId == meter->RoomId)
                return QString();
        }
        const auto room = FRoomIndex.find(meter->RoomId);
        if (room == FRoomIndex.end())
            return QString();
        const TRoomRec &r = Lists.Rooms[room->second];
        return FloorCode(r.Floor) + QStringLiteral(" - ") + RoomKindAbbrevWithNumber(r.RoomType, r.Number);
    }
    case lcOwner: {
        // Only the owner is compared, not the room, so an owner with two rooms in consecutive
        // lines is named once.
        if (previous && Lines[previous->Index].OwnerId == line.OwnerId)
            return QString();
        const auto owner = FOwnerIndex.find(line.OwnerId);
        if (owner == FOwnerIndex.end())
            return QString();
        TPersonRec person;
        FindPersonById(Lists.Owners[owner->second].PersonId, Persons, person);
        return person.LastName;
    }
    case lcProductionNr:
        // A serial number of blanks counts as missing, the same test that LineLook uses for its
        // red mark and hint.
        return !meter || meter->ProductionNr.trimmed().isEmpty() ? KMissing : meter->ProductionNr;
    case lcPrevReading:
        return line.PrevReading == NullAmount ? KMissing : FormatAmountF(decimals, line.PrevReading);
    case lcReading:
        // While input is missing the column stays blank. Otherwise an absent reading appears as
        // zero, and LineLook's red text tells it from a real zero.
        return HasMissingInput ? QStringLiteral(" ") : FormatAmountF(decimals, NullAmountToZero(line.Reading));
    case lcConsumption:
        // The null test must precede the subtraction, as NullAmount is a marker and not a
        // quantity. With a previous reading of 120 and a reading of 125.5 the cell shows 5.5 in
        // the type's decimals.
        if (HasMissingInput || line.Reading == NullAmount)
            return QStringLiteral(" ");
        return FormatAmountF(decimals, line.Reading - line.PrevReading);
    default:
        return QString();
    }
}

// Must judge a cell by the same conditions as LineText, so that marks and hints fit the text
// shown; an index outside Lines leaves the look unchanged.
void TfrmMassReadings::LineLook(int32_t index, int column, TCellLook &look) const
{
    if (index < 0 || static_cast<size_t>(index) >= Lines.size())
        return;
    const TMeasurementRec &line = Lines[index];
    const TMeasureRec *meter = MeterOf(line);
    switch (column) {
    case lcOwner:
        if (line.ReadingType == rtOwnerChange || line.ReadingType == rtControl)
            look.TextColor = EndedRowColor;
        break;
    case lcProductionNr:
        if (!meter || meter->ProductionNr.trimmed().isEmpty()) {
            look.TextColor = KRed;
            look.Bold = true;
            look.Hint = QStringLiteral("Zadajte Výrobné číslo tohto merača v Meračoch.");
        } else if (line.ReadingType == rtFinal) {
            look.TextColor = EndedRowColor;
        }
        break;
    case lcPrevReading:
        // Kinds without a colour of their own fall back to the light grey that the consumption
        // column has too, setting both apart from the column that is typed in.
        look.Background = ReadingBackground(line.PrevReadingType, KLightGrey);
        if (line.PrevReading == NullAmount) {
            look.TextColor = KRed;
            look.Bold = true;
            look.Hint = QStringLiteral("Chýbajúci stav merača ku koncu ") + MonthText(line.PrevReadingDate) +
                        QStringLiteral("\nNový merač:         Zadajte jeho počiatočný stav v Meračoch.") +
                        QStringLiteral("\nZmena vlastníka:  Zadajte stav merača k tomuto dňu v Stavoch meračov.");
        } else {
            look.Hint = MassReadingTypeName(line.PrevReadingType) + QStringLiteral(" ku koncu ") +
                        MonthText(line.PrevReadingDate);
        }
        break;
    case lcReading:
        if (!HasMissingInput)
            look.Background = ReadingBackground(line.ReadingType, QColor());
        // Red marks a reading still to be entered; an estimated one is orange, and a reading that
        // exists also names its kind and month in the hint.
        if (line.Reading == NullAmount) {
            look.TextColor = KRed;
            look.Hint = QStringLiteral("Zadajte stav merača.");
        } else {
            if (line.IsEstimated)
                look.TextColor = KBrownOrange;
            look.Hint =
                MassReadingTypeName(line.ReadingType) + QStringLiteral(" ku koncu ") + MonthText(line.ReadingDate);
        }
        break;
    case lcConsumption:
        look.Background = KLightGrey;
        // The tolerance keeps rounding noise from turning a zero consumption red: a difference of
        // -0.00000000001 passes, while 99.5 after 100 gives -0.5 and is red. The second test is a
        // range over the reading kinds, so it depends on their numeric order; a kind inserted
        // between its ends would be included.
        if (line.Reading != NullAmount && line.PrevReading != NullAmount && line.Reading - line.PrevReading < -1e-9)
            look.TextColor = KRed;
        else if (line.ReadingType >= rtInitial && line.ReadingType <= rtControl)
            look.TextColor = EndedRowColor;
        break;
    default:
        break;
    }
}

void TfrmMassReadings::FocusForNew()
{
    // A new mass reading starts with its month, which decides the lines; editing starts in the
    // grid instead.
    if (CurrentKind == nkMassReading)
        dtReadingDate->setFocus();
}

void TfrmMassReadings::FocusForEdit()
{
    if (CurrentKind == nkMassReading)
        vstMeasurements->setFocus();
}

void TfrmMassReadings::dtReadingDateChange()
{
    // ShowRecord sets the picker too; a change made while a record is loading must not rebuild the
    // lines or mark the record as edited.
    if (Loading || CurrentKind != nkMassReading)
        return;
    // BuildLines overwrites Lines, so the readings entered so far are saved in a copy first.
    const std::vector<TMeasurementRec> copy = Lines;
    BuildLines(EndOfMonth(dtReadingDate->Date()));
    // A stored mass reading, or one with typed lines, keeps its readings when the month changes. A
    // new one nobody has edited simply takes the lines built for the new month.
    if (MassReading.MassReadingId >= 0 || LinesEdited)
        CarryOverReadings(copy, Lines);
    ShowMeterLines();
    edChange();
}

void TfrmMassReadings::OpenReadingCollection(TReportMode mode)
{
    ShowReportDialog<TfrxReadingCollection>(
        mode, TReadingCollectionLists{Entries, Lists.Rooms, Lists.Owners, Persons, MeasureTypes}, this);
}

void TfrmMassReadings::OpenMassReadingReport(TReportMode mode)
{
    // MeasureType is set by LoadRecord for both kinds of row, and UpdateControls enables the
    // report only while one of them is current.
    ShowReportDialog<TfrxMassReading>(
        mode, TMassReadingReportSource{Entries, Lists.Rooms, Lists.Owners, Persons, MeasureTypes, Lists.Meters},
        MeasureType.MeasureTypeId, this);
}

void TfrmMassReadings::actnEditMeasurementExecute()
{
    const TMeasurementRec *line = SelectedLine();
    // The enabled state is tested here as well, because this public method can be called without
    // going through the action.
    if (!line || !actnEditMeasurement->isEnabled())
        return;
    const TMeasureRec *meter = MeterOf(*line);
    TdlgMeasurement dialog(*line, MeasureType, meter ? meter->ProductionNr : QString(), this);
    // Accepting the dialog without a change leaves the record unmodified.
    if (dialog.exec() != QDialog::Accepted || SameMeterLine(dialog.Line, *line))
        return;
    // line points into Lines, so the pointer difference is its position; this holds only while
    // nothing has rebuilt Lines since SelectedLine was called.
    const size_t index = static_cast<size_t>(line - Lines.data());
    Lines[index] = dialog.Line;
    LinesEdited = true;
    // Repainting is enough: the row refers to the line by position, and the consumption is
    // computed as it is drawn. The selection stays where it was.
    vstMeasurements->Repaint();
    edChange();
}

// The template can be defined here because its two uses, in the constructor, are in the same
// source file; a call from another file would not find an instantiation.
template <class TDialog> void TfrmMassReadings::ImportMeasurements()
{
    // The CSV action stands for both imports, as UpdateControls gives the two the same state.
    if (!actnImportMeasurementCSV->isEnabled())
        return;
    TDialog dialog(this);
    dialog.exec();
}

bool TfrmMassReadings::SaveRecord()
{
    if (CurrentKind != nkMassReading)
        return false;
    // Missing input is refused first, since without it the previous readings that the lines build
    // on are incomplete.
    if (const std::optional<QString> refusal = CheckMissingInput(HasMissingInput))
        return Refuse(vstMeasurements, *refusal);
    // Work goes on in a copy, so a refusal or a failed write leaves MassReading as it was, without
    // a new date or id.
    TMassReadingRec massReading = MassReading;
    massReading.ReadingDate = EndOfMonth(dtReadingDate->Date());
    // This compares with the list read at the last Reload. A mass reading that another user has
    // stored since then is caught by the database and handled below.
    if (const TCheckResult refusal = CheckMassReadingMonth(massReading, Lists.MassReadings))
        return Refuse(*refusal);
    if (const std::optional<QString> refusal = CheckMeterLines(Lines))
        return Refuse(vstMeasurements, *refusal);
    // Stays -1 unless a particular line fails, which is how the error handler tells a line's
    // conflict from other errors.
    int failedLine = -1;
    const bool written =
        WriteInTransaction([&](TTransaction &tx) { WriteMassReading(tx, massReading, Lines, &failedLine); },
                           [&](const TDbError &error) {
                               // The handler answers true for an error it has explained to the
                               // user. Refuse yields the false that SaveRecord returns, hence the
                               // negation; an error it does not recognise gets false.
                               if (const TCheckResult refusal = MassReadingRefusalOfError(error))
                                   return !Refuse(*refusal);
                               if (failedLine < 0)
                                   return false;
                               const TMeasurementRec &line = Lines[failedLine];
                               const TMeasureRec *meter = MeterOf(line);
                               const std::optional<QString> conflict = LineConflictMessage(
                                   error, meter ? meter->ProductionNr : QString(), line.ReadingDate);
                               return conflict && !Refuse(vstMeasurements, *conflict);
                           });
    if (!written)
        return false;
    // Taken over only after the write succeeded; the copy now holds the id given to a new mass
    // reading, which Reload needs to select its row.
    MassReading = massReading;
    Reload(massReading.MassReadingId);
    return true;
}

void TfrmMassReadings::DeleteRecord()
{
    const TMassReadingRec massReading = MassReading;
    // The refusal comes before the transaction, so a protected mass reading is never touched; the
    // tree is reloaded only when the deletion succeeded.
    if (const std::optional<QString> refusal = CheckMassReadingDelete(massReading)) {
        ShowDeleteRefused(*refusal);
        return;
    }
    if (WriteInTransaction([&](TTransaction &tx) { DeleteMassReadingWithReadings(tx, massReading); }))
        Reload(ReloadAfterDelete);
}

void TfrmMassReadings::UpdateControls()
{
    // The base class goes first, so that the states set below are the ones that remain.
    TfrmTab::UpdateControls();
    const bool typeOrReading = CurrentKind == nkMeasureType || CurrentKind == nkMassReading;
    // Unsaved changes block starting another record, deleting, and the reports; a locked year
    // blocks changes but leaves preview and print available.
    const bool free = !IsLockedYear && !Modified;
    actnNew->setEnabled(free && typeOrReading);
    actnEdit->setEnabled(free && CurrentKind == nkMassReading);
    actnDelete->setEnabled(free && CurrentKind == nkMassReading);
    // The imports depend on the year alone and stay enabled while a record is being edited.
    actnImportMeasurementCSV->setEnabled(!IsLockedYear);
    actnImportMeasurementYzamer->setEnabled(!IsLockedYear);
    tbtnFunctions->setEnabled(!IsLockedYear);
    actnPreview->setEnabled(!Modified);
    actnPrint->setEnabled(!Modified);
    actnMassReadingFrx->setEnabled(typeOrReading);
    const TMeasurementRec *line = SelectedLine();
    // Only a line of the mass reading's own kind can be edited; a line showing an initial, final,
    // owner-change or control reading is left as stored. Missing input disables editing for all
    // lines.
    actnEditMeasurement->setEnabled(!IsLockedYear && CurrentKind == nkMassReading && line &&
                                    line->ReadingType == rtMassReading && !HasMissingInput);
}
