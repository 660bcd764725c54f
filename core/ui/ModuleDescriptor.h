#pragma once
// What the main window needs to know of a module: how its button, menu item
// and key look, and how its panel is made. Every module panel gives its own.

#include <QString>
#include <Qt>
#include <functional>

class TfrmPanel;

struct TModuleDescriptor {
    QString Name;     // names the action "actn" + Name and the button "tbtn" + Name
    QString Caption;  // the button's caption
    QString MenuText; // the menu item, with its accelerator
    Qt::Key Key = Qt::Key_unknown;
    QString IconName; // a freedesktop icon name
    std::function<TfrmPanel *()> CreatePanel;
};
