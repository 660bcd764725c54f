/*
 * Extends the single amount editor with two read-only fields that show which account the opening
 * entry debits and which it credits. The base class runs the dialog and reaches this one through
 * ShownTitle, ShownBalance and Accepted, all working on the Account copy.
 */
#include "bookkeeping/balances/DInitBalanceDlg.h"

#include "bookkeeping/balances/AccountOpeningBalances.h"
#include "core/rules/AgendaTexts.h"
#include "db/FixedRows.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

TdlgDInitBalance::TdlgDInitBalance(const TAccountRec &account, QWidget *parent)
    : TdlgInitBalance(QStringLiteral("Začiatočný zostatok účtu"), QStringLiteral("Začiatočný zostatok účtu"), parent),
      Account(account)
{
    setObjectName(QStringLiteral("dlgDInitBalance"));
    lbDebitAccId = new QLabel(QStringLiteral("MD"));
    lbCreditAccId = new QLabel(QStringLiteral("Dal"));
    edDebitAccId = new QLineEdit;
    edDebitAccId->setObjectName(QStringLiteral("edDebitAccId"));
    edCreditAccId = new QLineEdit;
    edCreditAccId->setObjectName(QStringLiteral("edCreditAccId"));
    for (QLineEdit *edit : {edDebitAccId, edCreditAccId}) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    }
    lbDebitAccId->setBuddy(edDebitAccId);
    lbCreditAccId->setBuddy(edCreditAccId);
    // Row 0 of Grid already holds the base class's amount, so the entry takes rows 1 and 2.
    Grid->addWidget(lbDebitAccId, 1, 0);
    Grid->addWidget(edDebitAccId, 1, 1, Qt::AlignLeft);
    Grid->addWidget(lbCreditAccId, 2, 0);
    Grid->addWidget(edCreditAccId, 2, 1, Qt::AlignLeft);
}

QString TdlgDInitBalance::ShownTitle() const
{
    return FormatAccountId(Account.AccountId) + QStringLiteral(" - ") + Account.Name;
}

void TdlgDInitBalance::showEvent(QShowEvent *event)
{
    TdlgInitBalance::showEvent(event);
    if (event->spontaneous())
        return;
    const QString own = FormatAccountId(Account.AccountId);
    const QString opening = FormatAccountId(OpeningBalanceAccountId());
    // An atActive account A against opening account O shows A in MD and O in Dal; for other types
    // the two are swapped.
    const bool asset = Account.AccountType == atActive;
    edDebitAccId->setText(asset ? own : opening);
    edCreditAccId->setText(asset ? opening : own);
}
