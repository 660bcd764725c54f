// The file dialogs speak Slovak whatever the process locale: the captions
// of the list's columns, the type of a folder, and sizes and dates written
// as in Slovakia, whole in their columns on a laptop's screen.
#include "core/ui/FileDialogs.h"
#include "core/ui/SlovakLook.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/CutCells.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ShowsWhole.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// The row of that name in the dialog's detailed list, once the list has read
// its folder.
QModelIndex FileDialogRow(const QTreeView &list, const QString &name)
{
    // Searches just the direct children of the list's root index, comparing the text of column 0.
    // The model reads the folder in the background, so an invalid index can also mean that the row
    // has not arrived yet; callers poll until it is valid.
    const QAbstractItemModel &model = *list.model();
    for (int row = 0; row < model.rowCount(list.rootIndex()); ++row) {
        const QModelIndex index = model.index(row, 0, list.rootIndex());
        if (index.data().toString() == name)
            return index;
    }
    return {};
}

} // namespace

TEST(FileDialogs, TheSaveDialogListsNamesTypesSizesAndDatesInSlovak)
{
    // A default-constructed QLocale is a copy of the current default, kept so that the last line
    // can put it back for the tests that follow.
    const QLocale before;
    // With the C locale as default, Slovak texts cannot come from the machine's own settings.
    QLocale::setDefault(QLocale::c());
    ApplySlovakLook(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Zostavy")));
    QFile file(folder.filePath(QStringLiteral("Kniha záväzkov.pdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 1536 bytes are 1.5 times 1024, which the size column must write as "1,50 KiB".
    file.write(QByteArray(1536, 'x'));
    // The buffered bytes must reach the disk before the time is set, since writing them later
    // would change the modification time again.
    ASSERT_TRUE(file.flush());
    const QDateTime changed(QDate(2025, 12, 16), QTime(14, 3));
    ASSERT_TRUE(file.setFileTime(changed, QFileDevice::FileModificationTime));
    file.close();

    // The handler has to be registered before AskSaveFileName, which blocks until its dialog
    // closes; everything in the handler runs while that call is waiting.
    OnNextModal(
        [&](QFileDialog *dialog) {
            dialog->setViewMode(QFileDialog::Detail);
            dialog->resize(KLaptopArea);
            // This is the object name of the detailed list inside Qt's own file dialog; a native
            // dialog has no such child.
            auto *list = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
            ASSERT_NE(list, nullptr);
            QTRY_VERIFY_WITH_TIMEOUT(FileDialogRow(*list, QStringLiteral("Kniha záväzkov.pdf")).isValid(),
                                     KBusyMachineWaitMs);
            QTRY_VERIFY_WITH_TIMEOUT(FileDialogRow(*list, QStringLiteral("Zostavy")).isValid(), KBusyMachineWaitMs);
            const QAbstractItemModel &model = *list->model();
            QStringList captions;
            for (int column = 0; column < 4; ++column)
                captions << model.headerData(column, Qt::Horizontal).toString();
            EXPECT_EQ(captions.join(QLatin1Char('|')), QStringLiteral("Názov|Veľkosť|Typ|Dátum úpravy"));
            const QModelIndex pdf = FileDialogRow(*list, QStringLiteral("Kniha záväzkov.pdf"));
            EXPECT_EQ(pdf.siblingAtColumn(3).data().toString(), QStringLiteral("16. 12. 2025 14:03"));
            EXPECT_EQ(pdf.siblingAtColumn(1).data().toString(), QStringLiteral("1,50 KiB"));
            const QModelIndex subfolder = FileDialogRow(*list, QStringLiteral("Zostavy"));
            EXPECT_EQ(subfolder.siblingAtColumn(2).data().toString(), QStringLiteral("Priečinok"));
            // The columns may get their final widths only after the rows arrive, so the check is
            // repeated until no cell is cut; on failure the cut cells are listed.
            EXPECT_TRUE(QTest::qWaitFor([&] { return CutCells(*list).isEmpty(); }, KBusyMachineWaitMs))
                << CutCells(*list).join(u'\n').toStdString();
            SaveScreenshot(*dialog, QStringLiteral("save-dialog.png"));
            // Cancelling lets AskSaveFileName return, and it is why the expected file name is
            // empty.
            dialog->reject();
        },
        DialogTitled(QStringLiteral("Export do PDF")));
    EXPECT_EQ(AskSaveFileName(nullptr, QStringLiteral("Export do PDF"), folder.filePath(QStringLiteral("Zostava.pdf")),
                              QStringLiteral("PDF (*.pdf)")),
              QString());
    QLocale::setDefault(before);
}
