/*
 * Edits two voucher settings that live both in the database and in the global DbSettings. The
 * constructor fills the controls from DbSettings, and OK writes the database first and the global
 * values after the commit.
 */
#include "bookkeeping/reports/CashVoucherSetupDlg.h"

#include "core/state/DbSettings.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/FormGrid.h"
#include "core/ui/InputLimit.h"
#include "db/DBGlobal.h"
#include "db/DbError.h"
#include "db/Transaction.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TdlgCashVoucherSetup::TdlgCashVoucherSetup(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgCashVoucherSetup"));
    setWindowTitle(QStringLiteral("Nastavenie Pokladničného dokladu"));
    grpbxShow = new QGroupBox(QStringLiteral("Zobraziť"), this);
    grpbxShow->setObjectName(QStringLiteral("grpbxShow"));
    TFormGrid grid(grpbxShow);
    chkbxVoucherNr = grid.Check("chkbxVoucherNr", QStringLiteral("Číslo dokladu"), 0, 0, 2);
    edIssuedBy = grid.Edit("edIssuedBy", QStringLiteral("Vystavil"), 1);
    lbIssuedBy = grid.LabelOf(edIssuedBy);
    SetInputLimit(edIssuedBy, KIssuedByLimit);
    // Wide enough for 37 letters "x" in the field's own font, the longest name the input limit
    // admits.
    edIssuedBy->setMinimumWidth(edIssuedBy->fontMetrics().horizontalAdvance(QLatin1Char('x')) * KIssuedByLimit);
    grid.Layout()->setColumnStretch(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxShow);
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));
    connect(btnOK, &QPushButton::clicked, this, &TdlgCashVoucherSetup::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Filled from memory, without reading the database.
    chkbxVoucherNr->setChecked(DbSettings.CashVchr_VoucherNrVisible);
    ShowLimitedText(edIssuedBy, DbSettings.CashVchr_IssuedBy);
}

// Spaces around the name are dropped before it is stored.
void TdlgCashVoucherSetup::btnOKClick()
{
    const bool numberVisible = chkbxVoucherNr->isChecked();
    const QString issuedBy = edIssuedBy->text().trimmed();
    // Both values go into one transaction, so neither is committed alone. On a database error the
    // message is shown and the dialog stays open with the user's input, DbSettings being
    // untouched.
    try {
        TTransaction tx;
        tx.StartTransaction();
        dmDBGlobal->SetSysBooleanTx(tx, QStringLiteral("CashVchr_VoucherNrVisible"), numberVisible);
        dmDBGlobal->SetSysStringTx(tx, QStringLiteral("CashVchr_IssuedBy"), issuedBy);
        tx.Commit();
    } catch (const TDbError &error) {
        ShowDbError(error);
        return;
    }
    // Reached only after a successful commit, so memory does not get ahead of the database.
    DbSettings.CashVchr_VoucherNrVisible = numberVisible;
    DbSettings.CashVchr_IssuedBy = issuedBy;
    accept();
}
