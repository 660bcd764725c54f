#pragma once
// TdlgReceivables "Pohľadávky": the receivable picker of the book-entry
// dialogs. It hosts the receivables tab of the open database's mode at the
// caller's size, opens on the unpaid receivables (on all of them with the
// caller's receivable selected), and gives the receivable chosen with what
// has been paid of it.

#include "db/tables/Receivables.h"

#include <QDialog>

class QPushButton;
class TReceivablesTab;

class TdlgReceivables : public QDialog {
    Q_OBJECT
public:
    explicit TdlgReceivables(QWidget *parent = nullptr);

    // Set by the caller before showing: the receivable to select (-1 none)
    // and the size to take.
    int32_t SelectedId = -1;
    int HostWidth = 550;
    int HostHeight = 300;
    // After OK: the chosen receivable with its PaidAmount; ReceivableId -1
    // when no receivable was selected.
    TReceivableRec ChosenReceivable;

    TReceivablesTab *Tab;
    QPushButton *btnPay, *btnClose;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void btnPayClick();
};
