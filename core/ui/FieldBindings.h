#pragma once
// One field of an editor: its widget, how it shows a value of the record and
// how it reads the value back. TRecordForm ties each to a record member.

#include "core/base/FieldRef.h"
#include "db/Nulls.h"

#include <QString>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QWidget;
class TDatePicker;
class TfrmTab;

// How an amount or a quantity is typed: shown and stored with Decimals;
// IntegerDigits the most digits before the decimal comma its column holds;
// Limit the longest text typed (0: none); an empty text is NullAmount.
// NotANumber is the reason given for a text that is no plain decimal.
// Typing and pasting give no more than Decimals decimals; ExactDecimals
// instead takes them and refuses more than Decimals on reading. A value
// that the rounding carries past IntegerDigits is refused either way.
struct TAmountInput {
    int Decimals = 2;
    int IntegerDigits = 13;
    int Limit = 0;
    QString NotANumber = QStringLiteral("Zadajte číslo.");
    bool ExactDecimals = false;
};

class TFieldBinding {
public:
    virtual ~TFieldBinding() = default;
    // The widgets whose changes mark the tab modified.
    virtual std::vector<QWidget *> Tracked() const = 0;
    // The widget a refusal focuses, and its caption when it has no label.
    virtual QWidget *Focus() const = 0;
    virtual QString OwnCaption() const { return QString(); }
};

class TTextBinding : public TFieldBinding {
public:
    TTextBinding(QLineEdit *edit, int width, int limit);
    std::vector<QWidget *> Tracked() const override;
    QWidget *Focus() const override;
    void ShowValue(const QString &value) const;
    TCheckResult ReadValue(QString &value, const TFieldRef &field) const;

private:
    QLineEdit *FEdit;
    int FWidth;
};

// A text of several lines (a note).
class TMemoBinding : public TFieldBinding {
public:
    TMemoBinding(QPlainTextEdit *memo, int width, int limit);
    std::vector<QWidget *> Tracked() const override;
    QWidget *Focus() const override;
    void ShowValue(const QString &value) const;
    TCheckResult ReadValue(QString &value, const TFieldRef &field) const;

private:
    QPlainTextEdit *FMemo;
    int FWidth;
};

class TComboTextBinding : public TFieldBinding {
public:
    TComboTextBinding(QComboBox *combo, int width, int limit);
    std::vector<QWidget *> Tracked() const override;
    QWidget *Focus() const override;
    void ShowValue(const QString &value) const;
    TCheckResult ReadValue(QString &value, const TFieldRef &field) const;

private:
    QComboBox *FCombo;
    int FWidth;
};

class TAmountBinding : public TFieldBinding {
public:
    TAmountBinding(QLineEdit *edit, const TAmountInput &input);
    std::vector<QWidget *> Tracked() const override;
    QWidget *Focus() const override;
    void ShowValue(double value) const;
    TCheckResult ReadValue(double &value, const TFieldRef &field) const;
    // Values of another kind of quantity: shown and read with decimals.
    void SetDecimals(int decimals);

private:
    QLineEdit *FEdit;
    TAmountInput FInput;
};

class TCheckBinding : public TFieldBinding {
public:
    explicit TCheckBinding(QCheckBox *box) : FBox(box) {}
    std::vector<QWidget *> Tracked() const override;
    QWidget *Focus() const override;
    QString OwnCaption() const override;
    void ShowValue(bool value) const;
    TCheckResult ReadValue(bool &value, const TFieldRef &field) const;

private:
    QCheckBox *FBox;
};

// A value that no item carries shows the first item, or no item when the
// combo does not fall back to it (read back as -1).
class TComboIdBinding : public TFieldBinding {
public:
    explicit TComboIdBinding(QComboBox *combo, bool fallbackToFirst = true)
        : FCombo(combo), FFallbackToFirst(fallbackToFirst)
    {
    }
    std::vector<QWidget *> Tracked() const override;
    QWidget *Focus() const override;
    void ShowValue(int32_t value) const;
    TCheckResult ReadValue(int32_t &value, const TFieldRef &field) const;

private:
    QComboBox *FCombo;
    bool FFallbackToFirst;
};

class TSpinBinding : public TFieldBinding {
public:
    explicit TSpinBinding(QSpinBox *spin) : FSpin(spin) {}
    std::vector<QWidget *> Tracked() const override;
    QWidget *Focus() const override;
    void ShowValue(int32_t value) const;
    TCheckResult ReadValue(int32_t &value, const TFieldRef &field) const;

private:
    QSpinBox *FSpin;
};

class TDateBinding : public TFieldBinding {
public:
    enum class TStore { AsPicked, MonthStart };
    TDateBinding(TDatePicker *picker, TStore store) : FPicker(picker), FStore(store) {}
    std::vector<QWidget *> Tracked() const override;
    QWidget *Focus() const override;
    void ShowValue(TDateTime value) const;
    TCheckResult ReadValue(TDateTime &value, const TFieldRef &field) const;

private:
    TDatePicker *FPicker;
    TStore FStore;
};

// The end of a span: the box ticked shows the picker; the stored date is the
// last day of the picked month, NullDate while the box is not ticked.
class TOpenEndBinding : public TFieldBinding {
public:
    TOpenEndBinding(QCheckBox *box, TDatePicker *picker);
    std::vector<QWidget *> Tracked() const override;
    QWidget *Focus() const override;
    QString OwnCaption() const override;
    void ShowValue(TDateTime value) const;
    TCheckResult ReadValue(TDateTime &value, const TFieldRef &field) const;

private:
    QCheckBox *FBox;
    TDatePicker *FPicker;
};

// Hands the binding's widgets to the tab: tracked for changes, and the
// field's focus widget and caption (the label's text, else the widget's own).
void RegisterField(TfrmTab *tab, const TFieldRef &field, const TFieldBinding &binding, QLabel *label);
