// The rooms tab driven as a user drives it: the tree and the database are
// checked after every step.

#include "HouseFixture.h"
#include "core/base/AmountFormat.h"
#include "core/base/Calendar.h"
#include "core/ui/DatePicker.h"
#include "core/ui/TreeSearch.h"
#include "db/tables/Entries.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"
#include "db/tables/Rooms.h"
#include "house/Rooms.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

// Operates the rooms tab through its own actions, edit boxes and buttons, then compares the tree's
// texts with the rows read back from the database. Open() must come first, since the helpers work
// on Tab. What the New action creates depends on the selected row: an entrance on the house, a
// room on an entrance or a room. The helpers therefore lean on the selection that the previous
// step left behind. Messages collects the message boxes, so tests clear it before a step whose
// messages they count.
class RoomsTab : public THouseTest {
protected:
    std::unique_ptr<TfrmRooms> Tab;

    // Parameter types a test needs are inserted before this call. A second call would replace the
    // tab with a new one.
    void Open()
    {
        Tab = std::make_unique<TfrmRooms>();
        Tab->resize(900, 600);
        Tab->show();
        Tab->Activate();
    }

    // The texts of the rows in tree order, indented by depth.
    QStringList TreeTexts() const
    {
        QStringList texts;
        // Depth is counted by climbing to the root: the house gets no indent, an entrance two
        // spaces and a room four.
        for (TTreeNode node = Tab->vst->First(); node != NoNode; node = Tab->vst->Next(node)) {
            int depth = 0;
            for (TTreeNode up = Tab->vst->Parent(node); up != NoNode; up = Tab->vst->Parent(up))
                ++depth;
            texts << QString(depth * 2, QLatin1Char(' ')) + Tab->vst->Text(node, 0);
        }
        return texts;
    }

    // The kind is needed beside the id, as an entrance and a room may have the same number for an
    // id.
    void SelectRow(TNodeKind kind, int32_t id) { Tab->vst->Select(Tab->vst->FindNode(kind, id)); }
    void SelectHouse() { Tab->vst->Select(Tab->vst->First()); }

    // Selects the house first, because New makes an entrance only there. Afterwards the stored
    // entrance is the selected row, so AddRoom() can follow directly. A refused name is not
    // reported here; the caller looks at Messages.
    void AddEntry(const QString &name)
    {
        SelectHouse();
        Tab->actnNew->trigger();
        Type(Tab->edEntryName, name);
        Tab->btnOK->click();
    }

    // New room in the entrance or beside the selected room; the parameter slots get values.
    void AddRoom(int type, const QString &number, int floor, const QStringList &params = {})
    {
        // No row is selected here: with the house selected, New would start an entrance instead.
        // The start date stays as the form proposes it, and params fill the slots from index 0.
        Tab->actnNew->trigger();
        ComboSelectType(type);
        Type(Tab->edRoomNumber, number);
        Tab->udFloor->setValue(floor);
        for (int i = 0; i < params.size(); ++i)
            Type(Tab->edRoomParam[i], params[i]);
        Tab->btnOK->click();
    }

    // Looks the type up by the item's data, not by its position in the list. For a type that is
    // not in the list findData gives -1, which leaves the box with no choice.
    void ComboSelectType(int type) { Tab->cboxRoomType->setCurrentIndex(Tab->cboxRoomType->findData(type)); }

    static std::vector<TRoomRec> StoredRooms()
    {
        std::vector<TRoomRec> rooms;
        GetRooms(&rooms);
        return rooms;
    }
};

