#pragma once
// TdlgPenaltyAccounting "Nastavenie zaúčtovania": where a reminder fee or a
// penalty is posted. In single entry the service (of the repair fund or the
// administration); in double entry (TdlgPenaltyDAccounting) the accounting
// item of other receivables and one of the services linked to it. OK
// stores the choice at once, in one unit of work; in a locked year it only
// shows it.

#include "receivables/penalization/PenaltyAccountingRules.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class TdlgPenaltyAccounting : public QDialog {
    Q_OBJECT
public:
    TdlgPenaltyAccounting(TPostingKind kind, TBookkeeping mode, QWidget *parent = nullptr);

    const TPostingKind Kind;
    const bool IsReminderFee;
    const TBookkeeping Mode;
    const bool SingleEntry;
    QGroupBox *grpbxPosting;
    QLabel *lbPurpose = nullptr; // "Účt. položka", double entry only
    QComboBox *cboxPurpose = nullptr;
    QLabel *lbService;
    QComboBox *cboxService;
    QPushButton *btnOK, *btnCancel;

    void btnOKClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FillServices(int32_t storedServiceId);
    TPostingLists FLists;
};

// The double-entry form of the same dialog.
class TdlgPenaltyDAccounting : public TdlgPenaltyAccounting {
    Q_OBJECT
public:
    explicit TdlgPenaltyDAccounting(TPostingKind kind, QWidget *parent = nullptr)
        : TdlgPenaltyAccounting(kind, TBookkeeping::DoubleEntry, parent)
    {
    }
};

// True when the stored posting of the kind is usable, or the user has just
// set it in the dialog of the database's bookkeeping mode; false when the
// dialog was cancelled.
bool EnsurePostingSet(TPostingKind kind, QWidget *parent);
