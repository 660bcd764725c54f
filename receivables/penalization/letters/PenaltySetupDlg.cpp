/*
 * Shows the stored texts of the penalty letter for editing and writes them back when OK is
 * pressed. The constructor builds the controls, connects them and then fills them from the global
 * DbSettings. On OK the input is gathered by Setup, tested by CheckPenaltySetup and stored by
 * SavePenaltySetup. A refusal goes to Refuse, which leads the user to the control in question
 * while the dialog stays open. The tick boxes drive the enabled state of the memos, and text
 * changes drive the reset button.
 */
#include "receivables/penalization/letters/PenaltySetupDlg.h"

#include "core/base/MessageTexts.h"
#include "core/state/DbSettings.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/InputLimit.h"
#include "core/ui/MessageBox.h"
#include "db/DbError.h"
#include "receivables/penalization/letters/LetterSetupControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TdlgPenaltySetup::TdlgPenaltySetup(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgPenaltySetup"));
    setWindowTitle(QStringLiteral("Nastavenie Penalizačného dokladu"));
    lbTitle = new QLabel(QStringLiteral("Názov zostavy"), this);
    lbTitle->setObjectName(QStringLiteral("lbTitle"));
    edTitle = NewLetterTitleEdit(this, "edTitle");
    lbTitle->setBuddy(edTitle);
    chkbxInitComment = new QCheckBox(QStringLiteral("Úvodný text"), this);
    chkbxInitComment->setObjectName(QStringLiteral("chkbxInitComment"));
    memoInitComment = NewLetterTextMemo(this, "memoInitComment");
    chkbxFinalComment = new QCheckBox(QStringLiteral("Záverečný text"), this);
    chkbxFinalComment->setObjectName(QStringLiteral("chkbxFinalComment"));
    memoFinalComment = NewLetterTextMemo(this, "memoFinalComment");
    btnAccounting = new QPushButton(QStringLiteral("Zaúčtovanie..."), this);
    btnAccounting->setObjectName(QStringLiteral("btnAccounting"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // this one.
    btnAccounting->setAutoDefault(false);
    btnReset = new QPushButton(QStringLiteral("Obnoviť predvolené texty"), this);
    btnReset->setObjectName(QStringLiteral("btnReset"));
    btnReset->setAutoDefault(false);

    auto *grid = new QGridLayout;
    grid->addWidget(lbTitle, 0, 0);
    grid->addWidget(edTitle, 0, 1);
    grid->addWidget(chkbxInitComment, 1, 0, 1, 2);
    grid->addWidget(memoInitComment, 2, 0, 1, 2);
    grid->addWidget(chkbxFinalComment, 3, 0, 1, 2);
    grid->addWidget(memoFinalComment, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnReset);
    buttons->addStretch();
    buttons->addWidget(btnAccounting);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));
    // OkCancelRow fills btnOK and btnCancel through the pointers it is given. Code that uses the
    // two buttons has to come after that call.
    PressOnCtrlEnter(this, btnOK);
    connect(btnOK, &QPushButton::clicked, this, &TdlgPenaltySetup::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The clicked signal comes from the user and not from setChecked, so the constructor calls
    // UpdateControls itself after filling the boxes.
    for (QCheckBox *box : {chkbxInitComment, chkbxFinalComment})
        connect(box, &QCheckBox::clicked, this, &TdlgPenaltySetup::UpdateControls);
    // Unlike clicked, textChanged is also sent when code changes the text. ResetTexts counts on
    // this, as it makes no call to UpdateResetButton.
    connect(edTitle, &QLineEdit::textChanged, this, &TdlgPenaltySetup::UpdateResetButton);
    for (QPlainTextEdit *memo : {memoInitComment, memoFinalComment})
        connect(memo, &QPlainTextEdit::textChanged, this, &TdlgPenaltySetup::UpdateResetButton);
    connect(btnReset, &QPushButton::clicked, this, &TdlgPenaltySetup::ResetTexts);
    connect(btnAccounting, &QPushButton::clicked, this, [this] { OpenLetterPosting(TPostingKind::Penalty, this); });

    const TPenaltySetup setup = PenaltySetupOf(DbSettings);
    ShowLimitedText(edTitle, setup.Title);
    chkbxInitComment->setChecked(setup.InitVisible);
    ShowLetterText(memoInitComment, setup.InitComment);
    chkbxFinalComment->setChecked(setup.FinalVisible);
    ShowLetterText(memoFinalComment, setup.FinalComment);
    // Both states are set once by hand: setChecked sends no clicked, and a stored text that is
    // empty leaves the control unchanged and sends no textChanged.
    UpdateControls();
    UpdateResetButton();
}

