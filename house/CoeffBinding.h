#pragma once
// A coefficient that a meter may or may not use: a check box and a number
// box. Ticked, the box holds the coefficient and is typed into; unticked,
// the box is disabled, shows nothing and the coefficient is stored as NULL
// whatever the box holds. A coefficient not used is shown as its default.

#include "core/ui/FieldBindings.h"

class QCheckBox;
class QLineEdit;

class TCoeffBinding : public QObject, public TFieldBinding {
public:
    // The coefficient has decimals; notANumber is the reason given for a
    // text that is no number.
    TCoeffBinding(QCheckBox *box, QLineEdit *edit, int decimals, double shownDefault, QString notANumber);
    std::vector<QWidget *> Tracked() const override;
    QWidget *Focus() const override;
    QString OwnCaption() const override;
    void ShowValue(double value) const;
    // NullAmount while unticked, else the number rounded to the decimals.
    TCheckResult ReadValue(double &value, const TFieldRef &field) const;

private:
    void UpdateEnabled() const;

    QCheckBox *FBox;
    QLineEdit *FEdit;
    int FDecimals;
    double FShownDefault;
    QString FNotANumber;
};