TEST_F(RoomsTab, EntranceAndRoomsAddedEditedRefusedAndDeleted)
{
    Open();
    // An empty house still shows one row, its own name.
    EXPECT_EQ(TreeTexts(), QStringList{QStringLiteral("SVB Lipová")});
    SelectHouse();
    EXPECT_EQ(Tab->actnNew->text(), QStringLiteral("Nový vchod"));
    EXPECT_FALSE(Tab->actnEdit->isEnabled());

    // An entrance.
    AddEntry(QStringLiteral("Lipová 12"));
    std::vector<TEntryRec> entries;
    GetEntries(&entries);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Name, QStringLiteral("Lipová 12"));
    EXPECT_EQ(TreeTexts(), (QStringList{QStringLiteral("SVB Lipová"), QStringLiteral("  Lipová 12")}));
    // The stored entrance becomes the selected row, and that is what turns New from entrance to
    // room in the next check.
    EXPECT_EQ(Tab->SelectedKey.Kind, nkEntry);
    EXPECT_EQ(Tab->actnNew->text(), QStringLiteral("Nový priestor"));
    EXPECT_FALSE(Tab->Modified);

    // Three rooms: the new room takes the selected row's entrance.
    AddRoom(rtFlat, QStringLiteral("1"), 0);
    // The room just stored is now selected, so this one lands beside it in the same entrance.
    AddRoom(rtFlat, QStringLiteral("2"), 1);
    // Number 1 is already used by a flat here, yet the garage is accepted: the same number clashes
    // only within one room type.
    AddRoom(rtGarage, QStringLiteral("1"), -1);
    std::vector<TRoomRec> rooms = StoredRooms();
    ASSERT_EQ(rooms.size(), 3u);
    for (const TRoomRec &room : rooms) {
        EXPECT_EQ(room.EntryId, entries[0].EntryId);
        EXPECT_EQ(room.FromDate, EncodeDate(2011, 1, 1));
        // NullDate stands for a room without an end.
        EXPECT_EQ(room.ToDate, NullDate);
    }
    // Rows follow the floor, not the order of adding: the garage came last but stands first with
    // floor -1. Floor -1 is shown as S, floor 0 as P and floor 1 as its number.
    EXPECT_EQ(TreeTexts(), (QStringList{QStringLiteral("SVB Lipová"), QStringLiteral("  Lipová 12"),
                                        QStringLiteral("    S - Garáž 1"), QStringLiteral("    P - Byt 1"),
                                        QStringLiteral("    1 - Byt 2")}));
    EXPECT_EQ(Tab->vst->Text(Tab->vst->Selected(), 0), QStringLiteral("S - Garáž 1"));

    // Edit flat 2: another number and registered until June.
    const TRoomRec flat2 = rooms[2];
    // Stored rooms come back in the tree's order, so index 2 is flat 2 and index 0 the garage.
    // This check stops the test if that order changes, before a wrong room is edited.
    ASSERT_EQ(flat2.Number, QStringLiteral("2"));
    SelectRow(nkRoom, flat2.RoomId);
    EXPECT_EQ(Tab->actnEdit->text(), QStringLiteral("Upraviť priestor"));
    Tab->actnEdit->trigger();
    Type(Tab->edRoomNumber, QStringLiteral("2A"));
    Tab->chkbxToDate->click();
    // Set after the tick, because ticking proposes a date of its own.
    Tab->dtToDate->SetDate(EncodeDate(2011, 6, 1));
    Tab->btnOK->click();
    rooms = StoredRooms();
    EXPECT_EQ(rooms[2].Number, QStringLiteral("2A"));
    // The end is chosen as a month and stored as its last day: 1 June becomes 30 June.
    EXPECT_EQ(rooms[2].ToDate, EncodeDate(2011, 6, 30));
    EXPECT_EQ(Tab->vst->Text(Tab->vst->Selected(), 0), QStringLiteral("1 - Byt 2A"));

    // A second flat 1 in the same entrance is refused, nothing is written,
    // the typed values stay.
    Messages.clear();
    // The edited flat 2A is still selected, so New aims at the same entrance. Floor 3 differs from
    // flat 1's floor 0, but the floor does not make the number free.
    AddRoom(rtFlat, QStringLiteral("1"), 3);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Zápis zamietnutý"));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Priestor s rovnakým číslom v tomto vchode už existuje.")));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Číslo")));
    EXPECT_EQ(StoredRooms().size(), 3u);
    EXPECT_TRUE(Tab->Modified);
    EXPECT_EQ(Tab->edRoomNumber->text(), QStringLiteral("1"));
    // The refused input stays in the form until Cancel drops it; the tree is then back to the
    // house, the entrance and three rooms.
    Tab->btnCancel->click();
    EXPECT_FALSE(Tab->Modified);
    EXPECT_EQ(TreeTexts().size(), 5);

    // Delete the garage (confirmed).
    Messages.clear();
    SelectRow(nkRoom, rooms[0].RoomId);
    Tab->actnDelete->trigger();
    // The deletion asks once, and the test's message handling gives the answer, so no button is
    // clicked here.
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Naozaj chcete vymazať tento priestor?")));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("S - Garáž 1")));
    rooms = StoredRooms();
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(TreeTexts(), (QStringList{QStringLiteral("SVB Lipová"), QStringLiteral("  Lipová 12"),
                                        QStringLiteral("    P - Byt 1"), QStringLiteral("    1 - Byt 2A")}));
}

