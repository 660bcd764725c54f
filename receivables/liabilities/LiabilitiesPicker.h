#pragma once
// TdlgLiabilities "Záväzky": the liability picker of the book-entry
// dialogs. It hosts the liabilities tab of the open database's mode at the
// caller's size, opens on the unpaid liabilities (on all of them with the
// caller's liability selected), and gives the liability chosen with what
// has been paid of it.

#include "db/tables/Liabilities.h"

#include <QDialog>

class QPushButton;
class TLiabilitiesTab;

class TdlgLiabilities : public QDialog {
    Q_OBJECT
public:
    explicit TdlgLiabilities(QWidget *parent = nullptr);

    // Set by the caller before showing: the liability to select (-1 none)
    // and the size to take.
    int32_t SelectedId = -1;
    int HostWidth = 550;
    int HostHeight = 300;
    // After OK: the chosen liability with its PaidAmount; LiabilityId -1
    // when no liability was selected.
    TLiabilityRec ChosenLiability;

    TLiabilitiesTab *Tab;
    QPushButton *btnPay, *btnClose;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void btnPayClick();
};
