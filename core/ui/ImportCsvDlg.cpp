/*
 * Runs an import as fixed steps filled in by the derived dialog's virtuals, and closes the dialog
 * only after a commit. The order is CheckChoices, the checks of the path, ReadFile (again after an
 * encoding question), UnendedLine, WriteFile in a transaction, NothingImported, Question and
 * Commit. Questions about the file come before the transaction starts, the question before the
 * commit while it is open. The reader and ImportFile share FEncodingChoice, and EndImport leaves
 * its message in FEndMessage.
 */
#include "core/ui/ImportCsvDlg.h"

#include "core/base/MessageTexts.h"
#include "core/base/StringTable.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/FileDialogs.h"
#include "core/ui/FormGrid.h"
#include "core/ui/MessageBox.h"
#include "core/ui/TextEncodingQuestion.h"
#include "core/ui/WidgetHelpers.h"
#include "db/DBGlobal.h"
#include "db/DbError.h"
#include "db/SqlValues.h"
#include "db/Transaction.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

TImportCsvDlg::TImportCsvDlg(const QString &caption, const QString &fileGroup, const QString &fileNameKey,
                             QWidget *parent)
    : QDialog(parent), FFileNameKey(fileNameKey)
{
    setWindowTitle(caption);
    QWidget *box = nullptr;
    if (fileGroup.isEmpty()) {
        box = new QWidget(this);
    } else {
        box = new QGroupBox(fileGroup, this);
        box->setObjectName(QStringLiteral("grpbxFile"));
    }
    // Row 0 stays for a dialog's choice (AddChoiceCombo); empty, it takes no room.
    FGrid = std::make_unique<TFormGrid>(box);
    TFormGrid &grid = *FGrid;
    edFileName = grid.Edit("edFileName", QStringLiteral("Súbor na importovanie"), 1);
    lbFileName = grid.LabelOf(edFileName);
    btnSelectFile = grid.Button("btnSelectFile", QStringLiteral("..."), 1, 2);
    btnSelectFile->setToolTip(QStringLiteral("Vybrať súbor (Alt+Dole)"));
    btnSelectFile->setFixedWidth(btnSelectFile->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    cboxFormat = grid.Combo("cboxFormat", QStringLiteral("Formát súboru"), 2);
    cboxFormat->addItem(QStringLiteral("CSV"));
    // Column 1 holds the fields, so widening the dialog widens them and not the labels or the
    // button.
    grid.Layout()->setColumnStretch(1, 1);
    edFileName->setMinimumWidth(edFileName->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 48);

    btnImport = new QPushButton(QStringLiteral("Importovať"), this);
    btnImport->setObjectName(QStringLiteral("btnImport"));
    btnImport->setDefault(true);
    btnClose = new QPushButton(QStringLiteral("Zavrieť"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnImport);
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addStretch();
    layout->addLayout(buttons);

    // The edit's keys pass through eventFilter first, which catches Alt+Down.
    edFileName->installEventFilter(this);
    connect(btnSelectFile, &QPushButton::clicked, this, &TImportCsvDlg::btnSelectFileClick);
    connect(btnImport, &QPushButton::clicked, this, &TImportCsvDlg::btnImportClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    // With a key, dmDBGlobal must be ready before the dialog is made.
    if (!FFileNameKey.isEmpty())
        edFileName->setText(dmDBGlobal->GetSysString(FFileNameKey, QString()));
}

// Defined here, where TFormGrid is complete: the unique_ptr needs that to delete it, and the
// header only declares the class.
TImportCsvDlg::~TImportCsvDlg() = default;

QComboBox *TImportCsvDlg::AddChoiceCombo(const char *name, const QString &caption)
{
    // Row 0 has room for one choice; a second call would put its fields in the same cells.
    return FGrid->Combo(name, caption, 0);
}

QLabel *TImportCsvDlg::LabelOf(const QWidget *field) const
{
    return FGrid->LabelOf(field);
}

QString TImportCsvDlg::SelectFolder() const
{
    // Only the text is split, so the file need not exist; a bare "a.csv" gives ".".
    return QFileInfo(TrimSql(edFileName->text())).path();
}

void TImportCsvDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A later show of the same dialog leaves the focus where the user had it.
    if (!FShown) {
        FShown = true;
        edFileName->setFocus();
    }
}

bool TImportCsvDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edFileName && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Down && key->modifiers().testFlag(Qt::AltModifier)) {
            btnSelectFile->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TImportCsvDlg::btnSelectFileClick()
{
    const QString path =
        AskOpenFileName(this, QString(), SelectFolder(), QStringLiteral("Súbory CSV (*.csv);;Všetky súbory (*.*)"));
    if (!path.isEmpty())
        edFileName->setText(QDir::toNativeSeparators(path));
}

void TImportCsvDlg::FileRefused(const QString &reason)
{
    // Focus and selection come before the notice, so once it is closed typing replaces the refused
    // name.
    edFileName->setFocus();
    edFileName->selectAll();
    ShowNotice(InvalidValueMessage(lbFileName->text(), reason), QString(), this);
}

void TImportCsvDlg::btnImportClick()
{
    if (!CheckChoices())
        return;
    const QString path = TrimSql(edFileName->text());
    if (path.isEmpty())
        return FileRefused(SEnterSomeValue);
    // A folder fails this too, not just a missing path.
    if (!QFileInfo(path).isFile())
        return FileRefused(QStringLiteral("Nepodarilo sa nájsť zadaný súbor."));
    if (!ImportFile(path))
        return;
    // The file is offered again next time; a path the settings cannot hold
    // is simply not remembered.
    if (!FFileNameKey.isEmpty()) {
        try {
            // The import is already committed, so failing to store the path must not look like a
            // failed import.
            dmDBGlobal->SetSysString(FFileNameKey, path);
        } catch (const TDbError &) {
        }
    }
    accept();
}

void TImportCsvDlg::ShowWriteError(const TDbError &error)
{
    ShowDbError(error, QString(), this);
}

void TImportCsvDlg::ShowImportEnded(const QString &text, const QString &detail)
{
    TMessageRequest request;
    request.Caption = QStringLiteral("Import ukončený");
    request.Text = text;
    request.Detail = detail;
    request.Icon = TMsgIcon::Warning;
    request.Parent = this;
    ShowMessage(request);
}

void TImportCsvDlg::ShowFormatRefused(const QString &reason, const QString &detail)
{
    ShowImportEnded(QStringLiteral("Súbor nezodpovedá zadanému formátu.   \r\n\n") + reason + QStringLiteral("   "),
                    detail);
}

bool TImportCsvDlg::ImportFile(const QString &path)
{
    // Optional so that it can be dropped before a question or message and made again before work
    // goes on.
    std::optional<THourglass> hourglass(std::in_place);
    QString reason;
    // Otherwise the message of an earlier attempt would replace this one's refusal.
    FEndMessage.clear();
    // Declared outside the try so that the handler and the code after it can still roll back or
    // commit.
    TTransaction tx;
    bool read = false;
    try {
        // A file that reads well and differently in both encodings, or a
        // line or a word that may be of the other encoding: the user tells
        // which it is in, and the file is read again, once for each.
        FEncodingChoice = TTextEncodingChoice{};
        // The choice is reset once, before the loop, and not between the reads, so the answer
        // reaches the next read.
        read = ReadFile(path, reason);
        while (!read && FEncodingChoice.Question.Line > 0) {
            hourglass.reset();
            if (!AnswerTextEncoding(FEncodingChoice, this))
                return false;
            hourglass.emplace();
            read = ReadFile(path, reason);
        }
        // A file cut off inside the last field of its last line reads
        // whole: the user decides.
        if (const TUnendedLine unended = read ? UnendedLine() : TUnendedLine{}; unended.Number > 0) {
            hourglass.reset();
            // No transaction has started yet, so leaving here has nothing to roll back.
            if (!AskYesNo(UnendedLineQuestion(unended), QString(), this))
                return false;
            hourglass.emplace();
        }
        if (read) {
            tx.KeepStatementsPrepared(true);
            tx.StartTransaction();
            read = WriteFile(tx, reason);
        }
    } catch (const TDbError &error) {
        // The error may come from ReadFile or StartTransaction, before a transaction is open.
        // Rolling back first keeps none open while the message waits for the user.
        if (tx.InTransaction())
            tx.Rollback();
        hourglass.reset();
        ShowWriteError(error);
        return false;
    }
    hourglass.reset();
    if (!read) {
        // Open only when WriteFile refused; a failed ReadFile never gets as far as the start.
        if (tx.InTransaction())
            tx.Rollback();
        if (FEndMessage.isEmpty())
            ShowFormatRefused(reason);
        else
            ShowImportEnded(FEndMessage);
        return false;
    }
    // Asked after the writing, so NothingImported and Question can go by what WriteFile did.
    // Neither return below commits; the open transaction is left to tx's destructor.
    if (const QString nothing = NothingImported(); !nothing.isEmpty()) {
        ShowImportEnded(nothing);
        return false;
    }
    if (!AskYesNo(Question(), QString(), this))
        return false;
    try {
        tx.Commit();
    } catch (const TDbError &error) {
        // ShowDbError is called directly: a dialog's own ShowWriteError covers errors of reading
        // and writing, not of the commit.
        ShowDbError(error, QString(), this);
        return false;
    }
    return true;
}
