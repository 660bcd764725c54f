/*
 * Lets the user edit the name of a service group and hands it to the caller's StoreName to be
 * written. On show the edit is filled from Group, which must be set by then. On OK the text is
 * checked, trimmed and stored, and only after that copied back to Group and the dialog closed.
 */
#include "services/RenameServiceGroupDlg.h"

#include "core/base/StringTable.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/InputLimit.h"
#include "core/ui/MessageBox.h"
#include "core/ui/WidgetMessages.h"
#include "services/ServiceRules.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TdlgRenameServiceGroup::TdlgRenameServiceGroup(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgRenameServiceGroup"));
    setWindowTitle(QStringLiteral("Premenovať kategóriu služieb"));
    grpbxServiceGroup = new QGroupBox;
    grpbxServiceGroup->setObjectName(QStringLiteral("grpbxServiceGroup"));
    lbName = new QLabel(QStringLiteral("Názov"));
    lbName->setObjectName(QStringLiteral("lbName"));
    edName = new QLineEdit;
    edName->setObjectName(QStringLiteral("edName"));
    edName->setMinimumWidth(260);
    SetInputLimit(edName, KServiceGroupNameWidth);
    lbName->setBuddy(edName);
    auto *row = new QHBoxLayout(grpbxServiceGroup);
    row->addWidget(lbName);
    row->addWidget(edName, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxServiceGroup);
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));
    PressOnCtrlEnter(this, btnOK);
    connect(btnOK, &QPushButton::clicked, this, &TdlgRenameServiceGroup::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TdlgRenameServiceGroup::showEvent(QShowEvent *event)
{
    // A spontaneous show comes from the window system, for example when a minimized window is
    // restored; refilling then would throw away what was typed.
    if (!event->spontaneous()) {
        grpbxServiceGroup->setTitle(ServiceGroupTitle(Group.ServiceGroupId));
        edName->setText(Group.Name);
        edName->setFocus();
        edName->selectAll();
    }
    QDialog::showEvent(event);
}

void TdlgRenameServiceGroup::btnOKClick()
{
    const auto refuse = [this] {
        edName->setFocus();
        edName->selectAll();
    };
    if (const TCheckResult refusal = CheckServiceGroupName(edName->text())) {
        refuse();
        ShowWriteRefused(InvalidValueMessageForLabel(lbName, refusal->Reason), this);
        return;
    }
    const QString name = edName->text().trimmed().left(KServiceGroupNameWidth);
    // Without a StoreName the name is accepted as it is. No message is shown here on a refusal
    // because StoreName has already shown its own; Group.Name keeps the old name.
    if (StoreName && !StoreName(name)) {
        refuse();
        return;
    }
    Group.Name = name;
    accept();
}
