#pragma once
// TdlgImportBank "Import bankového výpisu": one dialog for both bookkeeping
// modes. The user picks the bank (its one file format) and the statement
// file; "Importovať" reads it, runs the import (RunBankImport) in the
// dialog's unit of work, warns when the statement seems imported already,
// asks, and commits on Yes: the dialog then stores its settings and closes
// with OK, FirstEntryId holding the first new entry. A refusal, an error or
// No leaves the journal as it was and the dialog open.

#include "db/tables/BankAccounts.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class TdlgImportBank : public QDialog {
    Q_OBJECT
public:
    explicit TdlgImportBank(QWidget *parent = nullptr);

    std::vector<TBankAccountRec> BankAccountList; // the tab's bank accounts of the mode
    int32_t SelectedBankAccountId = -1;           // the tab's chosen account: the own account of some formats
    int32_t FirstEntryId = -1;                    // after OK: the first entry imported

    QGroupBox *grpbxFile;
    QComboBox *cboxBank, *cboxFormat;
    QLabel *lbBank, *lbFormat, *lbFileName;
    QLineEdit *edFileName;
    QPushButton *btnSelectFile;
    QCheckBox *chkbxPairVouchers;
    QProgressBar *pbImport;
    QPushButton *btnImport, *btnClose;

    void btnImportClick();
    void btnSelectFileClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FillFormats();
    bool Import(const QString &fileName);
    void SaveImportSettings(const QString &fileName);
    void Warn(const QString &text, const QString &caption);

    bool FShown = false;
};

// Shows the dialog over the tab's bank accounts; true after a committed
// import, with the first imported entry in firstEntryId. The tab then
// reloads on it and, when ImportBank_PairVouchers is set, opens the pairing.
bool ExecuteImportBank(QWidget *parent, const std::vector<TBankAccountRec> &bankAccounts, int32_t selectedBankAccountId,
                       int32_t &firstEntryId);
