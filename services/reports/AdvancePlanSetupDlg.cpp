/*
 * Edits the look of the printed advance plan in a modal form. The constructor builds the controls,
 * fills them from DbSettings and only then connects the check boxes to UpdateControls. The due
 * date is not typed in: it is worked out from the maturity rules for the report date and read
 * again after the rules dialog closes. OK checks the input, writes all settings in one transaction
 * and, once that is committed, copies them to DbSettings. A refusal or a database error leaves the
 * dialog open and DbSettings as they were.
 */
#include "services/reports/AdvancePlanSetupDlg.h"

#include "core/base/MessageTexts.h"
#include "core/base/StringTable.h"
#include "core/state/DbSettings.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/FormGrid.h"
#include "core/ui/InputLimit.h"
#include "core/ui/MessageBox.h"
#include "db/DBGlobal.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "db/Win1250.h"
#include "db/tables/AdvancePlans.h"
#include "services/AdvPlanMaturityDlg.h"
#include "services/reports/AdvancePlanReportRows.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The scale offered when none is in use, that is when the stored value is 100.
constexpr int KDefaultScale = 90;
}

TdlgAdvancePlanSetup::TdlgAdvancePlanSetup(TDateTime reportDate, QWidget *parent)
    : QDialog(parent), FReportDate(reportDate)
{
    setObjectName(QStringLiteral("dlgAdvancePlanSetup"));
    setWindowTitle(QStringLiteral("Nastavenie vzhľadu Predpisu záloh"));
    grpbxShow = new QGroupBox(QStringLiteral("Zobraziť"), this);
    grpbxShow->setObjectName(QStringLiteral("grpbxShow"));
    TFormGrid grid(grpbxShow);
    chkbxAccountNr = grid.Check("chkbxAccountNr", QStringLiteral("Číslo účtu"), 0, 0);
    edAccountNr = new QLineEdit(grpbxShow);
    grid.Field(edAccountNr, "edAccountNr", QString(), 0, 0, 2);
    SetInputLimit(edAccountNr, 30);
    chkbxMaturity = grid.Check("chkbxMaturity", QStringLiteral("Splatnosť"), 1, 0);
    edMaturity = new QLineEdit(grpbxShow);
    grid.Field(edMaturity, "edMaturity", QString(), 1, 0);
    edMaturity->setReadOnly(true);
    // The field is read-only, so a click on it can serve as a second way to open the rules; see
    // eventFilter.
    edMaturity->installEventFilter(this);
    btnAdvPlanMaturity = grid.Button("btnAdvPlanMaturity", QStringLiteral("..."), 1, 2);
    btnAdvPlanMaturity->setToolTip(QStringLiteral("Splatnosť predpisov záloh"));
    // In a dialog push buttons are auto-default, so without this Enter could open the rules
    // instead of pressing the default button.
    btnAdvPlanMaturity->setAutoDefault(false);
    chkbxComment = grid.Check("chkbxComment", QStringLiteral("Poznámka"), 2, 0, 3);
    memoComment = new QPlainTextEdit(grpbxShow);
    memoComment->setObjectName(QStringLiteral("memoComment"));
    memoComment->setFixedHeight(memoComment->fontMetrics().lineSpacing() * 5 + 12);
    SetMemoInputLimit(memoComment, KPlanCommentLimit);
    memoComment->setTabChangesFocus(true); // a tab would be printed in the comment
    grid.Place(memoComment, 3, 0, 3);
    chkbxScalePage = grid.Check("chkbxScalePage", QStringLiteral("Upraviť mierku zobrazenia"), 4, 0);
    edScalePage = new QSpinBox(grpbxShow);
    grid.Field(edScalePage, "edScalePage", QString(), 4, 0);
    // 100 lies outside the range, which leaves that value free to mean "not scaled" in the
    // settings.
    edScalePage->setRange(70, 90);
    edScalePage->setSingleStep(5);
    edScalePage->setSuffix(QStringLiteral("%"));
    grid.Layout()->setColumnStretch(1, 1);
    edAccountNr->setMinimumWidth(edAccountNr->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 36);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxShow);
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));
    PressOnCtrlEnter(this, btnOK);
    connect(btnOK, &QPushButton::clicked, this, &TdlgAdvancePlanSetup::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAdvPlanMaturity, &QPushButton::clicked, this, &TdlgAdvancePlanSetup::EditMaturities);

    // The boxes are set before their toggled signals are connected, so the enabled states need the
    // explicit UpdateControls call at the end.
    chkbxAccountNr->setChecked(DbSettings.AdvPlan_AccountNrVisible);
    ShowLimitedText(edAccountNr, DbSettings.AdvPlan_AccountNr);
    chkbxMaturity->setChecked(DbSettings.AdvPlan_MaturityVisible);
    ShowMaturity();
    chkbxComment->setChecked(DbSettings.AdvPlan_CommentVisible);
    ShowLimitedMemoText(memoComment, DbSettings.AdvPlan_Comment);
    // A stored 85 ticks the box and shows 85; a stored 100 clears it and shows 90. The spin box
    // pulls a value outside its range to the nearest end, so 60 would show as 70.
    const bool scaled = DbSettings.AdvPlan_ScalePage != 100;
    chkbxScalePage->setChecked(scaled);
    edScalePage->setValue(scaled ? DbSettings.AdvPlan_ScalePage : KDefaultScale);
    for (QCheckBox *box : {chkbxAccountNr, chkbxMaturity, chkbxComment, chkbxScalePage})
        connect(box, &QCheckBox::toggled, this, &TdlgAdvancePlanSetup::UpdateControls);
    UpdateControls();
}

