#pragma once
// TdlgOwnerBalanceSetup "Nastavenie vzhľadu - Predpísané a uhradené
// zálohy": the initial and the final text of the owner's statement, each
// printed while its box is ticked. OK stores the four settings in the
// program-wide values and the database in one unit of work; Cancel changes
// nothing.

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;

class TdlgOwnerBalanceSetup : public QDialog {
    Q_OBJECT
public:
    explicit TdlgOwnerBalanceSetup(QWidget *parent = nullptr);

    QGroupBox *grpbxShow;
    QCheckBox *chkbxInitComment, *chkbxFinalComment;
    QPlainTextEdit *memoInitComment, *memoFinalComment;
    QPushButton *btnOK, *btnCancel;

    // Stores and closes; on a database error the dialog stays open.
    void SaveSettings();

private:
    void SetMemoEnabled();
};
