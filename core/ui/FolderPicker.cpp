/*
 * Folder choice runs through one replaceable function, FolderDialogHook, which BrowseForFolder
 * calls once it has settled the starting folder. SelectFolder also makes the result the process's
 * current directory. With an empty start and root 0, that directory is where the next browse
 * begins.
 */
#include "core/ui/FolderPicker.h"

#include "core/ui/FileDialogs.h"

#include <QDir>
#include <QLineEdit>
#include <QStandardPaths>

std::function<QString(QWidget *, const QString &, const QString &)> FolderDialogHook =
    [](QWidget *owner, const QString &title, const QString &start) {
        return AskFolder(owner, title, start);
    };

QString BrowseForFolder(QWidget *owner, const QString &title, int /*kind*/, int root, const QString &initialFolder)
{
    QString start = initialFolder;
    // The low seven bits of root decide, so 0x84 counts as 4.
    if (start.isEmpty())
        start = (root & 0x7F) == 4 ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                   : QDir::currentPath();
    return QDir::toNativeSeparators(FolderDialogHook(owner, title, start));
}

QString SelectFolder(QWidget *owner, const QString &title, int kind, const QString &initialFolder)
{
    const QString path = BrowseForFolder(owner, title, kind, 0, initialFolder);
    if (!path.isEmpty())
        QDir::setCurrent(path);
    return path;
}

bool ThemesEnabled()
{
    return true;
}

QString WithoutTrailingSeparator(const QString &folder)
{
    // A lone "/" must stay, or the root folder would become an empty name.
    if (folder.size() < 2)
        return folder;
    const QChar last = folder.back();
    if ((last != QLatin1Char('/') && last != QLatin1Char('\\')) || folder.at(folder.size() - 2) == QLatin1Char(':'))
        return folder;
    return folder.chopped(1);
}

void TrimFolderEditOnLeaving(QLineEdit *edit)
{
    // setText does not emit editingFinished, so the slot cannot call itself.
    QObject::connect(edit, &QLineEdit::editingFinished, edit,
                     [edit] { edit->setText(WithoutTrailingSeparator(edit->text())); });
}

void BrowseFolderInto(QLineEdit *edit, const QString &title, QWidget *parent)
{
    const QString folder = SelectFolder(parent, title, 0, edit->text());
    if (!folder.isEmpty())
        edit->setText(folder);
}
