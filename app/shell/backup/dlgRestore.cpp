/*
 * Lists the backups of one database found in a folder and overwrites the database file with the
 * chosen one. The folder choice comes from the shared settings when the dialog is shown and goes
 * back to them when it is hidden. FillTree scans the folder into FBackups and gives each row its
 * index there; SelectionChanged copies the selected entry to FSelectedBackup, from which Restore
 * builds the path. FFilling holds back the rescans that setting the controls would otherwise
 * start.
 */
#include "app/shell/backup/dlgRestore.h"

#include "app/shell/backup/BackupDialogParts.h"
#include "core/base/FlagScope.h"
#include "core/rules/backup/Restore.h"
#include "core/rules/backup/Retention.h"
#include "core/ui/MessageBox.h"
#include "core/ui/TreeList.h"
#include "core/ui/WidgetHelpers.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QColor KRestoreGrey(128, 128, 128);
}

TdlgRestore::TdlgRestore(const TInstallation &installation, TIniSettings &settings, const TDatabaseInfo &current,
                         const QString &databaseFile, QWidget *parent)
    : QDialog(parent), FInstallation(installation), FSettings(settings), FCurrent(current), FDatabaseFile(databaseFile)
{
    setObjectName(QStringLiteral("dlgRestore"));
    setWindowTitle(QStringLiteral("Obnoviť zo zálohy"));

    auto *group = new QGroupBox(QStringLiteral("Obnoviť zo zálohy"), this);
    lbCurrentDatabase = Named(new QLabel, "lbCurrentDatabase");
    rbtnIntoArchive = Named(new QRadioButton(QStringLiteral("Zo štandardného Archívu")), "rbtnIntoArchive");
    rbtnIntoBackupDir = Named(new QRadioButton(QStringLiteral("Z iného adresára")), "rbtnIntoBackupDir");
    edBackupDir = Named(new QLineEdit, "edBackupDir");
    edBackupDir->setReadOnly(true);
    btnBackupDir = Named(new QToolButton, "btnBackupDir");
    btnBackupDir->setText(QStringLiteral("..."));
    vst = Named(new TTreeList, "vst");
    vst->SetColumns(
        {{QStringLiteral("Dátum"), 90}, {QStringLiteral("Čas"), 60}, {QStringLiteral("Popis zálohy"), 320}});
    vst->SetHeaderShown(true);
    vst->setRootIsDecorated(false);
    // The rows hold no text of their own: Index is a position in FBackups, so whatever refills the
    // vector must also rebuild the rows, as FillTree does.
    vst->SetOnGetText([this](const TNodeData &data, int column) {
        const TBackupData &backup = FBackups[static_cast<size_t>(data.Index)];
        switch (column) {
        case 0:
            return backup.BackupDate.toString(QStringLiteral("dd.MM.yyyy "));
        case 1:
            return backup.BackupDate.toString(QStringLiteral("HH:mm "));
        default:
            return backup.Comment;
        }
    });
    // Only the description turns grey, and only if the backup was not made by the user and carries
    // the standard automatic text. An automatic backup with a different description keeps the
    // normal colour.
    vst->SetOnGetLook([this](const TNodeData &data, int column, TCellLook &look) {
        const TBackupData &backup = FBackups[static_cast<size_t>(data.Index)];
        if (column == 2 && !backup.IsUserBackup && backup.Comment == KAutomaticBackupComment)
            look.TextColor = KRestoreGrey;
    });

    auto *where = new QButtonGroup(this);
    where->addButton(rbtnIntoArchive);
    where->addButton(rbtnIntoBackupDir);
    auto *folderRow = new QHBoxLayout;
    folderRow->addSpacing(16);
    folderRow->addWidget(edBackupDir);
    folderRow->addWidget(btnBackupDir);
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(lbCurrentDatabase);
    groupLayout->addWidget(rbtnIntoArchive);
    groupLayout->addWidget(rbtnIntoBackupDir);
    groupLayout->addLayout(folderRow);
    groupLayout->addWidget(vst);

    btnRestore = Named(new QPushButton(QStringLiteral("Obnoviť zo zálohy")), "btnRestore");
    btnRestore->setDefault(true);
    btnClose = Named(new QPushButton(QStringLiteral("Zrušiť")), "btnClose");
    ProgressBar = Named(new QProgressBar(this), "ProgressBar");
    ProgressBar->setVisible(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnRestore);
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    resize(560, 420);

    // Changing the choice toggles both buttons, one off and one on. Acting only on the checked one
    // scans the folder once per change.
    for (QRadioButton *button : {rbtnIntoArchive, rbtnIntoBackupDir})
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked && !FFilling) {
                FillTree();
                UpdateControls();
            }
        });
    // The field is read-only for typing, but text set by code also raises textChanged, so a newly
    // chosen folder is scanned at once.
    connect(edBackupDir, &QLineEdit::textChanged, this, [this] {
        if (!FFilling) {
            FillTree();
            UpdateControls();
        }
    });
    TrimFolderEditOnLeaving(edBackupDir);
    edBackupDir->installEventFilter(this);
    connect(btnBackupDir, &QToolButton::clicked, this,
            [this] { BrowseFolderInto(edBackupDir, QStringLiteral("Vyberte adresár so zálohami"), this); });
    connect(vst, &TTreeList::NodeChanged, this, &TdlgRestore::SelectionChanged);
    // A double click takes the same path as the button, including the confirmation in Restore.
    connect(vst, &QAbstractItemView::doubleClicked, this, [this] {
        if (btnRestore->isEnabled())
            btnRestore->click();
    });
    connect(btnRestore, &QPushButton::clicked, this, &TdlgRestore::Restore);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

