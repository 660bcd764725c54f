// Owners found by the surname in a text, and the incremental search of a
// house tree by owners' names through the keys typed into it, which a key of
// an action never starts.

#include "core/base/RoomKinds.h"
#include "core/rules/HouseLookups.h"
#include "core/rules/OwnerNames.h"
#include "core/ui/CarriedSelection.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/TreeHelpers.h"
#include "core/ui/TreeSearch.h"
#include "core/ui/house/HouseTree.h"
#include "tests/core/ui/TestTab.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/UserInput.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Five people and one ownership for each: ownership 1 + i belongs to person 100 + i, so NOVÁK is
// owner 1, NOVÁKOVÁ 2, IVANOV 3, Ň 4 and Kováč Bartoš 5. Expected ids and counts in the tests
// below rest on this order; a new name belongs at the end of the list, and even there it may
// change the counts of matches.
struct TOwners : testing::Test {
    std::vector<TPersonRec> Persons;
    std::vector<TOwnerRec> Ownerships;
    void SetUp() override
    {
        const std::vector<QString> names = {QStringLiteral("NOVÁK"), QStringLiteral("NOVÁKOVÁ"),
                                            QStringLiteral("IVANOV"), QStringLiteral("Ň"),
                                            QStringLiteral("Kováč Bartoš")};
        for (int i = 0; i < static_cast<int>(names.size()); ++i) {
            TPersonRec person;
            person.PersonId = 100 + i;
            person.LastName = names[i];
            Persons.push_back(person);
            TOwnerRec owner;
            owner.OwnerId = 1 + i;
            owner.PersonId = person.PersonId;
            owner.RoomId = 10 + i / 2; // rooms 10, 10, 11, 11, 12
            Ownerships.push_back(owner);
        }
    }
};

} // namespace

