// A tab's "Náhľad" and "Tlač" wired to its reports: one report opens in the
// mode of the action; several drop down from the tool bar's buttons and
// open in the mode of the menu they were chosen from.

#include "core/report/ReportActions.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

using TOpened = std::vector<std::pair<QString, TReportMode>>;

TEST(ReportActions, OneReportOpensInTheModeOfTheAction)
{
    QWidget form;
    // The callback keeps a reference to this list, so the list must outlive every trigger below.
    TOpened opened;
    const TReportActions actions =
        NewReportActions(&form, [&](TReportMode mode) { opened.emplace_back(QStringLiteral("report"), mode); });
    EXPECT_EQ(actions.Preview->objectName(), QStringLiteral("actnPreview"));
    EXPECT_EQ(actions.Print->text(), QStringLiteral("Tlač"));
    EXPECT_EQ(actions.Print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    // Print goes first, so the expected order shows that the modes follow the triggers, not the
    // order of the actions.
    actions.Print->trigger();
    actions.Preview->trigger();
    EXPECT_EQ(opened, (TOpened{{"report", TReportMode::Print}, {"report", TReportMode::Preview}}));
}

TEST(ReportActions, SeveralReportsOpenInTheModeOfTheirMenu)
{
    QWidget form;
    TOpened opened;
    const TReportActions actions = NewReportActions(&form);
    // One action per report sits in both menus, so the action alone cannot tell the mode; it has
    // to come from the menu that is open.
    QAction *list = new QAction(QStringLiteral("Zoznam"), &form);
    QAction *summary = new QAction(QStringLiteral("Sumár"), &form);
    const auto opening = [&](const char *name) {
        // The name is captured by value because the parameter is gone once the outer lambda
        // returns.
        return [&opened, name](TReportMode mode) { opened.emplace_back(QString::fromLatin1(name), mode); };
    };
    QToolBar *bar = new QToolBar(&form);
    // Both actions must be on the bar before AddReportMenus: the bar makes a button for an action
    // only when the action is added.
    bar->addAction(actions.Preview);
    bar->addAction(actions.Print);
    const TReportMenus menus = AddReportMenus(bar, actions, {{list, opening("list")}, {summary, opening("summary")}});

    ASSERT_NE(menus.PreviewButton, nullptr);
    EXPECT_EQ(menus.PreviewButton, bar->widgetForAction(actions.Preview));
    EXPECT_EQ(menus.PrintButton->menu(), menus.Print);
    EXPECT_EQ(menus.PrintButton->popupMode(), QToolButton::InstantPopup);
    for (QMenu *menu : {menus.Preview, menus.Print})
        EXPECT_EQ(menu->actions(), (QList<QAction *>{list, summary}));
    EXPECT_EQ(menus.Preview->objectName(), QStringLiteral("popupPreview"));
    EXPECT_EQ(menus.Print->objectName(), QStringLiteral("popupPrint"));

    form.show();
    const auto choose = [](QMenu *menu, QAction *report) {
        // popup returns at once, where exec would wait for a choice, so the report can be
        // triggered while its menu is still open.
        menu->popup(QPoint(0, 0));
        report->trigger();
        menu->hide();
    };
    choose(menus.Print, summary);
    choose(menus.Preview, list);
    // The same report as in the step before, now from the other menu: the mode must not stick to
    // the action.
    choose(menus.Print, list);
    EXPECT_EQ(opened,
              (TOpened{{"summary", TReportMode::Print}, {"list", TReportMode::Preview}, {"list", TReportMode::Print}}));
}

} // namespace
