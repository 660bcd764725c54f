#pragma once
// A tab's "Náhľad" and "Tlač" wired to its reports in one call. With one
// report each action opens the report's dialog in its mode; with several,
// each drops down below its tool button a menu of the reports, and the
// report chosen opens in the mode of the button that dropped it down.

#include "core/report/ReportDialog.h"
#include "core/ui/ActionBars.h"

#include <functional>
#include <utility>
#include <vector>

class QMenu;
class QToolBar;
class QToolButton;

// Opens a report's dialog in a mode.
using TOpenReport = std::function<void(TReportMode)>;

// The dialog made for the mode (with the rest of its arguments) and shown
// modally: NewReportActions(pnlForm, [this](TReportMode mode) {
// ShowReportDialog<TfrxOwners>(mode, this); }).
template <class TDialog, class... TArgs> void ShowReportDialog(TReportMode mode, TArgs &&...args)
{
    TDialog dialog(mode, std::forward<TArgs>(args)...);
    dialog.exec();
}

// "Náhľad" and "Tlač" of the tab's form (NewReportActions), opening its one
// report in their modes.
TReportActions NewReportActions(QWidget *form, const TOpenReport &open);

// A report of the menus: its action (named, with its caption) and how it
// opens; a null action stands for a separator.
struct TReportChoice {
    QAction *Action;
    TOpenReport Open;
};
struct TReportMenus {
    QToolButton *PreviewButton, *PrintButton;
    QMenu *Preview, *Print; // "popupPreview", "popupPrint"
};
// The buttons of "Náhľad" and "Tlač" on the tool bar drop down the reports
// (also when the actions are triggered otherwise, as by Ctrl+P: below the
// bar's "»" while the bar hides the button).
TReportMenus AddReportMenus(QToolBar *toolBar, const TReportActions &actions,
                            const std::vector<TReportChoice> &reports);
