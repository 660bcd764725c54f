#pragma once
// The lists of issued reminders and penalty notices: which documents the
// filters list, their order by the sort column (always ascending, ties by
// the issue date, then the list's order), the owners the owner filter
// keeps, and the totals of the issued and forgiven penalties.

#include "db/tables/Reminders.h"

#include <QString>
#include <functional>
#include <unordered_set>
#include <vector>

// The type filter of the notices: its items' objects.
enum class TNoticeFilter { All = 0, Issued = 9, Forgiven = 10 };

// Reminders: the type filter offers only 0; any other hides every row.
bool IsReminderListed(const TReminderRec &reminder, int32_t ownerFilter, int typeFilter);
bool IsNoticeListed(const TPenaltyRec &notice, int32_t ownerFilter, int typeFilter);

// The positions of the listed documents ordered by the column; ownerText
// gives the text the owner column shows, fee the fee of a reminder.
std::vector<int> ReminderOrder(const std::vector<TReminderRec> &reminders, const std::vector<int> &listed, int column,
                               const std::function<QString(int32_t)> &ownerText);
std::vector<int> NoticeOrder(const std::vector<TPenaltyRec> &notices, const std::vector<int> &listed, int column,
                             const std::function<QString(int32_t)> &ownerText);
// The reminder list's columns 0 to 6 sort, column 7 (the fee) not.
bool IsReminderSortColumn(int column);

// The items of the owner filter (their ids, item 0 "every owner" with id 0)
// to remove, from the last: those of owners without a document, unless
// selected.
std::vector<int> OwnerItemsToRemove(const std::vector<int32_t> &itemIds, int selected,
                                    const std::unordered_set<int32_t> &ownersWithDocuments);

// The listed notices' penalties in the currency of the year's first day.
struct TNoticeTotals {
    double Issued = 0;
    double Forgiven = 0;
};
TNoticeTotals NoticeTotals(const std::vector<TPenaltyRec> &notices, const std::vector<int> &listed,
                           TDateTime yearStart);