// The due date field is left out on purpose of this list: it stays enabled with its box cleared,
// so the rules can still be opened by a click.
void TdlgAdvancePlanSetup::UpdateControls()
{
    edAccountNr->setEnabled(chkbxAccountNr->isChecked());
    memoComment->setEnabled(chkbxComment->isChecked());
    edScalePage->setEnabled(chkbxScalePage->isChecked());
}

// The rules are read afresh on each call, so the text follows changes made in the rules dialog. It
// is empty when no rule is valid on the report date.
void TdlgAdvancePlanSetup::ShowMaturity()
{
    TAdvPlanMaturityList rules;
    GetAdvPlanMaturities(&rules);
    edMaturity->setText(PlanPrintMaturity(rules, FReportDate));
}

void TdlgAdvancePlanSetup::EditMaturities()
{
    ShowAdvPlanMaturities(this);
    ShowMaturity();
}

bool TdlgAdvancePlanSetup::eventFilter(QObject *watched, QEvent *event)
{
    // The release of whichever mouse button opens the rules. Returning true keeps the event from
    // the line edit; other events take the normal path.
    if (watched == edMaturity && event->type() == QEvent::MouseButtonRelease) {
        EditMaturities();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TdlgAdvancePlanSetup::btnOKClick()
{
    // Focuses the field and shows the reason. The callers return straight after it, before
    // anything is written, so the user can correct the input.
    const auto refuse = [this](QWidget *field, const QString &caption, const QString &reason) {
        field->setFocus();
        ShowWriteRefused(InvalidValueMessage(caption, reason), this);
    };
    // The focus goes to the check box because the text cannot be typed: the user either clears the
    // box or adds a rule valid on the report date.
    if (chkbxMaturity->isChecked() && edMaturity->text().trimmed().isEmpty())
        return refuse(chkbxMaturity, chkbxMaturity->text(), SEnterSomeValue);
    const QString comment = memoComment->toPlainText();
    // Both texts are checked even when their boxes are cleared, because both are stored in either
    // case.
    for (const auto &[field, caption, text] : {std::tuple<QWidget *, QString, QString>{
                                                   edAccountNr, chkbxAccountNr->text(), edAccountNr->text()},
                                               {memoComment, chkbxComment->text(), comment}}) {
        // Receives the character that does not fit, so that the message can name it.
        QChar bad;
        if (!FitsWin1250(text, &bad))
            return refuse(field, caption, UnstorableCharReason(bad));
    }
    // A cleared box stores 100 and the number in the spin box is lost. After 75 with the box
    // cleared, the dialog opens next time with 90.
    const int scale = chkbxScalePage->isChecked() ? edScalePage->value() : 100;
    // The look is stored whole or not at all.
    try {
        // An exception from one of the writes skips the commit and also the assignments to
        // DbSettings below.
        TTransaction tx;
        tx.StartTransaction();
        dmDBGlobal->SetSysBooleanTx(tx, QStringLiteral("AdvPlan_AccountNrVisible"), chkbxAccountNr->isChecked());
        dmDBGlobal->SetSysStringTx(tx, QStringLiteral("AdvPlan_AccountNr"), edAccountNr->text());
        dmDBGlobal->SetSysBooleanTx(tx, QStringLiteral("AdvPlan_MaturityVisible"), chkbxMaturity->isChecked());
        dmDBGlobal->SetSysBooleanTx(tx, QStringLiteral("AdvPlan_CommentVisible"), chkbxComment->isChecked());
        dmDBGlobal->SetSysStringTx(tx, QStringLiteral("AdvPlan_Comment"), comment);
        dmDBGlobal->SetSysIntegerTx(tx, QStringLiteral("AdvPlan_ScalePage"), scale);
        tx.Commit();
    } catch (const TDbError &error) {
        ShowDbError(error);
        return;
    }
    // Reached only after the commit, so the program-wide values do not get ahead of the database.
    // They are the same values as those written above and must be kept in step with them.
    DbSettings.AdvPlan_AccountNrVisible = chkbxAccountNr->isChecked();
    DbSettings.AdvPlan_AccountNr = edAccountNr->text();
    DbSettings.AdvPlan_MaturityVisible = chkbxMaturity->isChecked();
    DbSettings.AdvPlan_CommentVisible = chkbxComment->isChecked();
    DbSettings.AdvPlan_Comment = comment;
    DbSettings.AdvPlan_ScalePage = scale;
    accept();
}
