/*
 * Runs the calculator as a modal dialog over an edit: the edit's text goes in through AmountText,
 * is shown converted, and what stands there on OK is converted back. The arithmetic is left to the
 * DualPayment functions, which get the two flags. The flags and AmountText must be set before the
 * dialog is shown, as showEvent reads them to fill the edit.
 */
#include "services/DualPaymentDlg.h"

#include "core/base/StringTable.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/EditAlign.h"
#include "core/ui/InputLimit.h"
#include "core/ui/MessageBox.h"
#include "core/ui/WidgetMessages.h"
#include "services/DualPayment.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int KPaymentLimit = 10;
}

TdlgDualPayment::TdlgDualPayment(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgDualPayment"));
    setWindowTitle(QStringLiteral("Eurokalkulačka"));
    grpbxPayment = new QGroupBox(QStringLiteral("Suma v duálnej mene"));
    grpbxPayment->setObjectName(QStringLiteral("grpbxPayment"));
    lbPayment = new QLabel(QStringLiteral("Suma"));
    lbPayment->setObjectName(QStringLiteral("lbPayment"));
    edPayment = new TEditAlign(nullptr, eaRight);
    edPayment->setObjectName(QStringLiteral("edPayment"));
    edPayment->setFixedWidth(edPayment->fontMetrics().horizontalAdvance(QStringLiteral("0")) * (KPaymentLimit + 4));
    SetInputLimit(edPayment, KPaymentLimit);
    lbPayment->setBuddy(edPayment);
    lbCurrency = new QLabel;
    lbCurrency->setObjectName(QStringLiteral("lbCurrency"));
    lbCurrency->setMinimumWidth(lbCurrency->fontMetrics().horizontalAdvance(QStringLiteral("Sk")) + 4);
    auto *row = new QHBoxLayout(grpbxPayment);
    row->addWidget(lbPayment);
    row->addWidget(edPayment);
    row->addWidget(lbCurrency);
    row->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxPayment);
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));
    connect(btnOK, &QPushButton::clicked, this, &TdlgDualPayment::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The filling waits for the show because the constructor runs before the caller can set the
// fields. With IsEuro false the edit works in euro, so a caller's 301.26 crowns appear as 10 euro.
void TdlgDualPayment::showEvent(QShowEvent *event)
{
    const TDualPaymentInput input{IsEuro, UnitPriceMode};
    SetInputDecimals(edPayment, DualPaymentDecimals(input));
    ShowLimitedText(edPayment, DualPaymentShownText(input, AmountText));
    lbCurrency->setText(DualPaymentCurrency(input));
    edPayment->setFocus();
    edPayment->selectAll();
    QDialog::showEvent(event);
}

void TdlgDualPayment::btnOKClick()
{
    const std::optional<QString> result = DualPaymentResultText({IsEuro, UnitPriceMode}, edPayment->text());
    // Text that is no number keeps the dialog open with AmountText unchanged, and the selected
    // entry can be typed over at once.
    if (!result) {
        edPayment->setFocus();
        edPayment->selectAll();
        ShowWriteRefused(InvalidValueMessageForLabel(lbPayment, SEnterNumber), this);
        return;
    }
    AmountText = *result;
    accept();
}

bool OpenDualPayment(QLineEdit *edit, bool isEuro, bool unitPriceMode, QWidget *parent)
{
    TdlgDualPayment dialog(parent);
    dialog.IsEuro = isEuro;
    dialog.UnitPriceMode = unitPriceMode;
    dialog.AmountText = edit->text();
    // Cancel returns before the caller's edit is touched, so its text stays as it was.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    ShowLimitedText(edit, dialog.AmountText);
    edit->setFocus();
    edit->setCursorPosition(static_cast<int>(dialog.AmountText.size()));
    return true;
}
