/*
 * Drives the backup, backup setup and restore dialogs through their named child widgets and checks
 * what they show, store and write. A test builds its folders, makes a dialog on them and works the
 * controls by clicks, keys and text. The outcome is then mostly read from outside the dialog:
 * settings from the INI file, archives from the folder listing, restored data from the database.
 * Message boxes and the folder browser are answered by hooks, so no test waits for a user, and a
 * hook must be in place before the click that needs it.
 */
#include "core/base/Calendar.h"
#include "tests/core/rules/BackupFixture.h"

#include "app/shell/backup/BackupDialogParts.h"
#include "app/shell/backup/dlgBackup.h"
#include "app/shell/backup/dlgBackupSetup.h"
#include "app/shell/backup/dlgRestore.h"
#include "core/rules/backup/Backup.h"
#include "core/ui/FolderPicker.h"
#include "core/ui/MessageBox.h"
#include "core/ui/TreeList.h"

#include "TestDatabase.h"
#include "db/DBGlobal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Answers every message with answer and remembers what was shown.
struct TMessages {
    // The lambda keeps the address of this object, so the object has to stay where it was built
    // for as long as the hook is set.
    explicit TMessages(TMsgResult answer = TMsgResult::OK)
        : Hook([this, answer](const TMessageRequest &r) {
              Shown.push_back(r);
              return answer;
          })
    {
    }
    // Declared before Hook, so the list exists before the first message can arrive and is
    // destroyed only after the hook.
    std::vector<TMessageRequest> Shown;
    TScopedMessageHook Hook;
};

// Looks a child up by type and object name. A miss is reported with the name but does not stop the
// test, and the null pointer is still returned to the caller.
template <class T> T *Find(QWidget &dialog, const char *name)
{
    T *widget = dialog.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Title, file name, year and extension. The dialogs show it as "Spoločenstvo Dom - 2012", and file
// name plus extension give the data file Dom.d12.
const TDatabaseInfo Current{"Spoločenstvo Dom", "Dom", 2012, ".d12"};

} // namespace

TEST(BackupDialogParts, LeavingTheFolderEditDropsOneTrailingSeparator)
{
    // Both kinds of slash count as a separator, but a root keeps its own: without it "/" would be
    // empty and "C:\" would no longer name the root of the drive.
    const std::pair<QString, QString> cases[] = {{"/media/usb/", "/media/usb"},
                                                 {"/media/usb", "/media/usb"},
                                                 {"/", "/"},
                                                 {"C:\\", "C:\\"},
                                                 {"D:\\Zálohy\\", "D:\\Zálohy"},
                                                 {"", ""}};
    for (const auto &[in, out] : cases)
        EXPECT_EQ(WithoutTrailingSeparator(in), out) << in.toStdString();
}

