/*
 * Takes a bank statement from a file name to committed journal entries. ExecuteImportBank hands in
 * the accounts and runs the dialog, btnImportClick checks the name, and Import reads the file into
 * memory, writes in a transaction, asks the user and commits. The reading ends before the
 * transaction starts, so encoding questions and refusals up to there need no rollback; a return
 * after the start has committed or gone through rollBack. The format list depends on the chosen
 * bank and has to be refilled when the bank changes. BankAccountList and SelectedBankAccountId
 * must be set before exec.
 */
#include "bookkeeping/import/ImportBankDlg.h"

#include "bookkeeping/bankfiles/BankStatementReaders.h"
#include "bookkeeping/import/BankChoices.h"
#include "bookkeeping/import/BankImportRun.h"
#include "core/base/StringTable.h"
#include "core/base/UnendedLine.h"
#include "core/state/DbSettings.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/FileDialogs.h"
#include "core/ui/MessageBox.h"
#include "core/ui/TextEncodingQuestion.h"
#include "core/ui/WidgetHelpers.h"
#include "core/ui/WidgetMessages.h"
#include "db/DBGlobal.h"
#include "db/DbError.h"
#include "db/Transaction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString KImportEndedCaption = QStringLiteral("Import ukončený");

} // namespace

TdlgImportBank::TdlgImportBank(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgImportBank"));
    setWindowTitle(QStringLiteral("Import bankového výpisu"));
    grpbxFile = new QGroupBox(QStringLiteral("Súbor s bankovým výpisom"));
    grpbxFile->setObjectName(QStringLiteral("grpbxFile"));
    cboxBank = new QComboBox;
    cboxBank->setObjectName(QStringLiteral("cboxBank"));
    cboxFormat = new QComboBox;
    cboxFormat->setObjectName(QStringLiteral("cboxFormat"));
    lbBank = new QLabel(QStringLiteral("Banka"));
    lbBank->setObjectName(QStringLiteral("lbBank"));
    lbBank->setBuddy(cboxBank);
    lbFormat = new QLabel(QStringLiteral("Formát súboru"));
    lbFormat->setObjectName(QStringLiteral("lbFormat"));
    lbFormat->setBuddy(cboxFormat);
    edFileName = new QLineEdit;
    edFileName->setObjectName(QStringLiteral("edFileName"));
    // Fifty letters x in the field's own font, so the width follows the font: an x of 7 pixels
    // gives at least 350.
    edFileName->setMinimumWidth(edFileName->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 50);
    // Without the filter, Alt+Down in this field would not reach eventFilter.
    edFileName->installEventFilter(this);
    lbFileName = new QLabel(QStringLiteral("Súbor na importovanie"));
    lbFileName->setObjectName(QStringLiteral("lbFileName"));
    lbFileName->setBuddy(edFileName);
    btnSelectFile = new QPushButton(QStringLiteral("..."));
    btnSelectFile->setObjectName(QStringLiteral("btnSelectFile"));
    btnSelectFile->setFixedWidth(btnSelectFile->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
    chkbxPairVouchers = new QCheckBox(QStringLiteral("Po importe spustiť párovanie dokladov"));
    chkbxPairVouchers->setObjectName(QStringLiteral("chkbxPairVouchers"));

    auto *grid = new QGridLayout(grpbxFile);
    grid->addWidget(lbBank, 0, 0);
    grid->addWidget(cboxBank, 0, 1);
    grid->addWidget(lbFormat, 1, 0);
    grid->addWidget(cboxFormat, 1, 1);
    grid->addWidget(lbFileName, 2, 0);
    grid->addWidget(edFileName, 2, 1, 1, 2);
    grid->addWidget(btnSelectFile, 2, 3);
    grid->addWidget(chkbxPairVouchers, 3, 1, 1, 3);
    grid->setColumnStretch(2, 1);

    pbImport = new QProgressBar;
    pbImport->setObjectName(QStringLiteral("pbImport"));
    // A hidden widget takes no room in the layout; Import shows the bar for the length of the run
    // only.
    pbImport->hide();
    // OkCancelRow returns the two buttons through the pointers, so it has to run before they are
    // named and connected below.
    QPushButton *ok = nullptr;
    QHBoxLayout *buttons = OkCancelRow(&ok, &btnClose);
    btnImport = ok;
    btnImport->setText(QStringLiteral("Importovať"));
    btnImport->setObjectName(QStringLiteral("btnImport"));
    btnClose->setObjectName(QStringLiteral("btnClose"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxFile);
    layout->addWidget(pbImport);
    layout->addLayout(buttons);

    for (const TBankChoice &bank : BankChoices())
        ComboAddItem(cboxBank, bank.Name, bank.Code);
    cboxBank->setCurrentIndex(0);
    // Called by hand because the signal is connected only on the next line. Connected earlier, it
    // would already fire while the banks are being added.
    FillFormats();
    connect(cboxBank, &QComboBox::currentIndexChanged, this, &TdlgImportBank::FillFormats);
    connect(btnSelectFile, &QPushButton::clicked, this, &TdlgImportBank::btnSelectFileClick);
    connect(btnImport, &QPushButton::clicked, this, &TdlgImportBank::btnImportClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

// Offers the one format of the chosen bank. A format without a name leaves the list empty, and Qt
// then turns index 0 into no selection (-1).
void TdlgImportBank::FillFormats()
{
    cboxFormat->clear();
    const TBankFormat format = BankFormatOf(ComboSelectedId(cboxBank));
    if (!format.Name.isEmpty())
        ComboAddItem(cboxFormat, format.Name, format.Id);
    cboxFormat->setCurrentIndex(0);
}

// Loads the stored choices at the first show only. A show event can come again, for instance when
// a minimized window is restored, and must not overwrite what the user has entered since.
void TdlgImportBank::showEvent(QShowEvent *event)
{
    if (!FShown) {
        FShown = true;
        ComboSelectId(cboxBank, DbSettings.ImportBank, true);
        // The list must hold the formats of the stored bank before the stored format can be
        // selected in it. The direct call does not rely on the selection above having changed the
        // index.
        FillFormats();
        ComboSelectId(cboxFormat, DbSettings.ImportBankFormat, true);
        // An empty path makes QDir stand for the working directory, which exists; that is why the
        // emptiness of the setting is tested as well. The added slash lets the user type the file
        // name straight after the folder.
        const QDir folder(DbSettings.ImportBankDir);
        edFileName->setText(!DbSettings.ImportBankDir.isEmpty() && folder.exists()
                                ? QDir::toNativeSeparators(folder.absolutePath() + QLatin1Char('/'))
                                : QString());
        chkbxPairVouchers->setChecked(DbSettings.ImportBank_PairVouchers);
    }
    QDialog::showEvent(event);
}

// Alt+Down in the name field opens the file choice, as the button does. The modifier is tested as
// a bit, so Ctrl+Alt+Down works too. Returning true keeps the key from the field itself.
bool TdlgImportBank::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edFileName && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier)) {
            btnSelectFileClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// A cancelled choice comes back empty and leaves the typed name alone.
void TdlgImportBank::btnSelectFileClick()
{
    const QString chosen =
        AskOpenFileName(this, QString(), DbSettings.ImportBankDir, BankFileFilter(ComboSelectedId(cboxFormat)));
    if (!chosen.isEmpty())
        edFileName->setText(QDir::toNativeSeparators(chosen));
}

void TdlgImportBank::Warn(const QString &text, const QString &caption)
{
    ShowMessage({caption, text, TMsgIcon::Warning, TMsgButtons::OK, TMsgResult::OK, this});
}

void TdlgImportBank::btnImportClick()
{
    const QString fileName = edFileName->text().trimmed();
    // Selects the whole text before the message opens, so that the next typing replaces the
    // refused name.
    const auto refuse = [&](const QString &reason) {
        edFileName->setFocus();
        edFileName->selectAll();
        Warn(InvalidValueMessageForLabel(lbFileName, reason), SCaptionNotice);
    };
    if (fileName.isEmpty())
        return refuse(QStringLiteral("Zadajte nejaký údaj."));
    // isFile is false for a folder too, so the prefilled folder with no file name added is refused
    // here.
    if (!QFileInfo(fileName).isFile())
        return refuse(QStringLiteral("Nepodarilo sa nájsť zadaný súbor."));
    // Disabling the group box disables the fields in it: bank, format and name cannot change while
    // Import works and asks its questions.
    grpbxFile->setEnabled(false);
    btnClose->setEnabled(false);
    const bool committed = Import(fileName);
    grpbxFile->setEnabled(true);
    btnClose->setEnabled(true);
    // The settings are stored before accept, because the journal tab reads ImportBank_PairVouchers
    // as soon as the dialog has closed.
    if (committed) {
        SaveImportSettings(fileName);
        accept();
    }
}

// Returns true only after a successful commit. The other exits return false and leave FirstEntryId
// untouched, so the user can correct the choice and try again.
bool TdlgImportBank::Import(const QString &fileName)
{
    const int formatId = ComboSelectedId(cboxFormat);
    TImportBankLines lines;
    TBankFileRead file;
    bool read = false;
    // May run several times for one file, hence the clearing of the lines of an earlier pass. The
    // hourglass lives only inside the lambda, so the encoding question is asked with the normal
    // cursor.
    const auto readFile = [&] {
        THourglass reading;
        lines.clear();
        read = ReadBankStatementFile(formatId, fileName, OwnAccountOf(BankAccountList, SelectedBankAccountId), lines,
                                     &file);
    };
    try {
        readFile();
        // A file that reads well and differently in both encodings, or a
        // line or a word that may be of the other encoding: the user tells
        // which it is in, and the file is read again, once for each.
        while (!read && file.Encoding.Question.Line > 0) {
            TTextEncodingChoice answered = file.Encoding;
            if (!AnswerTextEncoding(answered, this))
                return false;
            // Only the answered encoding is carried into the next pass; a stop line or reason left
            // by the previous one would otherwise be reported for this one.
            file = TBankFileRead{};
            file.Encoding = answered;
            readFile();
        }
    } catch (const TBankStatementFileError &error) {
        Warn(error.Text(), KImportEndedCaption);
        return false;
    }
    if (!read) {
        // A reason given by the reader goes before the general mismatch text, which is built from
        // the line where the reading stopped.
        Warn(file.Reason.isEmpty() ? BankFormatMismatchText(IsTextBankFormat(formatId), file.StopLine) : file.Reason,
             KImportEndedCaption);
        return false;
    }
    // A file cut off inside the last field of its last line reads whole:
    // the user decides.
    if (file.Unended.Number > 0 && !AskYesNo(UnendedLineQuestion(file.Unended), QString(), this))
        return false;
    THourglass hourglass;
    TTransaction tx;
    tx.KeepStatementsPrepared(true);
    tx.StartTransaction();
    // The bar counts statement lines: with 40 lines, a report of 10 done shows a quarter. With no
    // lines the maximum is 0, which Qt draws as a busy bar.
    pbImport->setMaximum(static_cast<int>(lines.size()));
    pbImport->setValue(0);
    pbImport->show();
    const TBankImportResult result = RunBankImport(tx, DbSettings.Bookkeeping(), lines, BankAccountList,
                                                   [this](int done) { pbImport->setValue(done); });
    pbImport->hide();
    hourglass.Restore();
    // The transaction stays open during the questions below, so a No can still undo the written
    // entries. The test lets the lambda be called also when the transaction has already ended.
    const auto rollBack = [&] {
        if (tx.InTransaction())
            tx.Rollback();
    };
    // Ready alone goes on to the questions. Failed is shown as information, and the remaining
    // outcomes as a warning under the caption of an ended import.
    switch (result.Outcome) {
    case TBankImportOutcome::Ready:
        break;
    case TBankImportOutcome::Failed:
        rollBack();
        ShowInformation(result.Message, QString(), this);
        return false;
    default:
        rollBack();
        Warn(result.Message, KImportEndedCaption);
        return false;
    }
    if (const QString warning = BankDuplicateWarning(result); !warning.isEmpty()) {
        // No is the preselected answer, and a result other than Yes rolls back.
        const TMsgResult answer =
            ShowMessage({SCaptionNotice, warning, TMsgIcon::Warning, TMsgButtons::YesNo, TMsgResult::No, this});
        if (answer != TMsgResult::Yes) {
            rollBack();
            return false;
        }
    }
    if (!AskYesNo(BankImportQuestion(result, BankAccountList), QString(), this)) {
        rollBack();
        return false;
    }
    try {
        tx.Commit();
    } catch (const TDbError &error) {
        rollBack();
        ShowDbError(error, QString(), this);
        return false;
    }
    FirstEntryId = result.FirstEntryId;
    return true;
}

// Updates DbSettings, which this dialog and the journal tab read, and writes the same values
// through dmDBGlobal. Of the file only the folder is kept: /data/bank/may.txt stores /data/bank.
void TdlgImportBank::SaveImportSettings(const QString &fileName)
{
    DbSettings.ImportBank = ComboSelectedId(cboxBank);
    DbSettings.ImportBankFormat = ComboSelectedId(cboxFormat);
    DbSettings.ImportBankDir = QDir::toNativeSeparators(QFileInfo(fileName).absolutePath());
    DbSettings.ImportBank_PairVouchers = chkbxPairVouchers->isChecked();
    dmDBGlobal->SetSysInteger(QStringLiteral("ImportBank"), DbSettings.ImportBank);
    dmDBGlobal->SetSysInteger(QStringLiteral("ImportBankFormat"), DbSettings.ImportBankFormat);
    dmDBGlobal->SetSysString(QStringLiteral("ImportBankDir"), DbSettings.ImportBankDir);
    dmDBGlobal->SetSysBoolean(QStringLiteral("ImportBank_PairVouchers"), DbSettings.ImportBank_PairVouchers);
}

// On false, firstEntryId keeps the value the caller gave it.
bool ExecuteImportBank(QWidget *parent, const std::vector<TBankAccountRec> &bankAccounts, int32_t selectedBankAccountId,
                       int32_t &firstEntryId)
{
    TdlgImportBank dialog(parent);
    dialog.BankAccountList = bankAccounts;
    dialog.SelectedBankAccountId = selectedBankAccountId;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    firstEntryId = dialog.FirstEntryId;
    return true;
}
