#pragma once
// TdlgStatementSetup "Nastavenie vzhľadu Vyúčtovania": the comment of each
// page of the printed statement, what its second page shows (the meters'
// readings, the consumption charts, the repair fund) and the display scale
// of each page. OK stores every setting in the program-wide values and the
// database in one unit of work; Cancel changes nothing.

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

class TdlgStatementSetup : public QDialog {
    Q_OBJECT
public:
    explicit TdlgStatementSetup(QWidget *parent = nullptr);

    QGroupBox *grpbxPage1, *grpbxPage2;
    QCheckBox *chkbxComment, *chkbxScalePage1;
    QCheckBox *chkbxMeasurements, *chkbxConsumptions, *chkbxRenFund, *chkbxComment2, *chkbxScalePage2;
    QPlainTextEdit *memoComment, *memoComment2;
    QSpinBox *edScalePage1, *edScalePage2; // with their arrows: 70 to 90 % by 5
    QPushButton *btnOK, *btnCancel;

    void btnOKClick();

private:
    void UpdateControls();
};
