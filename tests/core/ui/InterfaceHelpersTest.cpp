// Looks of controls, the search bar, popup menus, combo boxes with ids, the
// aligned edit, the date and month pickers and the folder picker.

#include "core/base/AmountFormat.h"
#include "core/base/Calendar.h"
#include "core/ui/ActionBars.h"
#include "core/ui/Colors.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DatePicker.h"
#include "core/ui/EditAlign.h"
#include "core/ui/FolderPicker.h"
#include "core/ui/SearchBar.h"
#include "core/ui/TreeList.h"
#include "core/ui/WidgetHelpers.h"
#include "tests/support/BusyMachineWait.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

// The look is noted from this very edit before the switch instead of being written as constants,
// so the round trip through read-only is checked under whatever style and platform the test runs
// on.
TEST(ControlLooks, ReadOnlyEditComesBackWhole)
{
    QLineEdit edit;
    const Qt::FocusPolicy focus = edit.focusPolicy();
    const QColor window = edit.palette().color(QPalette::Base);
    const Qt::CursorShape cursor = edit.cursor().shape();
    SetEditReadOnly(&edit, true);
    EXPECT_TRUE(edit.isReadOnly());
    EXPECT_TRUE(edit.isEnabled());
    // Read-only is not disabled: the edit stays enabled and a click still gives it focus, while
    // Qt::ClickFocus takes it out of the Tab order.
    EXPECT_EQ(edit.focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(edit.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(edit.palette().color(QPalette::Base), DisabledColor);
    SetEditReadOnly(&edit, false);
    EXPECT_FALSE(edit.isReadOnly());
    EXPECT_EQ(edit.focusPolicy(), focus);
    EXPECT_EQ(edit.cursor().shape(), cursor);
    EXPECT_EQ(edit.palette().color(QPalette::Base), window);
}

TEST(ControlLooks, ReadOnlyTreeStaysReadOnly)
{
    TTreeList tree;
    SetTreeReadOnly(&tree, true);
    EXPECT_EQ(tree.palette().color(QPalette::Base), DisabledColor);
    SetTreeReadOnly(&tree, false);
    // Switching read-only off gives back the colour but not editing: the tree still reports itself
    // read-only afterwards. The call therefore governs the look, and callers can't use it to make
    // a tree editable.
    EXPECT_TRUE(tree.IsReadOnly());
    EXPECT_NE(tree.palette().color(QPalette::Base), DisabledColor);
}

TEST(ControlLooks, ReadOnlyComboIgnoresInput)
{
    QComboBox combo;
    combo.addItems({QStringLiteral("a"), QStringLiteral("b")});
    SetComboReadOnly(&combo, true);
    // The first item is current after addItems, so a key press that got through would move the
    // index from 0 to 1, which is what the same key does once read-only is off.
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_TRUE(combo.isEnabled());
    SetComboReadOnly(&combo, false);
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.currentIndex(), 1);
}

TEST(SearchBar, ShowsTextCountAndButtons)
{
    QWidget host;
    QPushButton previous(&host), next(&host);
    QLabel count(&host), text(&host);
    QWidget frame(&host);
    // isVisible() is true for a child only when its parents are shown as well, so without a shown
    // host each row expecting a visible widget would fail.
    host.show();
    struct TCase {
        const char *Text;
        int Position, Count;
        bool Shown, Previous, Next;
        const char *CountText;
        QColor Color;
    };
    // The rows fix the rule for the buttons: previous shows when a match lies before the position,
    // next when one lies after it. At 1 of 3 that leaves next, at 3 of 3 previous, at 0 of 0
    // neither, and "*" at 0 of 3 offers next with an empty count.
    const std::vector<TCase> cases = {
        {"", 0, 0, false, false, false, "", QColor()},
        {"*", 0, 3, true, false, true, "", QColor()},
        {"Nov", 0, 0, true, false, false, "0 z 0", AlertColor},
        {"Nov", 1, 3, true, false, true, "1 z 3", SearchCountColor},
        {"Nov", 3, 3, true, true, false, "3 z 3", SearchCountColor},
    };
    // The same widgets serve all the rows, so a row also proves that the state left by the one
    // before is overwritten: "Nov" at 0 of 0 must hide the next button which "*" has just shown.
    for (const TCase &c : cases) {
        SCOPED_TRACE(std::string(c.Text) + " " + std::to_string(c.Position));
        ShowSearchStatus(QString::fromUtf8(c.Text), c.Position, c.Count, &previous, &next, &count, &text, &frame);
        EXPECT_EQ(frame.isVisible(), c.Shown);
        EXPECT_EQ(text.isVisible(), c.Shown);
        EXPECT_EQ(previous.isVisible(), c.Previous);
        EXPECT_EQ(next.isVisible(), c.Next);
        if (c.Shown) {
            EXPECT_EQ(count.text(), QString::fromUtf8(c.CountText));
            // An invalid QColor() marks a row that expects no particular colour.
            if (c.Color.isValid()) {
                EXPECT_EQ(count.palette().color(QPalette::WindowText), c.Color);
            }
        }
    }
    // Setting a text raises its first letter, "nov" to "Nov", and puts the position at 1; Clear
    // takes the position back to 0.
    TIncrementalSearch search;
    search.SetText(QStringLiteral("nov"));
    EXPECT_EQ(search.Text, QStringLiteral("Nov"));
    EXPECT_EQ(search.Position, 1);
    search.Clear();
    EXPECT_EQ(search.Position, 0);
}

TEST(ToolBars, ButtonsAreReachedWithTabAndPressedWithSpace)
{
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    auto *edit = new QLineEdit(&form);
    layout->addWidget(edit);
    QAction preview(QStringLiteral("Náhľad"), &form);
    QAction disabled(QStringLiteral("Vymazať"), &form);
    QAction print(QStringLiteral("Tlač"), &form);
    disabled.setEnabled(false);
    QToolBar *bar = ActionToolBar(&form, QStringLiteral("tbar"), {&preview, &disabled, &print});
    layout->addWidget(bar);
    int previews = 0, prints = 0;
    QObject::connect(&preview, &QAction::triggered, [&] { ++previews; });
    QObject::connect(&print, &QAction::triggered, [&] { ++prints; });
    form.show();
    // The Tab steps below depend on keyboard focus, which needs a window on the screen, so the
    // test stops here when the form does not appear within the wait.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, KBusyMachineWaitMs));
    edit->setFocus();

    QTest::keyClick(edit, Qt::Key_Tab);
    // The tool bar makes its own button for an action, and widgetForAction finds it; the action
    // itself can't hold the focus.
    EXPECT_EQ(QApplication::focusWidget(), bar->widgetForAction(&preview));
    // Keys go to whatever holds the focus, as from a real keyboard, so a wrong Tab step would also
    // show up as a wrong counter.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(previews, 1);
    // A disabled button is passed over.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), bar->widgetForAction(&print));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(prints, 1);
}

TEST(PopupMenus, SeparatorsAreTidied)
{
    QMenu menu;
    // The menu starts as separator, Nový, two separators, Upraviť, separator: one surplus at the
    // front, one doubled in the middle and one at the end. One separator between the two items is
    // to remain.
    menu.addSeparator();
    QAction *first = menu.addAction(QStringLiteral("Nový"));
    menu.addSeparator();
    menu.addSeparator();
    QAction *second = menu.addAction(QStringLiteral("Upraviť"));
    menu.addSeparator();
    TidyMenuSeparators(&menu);
    QStringList visible;
    // Gathering what is visible, with "-" for a separator, keeps the check independent of whether
    // a surplus separator is hidden or removed.
    for (QAction *action : menu.actions())
        if (action->isVisible())
            visible << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(visible, (QStringList{QStringLiteral("Nový"), QStringLiteral("-"), QStringLiteral("Upraviť")}));

    // Only enabled items show; a separator between hidden items goes too.
    second->setEnabled(false);
    // With Upraviť disabled and so hidden, the separator after Nový has nothing left to separate,
    // and one item remains of the three entries seen before.
    PreparePopupMenu(&menu);
    visible.clear();
    for (QAction *action : menu.actions())
        if (action->isVisible())
            visible << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(visible, QStringList{first->text()});
}

TEST(ComboIds, SelectAndRead)
{
    struct TRec {
        int32_t Id;
        QString Name;
    };
    QComboBox combo;
    // The id and the name are named by member pointers, so the helper fills a combo from a record
    // type it knows nothing about, such as this local one.
    FillComboIdName(&combo, std::vector<TRec>{{5, QStringLiteral("Voda")}, {8, QStringLiteral("Teplo")}}, &TRec::Id,
                    &TRec::Name);
    EXPECT_EQ(combo.count(), 2);
    ComboSelectId(&combo, 8, false);
    EXPECT_EQ(ComboSelectedId(&combo), 8);
    // The last argument decides what an unknown id does. With false, 99 clears the selection,
    // index and id both reading -1; with true, it falls back to the first entry, here id 5.
    ComboSelectId(&combo, 99, false);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(ComboSelectedId(&combo), -1);
    ComboSelectId(&combo, 99, true);
    EXPECT_EQ(ComboSelectedId(&combo), 5);
    EXPECT_TRUE(ComboLacksId(99, &combo));
    EXPECT_FALSE(ComboLacksId(5, &combo));
    // A choice is made for the user only when there is nothing to choose from. With two entries
    // the selection of id 5 is dropped to -1; once Teplo is removed, the remaining entry gets
    // selected.
    ComboSelectSingle(&combo);
    EXPECT_EQ(combo.currentIndex(), -1);
    combo.removeItem(1);
    ComboSelectSingle(&combo);
    EXPECT_EQ(ComboSelectedId(&combo), 5);
}

TEST(EditAlign, AlignsAndMarksMissingAmounts)
{
    TEditAlign edit(nullptr, eaRight);
    // The mask strips the vertical bits from Qt's flags, so just the horizontal part is compared.
    // Below, Qt's alignment() and the edit's own Alignment() must both follow SetAlignment.
    EXPECT_EQ(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    edit.SetAlignment(eaCenter);
    EXPECT_EQ(edit.Alignment(), eaCenter);
    EXPECT_EQ(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // A missing amount is more than a text: the edit also turns bold, coloured and read-only, with
    // a tooltip giving the reason, so the question marks can't be edited as if they were a number.
    SetAmountEdit(&edit, NullAmount);
    EXPECT_EQ(edit.text(), QStringLiteral("? ? ?"));
    EXPECT_TRUE(edit.isReadOnly());
    EXPECT_TRUE(edit.font().bold());
    EXPECT_EQ(edit.palette().color(QPalette::Text), AlertColor);
    EXPECT_EQ(edit.toolTip(), QStringLiteral("Pre toto obdobie neexistuje Predpis záloh"));
    // The same edit is used again on purpose, since a real amount has to undo the read-only state
    // and the tooltip left by the missing one. The expected text comes from FormatAmountF, which
    // keeps the separators out of this test.
    SetAmountEdit(&edit, 1234.5);
    EXPECT_EQ(edit.text(), FormatAmountF(2, 1234.5));
    EXPECT_FALSE(edit.isReadOnly());
    EXPECT_TRUE(edit.toolTip().isEmpty());
}

TEST(DatePickers, MonthFormatsWithLiteralsLimitsAndTheMissingDate)
{
    // Text in single quotes is taken literally, so 'od' is shown as it stands while MM and yyyy
    // are filled in. A picker with this month format has no calendar popup; the one built without
    // a format further down has.
    TDatePicker picker(QStringLiteral("'od' MM / yyyy"));
    picker.SetMinDate(EncodeDate(2020, 1, 1));
    picker.SetMaxDate(EncodeDate(2021, 12, 1));
    picker.SetDate(EncodeDate(2021, 3, 1));
    EXPECT_EQ(picker.text(), QStringLiteral("od 03 / 2021"));
    EXPECT_FALSE(picker.calendarPopup());
    // A date beyond the bounds is pulled to the nearest one instead of being refused: March 2030
    // becomes 1 December 2021, the maximum.
    picker.SetDate(EncodeDate(2030, 3, 1));
    EXPECT_EQ(picker.Date(), EncodeDate(2021, 12, 1));
    // The missing date is exempt from the bounds and comes back as NullDate, not as the minimum.
    picker.SetDate(NullDate);
    EXPECT_TRUE(picker.IsNull());
    EXPECT_EQ(picker.Date(), NullDate);
    // This is Qt's own setter, not the picker's SetDate, and it too must end the missing state.
    picker.setDate(QDate(2020, 5, 1)); // the user picks a month
    EXPECT_EQ(picker.Date(), EncodeDate(2020, 5, 1));

    // The missing date shows empty, not as the minimum, also after the
    // bounds change; the user's step from it arrives at today's month
    // (within the bounds), a month at the minimum shows as itself.
    const TFixedToday today(EncodeDate(2021, 6, 15));
    picker.SetDate(NullDate);
    EXPECT_EQ(picker.text().trimmed(), QString());
    picker.SetMinDate(EncodeDate(2019, 1, 1));
    picker.SetMaxDate(EncodeDate(2022, 12, 1));
    EXPECT_EQ(picker.text().trimmed(), QString());
    EXPECT_EQ(picker.Date(), NullDate);
    // Today is fixed at 15 June 2021, which lies within 2019 to 2022, so the step lands on that
    // very date. The day 15 is kept in the value although the text shows no more than "od 06 /
    // 2021".
    picker.stepUp();
    EXPECT_FALSE(picker.IsNull());
    EXPECT_EQ(picker.Date(), EncodeDate(2021, 6, 15));
    EXPECT_EQ(picker.text(), QStringLiteral("od 06 / 2021"));
    // This date equals the minimum set above. A picker that recognised the missing date by the
    // minimum value alone would show it as empty.
    picker.SetDate(EncodeDate(2019, 1, 1));
    EXPECT_EQ(picker.text(), QStringLiteral("od 01 / 2019"));
    picker.SetDate(NullDate);
    // Stepping is a way to change the value without typing, so read-only has to stop it as well;
    // otherwise the missing date would turn into today's.
    SetDatePickerReadOnly(&picker, true);
    picker.stepUp();
    EXPECT_EQ(picker.Date(), NullDate) << "a read-only picker keeps its missing date";
    SetDatePickerReadOnly(&picker, false);

    TDatePicker day;
    EXPECT_TRUE(day.calendarPopup());
    SetDatePickerReadOnly(&day, true);
    EXPECT_TRUE(day.isReadOnly());
    EXPECT_TRUE(day.isEnabled());
    EXPECT_EQ(day.palette().color(QPalette::Base), DisabledColor);
    SetDatePickerReadOnly(&day, false);
    EXPECT_FALSE(day.isReadOnly());
    EXPECT_NE(day.palette().color(QPalette::Base), DisabledColor);
}

TEST(DatePickers, OpenEndIsMissingWhileUnticked)
{
    TOpenEndPicker end(QStringLiteral("do"), QStringLiteral("'konca' MM / yyyy"));
    // The picker has to be shown, or dt would count as invisible whether the box is ticked or not.
    end.show();
    EXPECT_EQ(end.Date(), NullDate);
    EXPECT_FALSE(end.dt->isVisible());
    bool asked = false;
    // Ticking asks the listener for a date through Ticked. The handler fills one in when dt has
    // none, so the 1 December 2021 expected below comes from here and not from a default of the
    // picker.
    QObject::connect(&end, &TOpenEndPicker::Ticked, [&](bool ticked) {
        asked = ticked;
        if (ticked && end.dt->IsNull())
            end.dt->SetDate(EncodeDate(2021, 12, 1));
    });
    end.chkbx->click();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(end.dt->isVisible());
    EXPECT_EQ(end.Date(), EncodeDate(2021, 12, 1));
    // Setting the missing date works backwards on the tick box too, so the box and the date can't
    // disagree.
    end.SetDate(NullDate);
    EXPECT_FALSE(end.chkbx->isChecked());
    EXPECT_EQ(end.Date(), NullDate);
}

TEST(FolderPicker, CancelLeavesTheCurrentFolder)
{
    const QString before = QDir::currentPath();
    QString startedAt;
    // The hook is shared by the whole process and the lambda refers to locals of this test, so the
    // former one must be put back before they go out of scope.
    const auto saved = FolderDialogHook;
    FolderDialogHook = [&](QWidget *, const QString &, const QString &start) {
        startedAt = start;
        // An empty path is how the dialog reports that the user cancelled.
        return QString();
    };
    EXPECT_TRUE(
        SelectFolder(nullptr, QStringLiteral("Vyberte adresár na zálohovanie"), 0, QStringLiteral("/tmp")).isEmpty());
    EXPECT_EQ(startedAt, QStringLiteral("/tmp"));
    EXPECT_EQ(QDir::currentPath(), before);
    FolderDialogHook = saved;
}

TEST(FolderPicker, TheChosenFolderBecomesCurrentAndAMissingStartIsTheCurrentOne)
{
    const QString before = QDir::currentPath();
    QTemporaryDir chosen;
    // Checked before the hook and the current folder are touched, so stopping here leaves nothing
    // to restore.
    ASSERT_TRUE(chosen.isValid());
    QString startedAt;
    const auto saved = FolderDialogHook;
    FolderDialogHook = [&](QWidget *, const QString &, const QString &start) {
        startedAt = start;
        return chosen.path();
    };
    // The hook answers with Qt's forward slashes, while SelectFolder returns the path with the
    // separators of the platform.
    EXPECT_EQ(SelectFolder(nullptr, QStringLiteral("Vyberte adresár so zálohami"), 0, QString()),
              QDir::toNativeSeparators(chosen.path()));
    // The start passed in was empty, so the dialog must have been opened at the folder that was
    // current before the choice.
    EXPECT_EQ(startedAt, before);
    // Both sides are made canonical because a temporary folder may be reached through a symbolic
    // link, and then the two spellings of one folder differ.
    EXPECT_EQ(QDir(QDir::currentPath()).canonicalPath(), QDir(chosen.path()).canonicalPath());
    // The current folder belongs to the process, so it is put back for later tests, and before
    // QTemporaryDir deletes the folder it points to.
    QDir::setCurrent(before);
    FolderDialogHook = saved;
}

TEST(ComboIds, MeterTypesOnly)
{
    QComboBox combo;
    std::vector<TMeasureTypeRec> types(3);
    types[0] = {1, QStringLiteral("Plocha"), QStringLiteral("m2"), 2, 1};
    types[1] = {2, QStringLiteral("Vodomer SV"), QStringLiteral("m3"), 3, 2};
    types[2] = {3, QStringLiteral("Vodomer TÚV"), QStringLiteral("m3"), 3, 2};
    // Plocha is left out, which leaves the two water meters, and the wanted id 3 is among them.
    FillMeasureTypeComboOfCategory2(&combo, 3, types);
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(ComboSelectedId(&combo), 3);
    // Id 1 exists in the records but is not listed, so the selection falls to the first meter, id
    // 2.
    FillMeasureTypeComboOfCategory2(&combo, 1, types);
    EXPECT_EQ(ComboSelectedId(&combo), 2);
}

TEST(ComboIds, BankAccountsProperOnly)
{
    const auto account = [](int id, const char *name, const char *number, const char *bank) {
        TBankAccountRec a;
        a.BankAccountId = id;
        a.AccountName = QString::fromUtf8(name);
        a.AccountNr = QString::fromUtf8(number);
        a.BankCode = QString::fromUtf8(bank);
        return a;
    };
    // The three records with ids of zero or less, which have neither number nor bank, are not to
    // be listed. The others keep the order given here, 4, 2, 7, and are not sorted by id.
    const std::vector<TBankAccountRec> accounts = {
        account(-2, "Interné doklady", "", ""),
        account(-1, "Peniaze na ceste", "", ""),
        account(0, "Pokladňa", "", ""),
        account(4, "Bežný účet", "2620012345", "1100"),
        account(2, "Fond opráv", "4001234567", "0200"),
        account(7, "Dlhý názov bežného účtu", "000019-1234567890123", "7500"),
    };
    // An entry is the name, three spaces, the number, " / " and the bank. In the last one that
    // makes 23 + 3 + 20 + 3 = 49 characters, so a single digit of the bank 7500 still fits.
    const QStringList items = {
        QStringLiteral("Bežný účet   2620012345 / 1100"), QStringLiteral("Fond opráv   4001234567 / 0200"),
        QStringLiteral("Dlhý názov bežného účtu   000019-1234567890123 / 7"), // cut to 50 characters
    };
    struct TCase {
        int Id;
        int Selected;
    };
    // A known id is selected; the cash desk (not listed) and an unknown id
    // fall back to the first account.
    for (const TCase &c : {TCase{2, 2}, TCase{7, 7}, TCase{0, 4}, TCase{99, 4}}) {
        SCOPED_TRACE(c.Id);
        QComboBox combo;
        // A leftover entry that filling must clear away; if it stayed, both the texts and the id
        // at index 0 would be wrong.
        combo.addItem(QStringLiteral("staré"), 1);
        FillBankAccountCombo(&combo, accounts, c.Id);
        QStringList texts;
        for (int i = 0; i < combo.count(); ++i)
            texts << combo.itemText(i);
        EXPECT_EQ(texts, items);
        EXPECT_EQ(combo.itemData(0).toInt(), 4);
        EXPECT_EQ(ComboSelectedId(&combo), c.Selected);
    }
    QComboBox empty;
    // The one record given is the cash desk, so nothing is listed and there is no first account to
    // fall back to; the selected id reads -1 although 0 was asked for.
    FillBankAccountCombo(&empty, {accounts[2]}, 0);
    EXPECT_EQ(empty.count(), 0);
    EXPECT_EQ(ComboSelectedId(&empty), -1);
}
