#pragma once
// TdlgAdvancePlanSetup "Nastavenie vzhľadu Predpisu záloh": what the
// printed advance plan shows (the account number, the due date with its
// rules, the comment) and the scale of its lines. OK stores the settings in
// the program-wide values and the database; a due date to be shown without
// its text is refused.

#include "db/Nulls.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

inline constexpr int KPlanCommentLimit = 1000;

class TdlgAdvancePlanSetup : public QDialog {
    Q_OBJECT
public:
    // reportDate: the month whose due-date rule the dialog shows.
    explicit TdlgAdvancePlanSetup(TDateTime reportDate, QWidget *parent = nullptr);

    QGroupBox *grpbxShow;
    QCheckBox *chkbxAccountNr, *chkbxMaturity, *chkbxComment, *chkbxScalePage;
    QLineEdit *edAccountNr, *edMaturity;
    QPushButton *btnAdvPlanMaturity;
    QPlainTextEdit *memoComment;
    QSpinBox *edScalePage; // with its arrows (udScalePage): 70 to 90 % by 5
    QPushButton *btnOK, *btnCancel;

    void btnOKClick();
    // Opens the due-date rules and shows the rule valid on the report date.
    void EditMaturities();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void UpdateControls();
    void ShowMaturity();
    TDateTime FReportDate;
};
