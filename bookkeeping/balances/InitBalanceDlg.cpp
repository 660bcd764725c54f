/*
 * Edits one amount in a modal dialog that derived classes can extend. On show the field is filled
 * from ShownBalance and the title from ShownTitle; on OK the text is parsed, rounded and passed to
 * Accepted before the dialog closes. Derived classes override those three and add rows to Grid, so
 * parsing and refusal stay in one place.
 */
#include "bookkeeping/balances/InitBalanceDlg.h"

#include "core/base/AmountFormat.h"
#include "core/base/AmountParsing.h"
#include "core/base/Rounding.h"
#include "core/rules/CurrencyTexts.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/EditAlign.h"
#include "core/ui/InputLimit.h"
#include "core/ui/MessageBox.h"
#include "core/ui/WidgetMessages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
// Serves both as the input limit and for the width of the field, which fits 15 + 3 = 18 zeros.
constexpr int KInitBalanceLimit = 15;
}

TdlgInitBalance::TdlgInitBalance(QWidget *parent)
    : TdlgInitBalance(QStringLiteral("Začiatočný zostatok"), QStringLiteral("Zač. zostatok"), parent)
{
    setObjectName(QStringLiteral("dlgInitBalance"));
}

TdlgInitBalance::TdlgInitBalance(const QString &caption, const QString &amountLabel, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(caption);
    grpbxInitBalance = new QGroupBox(QStringLiteral("Účet / Služba"));
    grpbxInitBalance->setObjectName(QStringLiteral("grpbxInitBalance"));
    grpbxInitBalance->setMinimumWidth(320);
    lbInitBalance = new QLabel(amountLabel);
    lbInitBalance->setObjectName(QStringLiteral("lbInitBalance"));
    edInitBalance = new TEditAlign(nullptr, eaRight);
    edInitBalance->setObjectName(QStringLiteral("edInitBalance"));
    edInitBalance->setFixedWidth(edInitBalance->fontMetrics().horizontalAdvance(QLatin1Char('0')) *
                                 (KInitBalanceLimit + 3));
    SetInputLimit(edInitBalance, KInitBalanceLimit);
    SetInputDecimals(edInitBalance, 2);
    lbInitBalance->setBuddy(edInitBalance);
    lbCurrency = new QLabel;
    lbCurrency->setObjectName(QStringLiteral("lbCurrency"));

    Grid = new QGridLayout(grpbxInitBalance);
    Grid->addWidget(lbInitBalance, 0, 0);
    Grid->addWidget(edInitBalance, 0, 1);
    Grid->addWidget(lbCurrency, 0, 2);
    Grid->setColumnStretch(3, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxInitBalance);
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));
    PressOnCtrlEnter(this, btnOK);
    // OK is not connected straight to accept, so an unreadable amount can keep the dialog open.
    connect(btnOK, &QPushButton::clicked, this, &TdlgInitBalance::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TdlgInitBalance::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // The virtual methods are called here and not in the constructor, where a derived class's
    // overrides would not be reached yet. It also lets the caller set Title and InitialBalance
    // after construction.
    grpbxInitBalance->setTitle(ShownTitle());
    const double balance = ShownBalance();
    // NullAmount leaves the field empty, while a balance of 0 is shown as a number.
    ShowLimitedText(edInitBalance, balance == NullAmount ? QString() : FormatAmountF(2, balance));
    lbCurrency->setText(GetCurrencySymbol());
    edInitBalance->setFocus();
    edInitBalance->selectAll();
}

void TdlgInitBalance::btnOKClick()
{
    double amount = 0;
    // Text that does not parse is selected for retyping, and Accepted is not called, so the
    // previous balance survives.
    if (!TryStrToAmount(edInitBalance->text().trimmed(), amount)) {
        edInitBalance->setFocus();
        edInitBalance->selectAll();
        ShowWriteRefused(InvalidValueMessageForLabel(lbInitBalance, QStringLiteral("Zadajte číslo.")), this);
        return;
    }
    // Stored before accept() so that the result is in place when exec() returns; 12.346 is passed
    // on as 12.35.
    Accepted(RoundAmount(2, amount));
    accept();
}
