#pragma once
// TdlgNextYear "Potvrdenie": the question before the transition to the next
// year. It names the file it makes, what it carries and how many statement
// receivables it makes with their sums, and takes their issue and due
// dates ("Vystavené dňa", "Splatné dňa", both inside the next year's
// bounds, the due date not before the issue date). "Áno" accepts, "Nie"
// (the default) leaves everything as it was.

#include "statements/nextyear/NextYearReceivables.h"

#include <QDialog>

class QLabel;
class QGroupBox;
class QPushButton;
class TDatePicker;

class TdlgNextYear : public QDialog {
    Q_OBJECT
public:
    // year is the closed year; dates the proposed ones.
    TdlgNextYear(const QString &path, int year, const TStatementReceivables &receivables, const TNextYearDates &dates,
                 QWidget *parent = nullptr);

    QLabel *lbQuestion;
    QGroupBox *grpbxReceivables; // shown when there are receivables to make
    QLabel *lbIssueDate, *lbMaturityDate;
    TDatePicker *dtIssueDate, *dtMaturityDate;
    QLabel *lbAsk; // "Chcete vytvoriť databázu ďalšieho roku?"
    QPushButton *btnYes, *btnNo;

    // The dates chosen.
    TNextYearDates Dates() const;

private:
    void IssueDateChanged();
    void MaturityDateChanged();
    void btnYesClick();

    int FYear;
    TNextYearDates FProposal;
    bool FMaturityChosen = false; // the user changed the due date
    bool FFollowing = false;      // the dialog moves the due date
};
