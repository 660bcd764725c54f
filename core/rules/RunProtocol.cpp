#include "core/rules/RunProtocol.h"

#include "db/tables/Messages.h"

void AddCheckProtocolLine(TTransaction *tx, int32_t category, int32_t ranking, int32_t hintCode,
                          const QString &difference, const QString &msgText, const QString &subject,
                          const QString &section)
{
    TMessageRec line;
    line.MessageId = -1;
    line.Category = category;
    line.Ranking = ranking;
    line.HintCode = hintCode;
    line.Section = section.left(20);
    line.Subject = subject.left(50);
    line.MsgText = msgText.left(100);
    line.Difference = difference.left(20);
    InsertMessage(tx, line);
}
