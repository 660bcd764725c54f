// The functions button of a tab's tool bar names what it opens; the buttons
// that do not fit in a bar drop down from its "»".
#include "core/ui/ActionBars.h"

#include "core/ui/ToolBarOverflow.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/PopupMenu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The texts of the menu's visible items, a disabled one in brackets.
QStringList Shown(const QMenu &menu)
{
    QStringList shown;
    for (const QAction *action : menu.actions())
        if (action->isVisible() && !action->isSeparator())
            shown << (action->isEnabled() ? action->text() : u'(' + action->text() + u')');
    return shown;
}

} // namespace

TEST(ActionBars, TheFunctionsButtonReadsAsItsHint)
{
    QWidget form;
    auto *menu = new QMenu(&form);
    const QToolButton *button = FunctionsButton(&form, menu);
    EXPECT_EQ(button->text(), QStringLiteral("Ďalšie funkcie..."));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Ďalšie funkcie..."));
    EXPECT_EQ(button->menu(), menu);
}

// A bar narrower than its buttons shows "»" after the last button that fits,
// reached with Tab; Space drops down the others as each offers itself: an
// action greyed while disabled, a button's menu as a submenu named as the
// button, "Ďalšie funkcie..." showing only its enabled items. A shortcut of
// a hidden button's action drops its menu down below "»".
TEST(ActionBars, TheButtonsThatDoNotFitDropDownFromTheOverflow)
{
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    QAction *add = NewAction(&form, "actnNew", QStringLiteral("Nový vchod"));
    QAction *edit = NewAction(&form, "actnEdit", QStringLiteral("Upraviť vchod"));
    edit->setEnabled(false);
    QAction *print = NewAction(&form, "actnPrint", QStringLiteral("Tlač"));
    auto *reports = new QMenu(&form);
    reports->addAction(QStringLiteral("Zoznam priestorov"));
    auto *functions = new QMenu(&form);
    functions->addAction(QStringLiteral("Pomocník na vytvorenie štruktúry..."));
    functions->addAction(QStringLiteral("Import štruktúry z CSV..."))->setEnabled(false);
    QToolBar *bar = ActionToolBar(&form, QStringLiteral("tbarRooms"), {add, edit, print});
    auto *printButton = qobject_cast<QToolButton *>(bar->widgetForAction(print));
    printButton->setMenu(reports);
    printButton->setPopupMode(QToolButton::InstantPopup);
    QObject::connect(print, &QAction::triggered, printButton, [printButton] { DropDownMenuOf(printButton); });
    bar->addWidget(FunctionsButton(&form, functions));
    layout->addWidget(bar);
    layout->addStretch();

    QToolButton *more = OverflowButton(bar);
    ASSERT_NE(more, nullptr);
    form.resize(bar->sizeHint().width() + 100, 200);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, KBusyMachineWaitMs));
    EXPECT_FALSE(more->isVisible());
    form.resize(bar->widgetForAction(add)->sizeHint().width() + 40, 200);
    QCoreApplication::processEvents();
    ASSERT_TRUE(more->isVisible());
    EXPECT_TRUE(more->isEnabled());
    EXPECT_FALSE(printButton->isVisible());

    bar->widgetForAction(add)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), more);
    EXPECT_TRUE(InPopupMenu(
        [more] { QTest::keyClick(more, Qt::Key_Space); },
        [&](QMenu &menu) {
            EXPECT_EQ(Shown(menu), QStringList({QStringLiteral("(Upraviť vchod)"), QStringLiteral("Tlač"),
                                                QStringLiteral("Ďalšie funkcie...")}));
            QAction *entry = menu.actions().last();
            ASSERT_EQ(entry->menu(), functions);
            menu.setActiveAction(entry);
            QTest::keyClick(&menu, Qt::Key_Right);
            ASSERT_TRUE(QTest::qWaitFor([functions] { return functions->isVisible(); }));
            EXPECT_EQ(Shown(*functions), QStringList(QStringLiteral("Pomocník na vytvorenie štruktúry...")));
        }));

    const QPoint below = more->mapToGlobal(QPoint(0, more->height()));
    EXPECT_TRUE(InPopupMenu([print] { print->trigger(); },
                            [&](QMenu &menu) {
                                EXPECT_EQ(&menu, reports);
                                EXPECT_LE((menu.pos() - below).manhattanLength(), more->width());
                            }));
}