// Since the folder can't be typed, a key press in the field opens the folder choice instead. Tab
// and Backtab pass through so that the keyboard can still leave the field; other keys, Escape and
// Enter included, are consumed here.
bool TdlgRestore::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edBackupDir && event->type() == QEvent::KeyPress && edBackupDir->isEnabled()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) {
            btnBackupDir->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TdlgRestore::showEvent(QShowEvent *event)
{
    {
        // Both setters below emit signals that would scan the folder, the first with the old
        // folder text still in place. The flag holds them back for this block, and FillTree scans
        // once afterwards.
        const TFlagScope filling(FFilling);
        (FSettings.UseArchive ? rbtnIntoArchive : rbtnIntoBackupDir)->setChecked(true);
        edBackupDir->setText(FSettings.BackupDir);
    }
    rbtnIntoArchive->setToolTip(FolderHint(FInstallation.ArchiveDir()));
    lbCurrentDatabase->setText(FCurrent.Name + QStringLiteral(" - ") + QString::number(FCurrent.Year));
    FillTree();
    UpdateControls();
    QDialog::showEvent(event);
}

// Accepting and cancelling both hide the dialog, so the folder choice is kept even when nothing
// was restored.
void TdlgRestore::hideEvent(QHideEvent *event)
{
    SaveSettings();
    QDialog::hideEvent(event);
}

void TdlgRestore::SaveSettings()
{
    // The other folder is stored even while the archive is chosen, so it is offered again next
    // time.
    FSettings.UseArchive = rbtnIntoArchive->isChecked();
    FSettings.BackupDir = edBackupDir->text();
    WriteRestoreChoices(FInstallation.IniPath(), FSettings);
}

// Restore appends the file name directly to this result, hence the trailing slash added to the
// text of the field.
QString TdlgRestore::Folder() const
{
    return rbtnIntoArchive->isChecked() ? FInstallation.ArchiveDir() : WithTrailingSlash(edBackupDir->text());
}

void TdlgRestore::FillTree()
{
    {
        // The hourglass covers only the scan and is gone before the tree is rebuilt.
        const THourglass hourglass;
        ScanBackups(Folder(), FDatabaseFile, &FBackups);
    }
    // The former selection belonged to the previous scan and must not stay valid while the rows
    // are replaced.
    FHasSelection = false;
    vst->BeginUpdate();
    vst->Clear();
    for (size_t i = 0; i < FBackups.size(); ++i)
        vst->AddChild(NoNode, {nkBackupFile, -1, static_cast<int32_t>(i)});
    vst->EndUpdate();
    if (vst->First() != NoNode)
        vst->Select(vst->First());
    // Called directly because an empty folder has no row to select: the selection is then cleared
    // and the restore button disabled.
    SelectionChanged();
    vst->setFocus();
}

// FSelectedBackup is a copy, not a reference into FBackups, so a later scan can't leave it
// dangling. Without a selected backup row it is reset to an empty TBackupData.
void TdlgRestore::SelectionChanged()
{
    const TTreeNode node = vst->Selected();
    FHasSelection = node != NoNode && vst->Data(node).Kind == nkBackupFile;
    FSelectedBackup = FHasSelection ? FBackups[static_cast<size_t>(vst->Data(node).Index)] : TBackupData();
    UpdateControls();
}

void TdlgRestore::UpdateControls()
{
    const bool otherFolder = rbtnIntoBackupDir->isChecked();
    edBackupDir->setEnabled(otherFolder);
    btnBackupDir->setEnabled(otherFolder);
    ShowChoiceInBold(rbtnIntoArchive);
    ShowChoiceInBold(rbtnIntoBackupDir);
    // This is what keeps Restore from running without a backup: both the button and the double
    // click depend on it.
    btnRestore->setEnabled(FHasSelection);
}

// Works in three steps: check the version, ask, overwrite. Every way out except success leaves the
// dialog open, so the user can pick another backup; only success accepts it.
void TdlgRestore::Restore()
{
    const QString backupFile = Folder() + FSelectedBackup.FileName;
    TRestore restore(FInstallation);
    // Checked before the question, so the user is not asked to confirm a backup that would then be
    // refused.
    if (!restore.CheckVersion(backupFile)) {
        ShowNotice(restore.Message().Text, QString(), this);
        return;
    }
    const QString question =
        QStringLiteral("Naozaj chcete, aby bola databáza obnovená zo zálohy,    \r\n\n     vytvorenej dňa ") +
        FSelectedBackup.BackupDate.toString(QStringLiteral("dd.MM.yyyy 'o' HH:mm:ss")) + QStringLiteral(" ?") +
        QStringLiteral("    ") + QStringLiteral("\r\n\n") +
        QStringLiteral("POZOR! Súčasné dáta budú prepísané dátami zo zálohy.") + QStringLiteral("    ");
    // Anything but an explicit Yes leaves the database file untouched.
    if (ShowMessage({QStringLiteral("Varovanie"), question, TMsgIcon::Warning, TMsgButtons::YesNo, TMsgResult::No,
                     this}) != TMsgResult::Yes)
        return;
    bool ok = false;
    {
        // The inner block ends the hourglass before a failure message waits for the user.
        const THourglass hourglass;
        ok = restore.Restore(backupFile, FDatabaseFile);
    }
    if (!ok) {
        ShowBackupMessage(restore.Message(), this);
        return;
    }
    accept();
}

// Static, so it needs no dialog. The leading :: selects the free function; without it the name
// would find this member, whose parameters don't fit. A DeleteAfter of 0, which the setup dialog
// stores for "off", is passed on unchanged.
void TdlgRestore::DeleteOldBackups(const TInstallation &installation, const TIniSettings &settings)
{
    const THourglass hourglass;
    ::DeleteOldBackups(installation.ArchiveDir(), settings.DeleteAfter, settings.RetainOnePer);
}
