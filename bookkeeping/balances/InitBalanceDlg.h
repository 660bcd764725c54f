#pragma once
// TdlgInitBalance "Začiatočný zostatok": one opening balance typed in the
// currency of the year. The caller gives the title (the group box's
// caption) and the balance (NullAmount: none yet); after OK InitialBalance
// holds the typed amount rounded to cents.

#include "db/Nulls.h"

#include <QDialog>

class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class TEditAlign;

class TdlgInitBalance : public QDialog {
    Q_OBJECT
public:
    explicit TdlgInitBalance(QWidget *parent = nullptr);

    QString Title;
    double InitialBalance = NullAmount;

    QGroupBox *grpbxInitBalance;
    QLabel *lbInitBalance;
    TEditAlign *edInitBalance;
    QLabel *lbCurrency;
    QPushButton *btnOK, *btnCancel;

    void btnOKClick();

protected:
    // The editor of another caption and amount label; its own rows go into
    // Grid below the amount.
    TdlgInitBalance(const QString &caption, const QString &amountLabel, QWidget *parent);
    void showEvent(QShowEvent *event) override;
    // The amount taken on OK.
    virtual void Accepted(double amount) { InitialBalance = amount; }
    // The balance shown and the group box's caption.
    virtual double ShownBalance() const { return InitialBalance; }
    virtual QString ShownTitle() const { return Title; }

    QGridLayout *Grid;
};
