/*
 * Lets the user edit the settings of one report kind and writes them back on OK. The constructor
 * builds the fields, loads the stored settings and only then connects the check boxes, whose state
 * decides which of the other fields can be edited. OK gathers the fields into one settings value,
 * checks the title and then the encoding of each text, and stores it; a refusal or a database
 * error leaves the dialog open with its entries.
 */
#include "house/reports/OwnersSetupDlg.h"

#include "core/base/MessageTexts.h"
#include "core/base/StringTable.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/FormGrid.h"
#include "core/ui/InputLimit.h"
#include "core/ui/MessageBox.h"
#include "db/DbError.h"
#include "db/SqlValues.h"
#include "house/reports/OwnersReportKinds.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPlainTextEdit *Memo(QWidget *parent, const char *name)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    // Four text lines plus 12 pixels; a longer text scrolls inside the field.
    memo->setFixedHeight(memo->fontMetrics().lineSpacing() * 4 + 12);
    SetMemoInputLimit(memo, KOwnersReportCommentLimit);
    return memo;
}

} // namespace

TdlgOwnersSetup::TdlgOwnersSetup(int kind, QWidget *parent) : QDialog(parent), FKind(kind)
{
    setObjectName(QStringLiteral("dlgOwnersSetup"));
    setWindowTitle(QStringLiteral("Nastavenie vzhľadu Zoznamu vlastníkov"));
    grpbxShow = new QGroupBox(QStringLiteral("Zobraziť"), this);
    grpbxShow->setObjectName(QStringLiteral("grpbxShow"));
    TFormGrid grid(grpbxShow);
    edTitle = grid.Edit("edTitle", QStringLiteral("Názov zostavy"), 0);
    lbTitle = grid.LabelOf(edTitle);
    SetInputLimit(edTitle, KOwnersReportTitleLimit);
    chkbxInitComment = grid.Check("chkbxInitComment", QStringLiteral("Úvodný text"), 1, 0, 2);
    memoInitComment = Memo(grpbxShow, "memoInitComment");
    grid.Place(memoInitComment, 2, 0, 2);
    chkbxInitCommOnEveryPage =
        grid.Check("chkbxInitCommOnEveryPage", QStringLiteral("Opakovať na každej strane"), 3, 0, 2);
    chkbxFinalComment = grid.Check("chkbxFinalComment", QStringLiteral("Záverečný text"), 4, 0, 2);
    memoFinalComment = Memo(grpbxShow, "memoFinalComment");
    grid.Place(memoFinalComment, 5, 0, 2);
    chkbxSignature = grid.Check("chkbxSignature", QStringLiteral("Miesto pre podpis vlastníka"), 6, 0, 2);
    grid.Layout()->setColumnStretch(1, 1);
    // Room for 44 letters x, a little more than the 40 characters a title may have.
    edTitle->setMinimumWidth(edTitle->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 44);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxShow);
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));
    PressOnCtrlEnter(this, btnOK);
    connect(btnOK, &QPushButton::clicked, this, &TdlgOwnersSetup::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    const TOwnersReportKind settings = OwnersReportKind(kind);
    ShowLimitedText(edTitle, settings.Title);
    chkbxInitComment->setChecked(settings.InitCommentVisible);
    ShowLimitedMemoText(memoInitComment, settings.InitComment);
    chkbxInitCommOnEveryPage->setChecked(settings.InitCommOnEveryPage);
    chkbxFinalComment->setChecked(settings.FinalCommentVisible);
    ShowLimitedMemoText(memoFinalComment, settings.FinalComment);
    chkbxSignature->setChecked(settings.SignatureVisible);
    // The check boxes are not connected yet, so loading their state has enabled or disabled
    // nothing; this call does it once.
    UpdateComments();
    // Switching the introductory text off also clears its repeat box, which would otherwise be
    // disabled while still ticked and be stored as true. Switching it on again leaves the repeat
    // box clear.
    connect(chkbxInitComment, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            chkbxInitCommOnEveryPage->setChecked(false);
        UpdateComments();
    });
    connect(chkbxFinalComment, &QCheckBox::toggled, this, &TdlgOwnersSetup::UpdateComments);
    edTitle->setFocus();
}

// Only enables or disables the fields and keeps their text: a text switched off here is still
// read, checked and stored by OK, and can be edited again once its box is ticked.
void TdlgOwnersSetup::UpdateComments()
{
    memoInitComment->setEnabled(chkbxInitComment->isChecked());
    chkbxInitCommOnEveryPage->setEnabled(chkbxInitComment->isChecked());
    memoFinalComment->setEnabled(chkbxFinalComment->isChecked());
}

void TdlgOwnersSetup::Refuse(QWidget *field, const QString &caption, const QString &reason)
{
    field->setFocus();
    // The two field classes share no base with selectAll, hence a cast for each.
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->selectAll();
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        memo->selectAll();
    ShowWriteRefused(InvalidValueMessage(caption, reason), this);
}

void TdlgOwnersSetup::btnOKClick()
{
    TOwnersReportKind settings;
    settings.Title = edTitle->text();
    settings.InitCommentVisible = chkbxInitComment->isChecked();
    settings.InitComment = memoInitComment->toPlainText();
    settings.InitCommOnEveryPage = chkbxInitCommOnEveryPage->isChecked();
    settings.FinalCommentVisible = chkbxFinalComment->isChecked();
    settings.FinalComment = memoFinalComment->toPlainText();
    settings.SignatureVisible = chkbxSignature->isChecked();
    // Trimming serves the test only; a title with blanks around it is stored as typed.
    if (TrimSql(settings.Title).isEmpty())
        return Refuse(edTitle, lbTitle->text(), SEnterSomeValue);
    // The settings table keeps its texts in Windows-1250.
    const struct {
        QWidget *Field;
        QString Caption;
        // Refers into settings, which is declared before the table and so outlives it.
        const QString &Text;
    } texts[] = {
        {edTitle, lbTitle->text(), settings.Title},
        {memoInitComment, chkbxInitComment->text(), settings.InitComment},
        {memoFinalComment, chkbxFinalComment->text(), settings.FinalComment},
    };
    // Goes through the fields from top to bottom and stops at the first text that does not fit, so
    // one OK shows at most one refusal.
    for (const auto &text : texts) {
        QChar bad;
        if (!FitsWin1250(text.Text, &bad))
            return Refuse(text.Field, text.Caption,
                          QStringLiteral("Text obsahuje znak „%1“, ktorý nie je možné uložiť do databázy.").arg(bad));
    }
    try {
        StoreOwnersReportKind(FKind, settings);
    } catch (const TDbError &error) {
        ShowDbError(error);
        return;
    }
    accept();
}
