#pragma once
// TdlgReminderSetup "Nastavenie Upomienok": a page per reminder level with
// the letter's title, its initial and final texts (each switchable), the
// fee charged for issuing a reminder of the level (masked while not
// charged) and its posting, and the default texts put back on request. The
// counter at the top shows one to three pages (it is not stored). OK checks
// the levels in order and stores all of them in one unit of work; Cancel
// changes nothing.

#include "receivables/penalization/letters/ReminderSetupRules.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class TPageControl;

// The controls of the page of one level.
struct TReminderPage {
    QWidget *tabshtReminder = nullptr;
    QLabel *lbTitle = nullptr;
    QLineEdit *edTitle = nullptr;
    QCheckBox *chkbxInitComment = nullptr;
    QPlainTextEdit *memoInitComment = nullptr;
    QCheckBox *chkbxFinalComment = nullptr;
    QPlainTextEdit *memoFinalComment = nullptr;
    QCheckBox *chkbxReminderFee = nullptr;
    QLineEdit *edReminderFee = nullptr;
    QLabel *lbCurrency = nullptr;
    QPushButton *btnAccounting = nullptr;
    QPushButton *btnReset = nullptr;
};

class TdlgReminderSetup : public QDialog {
    Q_OBJECT
public:
    explicit TdlgReminderSetup(QWidget *parent = nullptr);

    TPageControl *pgctrlReminders;
    QLabel *lbReminderCount;
    QLineEdit *edReminderCount;
    QSpinBox *udReminderCount;
    std::array<TReminderPage, KReminderLevels> Pages; // levels 1 to 3
    QPushButton *btnOK, *btnCancel;

    TReminderForms Forms() const;
    void btnOKClick();

private:
    TReminderPage BuildPage(int level);
    void ShowLevels(const TReminderLevels &levels);
    void UpdateControls();
    void UpdateResetButtons();
    void ResetTexts(int level);
    void ShowPageCount(int count);
    void Refuse(const TRefusal &refusal);
};
