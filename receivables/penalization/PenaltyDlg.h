#pragma once
// TdlgPenalty "Penále": one penalty notice of an owner, its period, its
// amount (issued or forgiven) and the issue date. For a notice not yet
// stored the user sets the issue date; OK writes it into Penalty and
// stores nothing.

#include "db/tables/Reminders.h"
#include "receivables/penalization/IssuedDocumentDlg.h"

class QLineEdit;

class TdlgPenalty : public TdlgIssuedDocument {
    Q_OBJECT
public:
    explicit TdlgPenalty(QWidget *parent = nullptr);

    TPenaltyRec Penalty;

    QLabel *lbCalcFromDate;
    TDatePicker *dtCalcFromDate;
    QLabel *lbPenalty;
    QLineEdit *edPenalty;
    QLabel *lbCurrency;

protected:
    void showEvent(QShowEvent *event) override;
};