void TdlgPenaltySetup::UpdateControls()
{
    SetMemoEnabled(memoInitComment, chkbxInitComment->isChecked());
    SetMemoEnabled(memoFinalComment, chkbxFinalComment->isChecked());
}

void TdlgPenaltySetup::UpdateResetButton()
{
    // The raw input is compared, so a single space added to the default title already enables the
    // button. The tick boxes play no part.
    btnReset->setEnabled(
        PenaltyResetOffered(edTitle->text(), LetterTextOf(memoInitComment), LetterTextOf(memoFinalComment)));
}

void TdlgPenaltySetup::ResetTexts()
{
    if (!AskResetLetterTexts(this))
        return;
    // A freshly constructed TDbSettings carries the default texts. Just the three texts are taken
    // from it: the tick boxes stay as they are, and the database is not touched until OK.
    const TPenaltySetup defaults = PenaltySetupOf(TDbSettings{});
    ShowLimitedText(edTitle, defaults.Title);
    ShowLetterText(memoInitComment, defaults.InitComment);
    ShowLetterText(memoFinalComment, defaults.FinalComment);
}

TPenaltySetup TdlgPenaltySetup::Setup() const
{
    // The values are matched to the fields of TPenaltySetup by position. Swapping the two ticks or
    // two of the texts would still compile. The title is passed untrimmed, as SavePenaltySetup
    // trims it.
    return {edTitle->text(), chkbxInitComment->isChecked(), LetterTextOf(memoInitComment),
            chkbxFinalComment->isChecked(), LetterTextOf(memoFinalComment)};
}

// Moves the focus to the refused control and selects its content before the message appears, so
// the user can type over it once the message is closed.
void TdlgPenaltySetup::Refuse(const TRefusal &refusal)
{
    QString caption;
    if (refusal.Field == TFieldRef(KPenaltyTitleField)) {
        edTitle->setFocus();
        edTitle->selectAll();
        caption = lbTitle->text();
    } else {
        // The else branch takes any field other than the initial text for the final text. A new
        // field name in CheckPenaltySetup needs a branch of its own here.
        const bool init = refusal.Field == TFieldRef(KPenaltyInitField);
        QPlainTextEdit *memo = init ? memoInitComment : memoFinalComment;
        memo->setFocus();
        memo->selectAll();
        // The memos have no label, so the text of the tick box above names them in the message.
        caption = (init ? chkbxInitComment : chkbxFinalComment)->text();
    }
    ShowWriteRefused(InvalidValueMessage(caption, refusal.Reason), this);
}

void TdlgPenaltySetup::btnOKClick()
{
    // The same snapshot is checked and saved, so what reaches the database is what passed the
    // check.
    const TPenaltySetup setup = Setup();
    if (const TCheckResult refusal = CheckPenaltySetup(setup)) {
        Refuse(*refusal);
        return;
    }
    try {
        SavePenaltySetup(setup, DbSettings);
    } catch (const TDbError &error) {
        // After a database error the dialog stays open with the input intact, and OK can be
        // pressed again. Exceptions of other types pass through.
        ShowDbError(error);
        return;
    }
    accept();
}
