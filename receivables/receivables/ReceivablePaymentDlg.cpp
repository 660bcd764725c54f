/*
 * Edits one amount in a small modal form and shows its value in the second currency while the
 * issue date lies in the euro transition. The caller sets the public fields between construction
 * and exec(), so whatever depends on them is filled in showEvent, not in the constructor. Each
 * change of the text runs RefreshCurrency. Amount is written only when OK accepts the text, so a
 * cancelled dialog still holds the caller's value.
 */
#include "receivables/receivables/ReceivablePaymentDlg.h"

#include "core/base/AmountFormat.h"
#include "core/base/AmountParsing.h"
#include "core/base/Currency.h"
#include "core/base/Money.h"
#include "core/rules/CurrencyTexts.h"
#include "core/state/YearCurrency.h"
#include "core/ui/BoldFont.h"
#include "core/ui/ClickLabel.h"
#include "core/ui/CurrencyColors.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/EditAlign.h"
#include "core/ui/InputLimit.h"
#include "core/ui/MessageBox.h"
#include "core/ui/WidgetMessages.h"
#include "receivables/receivables/ReceivableBreakdown.h"
#include "services/DualPaymentDlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int KBreakdownPaymentLimit = 12;
}

TdlgReceivablePayment::TdlgReceivablePayment(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgReceivablePayment"));
    setWindowTitle(QStringLiteral("Pohľadávka"));
    grpbxPayment = new QGroupBox;
    grpbxPayment->setObjectName(QStringLiteral("grpbxPayment"));
    lbPayment = new QLabel(QStringLiteral("Pohľadávka"));
    lbPayment->setObjectName(QStringLiteral("lbPayment"));
    edPayment = new TEditAlign(nullptr, eaRight);
    edPayment->setObjectName(QStringLiteral("edPayment"));
    edPayment->setFixedWidth(edPayment->fontMetrics().horizontalAdvance(QStringLiteral("0")) *
                             (KBreakdownPaymentLimit + 2));
    SetInputLimit(edPayment, KBreakdownPaymentLimit);
    SetInputDecimals(edPayment, 2);
    lbPayment->setBuddy(edPayment);
    lbCurrency = new TClickLabel;
    lbCurrency->setObjectName(QStringLiteral("lbCurrency"));
    lbSecondCurrency = new TClickLabel;
    lbSecondCurrency->setObjectName(QStringLiteral("lbSecondCurrency"));
    lbSecondCurrency->setToolTip(QStringLiteral("Eurokalkulačka"));
    // Reserves room for a long converted amount, so the row does not shift while the user types.
    lbSecondCurrency->setMinimumWidth(
        lbSecondCurrency->fontMetrics().horizontalAdvance(QStringLiteral("(999 999,99 Sk)")));
    auto *row = new QHBoxLayout(grpbxPayment);
    row->addWidget(lbPayment);
    row->addWidget(edPayment);
    row->addWidget(lbCurrency);
    row->addWidget(lbSecondCurrency);
    row->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxPayment);
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));
    PressOnCtrlEnter(this, btnOK);
    connect(btnOK, &QPushButton::clicked, this, &TdlgReceivablePayment::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(edPayment, &QLineEdit::textChanged, this, &TdlgReceivablePayment::RefreshCurrency);
    connect(lbSecondCurrency, &TClickLabel::Clicked, this, &TdlgReceivablePayment::OpenCalculator);
    connect(lbCurrency, &TClickLabel::Clicked, this, &TdlgReceivablePayment::OpenCalculator);
}

void TdlgReceivablePayment::showEvent(QShowEvent *event)
{
    grpbxPayment->setTitle(ServiceName);
    MakeBold(grpbxPayment);
    // Child widgets inherit the group box's font, so making its title bold would turn the label
    // and the edit bold too; each child gets the dialog's own font back.
    for (QWidget *child : grpbxPayment->findChildren<QWidget *>())
        child->setFont(font());
    // A zero amount opens as an empty box, which OK reads back as 0.
    ShowLimitedText(edPayment, IsZeroAmount(Amount) ? QString() : FormatAmountF(2, Amount));
    // Called directly because textChanged fires only on a real change: for a zero amount the box
    // was empty and stays empty, and the currency labels would never be set for IssueDate.
    RefreshCurrency();
    edPayment->setFocus();
    edPayment->selectAll();
    QDialog::showEvent(event);
}

void TdlgReceivablePayment::RefreshCurrency()
{
    lbCurrency->setText(CurrencySymbolForDate(IssueDate));
    const bool dual = IsEuroTransitionDate(IssueDate);
    double amount = 0;
    QString second;
    // Text that does not parse as an amount, such as a half-typed one, leaves second empty, so the
    // label goes blank instead of showing a stale conversion.
    if (dual && TryStrToAmount(edPayment->text(), amount))
        second = FormatAmountN(2, SecondCurrencyAmountForDate(IssueDate, amount)) + QLatin1Char(' ') +
                 SecondCurrencySymbolForDate(IssueDate);
    lbSecondCurrency->setText(dual ? second : QString());
    const QColor color = dual ? CurrencyColorOfDate(IssueDate) : palette().color(QPalette::WindowText);
    for (QLabel *label : {lbCurrency, lbSecondCurrency}) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, color);
        label->setPalette(p);
    }
    lbSecondCurrency->SetKeyboardReach(dual);
}

void TdlgReceivablePayment::OpenCalculator()
{
    // Both currency labels are connected here, and lbCurrency is shown for every date, so the date
    // is checked again before the calculator opens.
    if (IsEuroTransitionDate(IssueDate))
        OpenDualPayment(edPayment, IsEuroDate(IssueDate), false, this);
}

void TdlgReceivablePayment::btnOKClick()
{
    // An empty box is 0, unless what the user put into it was refused.
    const bool refused = LeftEmptyByRefusal(edPayment);
    // Both failures end as nullopt and share the path below, which keeps the dialog open; only the
    // reason differs, the refused input's own or the general one for a breakdown amount.
    const std::optional<double> amount = refused ? std::nullopt : ParseBreakdownAmount(edPayment->text());
    if (!amount) {
        const QString reason = refused ? InputRefusal(edPayment) : KBreakdownAmountReason;
        edPayment->setFocus();
        edPayment->selectAll();
        ShowWriteRefused(InvalidValueMessageForLabel(lbPayment, reason), this);
        return;
    }
    Amount = *amount;
    accept();
}
