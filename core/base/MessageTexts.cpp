/*
 * Assembles the program's messages from fixed Slovak wording and the caller's texts, sharing the
 * same trailing blanks and paragraph break.
 */
#include "core/base/MessageTexts.h"

#include "core/base/StringTable.h"

namespace {

const QString KParagraphBreak = QStringLiteral("\r\n\n");
const QString KTail = QStringLiteral("   ");

} // namespace

QString InvalidValueMessage(const QString &fieldCaption, const QString &reason)
{
    QString caption = fieldCaption;
    caption.remove(QLatin1Char('&'));
    // The reason gets its trailing blanks here, so one already padded by PadMessage would have
    // them twice.
    return SInvalidValueInField + QStringLiteral(" <") + caption + QLatin1Char('>') + KTail + KParagraphBreak + reason +
           KTail;
}

QString UnstorableCharReason(QChar bad)
{
    return QStringLiteral("Text obsahuje znak „%1“, ktorý nie je možné uložiť do databázy.").arg(bad);
}

QString PadMessage(const QString &text)
{
    return text + KTail;
}

QString InUseMessage(const QString &what, const QString &users)
{
    // Nothing follows the users, unlike the subject in ConfirmWithText, which ends in blanks.
    return what + QStringLiteral(" sa používa:") + KTail + KParagraphBreak + QStringLiteral("    ") + users;
}

QString ConfirmWithText(const QString &question, const QString &subject)
{
    return question + KTail + KParagraphBreak + QStringLiteral("    ") + subject + KTail;
}
