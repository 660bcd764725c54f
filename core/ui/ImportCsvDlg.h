#pragma once
// The base of the CSV import dialogs: "Súbor na importovanie" with its
// chooser ("..." or Alt+Down), "Formát súboru" (only "CSV"), "Importovať"
// and "Zavrieť". "Importovať" checks the file's name, reads the file, asks
// before it goes on when the file ends inside its last line (maybe cut off:
// UnendedLineQuestion, "Nie" the default and nothing imported on "Nie"),
// asks in which encoding a file is that reads well and differently in both
// (AskTextEncoding; nothing imported on "Zrušiť"),
// writes it in one unit of work, tells when the file held nothing of this
// house, asks the question of the counts and commits on Yes: the dialog
// then closes with OK and offers the same file next time. A refused file, a
// database error or No leaves the database as it was and the dialog open.
// A dialog may ask for a choice above the file (AddChoiceCombo), check it
// first (CheckChoices) and end an import with a message of its own
// (EndImport).

#include "core/base/TextEncoding.h"
#include "core/base/UnendedLine.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDbError;
class TFormGrid;
class TTransaction;

class TImportCsvDlg : public QDialog {
    Q_OBJECT
public:
    QLabel *lbFileName;
    QLineEdit *edFileName;
    QPushButton *btnSelectFile;
    QComboBox *cboxFormat;
    QPushButton *btnImport, *btnClose;

    void btnImportClick();
    void btnSelectFileClick();

protected:
    // caption: the dialog's; fileGroup: the caption of a group box around
    // the file's fields (none when empty); fileNameKey: the setting that
    // keeps the file of the last committed import (none when empty).
    TImportCsvDlg(const QString &caption, const QString &fileGroup, const QString &fileNameKey, QWidget *parent);
    ~TImportCsvDlg() override;

    // A labelled combo box in the row above the file's name.
    QComboBox *AddChoiceCombo(const char *name, const QString &caption);
    QLabel *LabelOf(const QWidget *field) const;
    // The choices above the file, checked before the file's name; false
    // when the dialog refused them (it told the user).
    virtual bool CheckChoices() { return true; }
    // The folder in which the file chooser opens: the typed file's.
    virtual QString SelectFolder() const;
    // Ends the running import with the message (under "Import ukončený",
    // in place of the format refusal): ReadFile or WriteFile then returns
    // false, and nothing is written.
    void EndImport(const QString &message) { FEndMessage = message; }

    // The file read into records; false with the reason. Its reader takes
    // EncodingChoice(), where it leaves the question of the encoding.
    virtual bool ReadFile(const QString &path, QString &reason) = 0;
    TTextEncodingChoice *EncodingChoice() { return &FEncodingChoice; }
    // The last line of the file read when the file ends inside it (Number 0
    // when it does not).
    virtual TUnendedLine UnendedLine() const = 0;
    // The records written in the transaction; false with the reason of a
    // refusal (the caller rolls back).
    virtual bool WriteFile(TTransaction &tx, QString &reason) = 0;
    // The message when the file held nothing of this house; empty when it did.
    virtual QString NothingImported() const = 0;
    // The question before the commit.
    virtual QString Question() const = 0;
    // How a database error while writing is shown: as ShowDbError shows it
    // unless a dialog tells otherwise.
    virtual void ShowWriteError(const TDbError &error);
    // A message under "Import ukončený" with the warning icon (and the
    // database engine's own words as its detail, when given).
    void ShowImportEnded(const QString &text, const QString &detail = QString());
    // "Súbor nezodpovedá zadanému formátu." with the reason, the same way.
    void ShowFormatRefused(const QString &reason, const QString &detail = QString());

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The import of the named file; true when committed.
    bool ImportFile(const QString &path);
    void FileRefused(const QString &reason);
    QString FFileNameKey;
    QString FEndMessage;
    TTextEncodingChoice FEncodingChoice;
    std::unique_ptr<TFormGrid> FGrid;
    bool FShown = false;
};
