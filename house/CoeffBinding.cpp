/*
 * Ties a check box and a number box to one optional coefficient, with NullAmount standing for an
 * unticked box. ShowValue fills both controls and ReadValue takes the value back, while
 * UpdateEnabled keeps the number box in step with the tick.
 */
#include "house/CoeffBinding.h"

#include "core/base/AmountFormat.h"
#include "core/base/Rounding.h"
#include "core/base/SlovakNumbers.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/InputLimit.h"

#include <QCheckBox>
#include <QLineEdit>

TCoeffBinding::TCoeffBinding(QCheckBox *box, QLineEdit *edit, int decimals, double shownDefault, QString notANumber)
    : FBox(box), FEdit(edit), FDecimals(decimals), FShownDefault(shownDefault), FNotANumber(std::move(notANumber))
{
    SetInputLimit(edit, 6);
    SetInputDecimals(edit, decimals);
    edit->setAlignment(Qt::AlignRight);
    connect(box, &QCheckBox::toggled, this, &TCoeffBinding::UpdateEnabled);
    // The signal reports only later changes, so the starting state is set here.
    UpdateEnabled();
}

std::vector<QWidget *> TCoeffBinding::Tracked() const
{
    return {FBox, FEdit};
}

QWidget *TCoeffBinding::Focus() const
{
    return FEdit;
}

QString TCoeffBinding::OwnCaption() const
{
    return FBox->text();
}

void TCoeffBinding::ShowValue(double value) const
{
    FBox->setChecked(value != NullAmount);
    ShowLimitedText(FEdit, FormatAmountF(FDecimals, value != NullAmount ? value : FShownDefault));
    // Needed even with the signal connected: setChecked emits nothing when the tick stays as it
    // was.
    UpdateEnabled();
}

TCheckResult TCoeffBinding::ReadValue(double &value, const TFieldRef &field) const
{
    if (!FBox->isChecked()) {
        value = NullAmount;
        return std::nullopt;
    }
    double read = 0;
    // Text is checked only while ticked. On a refusal the caller's value is left untouched.
    if (ParseDecimal(FEdit->text(), read) != TDecimalParse::Ok)
        return TRefusal{field, FNotANumber};
    value = RoundAmount(FDecimals, read);
    return std::nullopt;
}

void TCoeffBinding::UpdateEnabled() const
{
    const bool used = FBox->isChecked();
    SetEditEnabled(FEdit, used);
    FEdit->setEchoMode(used ? QLineEdit::Normal : QLineEdit::NoEcho);
}