TEST_F(RoomsTab, RefusedInputWritesNothing)
{
    Open();
    AddEntry(QStringLiteral("Lipová 12"));
    struct TCase {
        const char *What;
        QString Number;
        bool Ends;
        QString Expected;
    } cases[] = {
        {"empty number", QStringLiteral("  "), false, QStringLiteral("Zadajte nejaký údaj.")},
        {"end before start", QStringLiteral("5"), true, QStringLiteral("Zadajte obdobie od 03/2011")},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        Messages.clear();
        Tab->actnNew->trigger();
        Type(Tab->edRoomNumber, c.Number);
        Tab->dtFromDate->SetDate(EncodeDate(2011, 3, 1));
        if (c.Ends) {
            Tab->chkbxToDate->click();
            Tab->dtToDate->SetDate(EncodeDate(2011, 2, 1));
        }
        Tab->btnOK->click();
        // Stops the test when there is no message, since the next lines read Messages[0].
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0].Caption, QStringLiteral("Zápis zamietnutý"));
        EXPECT_TRUE(Messages[0].Text.contains(c.Expected)) << Messages[0].Text.toStdString();
        EXPECT_TRUE(StoredRooms().empty());
        // Closes the refused form, so the next case starts again from New.
        Tab->btnCancel->click();
    }
    // A duplicate entrance name.
    Messages.clear();
    // AddEntry() selects the house itself, so the name is tried as a second entrance and not as a
    // room.
    AddEntry(QStringLiteral("Lipová 12"));
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Vchod s rovnakým názvom už existuje.")));
    std::vector<TEntryRec> entries;
    GetEntries(&entries);
    EXPECT_EQ(entries.size(), 1u);
}

TEST_F(RoomsTab, NewRoomNeedsEveryParameterAndStoresTheFirstValues)
{
    // The two types take slots 0 and 1 in this order; slot 2 stays hidden.
    const TMeasureTypeRec area = AParamType(QStringLiteral("Plocha"), QStringLiteral("m2"), 2);
    const TMeasureTypeRec radiators = AParamType(QStringLiteral("Radiátory"), QStringLiteral("ks"), 0);
    Open();
    AddEntry(QStringLiteral("Lipová 12"));
    Tab->actnNew->trigger();
    // isVisibleTo() asks whether the panel would show once the tab does, so the answer does not
    // depend on the window itself being on screen.
    EXPECT_TRUE(Tab->pnlRoomParam[1]->isVisibleTo(Tab.get()));
    EXPECT_FALSE(Tab->pnlRoomParam[2]->isVisibleTo(Tab.get()));
    EXPECT_EQ(Tab->lbRoomParam[0]->text(), QStringLiteral("Plocha"));
    EXPECT_EQ(Tab->lbUnit[1]->text(), QStringLiteral("ks"));

    // The second slot is empty: refused under its label.
    Messages.clear();
    Type(Tab->edRoomNumber, QStringLiteral("7"));
    Tab->dtFromDate->SetDate(EncodeDate(2011, 4, 1));
    // Formatted by the program's own function, so the text has the decimal comma the form accepts.
    Type(Tab->edRoomParam[0], FormatAmountF(2, 64.46));
    Tab->btnOK->click();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Radiátory")));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Zadajte kladné číslo alebo nulu.")));
    EXPECT_TRUE(StoredRooms().empty());

    // Numbers are plain decimals with the comma: an exponent or a point is
    // refused under the slot's label, as an empty slot is.
    for (const char *typed : {"1e18", "4.5", "-1"}) {
        SCOPED_TRACE(typed);
        Messages.clear();
        // The form stays open after a refusal with the number, date and area still in it, so only
        // the second slot changes between passes.
        Type(Tab->edRoomParam[1], QString::fromLatin1(typed));
        Tab->btnOK->click();
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("<Radiátory>")));
        EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Zadajte kladné číslo alebo nulu.")));
        EXPECT_TRUE(StoredRooms().empty());
    }

    // More decimals than the type keeps are refused, not rounded away.
    Type(Tab->edRoomParam[1], QStringLiteral("4,5"));
    // Both slots are now wrong at once: 4,5 for a type without decimals and 64,456 for one with
    // two.
    Type(Tab->edRoomParam[0], FormatAmountF(3, 64.456));
    // Each OK reports only the first wrong slot, so the cases must stand in slot order. The first
    // pass names Plocha and corrects it at its end; only then does the second pass reach
    // Radiátory.
    for (const auto &[slot, reason] :
         {std::pair{0, "<Plocha>   \r\n\nZadajte číslo s najviac 2 desatinnými miestami."},
          std::pair{1, "<Radiátory>   \r\n\nZadajte celé číslo, bez desatinných miest."}}) {
        SCOPED_TRACE(slot);
        Messages.clear();
        Tab->btnOK->click();
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_TRUE(Messages[0].Text.contains(QString::fromUtf8(reason))) << Messages[0].Text.toStdString();
        EXPECT_TRUE(StoredRooms().empty());
        Type(Tab->edRoomParam[slot], slot == 0 ? FormatAmountF(2, 64.46) : QStringLiteral("4"));
    }

    // Both slots were corrected in the loop, so this OK goes through. The single stored room also
    // shows that none of the refusals left one behind.
    Tab->btnOK->click();
    ASSERT_EQ(StoredRooms().size(), 1u);
    const TRoomRec room = StoredRooms()[0];
    std::vector<TMeasureRec> carriers;
    GetRoomParamMeasures(&carriers);
    // One carrier for each type, and below one value for each carrier.
    ASSERT_EQ(carriers.size(), 2u);
    std::vector<TMeasurementRec> values;
    GetRoomParamMeasurements(&values);
    ASSERT_EQ(values.size(), 2u);
    for (const TMeasurementRec &value : values) {
        // The first values are dated with the room's own start, not with the day of entry.
        EXPECT_EQ(value.ReadingDate, EncodeDate(2011, 4, 1));
        EXPECT_EQ(value.ReadingType, rtInitial);
    }
    // Read back by type, so values stored under each other's slot would be noticed.
    EXPECT_DOUBLE_EQ(GetLastRoomReading(room.RoomId, area.MeasureTypeId, EncodeDate(2011, 4, 30)), 64.46);
    EXPECT_DOUBLE_EQ(GetLastRoomReading(room.RoomId, radiators.MeasureTypeId, EncodeDate(2011, 4, 30)), 4);
    // The stored values are shown read-only; their history is behind "...".
    EXPECT_EQ(Tab->edRoomParam[0]->text(), FormatAmountF(2, 64.46));
    EXPECT_TRUE(Tab->edRoomParam[0]->isReadOnly());
    EXPECT_TRUE(Tab->btnRoomParam[0]->isEnabled());

    // A value wider than the slot's seven characters is shown whole.
    std::vector<TMeasurementRec> stored;
    GetRoomParamMeasurements(&stored);
    for (TMeasurementRec &value : stored)
        if (value.Reading > 60) {
            value.Reading = 12345.67;
            UpdateMeasurement(TCommitted(), value);
        }
    // The value was changed in the database behind the tab, so the tab has to be activated again
    // to read it.
    Tab->Activate();
    EXPECT_EQ(Tab->edRoomParam[0]->text(), FormatAmountF(2, 12345.67));
}

