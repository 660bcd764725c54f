/*
 * Dialog that asks for two codes and a folder and writes the SIPO export file there. The export
 * button checks both codes, then WriteSipoFile checks the folder, gets the content from MakeFile,
 * asks before replacing a file and writes it. The codes are kept once they are valid, even when no
 * file results, and the folder whenever the dialog is hidden. What differs between uses comes in
 * through FEcs, which names the second code's widget, caption, setting and database key, and
 * through MakeFile.
 */
#include "core/ui/SipoExportDlg.h"

#include "core/base/Calendar.h"
#include "core/base/CodeValidators.h"
#include "core/base/MessageTexts.h"
#include "core/state/SipoFolder.h"
#include "core/ui/FolderPicker.h"
#include "core/ui/FormGrid.h"
#include "core/ui/InputLimit.h"
#include "core/ui/MessageBox.h"
#include "core/ui/WidgetHelpers.h"
#include "db/DBGlobal.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString KCrLfLf = QStringLiteral("\r\n\n");

} // namespace

TSipoExportDialog::TSipoExportDialog(const QString &title, TSipoEcsField ecs, QWidget *parent)
    : QDialog(parent), FEcs(std::move(ecs))
{
    setWindowTitle(title);
    setMinimumWidth(460);
    auto *layout = new QVBoxLayout(this);

    grpbxFile = new QGroupBox(QStringLiteral("Súbor typu IPZ"), this);
    grpbxFile->setObjectName(QStringLiteral("grpbxFile"));
    TFormGrid grid(grpbxFile);
    edECF = grid.Edit("edECF", QStringLiteral("EČF"), 0);
    SetInputLimit(edECF, 6);
    edECS = grid.Edit(FEcs.EditName, FEcs.Caption, 1);
    SetInputLimit(edECS, 10);
    auto *folder = new QWidget(grpbxFile);
    edSipoDir = new QLineEdit(folder);
    edSipoDir->setObjectName(QStringLiteral("edSipoDir"));
    btnSipoDir = new QToolButton(folder);
    btnSipoDir->setObjectName(QStringLiteral("btnSipoDir"));
    btnSipoDir->setText(QStringLiteral("..."));
    auto *folderRow = new QHBoxLayout(folder);
    folderRow->setContentsMargins(0, 0, 0, 0);
    folderRow->addWidget(edSipoDir, 1);
    folderRow->addWidget(btnSipoDir);
    grid.Field(folder, "pnlSipoDir", QStringLiteral("Exportovať do adresára"), 2);
    layout->addWidget(grpbxFile);

    // An empty place between the file box and the buttons for further content; the stretch after
    // it keeps the buttons at the bottom.
    FBody = new QVBoxLayout;
    layout->addLayout(FBody);
    layout->addStretch(1);

    btnExportSipo = new QPushButton(QStringLiteral("Exportovať"), this);
    btnExportSipo->setObjectName(QStringLiteral("btnExportSipo"));
    btnExportSipo->setDefault(true);
    btnClose = new QPushButton(QStringLiteral("Zrušiť"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // An auto-default button in a dialog takes over Enter when it gets the focus; switched off
    // here so that this one does not.
    btnClose->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnExportSipo);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);

    ShowLimitedText(edECF, DbSettings.Sipo_ECF);
    // FEcs.Setting is a pointer to a member, so it picks which field of DbSettings the second code
    // is shown from; SaveSipoCodes writes to the same field.
    ShowLimitedText(edECS, DbSettings.*FEcs.Setting);
    edSipoDir->setText(SipoDir);

    TrimFolderEditOnLeaving(edSipoDir);
    // Lets eventFilter see the keys typed into the folder field.
    edSipoDir->installEventFilter(this);
    connect(btnSipoDir, &QToolButton::clicked, this,
            [this] { BrowseFolderInto(edSipoDir, QStringLiteral("Vyberte adresár na exportovanie"), this); });
    connect(btnExportSipo, &QPushButton::clicked, this, &TSipoExportDialog::btnExportSipoClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

QLabel *TSipoExportDialog::ValueLabel(TFormGrid &grid, const char *name, const QString &caption, int row)
{
    auto *value = new QLabel(grid.Box());
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Wide enough for an amount such as "-999 999,99" in the current font plus 8 pixels, so the
    // column does not jump as values change.
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("-999 999,99")) + 8);
    grid.Field(value, name, caption, row);
    return value;
}

void TSipoExportDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Puts the focus on the export button rather than the first field, so Enter exports at once
    // with the stored codes.
    btnExportSipo->setFocus();
}

