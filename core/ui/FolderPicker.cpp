#include "core/ui/FolderPicker.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

std::function<QString(QWidget *, const QString &, const QString &)> FolderDialogHook =
    [](QWidget *owner, const QString &title, const QString &start) {
        return QFileDialog::getExistingDirectory(owner, title, start, QFileDialog::ShowDirsOnly);
    };

QString BrowseForFolder(QWidget *owner, const QString &title, int /*kind*/, int root, const QString &initialFolder)
{
    QString start = initialFolder;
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
