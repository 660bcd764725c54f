#pragma once
// TdlgCashVoucherSetup "Nastavenie Pokladničného dokladu": whether the cash
// and internal vouchers print their number and the name under "Vystavil:".
// OK stores both settings in the program-wide values and the database in
// one unit of work; Cancel changes nothing.

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

inline constexpr int KIssuedByLimit = 37;

class TdlgCashVoucherSetup : public QDialog {
    Q_OBJECT
public:
    explicit TdlgCashVoucherSetup(QWidget *parent = nullptr);

    QGroupBox *grpbxShow;
    QCheckBox *chkbxVoucherNr;
    QLabel *lbIssuedBy;
    QLineEdit *edIssuedBy;
    QPushButton *btnOK, *btnCancel;

    void btnOKClick();
};
