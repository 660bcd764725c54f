#include "house/Rooms.h"

#include "core/base/AmountFormat.h"
#include "core/base/AmountParsing.h"
#include "core/base/Calendar.h"
#include "core/base/Formatting.h"
#include "core/base/MessageTexts.h"
#include "core/base/NumberValidators.h"
#include "core/base/RoomKinds.h"
#include "core/rules/BookNames.h"
#include "core/rules/HouseLookups.h"
#include "core/rules/MeasureRounding.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/Colors.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DatePicker.h"
#include "core/ui/MessageBox.h"
#include "core/ui/TreeSearch.h"
#include "core/ui/WidgetMessages.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "house/RoomParamDlg.h"
#include "house/RoomParamRows.h"
#include "house/RoomParamsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <unordered_map>

namespace {

// The floor as its name ("Prízemie", "2. poschodie"); the arrows step it.
class TFloorUpDown : public QSpinBox {
public:
    explicit TFloorUpDown(QWidget *parent) : QSpinBox(parent)
    {
        lineEdit()->setObjectName(QStringLiteral("edFloor"));
        lineEdit()->setReadOnly(true);
    }

protected:
    QString textFromValue(int value) const override { return FloorName(value); }
    int valueFromText(const QString &) const override { return value(); }
    QValidator::State validate(QString &, int &) const override { return QValidator::Acceptable; }
};

QLabel *NamedLabel(const QString &name, const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

TDateTime OneYearAfterUpperBound()
{
    return DateFromQDate(QDateFromDate(YearEnd).addYears(1));
}

const QString EmptyValue = QStringLiteral("Zadajte nejaký údaj.");
const QString NonNegative = QStringLiteral("Zadajte kladné číslo alebo nulu.");

} // namespace

TfrmRooms::TfrmRooms(QWidget *parent) : TfrmTab(parent)
{
    setObjectName(QStringLiteral("frmRooms"));
    vst = new TTreeList(pnlForm);
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetKeepExpandedKinds({nkHouse});
    vst->SetOnGetText([this](const TNodeData &data, int) { return RowText(data); });
    vst->SetOnGetLook([this](const TNodeData &data, int, TCellLook &look) {
        if (data.Kind == nkHouse) {
            look.Background = ColorFromBgr(0xE0F8FF);
            look.TextColor = ColorFromBgr(0x800000);
        } else if (data.Kind == nkEntry) {
            look.Background = ColorFromBgr(0xF0FBFF);
        } else if (data.Kind == nkRoom) {
            const TRoomRec &room = Rooms[data.Index];
            if (RoomLacksParamValue(room.RoomId, ParamCarriers, ParamValues)) {
                look.TextColor = ColorFromBgr(0x0031F4);
                look.Hint = QStringLiteral("Zadajte hodnotu pre Parameter priestoru.");
            } else if (room.ToDate != NullDate) {
                look.TextColor = ColorFromBgr(0x808080);
            }
        }
    });

    // Tool bar and search bar above the tree.
    auto *toolBar = new QToolBar(pnlForm);
    toolBar->setObjectName(QStringLiteral("tbarRooms"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolBar->addAction(actnNew);
    toolBar->addAction(actnEdit);
    toolBar->addAction(actnDelete);
    shpSearch = new QFrame(pnlForm);
    shpSearch->setObjectName(QStringLiteral("shpSearch"));
    shpSearch->setFrameShape(QFrame::StyledPanel);
    lbSearch = NamedLabel(QStringLiteral("lbSearch"), QStringLiteral("Hľadať"), shpSearch);
    lbSearchCount = NamedLabel(QStringLiteral("lbSearchCount"), QString(), shpSearch);
    btnSearchPrevious = new QToolButton(shpSearch);
    btnSearchPrevious->setObjectName(QStringLiteral("btnSearchPrevious"));
    btnSearchPrevious->setArrowType(Qt::LeftArrow);
    btnSearchPrevious->setToolTip(QStringLiteral("Predchádzajúci (<-)"));
    btnSearchNext = new QToolButton(shpSearch);
    btnSearchNext->setObjectName(QStringLiteral("btnSearchNext"));
    btnSearchNext->setArrowType(Qt::RightArrow);
    btnSearchNext->setToolTip(QStringLiteral("Ďalší (->)"));
    auto *searchRow = new QHBoxLayout(shpSearch);
    searchRow->setContentsMargins(4, 1, 4, 1);
    searchRow->addWidget(lbSearch, 1);
    searchRow->addWidget(lbSearchCount);
    searchRow->addWidget(btnSearchPrevious);
    searchRow->addWidget(btnSearchNext);

    Search = new TTreeSearch(vst, nkRoom, [this](const TNodeData &data) {
        QStringList names;
        AddRoomOwnerNames(Rooms[data.Index].RoomId, names, Owners, Persons);
        return names;
    });
    Search->OnStateChanged = [this] { UpdateControls(); };
    connect(btnSearchNext, &QToolButton::clicked, this, [this] { Search->SearchNext(); });
    connect(btnSearchPrevious, &QToolButton::clicked, this, [this] { Search->SearchPrevious(); });

    BuildEditor();

    auto *left = new QWidget(pnlForm);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(toolBar);
    leftLayout->addWidget(shpSearch);
    leftLayout->addWidget(vst, 1);
    auto *right = new QWidget(pnlForm);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(grpbxEntry);
    rightLayout->addWidget(grpbxRoom);
    rightLayout->addWidget(grpbxRoomParams);
    rightLayout->addWidget(pnlOkCancel);
    rightLayout->addStretch();
    auto *layout = new QHBoxLayout(pnlForm);
    layout->addWidget(left, 3);
    layout->addWidget(right, 2);

    tmrRepaint = new QTimer(this);
    tmrRepaint->setSingleShot(true);
    tmrRepaint->setInterval(1);
    connect(tmrRepaint, &QTimer::timeout, this, [this] {
        for (QWidget *widget : {static_cast<QWidget *>(grpbxEntry), static_cast<QWidget *>(grpbxRoom),
                                static_cast<QWidget *>(grpbxRoomParams), pnlOkCancel})
            widget->setVisible(!widget->isVisible());
        UpdateControls();
    });

    WatchTree(vst);
    TrackEditors(grpbxEntry);
    TrackEditors(grpbxRoom);
    TrackEditors(grpbxRoomParams);
    actnEdit->setShortcut(Qt::Key_Return);
}

void TfrmRooms::BuildEditor()
{
    grpbxEntry = new QGroupBox(QStringLiteral("Vchod"), pnlForm);
    grpbxEntry->setObjectName(QStringLiteral("grpbxEntry"));
    auto *entry = new QGridLayout(grpbxEntry);
    lbEntryName = NamedLabel(QStringLiteral("lbEntryName"), QStringLiteral("Názov"), grpbxEntry);
    edEntryName = new QLineEdit(grpbxEntry);
    edEntryName->setObjectName(QStringLiteral("edEntryName"));
    edEntryName->setMaxLength(20);
    entry->addWidget(lbEntryName, 0, 0);
    entry->addWidget(edEntryName, 0, 1);

    grpbxRoom = new QGroupBox(QStringLiteral("Priestor"), pnlForm);
    grpbxRoom->setObjectName(QStringLiteral("grpbxRoom"));
    auto *room = new QGridLayout(grpbxRoom);
    cboxRoomType = new QComboBox(grpbxRoom);
    cboxRoomType->setObjectName(QStringLiteral("cboxRoomType"));
    for (int kind : {rtFlat, rtGarage, rtGaragePlace, rtNonResidential})
        ComboAddItem(cboxRoomType, RoomKindFullName(kind), kind);
    edRoomNumber = new QLineEdit(grpbxRoom);
    edRoomNumber->setObjectName(QStringLiteral("edRoomNumber"));
    edRoomNumber->setMaxLength(5);
    lbRoomNumber = NamedLabel(QStringLiteral("lbRoomNumber"), QStringLiteral("Číslo"), grpbxRoom);
    udFloor = new TFloorUpDown(grpbxRoom);
    udFloor->setObjectName(QStringLiteral("udFloor"));
    udFloor->setRange(-5, 25);
    dtFromDate = new TDatePicker(QStringLiteral("'od' MM / yyyy"), grpbxRoom);
    dtFromDate->setObjectName(QStringLiteral("dtFromDate"));
    chkbxToDate = new QCheckBox(QStringLiteral("do"), grpbxRoom);
    chkbxToDate->setObjectName(QStringLiteral("chkbxToDate"));
    dtToDate = new TDatePicker(QStringLiteral("'konca' MM / yyyy"), grpbxRoom);
    dtToDate->setObjectName(QStringLiteral("dtToDate"));
    room->addWidget(NamedLabel(QStringLiteral("lbRoomType"), QStringLiteral("Typ"), grpbxRoom), 0, 0);
    room->addWidget(cboxRoomType, 0, 1, 1, 2);
    room->addWidget(lbRoomNumber, 1, 0);
    room->addWidget(edRoomNumber, 1, 1, 1, 2);
    room->addWidget(NamedLabel(QStringLiteral("lbFloor"), QStringLiteral("Podlažie"), grpbxRoom), 2, 0);
    room->addWidget(udFloor, 2, 1, 1, 2);
    room->addWidget(NamedLabel(QStringLiteral("lbFromDate"), QStringLiteral("Evidovaný"), grpbxRoom), 3, 0);
    room->addWidget(dtFromDate, 3, 1, 1, 2);
    room->addWidget(chkbxToDate, 4, 1);
    room->addWidget(dtToDate, 4, 2);
    room->setColumnStretch(2, 1);
    connect(chkbxToDate, &QCheckBox::clicked, this, &TfrmRooms::chkbxToDateClick);

    grpbxRoomParams = new QGroupBox(QStringLiteral("Parametre priestoru"), pnlForm);
    grpbxRoomParams->setObjectName(QStringLiteral("grpbxRoomParams"));
    auto *params = new QVBoxLayout(grpbxRoomParams);
    for (int i = 0; i < RoomParamSlots; ++i) {
        const QString n = QString::number(i + 1);
        pnlRoomParam[i] = new QWidget(grpbxRoomParams);
        pnlRoomParam[i]->setObjectName(QStringLiteral("pnlRoomParam") + n);
        lbRoomParam[i] = NamedLabel(QStringLiteral("lbRoomParam") + n, QString(), pnlRoomParam[i]);
        edRoomParam[i] = new QLineEdit(pnlRoomParam[i]);
        edRoomParam[i]->setObjectName(QStringLiteral("edRoomParam") + n);
        edRoomParam[i]->setMaxLength(7);
        edRoomParam[i]->setAlignment(Qt::AlignRight);
        btnRoomParam[i] = new QPushButton(QStringLiteral("..."), pnlRoomParam[i]);
        btnRoomParam[i]->setObjectName(QStringLiteral("btnRoomParam") + n);
        btnRoomParam[i]->setFixedWidth(btnRoomParam[i]->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 12);
        lbUnit[i] = NamedLabel(QStringLiteral("lbUnit") + n, QString(), pnlRoomParam[i]);
        auto *row = new QHBoxLayout(pnlRoomParam[i]);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(lbRoomParam[i], 3);
        row->addWidget(edRoomParam[i], 2);
        row->addWidget(btnRoomParam[i]);
        row->addWidget(lbUnit[i], 1);
        params->addWidget(pnlRoomParam[i]);
        connect(btnRoomParam[i], &QPushButton::clicked, this, [this, i] { btnRoomParamClick(i + 1); });
    }
    btnRoomParams = new QPushButton(QStringLiteral("Parametre priestoru..."), grpbxRoomParams);
    btnRoomParams->setObjectName(QStringLiteral("btnRoomParams"));
    params->addWidget(btnRoomParams, 0, Qt::AlignRight);
    connect(btnRoomParams, &QPushButton::clicked, this, &TfrmRooms::btnRoomParamsClick);
}

QString TfrmRooms::RowText(const TNodeData &data) const
{
    switch (data.Kind) {
    case nkHouse:
        return CurrentDatabase.Name;
    case nkEntry:
        return Entries[data.Index].Name;
    case nkRoom: {
        const TRoomRec &room = Rooms[data.Index];
        return FloorCode(room.Floor) + QStringLiteral(" - ") + RoomKindFullNameWithNumber(room.RoomType, room.Number) +
               RoomOwnersText(room.RoomId, Owners, Persons);
    }
    default:
        return QString();
    }
}

void TfrmRooms::ReadTypesAndCarriers()
{
    GetMeasureTypes(&MeasureTypes);
    GetRoomParamMeasures(&ParamCarriers);
}

void TfrmRooms::Activate()
{
    const TDateTime bound = OneYearAfterUpperBound();
    dtFromDate->SetMaxDate(StartOfMonth(bound));
    dtToDate->SetMaxDate(Day28OfMonth(bound));
    Search->Clear();
    ReadTypesAndCarriers();
    const int32_t editedRoomId = Room.RoomId;
    TfrmTab::Activate();
    if (CurrentRoomId != -1 && CurrentRoomId != editedRoomId)
        tmrRepaint->start();
}

void TfrmRooms::Reload(int SelectId)
{
    if (SelectId == ReloadOnActivate) {
        if (CurrentRoomId != -1 && CurrentRoomId != Room.RoomId) {
            CurrentKind = nkRoom;
            SelectId = CurrentRoomId;
        } else {
            SelectId = ReloadKeepSelection;
        }
    }
    ReloadTree(SelectId, [this] {
        GetEntries(&Entries);
        GetRooms(&Rooms);
        GetOwners(&Owners);
        GetPersons(&Persons);
        GetRoomParamMeasurements(&ParamValues);
        const TTreeNode house = vst->AddChild(NoNode, {nkHouse, -1, 0});
        // Rooms come by entrance: one pass over both lists.
        std::vector<std::vector<int>> roomsOfEntry(Entries.size());
        std::unordered_map<int32_t, size_t> entryIndex;
        for (size_t e = 0; e < Entries.size(); ++e)
            entryIndex[Entries[e].EntryId] = e;
        for (size_t r = 0; r < Rooms.size(); ++r)
            if (auto found = entryIndex.find(Rooms[r].EntryId); found != entryIndex.end())
                roomsOfEntry[found->second].push_back(static_cast<int>(r));
        for (size_t e = 0; e < Entries.size(); ++e) {
            const TTreeNode entry = vst->AddChild(house, {nkEntry, Entries[e].EntryId, static_cast<int32_t>(e)});
            for (int r : roomsOfEntry[e])
                vst->AddChild(entry, {nkRoom, Rooms[r].RoomId, r});
        }
    });
    vst->FullExpand();
}

void TfrmRooms::LoadRecord()
{
    if (CurrentKind == nkEntry) {
        Entry = Entries[SelectedKey.Index];
        Room = TRoomRec{};
    } else if (CurrentKind == nkRoom) {
        Room = Rooms[SelectedKey.Index];
        FindEntryById(Room.EntryId, Entries, Entry);
    } else {
        Entry = TEntryRec{};
        Room = TRoomRec{};
    }
}

void TfrmRooms::StoreSelection()
{
    if (CurrentKind == nkRoom)
        SetCurrentRoomOwner(Room.RoomId, -1, Owners, Persons);
    else if (CurrentKind != nkEntry)
        SetCurrentRoomOwner(-1, -1, Owners, Persons);
}

void TfrmRooms::NewRecord()
{
    if (SelectedKey.Kind == nkHouse || SelectedKey.Kind == nkNone) {
        Entry = TEntryRec{-1, QString()};
        CurrentKind = nkEntry;
        return;
    }
    const int32_t entryId = SelectedKey.Kind == nkEntry ? SelectedKey.Id : Rooms[SelectedKey.Index].EntryId;
    FindEntryById(entryId, Entries, Entry);
    Room = TRoomRec{};
    Room.RoomId = -1;
    Room.EntryId = Entry.EntryId;
    Room.RoomType = rtFlat;
    Room.FromDate = LimitDateToYearStart(dtFromDate->MaxDate(), EncodeDate(QDate::currentDate().year(), 1, 1));
    Room.ToDate = NullDate;
    CurrentKind = nkRoom;
}

void TfrmRooms::ShowRecord()
{
    const bool entry = CurrentKind == nkEntry;
    const bool room = CurrentKind == nkRoom;
    grpbxEntry->setVisible(entry || room);
    grpbxRoom->setVisible(room);
    grpbxRoomParams->setVisible(room);
    edEntryName->setText(Entry.Name);
    if (!room)
        return;
    ShowRoomParams(-1);
    ComboSelectId(cboxRoomType, Room.RoomType, true);
    edRoomNumber->setText(Room.Number);
    udFloor->setValue(Room.Floor);
    dtFromDate->SetDate(Room.FromDate);
    chkbxToDate->setChecked(Room.ToDate != NullDate);
    dtToDate->SetDate(Room.ToDate != NullDate ? StartOfMonth(Room.ToDate) : NullDate);
    dtToDate->setVisible(chkbxToDate->isChecked());
}

void TfrmRooms::ShowRoomParams(int slot)
{
    int i = 0;
    for (const TMeasureTypeRec &type : MeasureTypes) {
        if (type.Category != mcRoomParameter)
            continue;
        // Only six slotCount exist; further types are not edited here.
        if (i == RoomParamSlots)
            break;
        RoomParamTypeId[i] = type.MeasureTypeId;
        lbRoomParam[i]->setText(type.Name);
        lbUnit[i]->setText(type.MeasuringUnit);
        if (slot == -1 || slot == i + 1) {
            TMeasureRec carrier;
            FindRoomMeasureOfType(Room.RoomId, type.MeasureTypeId, ParamCarriers, carrier);
            const double value = Room.RoomId > 0 && carrier.MeasureId > 0
                                     ? GetRoomParamValue(carrier.MeasureId, ParamValues)
                                     : NullAmount;
            edRoomParam[i]->setText(value == NullAmount ? QString() : FormatAmountF(type.DecimalPlaces, value));
            const bool hasValue = !edRoomParam[i]->text().isEmpty();
            SetEditReadOnly(edRoomParam[i], hasValue);
            btnRoomParam[i]->setEnabled(hasValue);
        }
        ++i;
    }
    for (int k = 0; k < RoomParamSlots; ++k)
        pnlRoomParam[k]->setVisible(k < i);
}

int TfrmRooms::VisibleSlots() const
{
    int count = 0;
    while (count < RoomParamSlots && !pnlRoomParam[count]->isHidden())
        ++count;
    return count;
}

void TfrmRooms::FocusForEdit()
{
    if (CurrentKind == nkEntry) {
        edEntryName->setFocus();
        edEntryName->selectAll();
    } else if (CurrentKind == nkRoom) {
        cboxRoomType->setFocus();
    }
}

void TfrmRooms::chkbxToDateClick()
{
    dtToDate->setVisible(chkbxToDate->isChecked());
    if (chkbxToDate->isChecked() && dtToDate->IsNull())
        dtToDate->SetDate(StartOfMonth(LimitDateToYearEnd(dtToDate->MaxDate(), DateFromQDate(QDate::currentDate()))));
    edChange();
}

bool TfrmRooms::SaveRecord()
{
    if (CurrentKind == nkEntry)
        return SaveEntry();
    if (CurrentKind == nkRoom)
        return SaveRoom();
    return false;
}

bool TfrmRooms::SaveEntry()
{
    if (edEntryName->text().trimmed().isEmpty())
        return Refuse(edEntryName, InvalidValueMessageForLabel(lbEntryName, EmptyValue));
    TEntryRec entry = Entry;
    entry.Name = edEntryName->text().left(20);
    const bool written = WriteInTransaction(
        [&](TTransaction &tx) {
            if (entry.EntryId == -1)
                InsertEntry(&tx, entry);
            else
                UpdateEntry(&tx, entry);
        },
        [this](const TDbError &error) {
            if (!error.Text().toUpper().contains(QStringLiteral("UN_ENTRIES_NAME")))
                return false;
            Refuse(edEntryName,
                   InvalidValueMessageForLabel(lbEntryName, QStringLiteral("Vchod s rovnakým názvom už existuje.")));
            return true;
        });
    if (!written)
        return false;
    Entry = entry;
    Reload(entry.EntryId);
    return true;
}

bool TfrmRooms::SaveRoom()
{
    if (edRoomNumber->text().trimmed().isEmpty())
        return Refuse(edRoomNumber, InvalidValueMessageForLabel(lbRoomNumber, EmptyValue));
    if (chkbxToDate->isChecked() && dtFromDate->Date() > dtToDate->Date())
        return Refuse(dtToDate,
                      InvalidValueMessage(chkbxToDate->text(),
                                          QStringLiteral("Zadajte obdobie od ") +
                                              QDateFromDate(dtFromDate->Date()).toString(QStringLiteral("MM'/'yyyy"))));
    const int slotCount = VisibleSlots();
    for (int i = 0; i < slotCount; ++i)
        if (!IsNonNegativeNumber(edRoomParam[i]->text()))
            return Refuse(edRoomParam[i], InvalidValueMessageForLabel(lbRoomParam[i], NonNegative));

    TRoomRec room = Room;
    room.RoomType = ComboSelectedId(cboxRoomType);
    room.Number = edRoomNumber->text().left(5);
    room.Floor = udFloor->value();
    room.FromDate = StartOfMonth(dtFromDate->Date());
    room.ToDate = chkbxToDate->isChecked() ? EndOfMonth(dtToDate->Date()) : NullDate;
    std::vector<TMeasureRec> carriers = ParamCarriers;
    const bool written = WriteInTransaction(
        [&](TTransaction &tx) {
            const bool isNew = room.RoomId == -1;
            if (isNew)
                InsertRoom(&tx, room);
            else
                UpdateRoom(&tx, room);
            for (int i = 0; i < slotCount; ++i) {
                if (edRoomParam[i]->isReadOnly())
                    continue;
                TMeasureRec carrier;
                FindRoomMeasureOfType(room.RoomId, RoomParamTypeId[i], carriers, carrier);
                // A room without a carrier of the type (a new room, or a type
                // made later by an import) gets one here.
                if (isNew || carrier.MeasureId <= 0) {
                    carrier = NewRoomParamCarrier(room.RoomId, RoomParamTypeId[i], room.FromDate);
                    InsertMeasure(&tx, carrier);
                    carriers.push_back(carrier);
                }
                TMeasurementRec value =
                    FirstRoomParamValue(carrier, RoundByMeasurePrecision(RoomParamTypeId[i], MeasureTypes,
                                                                         StrToAmount(edRoomParam[i]->text())));
                InsertMeasurement(&tx, value);
            }
        },
        [this](const TDbError &error) {
            if (!error.Text().toUpper().contains(QStringLiteral("UN_ROOMS_ENTRYID_ROOMTYPE_NUMBER")))
                return false;
            Refuse(edRoomNumber,
                   InvalidValueMessageForLabel(
                       lbRoomNumber, QStringLiteral("Priestor s rovnakým číslom v tomto vchode už existuje.")));
            return true;
        });
    if (!written)
        return false;
    Room = room;
    ParamCarriers = std::move(carriers);
    Reload(room.RoomId);
    return true;
}

void TfrmRooms::DeleteRecord()
{
    const bool entry = CurrentKind == nkEntry;
    const TEntryRec deletedEntry = Entry;
    const TRoomRec deletedRoom = Room;
    const bool deleted = WriteInTransaction(
        [&](TTransaction &tx) {
            if (entry)
                DeleteEntry(&tx, deletedEntry);
            else
                DeleteRoom(&tx, deletedRoom);
        },
        [entry](const TDbError &error) {
            const QString text = error.Text().toUpper();
            const QString subject =
                entry ? QStringLiteral("Vlastník z tohto vchodu") : QStringLiteral("Vlastník z tohto priestoru");
            QString users;
            if (text.contains(QStringLiteral("FK_OWNERS_BOOKENTRIES")) ||
                text.contains(QStringLiteral("FK_OWNERS_DBOOKENTRIES")))
                users = VoucherBookName();
            else if (text.contains(QStringLiteral("FK_OWNERS_RECEIVABLES")) ||
                     text.contains(QStringLiteral("FK_OWNERS_DRECEIVABLES")))
                users = QStringLiteral("Pohľadávky");
            else
                return false;
            ShowDeleteRefused(InUseMessage(subject, users));
            return true;
        });
    if (deleted)
        Reload(ReloadAfterDelete);
}

bool TfrmRooms::ConfirmDelete()
{
    QString question;
    if (CurrentKind == nkEntry)
        question = QStringLiteral("Naozaj chcete vymazať tento vchod?");
    else if (CurrentKind == nkRoom)
        question = QStringLiteral("Naozaj chcete vymazať tento priestor?");
    else
        return false;
    return AskYesNo(ConfirmWithSelection(question, vst, 0, -1));
}

void TfrmRooms::UpdateControls()
{
    const bool entry = CurrentKind == nkEntry;
    const bool room = CurrentKind == nkRoom;
    grpbxEntry->setVisible(entry || room);
    pnlOkCancel->setVisible(entry || room);
    grpbxRoom->setVisible(room);
    grpbxRoomParams->setVisible(room);
    switch (CurrentKind) {
    case nkHouse:
        actnNew->setText(QStringLiteral("Nový vchod"));
        actnEdit->setText(QString());
        actnDelete->setText(QString());
        break;
    case nkEntry:
        actnNew->setText(QStringLiteral("Nový priestor"));
        actnEdit->setText(QStringLiteral("Upraviť vchod"));
        actnDelete->setText(QStringLiteral("Vymazať vchod"));
        break;
    case nkRoom:
        actnNew->setText(QStringLiteral("Nový priestor"));
        actnEdit->setText(QStringLiteral("Upraviť priestor"));
        actnDelete->setText(QStringLiteral("Vymazať priestor"));
        break;
    default:
        break;
    }
    for (QAction *action : {actnNew, actnEdit, actnDelete})
        action->setToolTip(action->text());
    const bool selected = CurrentKind != nkNone;
    grpbxEntry->setEnabled(!IsLockedYear && entry);
    grpbxRoom->setEnabled(!IsLockedYear);
    grpbxRoomParams->setEnabled(!IsLockedYear);
    actnNew->setEnabled(!IsLockedYear && !Modified && selected);
    actnEdit->setEnabled(!IsLockedYear && !Modified && (entry || room));
    actnDelete->setEnabled(!IsLockedYear && !Modified && (entry || room));
    SetTreeEnabled(vst, !Modified);
    btnOK->setEnabled(Modified);
    btnCancel->setEnabled(Modified);
    ShowSearchStatus(Search->State.Text, Search->State.Position, Search->State.Count, btnSearchPrevious, btnSearchNext,
                     lbSearchCount, lbSearch, shpSearch);
}

void TfrmRooms::btnRoomParamsClick()
{
    ShowRoomParamTypes(this);
    ReadTypesAndCarriers();
    Loading = true;
    ShowRoomParams(-1);
    Loading = false;
    vst->Repaint();
}

void TfrmRooms::btnRoomParamClick(int slot)
{
    TMeasureTypeRec type;
    FindMeasureTypeById(RoomParamTypeId[slot - 1], MeasureTypes, type);
    TMeasureRec carrier;
    FindRoomMeasureOfType(Room.RoomId, type.MeasureTypeId, ParamCarriers, carrier);
    ShowRoomParamValues(this, type, carrier);
    GetRoomParamMeasurements(&ParamValues);
    Loading = true;
    ShowRoomParams(slot);
    Loading = false;
    vst->Repaint();
    if (!btnRoomParam[slot - 1]->isEnabled())
        edRoomParam[slot - 1]->setFocus();
}
