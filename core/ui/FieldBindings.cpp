/*
 * Connects a record field to its widgets in both directions: ShowValue puts the record's value
 * into the widget, and ReadValue takes it back, answering nullopt when it is accepted or a
 * TRefusal with the field and the reason. Here only amounts can be refused; the other bindings
 * cut, convert or pass on what they find. RegisterField makes a binding known to the tab, for
 * change tracking, focus and caption.
 */
#include "core/ui/FieldBindings.h"

#include "core/base/AmountFormat.h"
#include "core/base/Calendar.h"
#include "core/base/SlovakNumbers.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/DatePicker.h"
#include "core/ui/InputLimit.h"
#include "core/ui/Tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

TTextBinding::TTextBinding(QLineEdit *edit, int width, int limit) : FEdit(edit), FWidth(width)
{
    SetInputLimit(edit, limit);
}

std::vector<QWidget *> TTextBinding::Tracked() const
{
    return {FEdit};
}

QWidget *TTextBinding::Focus() const
{
    return FEdit;
}

void TTextBinding::ShowValue(const QString &value) const
{
    ShowLimitedText(FEdit, value);
}

TCheckResult TTextBinding::ReadValue(QString &value, const TFieldRef &) const
{
    // Text beyond FWidth characters is cut without a refusal: with a width of 5, "abcdefg" is read
    // as "abcde".
    value = FEdit->text().left(FWidth);
    return std::nullopt;
}

TMemoBinding::TMemoBinding(QPlainTextEdit *memo, int width, int limit) : FMemo(memo), FWidth(width)
{
    SetMemoInputLimit(memo, limit);
}

std::vector<QWidget *> TMemoBinding::Tracked() const
{
    return {FMemo};
}

QWidget *TMemoBinding::Focus() const
{
    return FMemo;
}

void TMemoBinding::ShowValue(const QString &value) const
{
    ShowLimitedMemoText(FMemo, value);
}

TCheckResult TMemoBinding::ReadValue(QString &value, const TFieldRef &) const
{
    value = FMemo->toPlainText().left(FWidth);
    return std::nullopt;
}

TComboTextBinding::TComboTextBinding(QComboBox *combo, int width, int limit) : FCombo(combo), FWidth(width)
{
    // lineEdit() exists only while the combo is editable, so it must be made editable before it is
    // bound.
    SetInputLimit(combo->lineEdit(), limit);
}

std::vector<QWidget *> TComboTextBinding::Tracked() const
{
    return {FCombo};
}

QWidget *TComboTextBinding::Focus() const
{
    return FCombo;
}

void TComboTextBinding::ShowValue(const QString &value) const
{
    ShowLimitedText(FCombo->lineEdit(), value);
}

TCheckResult TComboTextBinding::ReadValue(QString &value, const TFieldRef &) const
{
    value = FCombo->currentText().left(FWidth);
    return std::nullopt;
}

TAmountBinding::TAmountBinding(QLineEdit *edit, const TAmountInput &input) : FEdit(edit), FInput(input)
{
    if (input.Limit > 0)
        SetInputLimit(edit, input.Limit);
    SetDecimals(input.Decimals);
    edit->setAlignment(Qt::AlignRight);
}

void TAmountBinding::SetDecimals(int decimals)
{
    // Showing and reading use the new count from here on; the typing filter is set only without
    // ExactDecimals, because otherwise surplus decimals could not reach ReadValue to be refused.
    FInput.Decimals = decimals;
    if (!FInput.ExactDecimals)
        SetInputDecimals(FEdit, decimals);
}

std::vector<QWidget *> TAmountBinding::Tracked() const
{
    return {FEdit};
}

QWidget *TAmountBinding::Focus() const
{
    return FEdit;
}

void TAmountBinding::ShowValue(double value) const
{
    ShowLimitedText(FEdit, value == NullAmount ? QString() : FormatAmountF(FInput.Decimals, value));
}

TCheckResult TAmountBinding::ReadValue(double &value, const TFieldRef &field) const
{
    const TDecimalRule rule{FInput.Decimals, FInput.IntegerDigits, FInput.ExactDecimals};
    double read = 0.0;
    switch (const TDecimalParse parsed = ParseDecimalByRule(FEdit->text(), read, rule)) {
    case TDecimalParse::Empty:
        // An empty box can also be what a refused input left behind; that is reported with its own
        // reason instead of being read as a missing amount.
        if (LeftEmptyByRefusal(FEdit))
            return TRefusal{field, InputRefusal(FEdit)};
        value = NullAmount;
        return std::nullopt;
    case TDecimalParse::NotANumber:
        return TRefusal{field, FInput.NotANumber};
    case TDecimalParse::TooLarge:
    case TDecimalParse::TooManyDecimals:
        return TRefusal{field, DecimalRuleReason(parsed, rule)};
    case TDecimalParse::Ok:
        break;
    }
    // Assigned only after a successful parse: on a refusal the caller's value stays as it was.
    value = read;
    return std::nullopt;
}