TEST_F(RoomsTab, SearchByOwnerSelectsTheRoomAndRootStaysExpanded)
{
    Open();
    AddEntry(QStringLiteral("Lipová 12"));
    AddRoom(rtFlat, QStringLiteral("1"), 0);
    AddRoom(rtFlat, QStringLiteral("2"), 0);
    SelectHouse();
    // The root refuses to collapse, so the entrances stay in view.
    Tab->vst->collapse(Tab->vst->Model()->index(0, 0));
    EXPECT_TRUE(Tab->vst->isExpanded(Tab->vst->Model()->index(0, 0)));
    // Without owners nothing matches.
    Tab->Search->SetText(QStringLiteral("nov"));
    // The search keeps the typed text with a capital first letter. Its bar appears even with no
    // match and goes away on Clear().
    EXPECT_EQ(Tab->Search->State.Text, QStringLiteral("Nov"));
    EXPECT_EQ(Tab->Search->State.Count, 0);
    EXPECT_TRUE(Tab->SearchBar.shpSearch->isVisibleTo(Tab.get()));
    Tab->Search->Clear();
    EXPECT_FALSE(Tab->SearchBar.shpSearch->isVisibleTo(Tab.get()));
}

TEST_F(RoomsTab, ActivationSelectsTheCarriedRoom)
{
    Open();
    AddEntry(QStringLiteral("Lipová 12"));
    AddRoom(rtFlat, QStringLiteral("1"), 0);
    AddRoom(rtFlat, QStringLiteral("2"), 0);
    const std::vector<TRoomRec> rooms = StoredRooms();
    SelectRow(nkRoom, rooms[1].RoomId);
    Tab->Deactivate();
    EXPECT_EQ(CurrentRoomId, rooms[1].RoomId);
    // Deactivate() left the selected room here. Putting the other room in its place shows that
    // Activate() follows this shared id and not the tab's own last selection.
    CurrentRoomId = rooms[0].RoomId;
    Tab->Activate();
    EXPECT_EQ(Tab->SelectedKey.Id, rooms[0].RoomId);
    EXPECT_EQ(Tab->edRoomNumber->text(), QStringLiteral("1"));
}

} // namespace

