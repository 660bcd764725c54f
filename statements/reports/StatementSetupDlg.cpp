/*
 * Lets the user edit the look of the statement's two pages: comments, visible sections and scales.
 * The constructor builds the controls and fills them from DbSettings, and the check boxes then
 * enable or disable the fields that belong to them. OK gathers the controls into a
 * TStatementSetup, checks it, writes it in a transaction, and only after the commit copies it to
 * DbSettings and closes. A refusal or a database error leaves the dialog open with the entries as
 * they were.
 */
#include "statements/reports/StatementSetupDlg.h"

#include "core/base/MessageTexts.h"
#include "core/state/DbSettings.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/FormGrid.h"
#include "core/ui/InputLimit.h"
#include "core/ui/MessageBox.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "statements/reports/CommentMemo.h"
#include "statements/reports/StatementSetupRules.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// "Upraviť mierku zobrazenia" and its up-down box in the grid's row.
QSpinBox *NewScaleBox(TFormGrid &grid, const char *boxName, const char *name, int row, QCheckBox **check)
{
    *check = grid.Check(boxName, QStringLiteral("Upraviť mierku zobrazenia"), row, 0);
    auto *scale = new QSpinBox(grid.Box());
    grid.Field(scale, name, QString(), row, 1);
    // The range must be set before ShowScale sets a value, because a spin box clamps to its range;
    // with Qt's default maximum of 99 a scale of 100 would become 99.
    scale->setRange(KMinScale, KMaxScale);
    scale->setSingleStep(KScaleStep);
    scale->setSuffix(QStringLiteral("%"));
    scale->setAlignment(Qt::AlignCenter);
    // Only the arrows change it; a disabled one hides its value.
    scale->findChild<QLineEdit *>()->setReadOnly(true);
    QPalette palette = scale->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, Qt::transparent);
    scale->setPalette(palette);
    return scale;
}

// Splits the one stored number into a tick and a shown value; btnOKClick joins the pair again
// through StoredScale.
void ShowScale(QCheckBox *check, QSpinBox *scale, int stored)
{
    const TShownScale shown = ShownScale(stored);
    check->setChecked(shown.Changed);
    scale->setValue(shown.Value);
}

} // namespace

TdlgStatementSetup::TdlgStatementSetup(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgStatementSetup"));
    setWindowTitle(QStringLiteral("Nastavenie vzhľadu Vyúčtovania"));
    grpbxPage1 = new QGroupBox(QStringLiteral("Zobraziť na 1. strane"), this);
    grpbxPage1->setObjectName(QStringLiteral("grpbxPage1"));
    TFormGrid page1(grpbxPage1);
    chkbxComment = page1.Check("chkbxComment", QStringLiteral("Poznámka"), 0, 0, 2);
    memoComment = NewCommentMemo(page1, "memoComment", 1);
    edScalePage1 = NewScaleBox(page1, "chkbxScalePage1", "edScalePage1", 2, &chkbxScalePage1);
    page1.Layout()->setColumnStretch(1, 1);

    grpbxPage2 = new QGroupBox(QStringLiteral("Zobraziť na 2. strane"), this);
    grpbxPage2->setObjectName(QStringLiteral("grpbxPage2"));
    TFormGrid page2(grpbxPage2);
    chkbxMeasurements = page2.Check("chkbxMeasurements", QStringLiteral("Stavy meračov"), 0, 0, 2);
    chkbxConsumptions = page2.Check("chkbxConsumptions", QStringLiteral("Grafy spotrieb"), 1, 0, 2);
    chkbxRenFund = page2.Check("chkbxRenFund", QStringLiteral("Hospodárenie s FOÚ"), 2, 0, 2);
    chkbxComment2 = page2.Check("chkbxComment2", QStringLiteral("Poznámka"), 3, 0, 2);
    memoComment2 = NewCommentMemo(page2, "memoComment2", 4);
    edScalePage2 = NewScaleBox(page2, "chkbxScalePage2", "edScalePage2", 5, &chkbxScalePage2);
    page2.Layout()->setColumnStretch(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxPage1);
    layout->addWidget(grpbxPage2);
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));
    PressOnCtrlEnter(this, btnOK);
    connect(btnOK, &QPushButton::clicked, this, &TdlgStatementSetup::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    const TStatementSetup setup = StatementSetupOf(DbSettings);
    chkbxComment->setChecked(setup.CommentVisible);
    ShowLimitedMemoText(memoComment, setup.Comment);
    chkbxComment2->setChecked(setup.Comment2Visible);
    ShowLimitedMemoText(memoComment2, setup.Comment2);
    chkbxMeasurements->setChecked(setup.MeasurementsVisible);
    chkbxConsumptions->setChecked(setup.ConsumptionsVisible);
    chkbxRenFund->setChecked(setup.RenFundVisible);
    ShowScale(chkbxScalePage1, edScalePage1, setup.ScalePage1);
    ShowScale(chkbxScalePage2, edScalePage2, setup.ScalePage2);
    // Connected only after the boxes are filled, so loading does not trigger updates. The other
    // three boxes have no field that depends on them.
    for (QCheckBox *box : {chkbxComment, chkbxComment2, chkbxScalePage1, chkbxScalePage2})
        connect(box, &QCheckBox::toggled, this, &TdlgStatementSetup::UpdateControls);
    // Needed for the initial state: setting an unticked box to unticked emits no toggled signal,
    // so its field would otherwise stay enabled.
    UpdateControls();
}