TEST_F(TOwners, SurnameOrItsStemInAText)
{
    struct TCase {
        const char *Text;
        int32_t OwnerId;
        bool Matches;
    };
    // Case and diacritics do not count, so "KOVAC" finds Kováč. "Novak" also finds NOVÁKOVÁ, whose
    // name begins with that stem, but "Nová" is too short for either owner. The one-letter surname
    // Ň is not found even where it stands as a word of its own, and of the double name Kováč
    // Bartoš the second part alone is not enough.
    const std::vector<TCase> cases = {
        {"Platba Novak Jan", 1, true}, {"Platba Novak Jan", 2, true}, {"zaloha Nová", 1, false},
        {"zaloha Nová", 2, false},     {"Ň platí", 4, false},         {"ivanov byt 3", 3, true},
        {"KOVAC zaloha", 5, true},     {"Bartoš", 5, false},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(OwnerMatchesName(c.OwnerId, QString::fromUtf8(c.Text), Ownerships, Persons), c.Matches)
            << c.Text << " / " << c.OwnerId;
}

TEST_F(TOwners, TypingIntoTheTreeSearchesOwners)
{
    TTreeList tree;
    tree.BeginUpdate();
    // Each row carries the ownership id as its Id, in the order 1 to 5, so the first match of a
    // search is also the one with the lowest id.
    for (const TOwnerRec &owner : Ownerships)
        tree.AddChild(NoNode, {nkOwner, owner.OwnerId, 0});
    tree.EndUpdate();
    // The search knows nothing of owners itself: it asks this function for the names of a row.
    // Declared after the tree, it is destroyed before the tree it points to.
    TTreeSearch search(&tree, nkOwner,
                       [this](const TNodeData &row) { return OwnerNamesOfRow(row, Ownerships, Persons); });
    int shown = 0;
    search.OnStateChanged = [&] { ++shown; };
    const auto selectedId = [&] { return tree.Data(tree.Selected()).Id; };

    // The keys go to the tree, not to the search, so this also proves that the search picks them
    // up there. The first letter is put in upper case. NOVÁK and NOVÁKOVÁ begin with the text;
    // IVANOV only contains it and is not counted.
    QTest::keyClicks(&tree, QStringLiteral("nov"));
    EXPECT_EQ(search.State.Text, QStringLiteral("Nov"));
    EXPECT_EQ(search.State.Count, 2);
    EXPECT_EQ(selectedId(), 1);
    EXPECT_GT(shown, 0);
    // Right and Left step through the matches and stop at the last one instead of going round.
    // Position counts from 1.
    QTest::keyClick(&tree, Qt::Key_Right);
    EXPECT_EQ(search.State.Position, 2);
    EXPECT_EQ(selectedId(), 2);
    QTest::keyClick(&tree, Qt::Key_Right); // no third match
    EXPECT_EQ(search.State.Position, 2);
    QTest::keyClick(&tree, Qt::Key_Left);
    EXPECT_EQ(selectedId(), 1);
    QTest::keyClick(&tree, Qt::Key_Backspace);
    EXPECT_EQ(search.State.Text, QStringLiteral("No"));

    // A leading star finds the text anywhere in a name, so IVANOV joins the two matches from
    // before and the count becomes 3.
    search.SetText(QStringLiteral("*nov"));
    EXPECT_EQ(search.State.Count, 3);
    // Escape empties the text and puts Position back to 0, the value that stands for no match.
    QTest::keyClick(&tree, Qt::Key_Escape);
    EXPECT_TRUE(search.State.Text.isEmpty());
    EXPECT_EQ(search.State.Position, 0);
    QTest::keyClick(&tree, Qt::Key_Space); // a space does not start a search
    EXPECT_TRUE(search.State.Text.isEmpty());
}

// A key of an action (Delete, Enter, a function key, a key held with Ctrl or
// Alt, a printable key that an action of the window carries) never
// starts a search, also when the action is off because a click beside the
// rows left nothing selected: the bar stays hidden. A printable key still
// starts a search, and a key of an action does not extend it.
TEST(ListSearch, AKeyOfAnActionNeverStartsASearch)
{
    TTestTab tab(ThreeRecords());
    const TSearchBarWidgets bar = MakeSearchBar(tab.pnlForm);
    // isVisible() is true only when the parents of a widget are visible too, so the bar has to sit
    // in the form that is shown below; otherwise the checks for a hidden bar would pass for the
    // wrong reason.
    tab.pnlForm->layout()->addWidget(bar.shpSearch);
    auto *actnPlus = new QAction(QStringLiteral("Pridať"), tab.pnlForm);
    actnPlus->setShortcut(Qt::Key_Plus);
    actnPlus->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Qt does not fire the shortcut of a disabled action, so "+" arrives at the tree as an
    // ordinary printable key. The search has to find out by itself that an action carries it.
    actnPlus->setEnabled(false);
    tab.pnlForm->addAction(actnPlus);
    TTreeSearch *search = AttachTreeSearch(
        &tab, tab.vst, nkPartner, [&tab](const TNodeData &row) { return QStringList{tab.List[row.Index].Name}; }, bar);
    tab.resize(400, 500);
    tab.show();
    tab.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tab, KBusyMachineWaitMs));
    tab.Activate();
    // With no row selected the delete action is off, which the two assertions confirm. This is the
    // state in which the keys of actions come through to the tree.
    ClickBesideTheRows(tab.vst);
    ASSERT_EQ(tab.SelectedId(), 0);
    ASSERT_FALSE(tab.actnDelete->isEnabled());

    // Each key with the text the keyboard gives with it.
    const struct {
        const char *Name;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        const char *Text;
    } keys[] = {
        {"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f"},
        {"Delete of the keypad", Qt::Key_Delete, Qt::KeypadModifier, "\x7f"},
        {"Enter", Qt::Key_Return, Qt::NoModifier, "\r"},
        {"F2", Qt::Key_F2, Qt::NoModifier, ""},
        {"Ctrl+B", Qt::Key_B, Qt::ControlModifier, "\x02"},
        {"Alt+B", Qt::Key_B, Qt::AltModifier, "b"},
        {"the action's +", Qt::Key_Plus, Qt::NoModifier, "+"},
        {"Esc", Qt::Key_Escape, Qt::NoModifier, "\x1b"},
    };
    // The text is passed on its own because a search that looked only for a non-empty text would
    // take in characters such as \x7f or \r.
    const auto press = [&tab](const auto &k) {
        QTest::sendKeyEvent(QTest::Click, tab.vst, k.Key, QString::fromLatin1(k.Text), k.Modifiers);
    };
    for (const auto &k : keys) {
        SCOPED_TRACE(k.Name);
        press(k);
        EXPECT_EQ(search->State.Text, QString());
        EXPECT_FALSE(bar.shpSearch->isVisible());
        EXPECT_FALSE(bar.lbSearchCount->isVisible());
    }
    // The Delete presses above had no row to work on, so all three records are still there.
    EXPECT_EQ(tab.Stored.size(), 3u);

    QTest::keyClicks(tab.vst, QStringLiteral("be"));
    EXPECT_EQ(search->State.Text, QStringLiteral("Be"));
    EXPECT_TRUE(bar.shpSearch->isVisible());
    EXPECT_EQ(bar.lbSearchCount->text(), QStringLiteral("1 z 1"));
    EXPECT_EQ(tab.SelectedId(), 2);
    // The same keys now meet a running search. Taking in "+", for example, would turn the text
    // into "Be+".
    for (const auto &k : keys) {
        if (k.Key == Qt::Key_Escape || k.Key == Qt::Key_Delete)
            continue; // Esc ends the search, Delete deletes the row found
        SCOPED_TRACE(k.Name);
        press(k);
        EXPECT_EQ(search->State.Text, QStringLiteral("Be"));
    }
}

