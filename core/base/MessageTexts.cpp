#include "core/base/MessageTexts.h"

#include "core/base/StringTable.h"

namespace {

const QString ParagraphBreak = QStringLiteral("\r\n\n");
const QString Tail = QStringLiteral("   ");

} // namespace

QString InvalidValueMessage(const QString &fieldCaption, const QString &reason)
{
    QString caption = fieldCaption;
    caption.remove(QLatin1Char('&'));
    return SInvalidValueInField + QStringLiteral(" <") + caption + QLatin1Char('>') + Tail + ParagraphBreak + reason +
           Tail;
}

QString PadMessage(const QString &text)
{
    return text + Tail;
}

QString InUseMessage(const QString &what, const QString &users)
{
    return what + QStringLiteral(" sa používa:") + Tail + ParagraphBreak + QStringLiteral("    ") + users;
}

QString ConfirmWithText(const QString &question, const QString &subject)
{
    return question + Tail + ParagraphBreak + QStringLiteral("    ") + subject + Tail;
}
