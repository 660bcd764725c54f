/*
 * Lets the user choose what to back up and where to, and runs the backup through TBackup. Showing
 * the dialog fills the controls from FSettings, and hiding it writes them back, so the choices
 * outlive both a finished and a cancelled dialog. UpdateControls keeps the dependent controls in
 * step with the chosen buttons. Backup picks one of two runs, both of which report through Finish;
 * AutoBackup does the same work without using the dialog's controls.
 */
#include "app/shell/backup/dlgBackup.h"

#include "app/shell/backup/BackupDialogParts.h"
#include "app/shell/backup/dlgBackupSetup.h"
#include "core/rules/backup/Backup.h"
#include "core/rules/backup/BackupMessage.h"
#include "core/ui/WidgetHelpers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TdlgBackup::TdlgBackup(const TInstallation &installation, TIniSettings &settings, const TDatabaseInfo &current,
                       const QString &databaseFile, QWidget *parent)
    : QDialog(parent), FInstallation(installation), FSettings(settings), FDatabaseFile(databaseFile)
{
    setObjectName(QStringLiteral("dlgBackup"));
    setWindowTitle(QStringLiteral("Zálohovať"));

    auto *group = new QGroupBox(QStringLiteral("Zálohovať"), this);
    // The caption joins name and year, such as "Dom - 2026".
    rbtnCurrentDatabase = Named(new QRadioButton(current.Name + QStringLiteral(" - ") + QString::number(current.Year)),
                                "rbtnCurrentDatabase");
    rbtnAllDatabases = Named(new QRadioButton(QStringLiteral("Všetky databázy")), "rbtnAllDatabases");
    chkbxOnlyChanged = Named(new QCheckBox(QStringLiteral("Len zmenené")), "chkbxOnlyChanged");
    chkbxComment = Named(new QCheckBox(QStringLiteral("Popis zálohy")), "chkbxComment");
    edComment = Named(new QLineEdit, "edComment");
    edComment->setMaxLength(100);
    rbtnIntoArchive = Named(new QRadioButton(QStringLiteral("Do štandardného Archívu")), "rbtnIntoArchive");
    rbtnIntoArchive->setToolTip(FolderHint(FInstallation.ArchiveDir()));
    rbtnIntoBackupDir = Named(new QRadioButton(QStringLiteral("Do iného adresára")), "rbtnIntoBackupDir");
    edBackupDir = Named(new QLineEdit, "edBackupDir");
    btnBackupDir = Named(new QToolButton, "btnBackupDir");
    btnBackupDir->setText(QStringLiteral("..."));

    // The four radio buttons share one parent, where Qt would let only one of them be chosen. The
    // two groups make what to back up and where to put it separate choices.
    auto *which = new QButtonGroup(this);
    which->addButton(rbtnCurrentDatabase);
    which->addButton(rbtnAllDatabases);
    auto *where = new QButtonGroup(this);
    where->addButton(rbtnIntoArchive);
    where->addButton(rbtnIntoBackupDir);

    auto *grid = new QGridLayout(group);
    grid->addWidget(rbtnCurrentDatabase, 0, 0, 1, 3);
    grid->addWidget(chkbxComment, 1, 1);
    grid->addWidget(edComment, 1, 2);
    grid->addWidget(rbtnAllDatabases, 2, 0, 1, 3);
    grid->addWidget(chkbxOnlyChanged, 3, 1, 1, 2);
    grid->addWidget(rbtnIntoArchive, 4, 0, 1, 3);
    grid->addWidget(rbtnIntoBackupDir, 5, 0, 1, 3);
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(edBackupDir);
    folderRow->addWidget(btnBackupDir);
    grid->addLayout(folderRow, 6, 1, 1, 2);
    // The empty first column indents the controls that belong to the radio button above them.
    grid->setColumnMinimumWidth(0, 16);

    btnSetup = Named(new QPushButton(QStringLiteral("Nastavenia...")), "btnSetup");
    btnBackup = Named(new QPushButton(QStringLiteral("Zálohovať")), "btnBackup");
    btnBackup->setDefault(true);
    btnClose = Named(new QPushButton(QStringLiteral("Zrušiť")), "btnClose");
    // The bar is in no layout, so it gets its parent here and its place when a backup of all
    // databases starts. It is hidden at once, or it would appear together with the dialog.
    ProgressBar = Named(new QProgressBar(this), "ProgressBar");
    ProgressBar->setVisible(false);
    ProgressBar->setTextVisible(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnSetup);
    buttons->addStretch();
    buttons->addWidget(btnBackup);
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);

    // Only buttons on which other controls depend are listed. The clicked signal comes from the
    // user's action and not from setChecked, so UpdateControls can uncheck a box without being
    // called again, but code that sets a button has to call it itself.
    const QList<QAbstractButton *> clickable = {rbtnCurrentDatabase, rbtnAllDatabases, rbtnIntoArchive,
                                                rbtnIntoBackupDir, chkbxComment};
    for (QAbstractButton *button : clickable)
        connect(button, &QAbstractButton::clicked, this, &TdlgBackup::UpdateControls);
    TrimFolderEditOnLeaving(edBackupDir);
    edBackupDir->installEventFilter(this);
    connect(btnBackupDir, &QToolButton::clicked, this,
            [this] { BrowseFolderInto(edBackupDir, QStringLiteral("Vyberte adresár na zálohovanie"), this); });
    // The setup dialog gets the same settings and runs modally, so its work is over before the
    // user returns to this one.
    connect(btnSetup, &QPushButton::clicked, this, [this] {
        TdlgBackupSetup setup(FInstallation.IniPath(), FSettings, this);
        setup.exec();
    });
    connect(btnBackup, &QPushButton::clicked, this, &TdlgBackup::Backup);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

