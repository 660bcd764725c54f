/*
 * Lets a double click or a plain Return on a tree trigger one action.
 */
#include "core/ui/TreeEditAction.h"

#include "core/ui/TreeList.h"

#include <QAction>
#include <QKeyEvent>

void EditRowsWith(TTreeList *tree, QAction *action)
{
    QObject::connect(tree, &QAbstractItemView::doubleClicked, action, [action] {
        if (action->isEnabled())
            action->trigger();
    });
    // The handler holds a bare pointer, so the action must outlive the tree's key handling. It
    // returns true only when it triggered the action.
    tree->OnKeyDown = [action](QKeyEvent *event) {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (!enter || event->modifiers() != Qt::NoModifier || !action->isEnabled())
            return false;
        action->trigger();
        return true;
    };
}