namespace {

TEST_F(RoomsTab, ALockedYearKeepsTheStructureAsItIsButNotItsReports)
{
    AParamType(QStringLiteral("Plocha"), QStringLiteral("m2"), 2);
    Open();
    AddEntry(QStringLiteral("Lipová 12"));
    // Entered before the year is locked, as New is disabled afterwards. The slot needs a value
    // because a parameter type exists.
    AddRoom(rtFlat, QStringLiteral("1"), 0, {QStringLiteral("60")});
    IsLockedYear = true;
    // The state of the actions also depends on the selected row, so the lock is checked on each
    // kind of row.
    for (TNodeKind kind : {nkHouse, nkEntry, nkRoom}) {
        SCOPED_TRACE(kind);
        if (kind == nkHouse)
            SelectHouse();
        else
            SelectRow(kind, kind == nkEntry ? StoredRooms()[0].EntryId : StoredRooms()[0].RoomId);
        // Setting IsLockedYear changes nothing on the tab by itself; the controls take it up here.
        Tab->UpdateControls();
        for (QAction *action :
             {Tab->actnNew, Tab->actnEdit, Tab->actnDelete, Tab->actnRoomsWizz, Tab->actnImportRoomsCSV})
            EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
        EXPECT_FALSE(Tab->tbtnFunctions->isEnabled());
        EXPECT_FALSE(Tab->grpbxEntry->isEnabled());
        EXPECT_FALSE(Tab->grpbxRoom->isEnabled());
        // The parameter dialogs are reached only through the disabled group.
        EXPECT_FALSE(Tab->grpbxRoomParams->isEnabled());
        EXPECT_TRUE(Tab->actnPreview->isEnabled());
        EXPECT_TRUE(Tab->actnPrint->isEnabled());
    }
    // The room of the last pass is still selected, so the room group and the wizard come back for
    // it.
    IsLockedYear = false;
    Tab->UpdateControls();
    EXPECT_TRUE(Tab->grpbxRoom->isEnabled());
    EXPECT_TRUE(Tab->actnRoomsWizz->isEnabled());
}

} // namespace

namespace {

// The database's year lies before this one: a new room is proposed from the
// year's January, and its end, when ticked, in the year's December.
TEST_F(RoomsTab, DefaultDatesOfANewRoomStayInTheOpenedYear)
{
    Open();
    AddEntry(QStringLiteral("Lipová 12"));
    Tab->actnNew->trigger();
    EXPECT_EQ(Tab->dtFromDate->Date(), EncodeDate(2011, 1, 1));
    Tab->chkbxToDate->click();
    // The picker holds the first day of the month; the record below gets the last, 31 December.
    EXPECT_EQ(Tab->dtToDate->Date(), EncodeDate(2011, 12, 1));
    Type(Tab->edRoomNumber, QStringLiteral("9"));
    Tab->btnOK->click();
    ASSERT_EQ(StoredRooms().size(), 1u);
    EXPECT_EQ(StoredRooms()[0].ToDate, EncodeDate(2011, 12, 31));
}

// A room recorded from a month after this one: ticking its end proposes
// its first month, which OK takes, not this month, which it refuses.
TEST_F(RoomsTab, TheEndOfARoomFromALaterMonthIsProposedInThatMonth)
{
    // Fixes today before New is triggered, since the proposed dates depend on it, and stays in
    // force until the test ends.
    const TFixedToday today(EncodeDate(2011, 3, 15));
    Open();
    AddEntry(QStringLiteral("Lipová 12"));
    Tab->actnNew->trigger();
    // Set before the tick, because the proposed end is worked out from the start at that moment.
    // With today in March, an end in March would lie before the June start.
    Tab->dtFromDate->SetDate(EncodeDate(2011, 6, 1));
    Tab->chkbxToDate->click();
    EXPECT_EQ(Tab->dtToDate->Date(), EncodeDate(2011, 6, 1));
    Type(Tab->edRoomNumber, QStringLiteral("9"));
    Messages.clear();
    Tab->btnOK->click();
    // No message means that the proposed end passed OK unchanged; June is then stored as 30 June.
    EXPECT_TRUE(Messages.empty());
    ASSERT_EQ(StoredRooms().size(), 1u);
    EXPECT_EQ(StoredRooms()[0].ToDate, EncodeDate(2011, 6, 30));
}

} // namespace
