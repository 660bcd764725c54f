#pragma once
// The run protocols: 1 the cost allocation, 2 the year closing. Each line has
// a ranking: 0 a heading, 1 information, 2 warning, 3 error.

#include "db/Nulls.h"

#include <QString>
#include <vector>

class TTransaction;

inline constexpr int32_t AllocationProtocol = 1;
inline constexpr int32_t YearClosingProtocol = 2;

struct TMessageRec {
    int32_t MessageId = NullId;
    int32_t Category = 0;
    int32_t Ranking = 0;
    QString Section;
    QString Subject;
    QString MsgText; // required
    QString Difference;
    int32_t HintCode = NullInt; // stored NULL when NullInt, read back as 0
};

using TMessageList = std::vector<TMessageRec>;

void GetMessages(int32_t category, TMessageList *list);
void InsertMessage(TTransaction *tx, TMessageRec &message);
void DeleteMessages(TTransaction *tx, int32_t category);
// The highest ranking of a protocol; -1 when it has no lines.
int32_t GetMaxMessageRanking(int32_t category);
// The same in tx, which sees the lines that tx has written.
int32_t GetMaxMessageRankingTx(TTransaction *tx, int32_t category);