// Each field follows its own check box, so the function can run at any time after the controls
// exist, whichever box was toggled.
void TdlgStatementSetup::UpdateControls()
{
    SetMemoEnabled(memoComment, chkbxComment->isChecked());
    SetMemoEnabled(memoComment2, chkbxComment2->isChecked());
    edScalePage1->setEnabled(chkbxScalePage1->isChecked());
    edScalePage2->setEnabled(chkbxScalePage2->isChecked());
}

void TdlgStatementSetup::btnOKClick()
{
    TStatementSetup setup;
    setup.CommentVisible = chkbxComment->isChecked();
    // Both comments are read whether or not their boxes are ticked, so hiding a comment does not
    // by itself drop its text.
    setup.Comment = memoComment->toPlainText();
    setup.Comment2Visible = chkbxComment2->isChecked();
    setup.Comment2 = memoComment2->toPlainText();
    setup.MeasurementsVisible = chkbxMeasurements->isChecked();
    setup.ConsumptionsVisible = chkbxConsumptions->isChecked();
    setup.RenFundVisible = chkbxRenFund->isChecked();
    setup.ScalePage1 = StoredScale(chkbxScalePage1->isChecked(), edScalePage1->value());
    setup.ScalePage2 = StoredScale(chkbxScalePage2->isChecked(), edScalePage2->value());
    // Checked before the transaction starts, so refused input never reaches the database.
    if (const TCheckResult refusal = CheckStatementSetup(setup)) {
        // A refusal of any field but Comment is treated as one of Comment2; a new rule for another
        // field needs its own case here.
        const bool first = refusal->Field == TFieldRef(&TStatementSetup::Comment);
        (first ? memoComment : memoComment2)->setFocus();
        // The message names the field by its check box, but both are labelled "Poznámka", so the
        // focus set just before shows which one is meant.
        ShowWriteRefused(InvalidValueMessage((first ? chkbxComment : chkbxComment2)->text(), refusal->Reason), this);
        return;
    }
    // A TDbError from starting, writing or committing skips everything after the handler, so
    // DbSettings keeps its old values and the user can try again.
    try {
        TTransaction tx;
        tx.StartTransaction();
        WriteStatementSetup(tx, setup);
        tx.Commit();
    } catch (const TDbError &error) {
        ShowDbError(error);
        return;
    }
    // Must follow the commit; applied earlier, a failed write would leave reports using settings
    // that were not stored.
    ApplyStatementSetup(setup, DbSettings);
    accept();
}