TEST(BackupDialog, ControlsFollowTheChoicesAndAreKeptWhenHidden)
{
    TBackupFolders folders;
    TIniSettings settings;
    // With the archive off, the dialog starts on the folder choice, which is what makes
    // edBackupDir enabled in the checks below.
    settings.UseArchive = false;
    settings.BackupDir = folders.OtherDir();
    TdlgBackup dialog(folders.Installation(), settings, Current, folders.DataFile("Dom.d12"));
    dialog.show();

    auto *current = Find<QRadioButton>(dialog, "rbtnCurrentDatabase");
    auto *all = Find<QRadioButton>(dialog, "rbtnAllDatabases");
    auto *comment = Find<QCheckBox>(dialog, "chkbxComment");
    auto *edComment = Find<QLineEdit>(dialog, "edComment");
    auto *onlyChanged = Find<QCheckBox>(dialog, "chkbxOnlyChanged");
    auto *edBackupDir = Find<QLineEdit>(dialog, "edBackupDir");
    EXPECT_EQ(current->text(), "Spoločenstvo Dom - 2012");
    EXPECT_TRUE(current->isChecked());
    EXPECT_TRUE(current->font().bold());
    EXPECT_FALSE(all->font().bold());
    EXPECT_TRUE(Find<QRadioButton>(dialog, "rbtnIntoBackupDir")->isChecked());
    EXPECT_EQ(Find<QRadioButton>(dialog, "rbtnIntoArchive")->toolTip(), folders.Installation().AppDir() + "Archiv");
    EXPECT_EQ(edBackupDir->text(), folders.OtherDir());
    EXPECT_TRUE(edBackupDir->isEnabled());
    EXPECT_TRUE(comment->isEnabled());
    EXPECT_FALSE(edComment->isEnabled());
    EXPECT_FALSE(onlyChanged->isEnabled());
    EXPECT_EQ(edComment->maxLength(), 100);

    comment->click();
    EXPECT_TRUE(edComment->isEnabled());
    edComment->setText("pred zmenou");
    // Choosing all databases unchecks the comment box and also empties the text typed a moment
    // ago. It enables the only-changed option, which is disabled as long as the current database
    // is chosen.
    all->click();
    EXPECT_FALSE(comment->isChecked());
    EXPECT_EQ(edComment->text(), "");
    EXPECT_FALSE(comment->isEnabled());
    EXPECT_TRUE(onlyChanged->isEnabled());
    EXPECT_TRUE(all->font().bold());
    onlyChanged->setChecked(false);
    Find<QRadioButton>(dialog, "rbtnIntoArchive")->click();
    EXPECT_FALSE(edBackupDir->isEnabled());
    // Hiding the dialog is enough to store the choices; no backup is made here. The folder is
    // stored too, although its edit was disabled by the choice of the archive.
    dialog.hide();

    const TIniSettings stored = ReadIniSettings(folders.Installation().IniPath());
    EXPECT_TRUE(stored.BackupAll);
    EXPECT_FALSE(stored.OnlyChanged);
    EXPECT_TRUE(stored.UseArchive);
    EXPECT_EQ(stored.BackupDir, folders.OtherDir());
}

TEST(BackupDialog, RefusedBackupKeepsTheDialogOpenAndAMadeOneClosesIt)
{
    TBackupFolders folders;
    TBackupFolders::Write(folders.DataFile("Dom.d12"), "data");
    TIniSettings settings;
    settings.UseArchive = false;
    // No such subfolder was made, so the first click on the backup button has to be refused with a
    // message.
    settings.BackupDir = folders.OtherDir() + "/removed";
    TdlgBackup dialog(folders.Installation(), settings, Current, folders.DataFile("Dom.d12"));
    dialog.show();
    TMessages messages;
    Find<QPushButton>(dialog, "btnBackup")->click();
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Text, "Zadaný adresár nie je dostupný.   ");
    EXPECT_EQ(messages.Shown[0].Caption, "Upozornenie");
    EXPECT_TRUE(dialog.isVisible());

    // The same dialog goes on after the refusal: with an existing folder entered, the second click
    // makes the backup and closes it.
    Find<QLineEdit>(dialog, "edBackupDir")->setText(folders.OtherDir());
    Find<QCheckBox>(dialog, "chkbxComment")->click();
    Find<QLineEdit>(dialog, "edComment")->setText(" pred uzávierkou ");
    Find<QPushButton>(dialog, "btnBackup")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const QStringList made = TBackupFolders::Files(folders.OtherDir());
    ASSERT_EQ(made.size(), 1);
    // The extension .d12 turns into .z12, and the stamp in brackets is followed by -u+ for this
    // backup made by hand with a comment. The automatic backups in the next test end in -a
    // instead.
    EXPECT_TRUE(made[0].startsWith("Dom  (") && made[0].endsWith(")-u+.z12")) << made[0].toStdString();
}