bool TdlgBackup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edBackupDir && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Alt+Down in the folder edit opens the browser, as in a drop-down list. Returning true
        // keeps the key from reaching the edit.
        if (key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier)) {
            btnBackupDir->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Runs at each showing, so a dialog that is shown again starts from the settings and not from what
// was left in its controls. The comment is not a setting and starts empty.
void TdlgBackup::showEvent(QShowEvent *event)
{
    (FSettings.BackupAll ? rbtnAllDatabases : rbtnCurrentDatabase)->setChecked(true);
    chkbxOnlyChanged->setChecked(FSettings.OnlyChanged);
    (FSettings.UseArchive ? rbtnIntoArchive : rbtnIntoBackupDir)->setChecked(true);
    edBackupDir->setText(FSettings.BackupDir);
    chkbxComment->setChecked(false);
    edComment->clear();
    // Needed because setChecked above sends no clicked signal; without it the bold captions and
    // the enabled controls would not match the loaded choices.
    UpdateControls();
    QDialog::showEvent(event);
}

// Both accept and reject hide the dialog, so the choices are saved after a cancel as well.
void TdlgBackup::hideEvent(QHideEvent *event)
{
    SaveSettings();
    QDialog::hideEvent(event);
}

// Takes the controls as they stand, even disabled ones: the folder is kept while the archive is
// chosen, and is there again when the user switches back.
void TdlgBackup::SaveSettings()
{
    FSettings.BackupAll = rbtnAllDatabases->isChecked();
    FSettings.OnlyChanged = chkbxOnlyChanged->isChecked();
    FSettings.UseArchive = rbtnIntoArchive->isChecked();
    FSettings.BackupDir = edBackupDir->text();
    WriteBackupChoices(FInstallation.IniPath(), FSettings);
}

// Derives everything from the buttons' present state, so it can be called at any time and repeated
// without effect.
void TdlgBackup::UpdateControls()
{
    for (QRadioButton *button : {rbtnCurrentDatabase, rbtnAllDatabases, rbtnIntoArchive, rbtnIntoBackupDir})
        ShowChoiceInBold(button);
    const bool current = rbtnCurrentDatabase->isChecked();
    // A comment belongs to the backup of the current database only. It is cleared before the
    // edit's state is set below, which reads the check box; switching back does not bring the text
    // back.
    if (!current) {
        chkbxComment->setChecked(false);
        edComment->clear();
    }
    chkbxComment->setEnabled(current);
    edComment->setEnabled(current && chkbxComment->isChecked());
    chkbxOnlyChanged->setEnabled(!current);
    const bool otherFolder = rbtnIntoBackupDir->isChecked();
    edBackupDir->setEnabled(otherFolder);
    btnBackupDir->setEnabled(otherFolder);
}

// Passes ok through, so that the two backup methods can end with it. A message is shown only on
// failure; the folder edit gets the focus after the box is closed, ready for the correction.
bool TdlgBackup::Finish(bool ok, bool backupDirMissing, const TBackupMessage &message)
{
    if (!ok) {
        ShowBackupMessage(message, this);
        if (backupDirMissing)
            edBackupDir->setFocus();
    }
    return ok;
}

bool TdlgBackup::BackupCurrent(bool intoArchive, bool byUser)
{
    const THourglass hourglass;
    TBackup backup(FInstallation);
    // Text left in the edit counts only while its box is checked.
    backup.Description = chkbxComment->isChecked() ? edComment->text() : QString();
    // Set whichever target is chosen; intoArchive tells the backup which one is meant.
    backup.BackupDir = edBackupDir->text();
    const bool ok = backup.BackupCurrent(FDatabaseFile, intoArchive, byUser);
    return Finish(ok, backup.BackupDirMissing(), backup.Message());
}

bool TdlgBackup::BackupAll(bool intoArchive, bool onlyChanged, bool byUser)
{
    const THourglass hourglass;
    TBackup backup(FInstallation);
    backup.BackupDir = edBackupDir->text();
    // The first call, with done at 0, sets up the bar for total steps; each later call moves it by
    // one step, whatever the value of done. With a total of 3, calls with 0, 1, 2 and 3 start the
    // bar and step it three times.
    backup.Progress = [this](int done, int total) {
        if (done == 0) {
            // The bar takes the exact place of the backup button and is raised above it, so the
            // button is covered while the backup runs.
            const QRect over = btnBackup->geometry();
            ProgressStart(ProgressBar, total, over.height(), over.width(), over.top(), over.left());
            ProgressBar->raise();
        } else {
            ProgressStep(ProgressBar);
        }
    };
    const bool ok = backup.BackupAll(intoArchive, onlyChanged, byUser);
    // Hidden before any message is shown, which also uncovers the button for another try after a
    // failure.
    ProgressBar->setVisible(false);
    return Finish(ok, backup.BackupDirMissing(), backup.Message());
}

// The dialog closes only after success; after a failure it stays open with its choices, so the
// user can change them and try again.
void TdlgBackup::Backup()
{
    const bool ok = rbtnCurrentDatabase->isChecked()
                        ? BackupCurrent(rbtnIntoArchive->isChecked(), true)
                        : BackupAll(rbtnIntoArchive->isChecked(), chkbxOnlyChanged->isChecked(), true);
    if (ok)
        accept();
}

// With all set, the changed databases are backed up and databaseFile is not used; otherwise that
// one file is. Both go into the archive with byUser false, and the user sees a message only on
// failure.
void TdlgBackup::AutoBackup(const TInstallation &installation, const QString &databaseFile, bool all,
                            const QString &description, QWidget *parent)
{
    const THourglass hourglass;
    TBackup backup(installation);
    backup.Description = description;
    const bool ok = all ? backup.BackupAll(true, true, false) : backup.BackupCurrent(databaseFile, true, false);
    if (!ok)
        ShowBackupMessage(backup.Message(), parent);
}
