#pragma once
// TdlgPenaltySetup "Nastavenie Penalizačného dokladu": the title of the
// penalty notice letter, its initial and final texts (each switchable),
// the posting of the penalty, and the default texts put back on request.
// OK stores them in one unit of work; Cancel changes nothing.

#include "receivables/penalization/letters/PenaltySetupRules.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TdlgPenaltySetup : public QDialog {
    Q_OBJECT
public:
    explicit TdlgPenaltySetup(QWidget *parent = nullptr);

    QLabel *lbTitle;
    QLineEdit *edTitle;
    QCheckBox *chkbxInitComment, *chkbxFinalComment;
    QPlainTextEdit *memoInitComment, *memoFinalComment;
    QPushButton *btnAccounting, *btnReset, *btnOK, *btnCancel;

    TPenaltySetup Setup() const;
    void btnOKClick();

private:
    void UpdateControls();
    void UpdateResetButton();
    void ResetTexts();
    void Refuse(const TRefusal &refusal);
};