void TSipoExportDialog::hideEvent(QHideEvent *event)
{
    // Runs however the dialog closes, so a folder chosen before cancelling is remembered as well.
    SaveSipoDir(WithoutTrailingSeparator(edSipoDir->text()));
    QDialog::hideEvent(event);
}

// Alt+Down in the folder field opens the folder choice, as it opens the list of a combo box. The
// key is consumed; all other events go on to the base class.
bool TSipoExportDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edSipoDir && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier)) {
            btnSipoDir->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The caller has already judged the text; this only reports. The focus and selection are set
// before the message, so the user can type over the refused code once it is closed.
bool TSipoExportDialog::CheckCode(QLineEdit *edit, bool valid, const QString &caption, int length)
{
    if (valid)
        return true;
    edit->setFocus();
    edit->selectAll();
    ShowWriteRefused(InvalidValueMessage(caption, QStringLiteral("Zadajte %1 znakov.").arg(length)), this);
    return false;
}

void TSipoExportDialog::btnExportSipoClick()
{
    const QString ecf = edECF->text().trimmed();
    const QString ecs = edECS->text().trimmed();
    // The second check runs only when the first passes, so at most one message appears, for the
    // upper field first.
    if (!CheckCode(edECF, IsValidSipoCode6(ecf), QStringLiteral("EČF"), 6) ||
        !CheckCode(edECS, IsValidSipoCode10(ecs), FEcs.Caption, 10))
        return;
    const bool written = WriteSipoFile(ecf, ecs);
    // Comes before the test of the result on purpose of order: valid codes are kept even if the
    // write failed or was declined, and need not be typed again.
    SaveSipoCodes(ecf, ecs);
    if (!written)
        return;
    ShowInformation(QStringLiteral("Exportný súbor pre SIPO bol úspešne vytvorený."), QString(), this);
    accept();
}

// Returns true only when the file is written. Each false keeps the dialog open, since the caller
// then does not accept it.
bool TSipoExportDialog::WriteSipoFile(const QString &ecf, const QString &ecs)
{
    const QString folder = WithoutTrailingSeparator(edSipoDir->text().trimmed());
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        ShowNotice(QStringLiteral("Zadaný adresár nie je dostupný.   "), QString(), this);
        edSipoDir->setFocus();
        return false;
    }
    // Read once and used for both the content and the file name, so the two cannot fall on
    // different days around midnight.
    const QDate today = QDateFromDate(TodayDate());
    const std::optional<TIpzFile> file = MakeFile(ecf, ecs, today);
    // No file ends the export without a message from here.
    if (!file)
        return false;
    // Checked before the question about replacing, so the user is not asked about a file that
    // could not be written anyway.
    if (const QString problem = IpzFileProblem(*file); !problem.isEmpty()) {
        ShowNotice(problem, QString(), this);
        return false;
    }
    const QString target = QDir(folder).filePath(IpzFileName(ecs, today));
    // A folder of the file's name is no file to replace: the write tells it.
    if (const QFileInfo existing(target);
        existing.exists() && !existing.isDir() &&
        !AskYesNo(QStringLiteral("Súbor ") + QDir::toNativeSeparators(target) + QStringLiteral(" už existuje.   ") +
                      KCrLfLf + QStringLiteral("Chcete ho nahradiť?   "),
                  QString(), this))
        return false;
    QString error;
    {
        // The inner block ends the hourglass before any error message is shown.
        const THourglass hourglass;
        RemoveTemporaryFilesOf(folder, KIpzFileNameFilter);
        error = WriteBytesWhole(target, IpzFileBytes(*file), WriteFault);
    }
    // An empty text means success; otherwise it is the reason shown under the path.
    if (!error.isEmpty()) {
        ShowError(QStringLiteral("Exportný súbor sa nepodarilo zapísať:   ") + KCrLfLf + QStringLiteral("    ") +
                      QDir::toNativeSeparators(target) + KCrLfLf + error,
                  QString(), this);
        return false;
    }
    return true;
}

// The settings in memory change first and in any case; the database copy is written only when the
// data module exists.
void TSipoExportDialog::SaveSipoCodes(const QString &ecf, const QString &ecs)
{
    DbSettings.Sipo_ECF = ecf;
    DbSettings.*FEcs.Setting = ecs;
    if (dmDBGlobal) {
        dmDBGlobal->SetSysString(QStringLiteral("Sipo_ECF"), ecf);
        dmDBGlobal->SetSysString(FEcs.Key, ecs);
    }
}
