#pragma once
// The run protocol: lines of the table Messages written by the runs that
// check or close a year's data, one protocol per category (1 the cost
// allocation, 2 the year closing). Ranking 0 opens a section, 1 is an
// information, 2 a warning, 3 an error.

#include <QString>
#include <cstdint>

class TTransaction;
struct TMessageRec;

// Inserts one protocol line in the caller's transaction, the texts cut to
// their columns (section 20, subject 50, msgText 100, difference 20).
// hintCode NullInt is stored as NULL; a database error reaches the caller.
void AddCheckProtocolLine(TTransaction *tx, int32_t category, int32_t ranking, int32_t hintCode,
                          const QString &difference, const QString &msgText, const QString &subject,
                          const QString &section);
// The same for a line given whole (Category, Ranking, the four texts and
// HintCode; MessageId is ignored): the writer of the runs that build their
// lines as records.
void AddProtocolLine(TTransaction *tx, const TMessageRec &line);