TEST(BackupDialog, AutomaticBackupOfAllChangedDatabasesShowsNoDialog)
{
    TBackupFolders folders;
    TBackupFolders::Write(folders.DataFile("Dom.d12"), "a");
    TBackupFolders::Write(folders.DataFile("Iny.d11"), "b");
    // The data files are dated an hour back, so the archives made below are clearly newer than the
    // data they hold.
    for (const char *name : {"Dom.d12", "Iny.d11"}) {
        QFile file(folders.DataFile(name));
        // A file time can only be set on an open file, and ReadWrite opens it without emptying it.
        file.open(QIODevice::ReadWrite);
        file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    }
    TMessages messages;
    TdlgBackup::AutoBackup(folders.Installation(), folders.DataFile("Dom.d12"), true, QString());
    const QStringList made = TBackupFolders::Files(folders.Installation().ArchiveDir());
    ASSERT_EQ(made.size(), 2);
    // The indexes rely on the listing giving Dom before Iny.
    EXPECT_TRUE(made[0].startsWith("Dom  (") && made[0].endsWith(")-a.z12"));
    EXPECT_TRUE(made[1].startsWith("Iny  (") && made[1].endsWith(")-a.z11"));
    // Nothing changed since: the second run writes nothing (an archive
    // written again would have a new modification time).
    const auto written = [&] {
        // Joins name and modification time for each archive, so an added, missing or rewritten
        // file makes the two lists differ.
        QStringList times;
        for (const QString &name : TBackupFolders::Files(folders.Installation().ArchiveDir()))
            times
                << name +
                       QFileInfo(folders.Installation().ArchiveDir() + name).lastModified().toString(Qt::ISODateWithMs);
        return times;
    };
    const QStringList before = written();
    // Without the pause an archive written again could get the same millisecond as before, and the
    // comparison would not notice it.
    QThread::msleep(20);
    TdlgBackup::AutoBackup(folders.Installation(), folders.DataFile("Dom.d12"), true, QString());
    EXPECT_EQ(written(), before);
    EXPECT_TRUE(messages.Shown.empty());
}

