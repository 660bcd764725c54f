#pragma once
// Whether an issued penalty notice or reminder may be deleted, and the
// texts of the question. A notice may go only when it is the owner's
// latest, its receivable does not lie in a closed year and its period
// starts inside the opened year; a reminder only when its fee receivable
// does not lie in a closed year. The penalization dialog and the lists of
// issued documents ask the same rule, each with its own question.

#include "db/tables/Receivables.h"
#include "db/tables/Reminders.h"

#include <QString>
#include <vector>

struct TDeleteYear {
    TDateTime YearStart = NullDate;
    bool IsFirstYear = false;
};

// The refusal ("Vymazanie zamietnuté"), empty when the notice may be
// deleted; receivable has ReceivableId -1 when the notice has none.
QString PenaltyDeleteRefusal(const TPenaltyRec &notice, const std::vector<TPenaltyRec> &penalties,
                             const TReceivableRec &receivable, const TDeleteYear &year);
QString ReminderDeleteRefusal(const TReceivableRec &fee, const TDeleteYear &year);

// The questions of the penalization dialog: the document and, when it has
// one, the receivable deleted with it.
QString PenaltyDeleteQuestion(const QString &ownerName, const TPenaltyRec &notice, const TReceivableRec &receivable);
QString ReminderDeleteQuestion(const QString &ownerName, const TReminderRec &reminder, const TReceivableRec &fee);
// The questions of the lists of issued documents: the reminder by its issue
// date, the receivable's amount on its line.
QString ReminderListDeleteQuestion(const QString &ownerName, const TReminderRec &reminder, const TReceivableRec &fee);
QString PenaltyListDeleteQuestion(const QString &ownerName, const TPenaltyRec &notice,
                                  const TReceivableRec &receivable);
