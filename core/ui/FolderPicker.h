#pragma once
// The folder picker and the few other things the shell asks of the system.

#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

// The dialog that asks for a folder; tests replace it. Gets the owner, the
// title and the folder to start in; returns the chosen folder or "" on cancel.
extern std::function<QString(QWidget *, const QString &, const QString &)> FolderDialogHook;

// Root: 0 the desktop (the home folder here), 4 the user's documents; others as 0.
QString BrowseForFolder(QWidget *owner, const QString &title, int kind, int root, const QString &initialFolder = {});
// The folder picker of the backup, restore and export dialogs: starts at
// initialFolder, returns the chosen folder ("" on cancel) and makes it the
// current directory.
QString SelectFolder(QWidget *owner, const QString &title, int kind, const QString &initialFolder);
// Controls are drawn by the platform's style.
bool ThemesEnabled();

// Leaving the folder edit removes one trailing separator, except after a
// drive's colon ("C:\" stays) and of the root folder.
QString WithoutTrailingSeparator(const QString &folder);
void TrimFolderEditOnLeaving(QLineEdit *edit);

// The folder browser titled title, starting at the edit's folder; a chosen
// folder replaces the edit's text.
void BrowseFolderInto(QLineEdit *edit, const QString &title, QWidget *parent);
