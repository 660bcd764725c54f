/*
 * Builds a dialog's OK and Cancel row and gives a dialog a key shortcut for one of its buttons.
 */
#include "core/ui/DialogButtons.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>

QHBoxLayout *OkCancelRow(QPushButton **ok, QPushButton **cancel)
{
    *ok = new QPushButton(QStringLiteral("&OK"));
    (*ok)->setObjectName(QStringLiteral("btnOK"));
    (*ok)->setDefault(true);
    *cancel = new QPushButton(QStringLiteral("&Zrušiť"));
    (*cancel)->setObjectName(QStringLiteral("btnCancel"));
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(*ok);
    row->addWidget(*cancel);
    return row;
}

void PressOnCtrlEnter(QWidget *dialog, QPushButton *button)
{
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto *shortcut = new QShortcut(keys, dialog);
        QObject::connect(shortcut, &QShortcut::activated, button, [button] {
            if (!button->isEnabled())
                return;
            // Focus moves first so that the editor being left gets its focus-out handling before
            // the button's slots read it; click() alone moves no focus.
            button->setFocus();
            button->click();
        });
    }
}
