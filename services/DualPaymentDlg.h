#pragma once
// TdlgDualPayment "Eurokalkulačka": an amount or a unit price typed in the
// other currency during the changeover to the euro. The caller sets
// IsEuro, UnitPriceMode and AmountText (its edit's text), shows the dialog
// and, after OK, takes AmountText, the typed amount converted back into its
// own currency (OpenDualPayment does all of it for an edit).

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TEditAlign;

class TdlgDualPayment : public QDialog {
    Q_OBJECT
public:
    explicit TdlgDualPayment(QWidget *parent = nullptr);

    bool IsEuro = false;        // AmountText is in euro
    bool UnitPriceMode = false; // AmountText is a unit price (3 decimals in euro)
    QString AmountText;         // the caller's amount; after OK the result

    QGroupBox *grpbxPayment;
    QLabel *lbPayment, *lbCurrency;
    TEditAlign *edPayment;
    QPushButton *btnOK, *btnCancel;

    void btnOKClick();

protected:
    void showEvent(QShowEvent *event) override;
};

// Opens the calculator over the edit; after OK the edit holds the result,
// has the focus and the caret at its end. True after OK.
bool OpenDualPayment(QLineEdit *edit, bool isEuro, bool unitPriceMode, QWidget *parent = nullptr);
