#pragma once
// An edit whose text can be right-aligned or centred (amounts, numbers).

#include <QLineEdit>

enum TAlignment { eaLeft = 0, eaCenter = 1, eaRight = 2 };

class TEditAlign : public QLineEdit {
    Q_OBJECT
public:
    explicit TEditAlign(QWidget *parent = nullptr, TAlignment alignment = eaLeft);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment); // the same value changes nothing

private:
    TAlignment FAlignment = eaLeft;
};

// The amount box of advance plans: the amount with two decimals, or for
// NullAmount "? ? ?" in bold AlertColor, read-only, with a hint.
void SetAmountEdit(TEditAlign *box, double amount);
