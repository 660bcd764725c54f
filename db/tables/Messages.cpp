/*
 * Stores the lines of the run protocols in the table Messages and reads them back, one protocol at
 * a time by Category. Writing and deleting run in the caller's transaction, so a protocol can be
 * replaced as one unit. The highest ranking can be asked for inside that transaction or on its
 * own.
 */
#include "db/tables/Messages.h"

#include "db/SqlQuery.h"
#include "db/TableAccess.h"
#include "db/Transaction.h"

namespace {
const TTableDef<TMessageRec> &MessageDef()
{
    using R = TMessageRec;
    static const TTableDef<R> def{
        QStringLiteral("Messages"),
        QStringLiteral("MessageId"),
        &R::MessageId,
        {PlainIntCol(QStringLiteral("Category"), &R::Category), PlainIntCol(QStringLiteral("Ranking"), &R::Ranking),
         StrCol(QStringLiteral("Section"), &R::Section, 20), StrCol(QStringLiteral("Subject"), &R::Subject, 50),
         StrCol(QStringLiteral("MsgText"), &R::MsgText, 100), StrCol(QStringLiteral("Difference"), &R::Difference, 20),
         PlainIntCol(QStringLiteral("HintCode"), &R::HintCode)},
        true};
    return def;
}
} // namespace

void GetMessages(int32_t category, TMessageList *list)
{
    ReadRecords(list, SelectSql(MessageDef(), QStringLiteral("where Category = :C order by MessageId")),
                KeyAndColumns(MessageDef()), {{QStringLiteral("C"), category}});
}

void InsertMessage(TTransaction *tx, TMessageRec &message)
{
    InsertRecord(tx, MessageDef(), message);
}

// Clears one protocol and leaves the lines of the other categories in place.
void DeleteMessages(TTransaction *tx, int32_t category)
{
    ExecInTx(tx, QStringLiteral("delete from Messages where Category = :C"), {{QStringLiteral("C"), category}});
}

int32_t GetMaxMessageRankingTx(TTransaction *tx, int32_t category)
{
    RequireActive(tx);
    const QVariant v = SelectValue(*tx, QStringLiteral("select max(Ranking) from Messages where Category = :C"),
                                   {{QStringLiteral("C"), category}});
    // max() over no rows gives NULL. It becomes -1 because 0 is already the ranking of a heading;
    // lines ranked 0, 1 and 3 give 3.
    return v.isNull() ? -1 : v.toInt();
}

int32_t GetMaxMessageRanking(int32_t category)
{
    // Takes no transaction of the caller's; to count lines that are written but not yet committed,
    // use GetMaxMessageRankingTx.
    const QVariant v = ReadValue(QStringLiteral("select max(Ranking) from Messages where Category = :C"),
                                 {{QStringLiteral("C"), category}});
    return v.isNull() ? -1 : v.toInt();
}