std::vector<QWidget *> TCheckBinding::Tracked() const
{
    return {FBox};
}

QWidget *TCheckBinding::Focus() const
{
    return FBox;
}

QString TCheckBinding::OwnCaption() const
{
    return FBox->text();
}

void TCheckBinding::ShowValue(bool value) const
{
    FBox->setChecked(value);
}

TCheckResult TCheckBinding::ReadValue(bool &value, const TFieldRef &) const
{
    value = FBox->isChecked();
    return std::nullopt;
}

std::vector<QWidget *> TComboIdBinding::Tracked() const
{
    return {FCombo};
}

QWidget *TComboIdBinding::Focus() const
{
    return FCombo;
}

void TComboIdBinding::ShowValue(int32_t value) const
{
    ComboSelectId(FCombo, value, FFallbackToFirst);
}

TCheckResult TComboIdBinding::ReadValue(int32_t &value, const TFieldRef &) const
{
    value = ComboSelectedId(FCombo);
    return std::nullopt;
}

std::vector<QWidget *> TSpinBinding::Tracked() const
{
    return {FSpin};
}

QWidget *TSpinBinding::Focus() const
{
    return FSpin;
}

void TSpinBinding::ShowValue(int32_t value) const
{
    // QSpinBox clamps to its range, so with a range of 1 to 12 a value of 15 shows, and reads
    // back, as 12.
    FSpin->setValue(value);
}

TCheckResult TSpinBinding::ReadValue(int32_t &value, const TFieldRef &) const
{
    value = FSpin->value();
    return std::nullopt;
}

std::vector<QWidget *> TDateBinding::Tracked() const
{
    return {FPicker};
}

QWidget *TDateBinding::Focus() const
{
    return FPicker;
}

void TDateBinding::ShowValue(TDateTime value) const
{
    FPicker->SetDate(value);
}

TCheckResult TDateBinding::ReadValue(TDateTime &value, const TFieldRef &) const
{
    const TDateTime picked = FPicker->Date();
    // MonthStart turns 17.03.2008 into 01.03.2008; NullDate is tested first so that it stays the
    // missing date.
    value = FStore == TStore::MonthStart && picked != NullDate ? StartOfMonth(picked) : picked;
    return std::nullopt;
}

TOpenEndBinding::TOpenEndBinding(QCheckBox *box, TDatePicker *picker) : FBox(box), FPicker(picker)
{
    QObject::connect(box, &QCheckBox::toggled, picker, &QWidget::setVisible);
}

std::vector<QWidget *> TOpenEndBinding::Tracked() const
{
    return {FBox, FPicker};
}

QWidget *TOpenEndBinding::Focus() const
{
    return FPicker;
}

QString TOpenEndBinding::OwnCaption() const
{
    return FBox->text();
}

void TOpenEndBinding::ShowValue(TDateTime value) const
{
    FBox->setChecked(value != NullDate);
    // The stored last day is shown as the first of its month and turned back on reading:
    // 31.03.2008 is set as 01.03.2008 and read as 31.03.2008.
    FPicker->SetDate(value != NullDate ? StartOfMonth(value) : NullDate);
    // toggled is not emitted when the tick stays as it was, so an unticked box given NullDate
    // would leave a visible picker on screen without this line.
    FPicker->setVisible(value != NullDate);
}

TCheckResult TOpenEndBinding::ReadValue(TDateTime &value, const TFieldRef &) const
{
    // A ticked box with an empty picker also gives NullDate, without a refusal.
    value = FBox->isChecked() && !FPicker->IsNull() ? EndOfMonth(FPicker->Date()) : NullDate;
    return std::nullopt;
}

void RegisterField(TfrmTab *tab, const TFieldRef &field, const TFieldBinding &binding, QLabel *label)
{
    for (QWidget *widget : binding.Tracked())
        tab->TrackEditor(widget);
    // The lambda keeps the addresses of the binding and the label, so both must stay in place for
    // as long as the tab may ask for the caption. The text is read at each call, so a label
    // changed later gives its new text.
    const TFieldBinding *bound = &binding;
    tab->BindField(field, binding.Focus(), [label, bound] { return label ? label->text() : bound->OwnCaption(); });
}