TEST_F(TOwners, OwnersNamedInATextComeFirstInTheCombo)
{
    // Room 12 is left out of the list. The text names owners 1 and 2, both of room 10.
    std::vector<TRoomRec> rooms(2);
    rooms[0] = {10, 1, 0, QStringLiteral("3"), 1};
    rooms[1] = {11, 1, 1, QStringLiteral("12"), 0};
    QComboBox combo;
    // This item stands for what the combo held before. The call puts the owners found and a line
    // of dashes ahead of it: 2 + 1 + 1 = 4 items.
    combo.addItem(QStringLiteral("Všetci vlastníci"), 0);
    FillOwnerComboFiltered(&combo, QStringLiteral("Úhrada NOVAK"), rooms, Persons, Ownerships);
    ASSERT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.itemData(0).toInt(), 1);
    EXPECT_EQ(combo.itemData(1).toInt(), 2);
    EXPECT_TRUE(combo.itemText(0).endsWith(QStringLiteral("    NOVÁK")));
    EXPECT_TRUE(combo.itemText(0).contains(RoomKindAbbrevWithNumber(0, QStringLiteral("3"))));
    EXPECT_EQ(combo.itemText(2), QString(53, QLatin1Char('-')));
    EXPECT_EQ(combo.itemText(3), QStringLiteral("Všetci vlastníci"));

    // A text that names nobody leaves the number of items as it was. The call with a null combo
    // has no expectation: it only has to return.
    FillOwnerComboFiltered(&combo, QStringLiteral("nikto"), rooms, Persons, Ownerships);
    EXPECT_EQ(combo.count(), 4);
    FillOwnerComboFiltered(nullptr, QStringLiteral("Novak"), rooms, Persons, Ownerships);
}

