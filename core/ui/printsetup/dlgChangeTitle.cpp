/*
 * Lets the user edit a report title and hands back the new one only when it passes the checks.
 * Showing the dialog copies the stored title into the edit field, changes there switch the reset
 * button, and OK writes the trimmed text back as the stored title. Both titles have to be set
 * before the dialog is shown, as the field and the group's caption are filled at that moment;
 * Cancel leaves the stored title as it was.
 */
#include "core/ui/printsetup/dlgChangeTitle.h"

#include "core/base/MessageTexts.h"
#include "core/base/NumberValidators.h"
#include "core/base/StringTable.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/MessageBox.h"
#include "core/ui/WidgetMessages.h"
#include "db/Win1250.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TdlgChangeTitle::TdlgChangeTitle(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgChangeTitle"));
    setWindowTitle(QStringLiteral("Nastavenie názvu"));
    grpbxTitle = new QGroupBox;
    grpbxTitle->setObjectName(QStringLiteral("grpbxTitle"));
    lbName = new QLabel(QStringLiteral("Názov"));
    lbName->setObjectName(QStringLiteral("lbName"));
    edName = new QLineEdit;
    edName->setObjectName(QStringLiteral("edName"));
    edName->setMinimumWidth(280);
    lbName->setBuddy(edName);
    btnReset = new QPushButton(QStringLiteral("Obnoviť predvolené"));
    btnReset->setObjectName(QStringLiteral("btnReset"));
    auto *row = new QHBoxLayout(grpbxTitle);
    row->addWidget(lbName);
    row->addWidget(edName, 1);
    row->addWidget(btnReset);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxTitle);
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));

    connect(edName, &QLineEdit::textChanged, this, &TdlgChangeTitle::UpdateReset);
    connect(btnReset, &QPushButton::clicked, this, [this] { edName->setText(FDefaultTitle); });
    connect(btnOK, &QPushButton::clicked, this, &TdlgChangeTitle::Ok);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TdlgChangeTitle::showEvent(QShowEvent *event)
{
    grpbxTitle->setTitle(FDefaultTitle);
    edName->setText(FTitle);
    // setText raises no textChanged when the text stays the same, as with an empty title in the
    // still empty field, so the button's state is set here directly.
    UpdateReset();
    edName->setFocus();
    QDialog::showEvent(event);
}

void TdlgChangeTitle::UpdateReset()
{
    // Compares the text as typed: the default title with a blank added counts as changed, although
    // Ok would trim it.
    btnReset->setEnabled(edName->text() != FDefaultTitle);
}

void TdlgChangeTitle::Ok()
{
    const QString title = edName->text().trimmed();
    // Filled by FitsWin1250 before UnstorableCharReason reads it; a blank title is refused earlier
    // and leaves it unused.
    QChar bad;
    // The title is stored among the database's settings: a character that
    // the database cannot hold is refused here, with the dialog still open.
    const QString reason =
        !IsNotBlank(title) ? SEnterSomeValue : (FitsWin1250(title, &bad) ? QString() : UnstorableCharReason(bad));
    if (!reason.isEmpty()) {
        edName->setFocus();
        edName->selectAll();
        ShowWriteRefused(InvalidValueMessageForLabel(lbName, reason), this);
        return;
    }
    FTitle = title;
    accept();
}
