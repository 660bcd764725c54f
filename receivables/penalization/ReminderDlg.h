#pragma once
// TdlgReminder "Upomienka": one reminder of an owner, its level, the debt,
// the penalty and the fee of the level as of the calculation date, and the
// issue date. For a reminder not yet stored the user chooses the level and
// the issue date; OK writes them into Reminder and stores nothing.

#include "db/tables/Reminders.h"
#include "receivables/penalization/IssuedDocumentDlg.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class TdlgReminder : public TdlgIssuedDocument {
    Q_OBJECT
public:
    explicit TdlgReminder(QWidget *parent = nullptr);

    TReminderRec Reminder;

    QLabel *lbReminderType;
    QComboBox *cboxReminderType;
    QLabel *lbBalance, *lbPenalty, *lbReminderFee;
    QLineEdit *edBalance, *edPenalty, *edReminderFee;
    QLabel *lbCurrency1, *lbCurrency2, *lbCurrency3;
    QCheckBox *chkbxPenalty, *chkbxReminderFee; // hidden: a penalty, a fee present

protected:
    void showEvent(QShowEvent *event) override;

private:
    void LevelChanged();
    void UpdateLook();
};