// Only the code -5 is resolved; another one comes back unchanged. A carried owner who differs from
// the shown one wins if owners are followed, then a carried room that differs from the shown room.
// If neither applies the result is 0 and the kind is still nkEntry, its value before the call. An
// id of -1 means that nothing is carried.
TEST(CarriedSelection, ActivationFollowsTheCarriedOwnerOrRoom)
{
    struct TCase {
        const char *Name;
        int SelectId;
        int32_t CarriedRoom, CarriedOwner, ShownRoom, ShownOwner;
        bool FollowOwner;
        int Expected;
        TNodeKind Kind;
    };
    const std::vector<TCase> cases = {
        {"other codes stay", -3, 5, 7, 1, 2, true, -3, nkEntry},
        {"another owner is followed", -5, 5, 7, 1, 2, true, 7, nkOwner},
        {"the same owner: another room", -5, 5, 7, 1, 7, true, 5, nkRoom},
        {"rooms only", -5, 5, 7, 1, 2, false, 5, nkRoom},
        {"nothing carried keeps the selection", -5, -1, -1, 1, 2, true, 0, nkEntry},
        {"the shown room keeps the selection", -5, 1, -1, 1, 2, true, 0, nkEntry},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        CurrentRoomId = c.CarriedRoom;
        CurrentOwnerId = c.CarriedOwner;
        TNodeKind kind = nkEntry;
        EXPECT_EQ(CarriedSelectId(c.SelectId, c.ShownRoom, c.ShownOwner, c.FollowOwner, kind), c.Expected);
        EXPECT_EQ(kind, c.Kind);
    }
    // The carried ids are globals that outlive the test, so they go back to "nothing carried" for
    // the tests that run after it.
    CurrentRoomId = -1;
    CurrentOwnerId = -1;
}

TEST_F(TOwners, RoomRowsAreFoundByTheirOwners)
{
    TTreeList tree;
    tree.BeginUpdate();
    for (int32_t room : {10, 11, 12})
        tree.AddChild(NoNode, {nkRoom, room, 0});
    tree.EndUpdate();
    // The call writes the number of matches here; starting at -1 shows that it was really set.
    int count = -1;
    TreeSearchByOwnerName(&tree, nkRoom, QStringLiteral("Nov"), true, Persons, Ownerships, count, 2);
    EXPECT_EQ(count, 2); // NOVÁK and NOVÁKOVÁ, both of room 10
    EXPECT_EQ(tree.Data(tree.Selected()).Id, 10);
    // Matches begin at the start of a name here as well: NOVÁKOVÁ contains "kov" but only Kováč
    // Bartoš counts, which leads to room 12.
    TreeSearchByOwnerName(&tree, nkRoom, QStringLiteral("kov"), true, Persons, Ownerships, count, 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(tree.Data(tree.Selected()).Id, 12);
}

// What a tab of rooms and ownerships carries to the other tabs: a room row
// its room with the room's current ownership, a stored ownership row itself,
// a new ownership or any other row nothing.
TEST_F(TOwners, TheSelectedRoomOrOwnershipIsCarried)
{
    TRoomRec room;
    room.RoomId = 11;
    // An OwnerId of -1 marks an ownership not stored yet. It does have a room, yet neither id may
    // be carried.
    TOwnerRec fresh;
    fresh.OwnerId = -1;
    fresh.RoomId = 12;
    const struct {
        const char *Name;
        TNodeKind Kind;
        TOwnerRec Owner;
        int32_t Room, OwnerId;
    } cases[] = {
        {"room row: its last ownership", nkRoom, TOwnerRec(), 11, 4},
        {"stored ownership row", nkOwner, Ownerships[0], 10, 1},
        {"new ownership row", nkOwner, fresh, -1, -1},
        {"entrance row", nkEntry, Ownerships[0], -1, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // No room or ownership of the fixture has these ids, so an expected -1 proves that the
        // call cleared the old values and did not merely leave them. Room 11 has ownerships 3 and
        // 4, of which the last is taken.
        CurrentRoomId = 99;
        CurrentOwnerId = 98;
        StoreRoomOwnerSelection(c.Kind, room, c.Owner, Ownerships, Persons);
        EXPECT_EQ(CurrentRoomId, c.Room);
        EXPECT_EQ(CurrentOwnerId, c.OwnerId);
    }
    CurrentRoomId = -1;
    CurrentOwnerId = -1;
}
