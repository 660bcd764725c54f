/*
 * Runs Qt's file dialog for saving, opening or choosing a folder and returns the path chosen, or
 * an empty string on cancel. Each asking function sets the dialog's modes and then calls
 * ChosenFile, which lays a proxy over the file list, for sizes and dates in the program's locale,
 * before running the dialog.
 */
#include "core/ui/FileDialogs.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

namespace {

// The columns of Qt's file list: name, size, type, date of the last change.
enum TFileDialogColumn { fdcName, fdcSize, fdcType, fdcModified };

// Qt's file list with its sizes and dates written in the default locale
// (the program's) instead of the process locale.
class TFileDialogLocaleModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        switch (index.column()) {
        case fdcSize:
            // A folder has no size to format and falls through to the text of Qt's own model.
            if (!files->isDir(file))
                return QLocale().formattedDataSize(files->size(file));
            break;
        case fdcModified:
            return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        default:
            break;
        }
        return QIdentityProxyModel::data(index, role);
    }
};

QString ChosenFile(QFileDialog &dialog)
{
    ShowFileListInSlovak(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

} // namespace

void ShowFileListInSlovak(QFileDialog &dialog)
{
    auto *proxy = new TFileDialogLocaleModel(&dialog);
    // The dialog puts its own file model under the proxy in this call, so sourceModel() has
    // nothing to give before it.
    dialog.setProxyModel(proxy);
    // The columns of sizes, types and dates as wide as their texts of the
    // folder shown.
    auto *files = qobject_cast<QFileSystemModel *>(proxy->sourceModel());
    auto *list = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!files || !list)
        return;
    // Folders are read asynchronously, so the widths are measured once the rows have arrived; list
    // as the context ends the connection together with the view.
    QObject::connect(files, &QFileSystemModel::directoryLoaded, list, [list] {
        for (const int column : {fdcSize, fdcType, fdcModified})
            list->resizeColumnToContents(column);
    });
}

QString AskSaveFileName(QWidget *parent, const QString &caption, const QString &fileName, const QString &filter)
{
    // Qt takes a path with a file name in this place as the folder to open and the name to
    // propose.
    QFileDialog dialog(parent, caption, fileName, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return ChosenFile(dialog);
}

QString AskOpenFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return ChosenFile(dialog);
}

QString AskFolder(QWidget *parent, const QString &caption, const QString &folder)
{
    QFileDialog dialog(parent, caption, folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return ChosenFile(dialog);
}
