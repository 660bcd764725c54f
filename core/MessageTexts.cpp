/*
 * Composes message texts from a first line, a paragraph break and a detail below it. Nothing is
 * shown here; the caller gets the finished text.
 */
#include "core/MessageTexts.h"

#include "core/StringTable.h"
#include "core/ui/TreeHelpers.h"

#include <QLabel>

namespace {

const QString ParagraphBreak = QStringLiteral("\r\n\n");
const QString Tail = QStringLiteral("   ");

} // namespace

QString InvalidValueMessage(const QString &fieldCaption, const QString &reason)
{
    QString caption = fieldCaption;
    // A label marks its shortcut key with an ampersand, which would otherwise appear in the
    // message: "&Suma" becomes "Suma".
    caption.remove(QLatin1Char('&'));
    return SInvalidValueInField + QStringLiteral(" <") + caption + QLatin1Char('>') + Tail + ParagraphBreak + reason +
           Tail;
}

QString InvalidValueMessageForLabel(const QLabel *label, const QString &reason)
{
    // Without a label the message still comes out, with nothing between the angle brackets.
    return InvalidValueMessage(label ? label->text() : QString(), reason);
}

QString PadMessage(const QString &text)
{
    return text + Tail;
}

QString InUseMessage(const QString &what, const QString &users)
{
    return what + QStringLiteral(" sa používa:") + Tail + ParagraphBreak + QStringLiteral("    ") + users;
}

QString ConfirmWithSelection(const QString &question, const TTreeList *tree, int columnA, int columnB)
{
    return question + Tail + ParagraphBreak + QStringLiteral("    ") + TreeSelectedText(tree, columnA, columnB) + Tail;
}