TEST(BackupSetupDialog, DeletionNeedsBothPeriodsAndUncheckedStoresZeros)
{
    TBackupFolders folders;
    TIniSettings settings;
    const QString ini = folders.Installation().IniPath();
    {
        // The scope ends the first dialog and the message hook before the INI file is read and the
        // second dialog is built.
        TdlgBackupSetup dialog(ini, settings);
        dialog.show();
        auto *deleteAfter = Find<QCheckBox>(dialog, "chkbxDeleteAfter");
        auto *cboxDeleteAfter = Find<QComboBox>(dialog, "cboxDeleteAfter");
        EXPECT_TRUE(Find<QCheckBox>(dialog, "chkbxAutoBackup")->isChecked());
        EXPECT_FALSE(cboxDeleteAfter->isEnabled());
        deleteAfter->click();
        EXPECT_TRUE(cboxDeleteAfter->isEnabled());
        EXPECT_TRUE(Find<QComboBox>(dialog, "cboxRetainOnePer")->isEnabled());

        TMessages messages;
        // Index 1 is the period stored as 30 further down. The period in cboxRetainOnePer is still
        // not chosen, so OK is refused and the message names that field.
        cboxDeleteAfter->setCurrentIndex(1);
        Find<QPushButton>(dialog, "btnOK")->click();
        ASSERT_EQ(messages.Shown.size(), 1u);
        EXPECT_EQ(messages.Shown[0].Caption, "Zápis zamietnutý");
        EXPECT_TRUE(messages.Shown[0].Text.contains("Z týchto záloh ponechať"));
        EXPECT_TRUE(messages.Shown[0].Text.contains("Zadajte nejaký údaj."));
        EXPECT_NE(dialog.result(), QDialog::Accepted);

        // Index 0 is stored as 7. With both periods chosen the same dialog now accepts OK.
        Find<QComboBox>(dialog, "cboxRetainOnePer")->setCurrentIndex(0);
        Find<QCheckBox>(dialog, "chkbxAutoBackup")->setChecked(false);
        Find<QPushButton>(dialog, "btnOK")->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    TIniSettings stored = ReadIniSettings(ini);
    EXPECT_FALSE(stored.AutoBackup);
    EXPECT_EQ(stored.DeleteAfter, 30);
    EXPECT_EQ(stored.RetainOnePer, 7);

    settings.DeleteAfter = 45; // not offered: the first item is chosen
    settings.RetainOnePer = 60;
    TdlgBackupSetup dialog(ini, settings);
    dialog.show();
    EXPECT_EQ(Find<QComboBox>(dialog, "cboxDeleteAfter")->currentData().toInt(), 14);
    EXPECT_EQ(Find<QComboBox>(dialog, "cboxRetainOnePer")->currentData().toInt(), 60);
    // The box starts checked because the settings hold periods, so this click unchecks it. OK then
    // stores 0 for both, although the combo boxes showed 14 and 60.
    Find<QCheckBox>(dialog, "chkbxDeleteAfter")->click();
    Find<QPushButton>(dialog, "btnOK")->click();
    stored = ReadIniSettings(ini);
    EXPECT_EQ(stored.DeleteAfter, 0);
    EXPECT_EQ(stored.RetainOnePer, 0);
}

TEST(RestoreDialog, ListsTheBackupsAndRestoresTheChosenOneAfterYes)
{
    TBackupFolders folders;
    TTestDatabase db(TTestDatabase::Schema::SingleEntry, QStringLiteral("Dom.d12"));
    const QString database = db.Path();
    // The value is written before the backup and changed after it, so reading it later tells which
    // of the two states the database holds.
    db.Dm().SetSysString("Sentinel", "as backed up");
    TBackup backup(folders.Installation());
    // Fixes the time stamp of the backup made below; the list shows it as 05.02.2012 and 17:32,
    // and the question before restoring adds the seconds, 17:32:08.
    const TFixedNow stamped(QDateTime(QDate(2012, 2, 5), QTime(17, 32, 8)));
    backup.Description = "Pred uzávierkou";
    ASSERT_TRUE(backup.BackupCurrent(database, true, true));
    // A .b12 file with neither -a nor -u in its name is listed as well. Its date is earlier, so it
    // takes the second row, and it gets the fixed description of an automatic backup.
    TBackupFolders::Write(folders.Installation().ArchiveDir() + "Dom  (01.01.2012_09.15.00).b12", "plain");
    db.Dm().SetSysString("Sentinel", "as it is now");

    TIniSettings settings;
    TdlgRestore dialog(folders.Installation(), settings, Current, database);
    dialog.show();
    auto *vst = Find<TTreeList>(dialog, "vst");
    EXPECT_EQ(Find<QLabel>(dialog, "lbCurrentDatabase")->text(), "Spoločenstvo Dom - 2012");
    ASSERT_EQ(vst->NodeCount(), 2);
    EXPECT_EQ(vst->Text(0, 0), "05.02.2012 ");
    EXPECT_EQ(vst->Text(0, 1), "17:32 ");
    EXPECT_EQ(vst->Text(0, 2), "Pred uzávierkou");
    EXPECT_EQ(vst->Text(1, 2), "Automatická záloha  (pri ukončení programu)");
    // Only the fixed description of a backup without one is grey.
    EXPECT_EQ(vst->Model()->LookOf(1, 2).TextColor, QColor(128, 128, 128));
    EXPECT_FALSE(vst->Model()->LookOf(0, 2).TextColor.isValid());
    EXPECT_FALSE(vst->Model()->LookOf(1, 0).TextColor.isValid());
    EXPECT_EQ(vst->Selected(), 0);
    auto *btnRestore = Find<QPushButton>(dialog, "btnRestore");
    EXPECT_TRUE(btnRestore->isEnabled());

    {
        // No comes first, since it must leave the data as they are. The scope removes this hook
        // before the one that answers Yes is set.
        TMessages no(TMsgResult::No);
        btnRestore->click();
        ASSERT_EQ(no.Shown.size(), 1u);
        EXPECT_EQ(no.Shown[0].Caption, "Varovanie");
        EXPECT_EQ(no.Shown[0].DefaultButton, TMsgResult::No);
        EXPECT_EQ(no.Shown[0].Text, "Naozaj chcete, aby bola databáza obnovená zo zálohy,    \r\n\n     vytvorenej dňa "
                                    "05.02.2012 o 17:32:08 ?    \r\n\nPOZOR! Súčasné dáta budú prepísané dátami zo "
                                    "zálohy.    ");
        EXPECT_EQ(db.Dm().GetSysString("Sentinel", "-"), "as it is now");
    }
    TMessages yes(TMsgResult::Yes);
    // The test reopens nothing after the restore: the same object that read the newer value before
    // now reads the one from the backup.
    btnRestore->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(db.Dm().GetSysString("Sentinel", "-"), "as backed up");
}

TEST(RestoreDialog, OtherFolderIsScannedAndKeptWhenHidden)
{
    TBackupFolders folders;
    const QString database = folders.DataFile("Dom.d12");
    // The backup lies only in the other folder, so the archive, which is chosen at the start,
    // gives an empty list and nothing to restore.
    TBackupFolders::WriteBackup(folders.OtherDir() + "/Dom  (01.01.2012_09.15.00)-u.z12");
    TIniSettings settings;
    TdlgRestore dialog(folders.Installation(), settings, Current, database);
    dialog.show();
    auto *vst = Find<TTreeList>(dialog, "vst");
    EXPECT_EQ(vst->NodeCount(), 0);
    EXPECT_FALSE(Find<QPushButton>(dialog, "btnRestore")->isEnabled());
    Find<QRadioButton>(dialog, "rbtnIntoBackupDir")->click();
    // Setting the text alone makes the dialog scan the folder; the edit does not have to be left
    // first.
    Find<QLineEdit>(dialog, "edBackupDir")->setText(folders.OtherDir());
    ASSERT_EQ(vst->NodeCount(), 1);
    EXPECT_EQ(vst->Text(0, 2), "Užívateľská záloha");
    dialog.hide();
    const TIniSettings stored = ReadIniSettings(folders.Installation().IniPath());
    EXPECT_FALSE(stored.UseArchive);
    EXPECT_EQ(stored.BackupDir, folders.OtherDir());
}

TEST(BackupDialogs, FolderBrowserStartsAtTheEnteredFolderAndReplacesIt)
{
    TBackupFolders folders;
    // The working directory and the folder hook are global and outlast the test, so both are saved
    // here and put back at its end.
    const QString working = QDir::currentPath();
    std::vector<std::pair<QString, QString>> asked; // title, start
    const auto previous = FolderDialogHook;
    // The hook refers to local variables of this test, so it must be replaced before they go. It
    // notes each request and answers with the same folder every time.
    FolderDialogHook = [&](QWidget *, const QString &title, const QString &start) {
        asked.emplace_back(title, start);
        return folders.OtherDir();
    };
    TIniSettings settings;
    settings.UseArchive = false;
    settings.BackupDir = folders.Installation().AppDir();
    {
        TdlgBackup dialog(folders.Installation(), settings, Current, folders.DataFile("Dom.d12"));
        dialog.show();
        auto *edBackupDir = Find<QLineEdit>(dialog, "edBackupDir");
        // Alt+Down in the edit opens the folder browser just as the button does, and the answer
        // replaces the text.
        QTest::keyClick(edBackupDir, Qt::Key_Down, Qt::AltModifier);
        EXPECT_EQ(edBackupDir->text(), folders.OtherDir());
        edBackupDir->setText("/elsewhere");
        Find<QToolButton>(dialog, "btnBackupDir")->click();
    }
    // Set again so that the restore dialog starts from the program's folder, whatever the backup
    // dialog did with the settings it was given.
    settings.BackupDir = folders.Installation().AppDir();
    {
        TdlgRestore dialog(folders.Installation(), settings, Current, folders.DataFile("Dom.d12"));
        dialog.show();
        // In the restore dialog a plain letter typed into the edit opens the browser. The letter
        // does not get into the start folder, which is still the one from the settings.
        QTest::keyClick(Find<QLineEdit>(dialog, "edBackupDir"), Qt::Key_A);
    }
    QDir::setCurrent(working);
    FolderDialogHook = previous;
    // One entry for each opening in order: Alt+Down with the folder from the settings, the button
    // with the text "/elsewhere" set just before, and the letter key in the restore dialog, which
    // has a title of its own.
    EXPECT_EQ(asked, (std::vector<std::pair<QString, QString>>{
                         {"Vyberte adresár na zálohovanie", folders.Installation().AppDir()},
                         {"Vyberte adresár na zálohovanie", "/elsewhere"},
                         {"Vyberte adresár so zálohami", folders.Installation().AppDir()}}));
}
