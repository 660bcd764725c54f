/*
 * Connects the preview and print actions to the code that opens reports. With one report each
 * action calls open in its own mode. With several, both tool buttons get a menu of the same report
 * actions; showing a menu stores its mode, and the chosen report then reads it.
 */
#include "core/report/ReportActions.h"

#include "core/ui/ToolBarOverflow.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <memory>

TReportActions NewReportActions(QWidget *form, const TOpenReport &open)
{
    const TReportActions actions = NewReportActions(form);
    QObject::connect(actions.Preview, &QAction::triggered, form, [open] { open(TReportMode::Preview); });
    QObject::connect(actions.Print, &QAction::triggered, form, [open] { open(TReportMode::Print); });
    return actions;
}

TReportMenus AddReportMenus(QToolBar *toolBar, const TReportActions &actions, const std::vector<TReportChoice> &reports)
{
    // The menus share the reports' actions: a report opens in the mode of
    // the menu shown last.
    const auto mode = std::make_shared<TReportMode>(TReportMode::Preview);
    const auto dropDown = [&](QAction *action, const char *name, TReportMode menuMode) {
        // The action must already stand on toolBar, whose button for it is looked up here.
        auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(action));
        auto *menu = new QMenu(button);
        menu->setObjectName(QString::fromLatin1(name));
        for (const TReportChoice &report : reports)
            if (report.Action)
                menu->addAction(report.Action);
            else
                menu->addSeparator();
        // The lambdas hold the shared pointer by value, so the mode outlives this call.
        QObject::connect(menu, &QMenu::aboutToShow, menu, [mode, menuMode] { *mode = menuMode; });
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        QObject::connect(action, &QAction::triggered, button, [button] { DropDownMenuOf(button); });
        return std::pair{button, menu};
    };
    const auto [previewButton, previewMenu] = dropDown(actions.Preview, "popupPreview", TReportMode::Preview);
    const auto [printButton, printMenu] = dropDown(actions.Print, "popupPrint", TReportMode::Print);
    // Connected once per report, outside dropDown: both menus hold the same action, and a
    // connection for each menu would open the report twice.
    for (const TReportChoice &report : reports)
        if (report.Action)
            QObject::connect(report.Action, &QAction::triggered, toolBar, [mode, open = report.Open] { open(*mode); });
    return {previewButton, printButton, previewMenu, printMenu};
}
