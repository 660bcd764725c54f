/*
 * Edits a copy of one posting rule and hands it back in Plan. The constructor builds the controls,
 * loads the chart of accounts and locks the side that FixedPlanSide names. OK passes the typed
 * texts to CheckAccountPlan, which holds the rules; the dialog only turns a refusal into a focused
 * field and a message. PickAccount fills one of the account fields and reloads the chart that the
 * check uses.
 */
#include "bookkeeping/AccountPlanDlg.h"

#include "bookkeeping/AccountPlanRules.h"
#include "bookkeeping/AccountRules.h"
#include "bookkeeping/AccountsDlg.h"
#include "core/base/MessageTexts.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/FormGrid.h"
#include "core/ui/MessageBox.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TdlgAccountPlan::TdlgAccountPlan(const TAccountPlanRec &plan, bool firstPlan, int32_t voucherTypeId, QWidget *parent)
    : QDialog(parent), Plan(plan), FFirstPlan(firstPlan), FVoucherTypeId(voucherTypeId)
{
    setObjectName(QStringLiteral("dlgAccountPlan"));
    setWindowTitle(QStringLiteral("Predkontácia"));
    auto *box = new QWidget(this);
    TFormGrid grid(box);
    edName = grid.Edit("edName", QStringLiteral("Názov"), 0, 0, 2);
    lbName = grid.LabelOf(edName);
    // The same 35 characters to which CheckAccountPlan cuts the name.
    edName->setMaxLength(35);
    edDebitAccId = grid.Edit("edDebitAccId", QStringLiteral("MD"), 1);
    lbDebitAccId = grid.LabelOf(edDebitAccId);
    btnDebitAccounts = grid.Button("btnDebitAccounts", QStringLiteral("..."), 1, 2);
    edCreditAccId = grid.Edit("edCreditAccId", QStringLiteral("Dal"), 2);
    lbCreditAccId = grid.LabelOf(edCreditAccId);
    btnCreditAccounts = grid.Button("btnCreditAccounts", QStringLiteral("..."), 2, 2);
    // Six characters hold an account number as well as the text of a fixed side, such as "221xxx".
    for (QLineEdit *edit : {edDebitAccId, edCreditAccId})
        edit->setMaxLength(6);
    for (QPushButton *button : {btnDebitAccounts, btnCreditAccounts})
        button->setToolTip(QStringLiteral("Účtový rozvrh"));
    connect(btnDebitAccounts, &QPushButton::clicked, this, [this] { PickAccount(edDebitAccId); });
    connect(btnCreditAccounts, &QPushButton::clicked, this, [this] { PickAccount(edCreditAccId); });

    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("&Zrušiť"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // OK goes through btnOKClick, not straight to accept. The button box's accepted signal is left
    // unconnected, so the dialog cannot close past the checks.
    connect(btnOK, &QPushButton::clicked, this, &TdlgAccountPlan::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(btnOK, QDialogButtonBox::AcceptRole);
    buttons->addButton(btnCancel, QDialogButtonBox::RejectRole);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(buttons);

    GetAccounts(&Accounts);
    edName->setText(Plan.Name);
    // For the first plan of a bank income this is the debit: it shows the voucher's money account,
    // cannot be typed in and has its "..." disabled. The text is for display only, since
    // CheckAccountPlan neither checks nor stores it.
    const TPlanSide fixed = FixedPlanSide(FVoucherTypeId, FFirstPlan);
    edDebitAccId->setText(fixed == TPlanSide::Debit ? PlanAccountText(-1, FVoucherTypeId)
                                                    : FormatAccountId(Plan.DebitAccId));
    edCreditAccId->setText(fixed == TPlanSide::Credit ? PlanAccountText(-1, FVoucherTypeId)
                                                      : FormatAccountId(Plan.CreditAccId));
    SetEditReadOnly(edDebitAccId, fixed == TPlanSide::Debit);
    btnDebitAccounts->setEnabled(fixed != TPlanSide::Debit);
    SetEditReadOnly(edCreditAccId, fixed == TPlanSide::Credit);
    btnCreditAccounts->setEnabled(fixed != TPlanSide::Credit);
    edName->setFocus();
}

void TdlgAccountPlan::btnOKClick()
{
    // Starting from Plan keeps the fields that the dialog does not show.
    TAccountPlanRec plan = Plan;
    const TCheckResult refusal = CheckAccountPlan({edName->text(), edDebitAccId->text(), edCreditAccId->text()}, plan,
                                                  FVoucherTypeId, FFirstPlan, Accounts, AccountsUpdatedTo2008);
    if (refusal) {
        // A refusal here names the name, the debit or the credit, so what is neither of the first
        // two is the credit.
        QLineEdit *edit = refusal->Field == TFieldRef(&TAccountPlanRec::Name)         ? edName
                          : refusal->Field == TFieldRef(&TAccountPlanRec::DebitAccId) ? edDebitAccId
                                                                                      : edCreditAccId;
        QLabel *label = edit == edName ? lbName : edit == edDebitAccId ? lbDebitAccId : lbCreditAccId;
        edit->setFocus();
        edit->selectAll();
        ShowWriteRefused(InvalidValueMessage(label->text(), refusal->Reason), this);
        return;
    }
    // Plan changes only now, so after a refusal and Cancel it still holds what the caller passed.
    Plan = plan;
    accept();
}

void TdlgAccountPlan::PickAccount(QLineEdit *edit)
{
    // A partly typed number is filled up with zeros: "315" preselects 315000.
    const int32_t chosen = ShowAccounts(this, true, PaddedAccountId(edit->text()));
    // The chart may have changed in that dialog, even when nothing was chosen. With the old list,
    // an account just added there would be refused as missing.
    GetAccounts(&Accounts);
    if (chosen != -1)
        edit->setText(FormatAccountId(chosen));
}
