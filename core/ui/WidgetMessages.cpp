/*
 * Builds message texts from what a label or a tree's selected row shows.
 */
#include "core/ui/WidgetMessages.h"

#include "core/base/MessageTexts.h"
#include "core/ui/TreeHelpers.h"

#include <QLabel>

QString InvalidValueMessageForLabel(const QLabel *label, const QString &reason)
{
    // A null label gives an empty caption.
    return InvalidValueMessage(label ? label->text() : QString(), reason);
}

QString ConfirmWithSelection(const QString &question, const TTreeList *tree, int columnA, int columnB)
{
    return ConfirmWithText(question, TreeSelectedText(tree, columnA, columnB));
}
