/*
 * Edits the two optional texts of the reading collection sheet and whether each is printed. The
 * constructor fills the controls from DbSettings, and UpdateControls opens a text for editing only
 * when its box is ticked. On OK both texts are checked, then all four values are saved in one
 * transaction, and only then copied to DbSettings. The caller gets nothing back but reads the new
 * values from there.
 */
#include "statements/reports/ReadingCollectionSetupDlg.h"

#include "core/base/MessageTexts.h"
#include "core/state/DbSettings.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/FormGrid.h"
#include "core/ui/InputLimit.h"
#include "core/ui/MessageBox.h"
#include "db/DBGlobal.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "statements/reports/CommentMemo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The fields of the two texts in the refusals.
constexpr const char *KInitCommentField = "InitComment";
constexpr const char *KCommentField = "Comment";
} // namespace

TdlgReadingCollectionSetup::TdlgReadingCollectionSetup(bool byOwner, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgReadingCollectionSetup"));
    setWindowTitle(QStringLiteral("Nastavenie vzhľadu - Odpočtový list meračov"));
    grpbxShow = new QGroupBox(QStringLiteral("Zobraziť"), this);
    grpbxShow->setObjectName(QStringLiteral("grpbxShow"));
    TFormGrid grid(grpbxShow);
    chkbxInitComment = grid.Check("chkbxInitComment", QStringLiteral("Úvodný text"), 0, 0, 2);
    memoInitComment = NewCommentMemo(grid, "memoInitComment", 1);
    chkbxComment = grid.Check("chkbxComment", QStringLiteral("Poznámka"), 2, 0, 2);
    memoComment = NewCommentMemo(grid, "memoComment", 3);
    grid.Layout()->setColumnStretch(1, 1);
    // Wide enough for about 60 letters "x" in the memo's own font, so the width follows the font
    // in use.
    memoComment->setMinimumWidth(memoComment->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 60);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxShow);
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));
    PressOnCtrlEnter(this, btnOK);
    connect(btnOK, &QPushButton::clicked, this, &TdlgReadingCollectionSetup::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    chkbxInitComment->setChecked(DbSettings.ReadCol_InitCommentVisible);
    ShowLimitedMemoText(memoInitComment, DbSettings.ReadCol_InitComment);
    chkbxComment->setChecked(DbSettings.ReadCol_CommentVisible);
    ShowLimitedMemoText(memoComment, DbSettings.ReadCol_Comment);
    // The introductory text is printed only on sheets per owner, so for the list of the house its
    // box is disabled but still shows the saved choice.
    SetCheckBoxEnabled(chkbxInitComment, byOwner);
    for (QCheckBox *box : {chkbxInitComment, chkbxComment})
        connect(box, &QCheckBox::toggled, this, &TdlgReadingCollectionSetup::UpdateControls);
    // The boxes were filled before the signals were connected, so the memos need this first call.
    UpdateControls();
}

void TdlgReadingCollectionSetup::UpdateControls()
{
    // Asks for the box to be enabled as well, as it may be ticked but disabled for the list of the
    // house.
    SetMemoEnabled(memoInitComment, chkbxInitComment->isEnabled() && chkbxInitComment->isChecked());
    SetMemoEnabled(memoComment, chkbxComment->isChecked());
}

void TdlgReadingCollectionSetup::btnOKClick()
{
    const QString initComment = memoInitComment->toPlainText(), comment = memoComment->toPlainText();
    // Both texts are checked before anything is written, also when their box is not ticked,
    // because they are saved either way. The first refusal puts the focus in its memo and leaves
    // the dialog open.
    for (const auto &[memo, box, field] : {std::tuple{memoInitComment, chkbxInitComment, KInitCommentField},
                                           std::tuple{memoComment, chkbxComment, KCommentField}})
        if (const TCheckResult refusal = CheckCommentText(memo->toPlainText(), TFieldRef(field))) {
            memo->setFocus();
            ShowWriteRefused(InvalidValueMessage(box->text(), refusal->Reason), this);
            return;
        }
    // The four values belong together, hence one transaction. After a database error the dialog
    // stays open with the typed texts, and DbSettings still holds the old values.
    try {
        TTransaction tx;
        tx.StartTransaction();
        dmDBGlobal->SetSysBooleanTx(tx, QStringLiteral("ReadCol_InitCommentVisible"), chkbxInitComment->isChecked());
        dmDBGlobal->SetSysStringTx(tx, QStringLiteral("ReadCol_InitComment"), initComment);
        dmDBGlobal->SetSysBooleanTx(tx, QStringLiteral("ReadCol_CommentVisible"), chkbxComment->isChecked());
        dmDBGlobal->SetSysStringTx(tx, QStringLiteral("ReadCol_Comment"), comment);
        tx.Commit();
    } catch (const TDbError &error) {
        ShowDbError(error);
        return;
    }
    // Comes after the commit, so the settings in memory don't run ahead of the database.
    DbSettings.ReadCol_InitCommentVisible = chkbxInitComment->isChecked();
    DbSettings.ReadCol_InitComment = initComment;
    DbSettings.ReadCol_CommentVisible = chkbxComment->isChecked();
    DbSettings.ReadCol_Comment = comment;
    accept();
}
