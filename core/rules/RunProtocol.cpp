/*
 * Writes protocol lines to Messages. Separate values are first packed into a record and then take
 * the same path as a whole line, so the texts are cut in one place.
 */
#include "core/rules/RunProtocol.h"

#include "db/tables/Messages.h"

void AddProtocolLine(TTransaction *tx, const TMessageRec &line)
{
    TMessageRec cut = line;
    // Overwrites whatever id the caller's record carried; Category, Ranking and HintCode pass
    // through unchanged.
    cut.MessageId = -1;
    cut.Section = line.Section.left(20);
    cut.Subject = line.Subject.left(50);
    cut.MsgText = line.MsgText.left(100);
    cut.Difference = line.Difference.left(20);
    InsertMessage(tx, cut);
}

void AddCheckProtocolLine(TTransaction *tx, int32_t category, int32_t ranking, int32_t hintCode,
                          const QString &difference, const QString &msgText, const QString &subject,
                          const QString &section)
{
    TMessageRec line;
    line.Category = category;
    line.Ranking = ranking;
    line.HintCode = hintCode;
    line.Section = section;
    line.Subject = subject;
    line.MsgText = msgText;
    line.Difference = difference;
    AddProtocolLine(tx, line);
}
