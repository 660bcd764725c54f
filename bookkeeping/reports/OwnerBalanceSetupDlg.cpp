/*
 * Edits the two optional texts of the owner's statement and the boxes that switch them on. The
 * constructor builds the controls, fills them from DbSettings and then connects the boxes, so that
 * each toggle reapplies the state of both memos. SaveSettings writes the four values in one
 * transaction and copies them to DbSettings only after the commit, so the values in memory never
 * run ahead of the database.
 */
#include "bookkeeping/reports/OwnerBalanceSetupDlg.h"

#include "core/state/DbSettings.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/FormGrid.h"
#include "db/DBGlobal.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "receivables/penalization/letters/LetterSetupControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The letters' text memo: Tab leaves it (a tab would be printed); a text
// stored with "\r\n" line breaks is shown with its lines.
QPlainTextEdit *OwnerBalanceMemo(TFormGrid &grid, const char *name, int row)
{
    QPlainTextEdit *memo = NewLetterTextMemo(grid.Box(), name);
    // The size comes from the font: 60 widths of "x" across, five text lines plus 12 pixels down,
    // so a larger font gives a larger memo.
    memo->setMinimumWidth(memo->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 60);
    memo->setFixedHeight(memo->fontMetrics().lineSpacing() * 5 + 12);
    grid.Place(memo, row, 0, 2);
    return memo;
}

} // namespace

TdlgOwnerBalanceSetup::TdlgOwnerBalanceSetup(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgOwnerBalanceSetup"));
    setWindowTitle(QStringLiteral("Nastavenie vzhľadu - Predpísané a uhradené zálohy"));
    grpbxShow = new QGroupBox(QStringLiteral("Zobraziť"), this);
    grpbxShow->setObjectName(QStringLiteral("grpbxShow"));
    TFormGrid grid(grpbxShow);
    chkbxInitComment = grid.Check("chkbxInitComment", QStringLiteral("Úvodný text"), 0, 0, 2);
    memoInitComment = OwnerBalanceMemo(grid, "memoInitComment", 1);
    chkbxFinalComment = grid.Check("chkbxFinalComment", QStringLiteral("Záverečný text"), 2, 0, 2);
    memoFinalComment = OwnerBalanceMemo(grid, "memoFinalComment", 3);
    grid.Layout()->setColumnStretch(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxShow);
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));
    connect(btnOK, &QPushButton::clicked, this, &TdlgOwnerBalanceSetup::SaveSettings);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The stored states are set before toggled is connected, so filling the controls does not call
    // the slot.
    chkbxInitComment->setChecked(DbSettings.OwnBal_InitCommentVisible);
    ShowLetterText(memoInitComment, DbSettings.OwnBal_InitComment);
    chkbxFinalComment->setChecked(DbSettings.OwnBal_FinalCommentVisible);
    ShowLetterText(memoFinalComment, DbSettings.OwnBal_FinalComment);
    for (QCheckBox *box : {chkbxInitComment, chkbxFinalComment})
        connect(box, &QCheckBox::toggled, this, &TdlgOwnerBalanceSetup::SetMemoEnabled);
    // The first state has to be applied by hand, because no toggle has reached the slot yet.
    SetMemoEnabled();
}

// The leading "::" picks the free function; a plain SetMemoEnabled would find this member, which
// takes no arguments, and not compile.
void TdlgOwnerBalanceSetup::SetMemoEnabled()
{
    ::SetMemoEnabled(memoInitComment, chkbxInitComment->isChecked());
    ::SetMemoEnabled(memoFinalComment, chkbxFinalComment->isChecked());
}

void TdlgOwnerBalanceSetup::SaveSettings()
{
    const bool initVisible = chkbxInitComment->isChecked(), finalVisible = chkbxFinalComment->isChecked();
    // Line breaks stored as "\n": a text of the memo's 1000 characters fits
    // the setting's column.
    const QString initComment = memoInitComment->toPlainText(), finalComment = memoFinalComment->toPlainText();
    try {
        // A TDbError from any of these steps jumps past Commit to the handler, so the four
        // settings are committed together or not at all.
        TTransaction tx;
        tx.StartTransaction();
        dmDBGlobal->SetSysBooleanTx(tx, QStringLiteral("OwnBal_InitCommentVisible"), initVisible);
        dmDBGlobal->SetSysStringTx(tx, QStringLiteral("OwnBal_InitComment"), initComment);
        dmDBGlobal->SetSysBooleanTx(tx, QStringLiteral("OwnBal_FinalCommentVisible"), finalVisible);
        dmDBGlobal->SetSysStringTx(tx, QStringLiteral("OwnBal_FinalComment"), finalComment);
        tx.Commit();
    } catch (const TDbError &error) {
        ShowDbError(error);
        return;
    }
    // Reached only after a successful commit; after an error the return above keeps the old values
    // in memory and the typed texts in the dialog.
    DbSettings.OwnBal_InitCommentVisible = initVisible;
    DbSettings.OwnBal_InitComment = initComment;
    DbSettings.OwnBal_FinalCommentVisible = finalVisible;
    DbSettings.OwnBal_FinalComment = finalComment;
    accept();
}
