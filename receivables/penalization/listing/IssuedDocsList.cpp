/*
 * Filters, orders and totals issued documents through positions in their vectors, so the records
 * themselves are never moved. The two filter checks judge one record each; the positions that pass
 * go as listed to the order functions and to the totals. Both order functions choose a key by
 * column and share one sort. Positions are used as indexes without a range check, so they must
 * belong to the vector passed with them.
 */
#include "receivables/penalization/listing/IssuedDocsList.h"

#include "core/rules/ListTexts.h"
#include "core/state/YearCurrency.h"

#include <algorithm>

namespace {

// A key of one document: a number or a text, then the issue date.
struct TIssuedSortKey {
    double Number = 0;
    QString Text;
    TDateTime IssueDate = 0;
};

// Builds each key once before sorting, so keyOf, which may look up an owner's text, does not run
// again at each comparison.
template <class TDocs, class TKeyOf>
std::vector<int> OrderedBy(const TDocs &docs, const std::vector<int> &listed, TKeyOf keyOf)
{
    std::vector<std::pair<TIssuedSortKey, int>> keyed;
    keyed.reserve(listed.size());
    for (int i : listed)
        keyed.emplace_back(keyOf(docs[static_cast<size_t>(i)]), i);
    // The stable sort keeps the order of listed where number, text and date are all equal.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
        // This compares character codes, not Slovak collation, so a name starting with Č comes
        // after one starting with Z. A column fills either Number or Text; the other stays equal
        // and decides nothing.
        const int byText = QString::compare(a.first.Text, b.first.Text, Qt::CaseInsensitive);
        if (a.first.Number != b.first.Number)
            return a.first.Number < b.first.Number;
        if (byText != 0)
            return byText < 0;
        return a.first.IssueDate < b.first.IssueDate;
    });
    std::vector<int> order;
    order.reserve(keyed.size());
    for (const auto &k : keyed)
        order.push_back(k.second);
    return order;
}

} // namespace

bool IsReminderListed(const TReminderRec &reminder, int32_t ownerFilter, int typeFilter)
{
    return typeFilter == 0 && (ownerFilter == 0 || reminder.OwnerId == ownerFilter);
}

bool IsNoticeListed(const TPenaltyRec &notice, int32_t ownerFilter, int typeFilter)
{
    if (ownerFilter != 0 && notice.OwnerId != ownerFilter)
        return false;
    // A value outside the enum matches no case and hides the notice.
    switch (static_cast<TNoticeFilter>(typeFilter)) {
    case TNoticeFilter::All:
        return true;
    case TNoticeFilter::Issued:
        return !notice.IsForgiven;
    case TNoticeFilter::Forgiven:
        return notice.IsForgiven;
    }
    return false;
}

bool IsReminderSortColumn(int column)
{
    return column >= 0 && column <= 6;
}

std::vector<int> ReminderOrder(const std::vector<TReminderRec> &reminders, const std::vector<int> &listed, int column,
                               const std::function<QString(int32_t)> &ownerText)
{
    // A column that does not sort leaves the rows in the order they came.
    if (!IsReminderSortColumn(column))
        return listed;
    return OrderedBy(reminders, listed, [&](const TReminderRec &r) {
        TIssuedSortKey key;
        key.IssueDate = r.IssueDate;
        switch (column) {
        case 0:
            key.Number = r.IssueDate;
            break;
        case 1:
            key.Text = ownerText(r.OwnerId);
            break;
        case 2:
            key.Number = r.ReminderType;
            break;
        case 3:
            key.Number = r.CalcToDate;
            break;
        case 4:
            key.Number = r.Balance;
            break;
        case 5:
            key.Number = r.Penalty;
            break;
        // Only column 6 gets here, because the check above has turned away the rest.
        default:
            key.Number = r.Balance + r.Penalty;
            break;
        }
        return key;
    });
}

std::vector<int> NoticeOrder(const std::vector<TPenaltyRec> &notices, const std::vector<int> &listed, int column,
                             const std::function<QString(int32_t)> &ownerText)
{
    return OrderedBy(notices, listed, [&](const TPenaltyRec &p) {
        TIssuedSortKey key;
        key.IssueDate = p.IssueDate;
        switch (column) {
        case 1:
            key.Text = ownerText(p.OwnerId);
            break;
        case 2:
            key.Number = p.CalcFromDate;
            break;
        case 3:
            key.Number = p.CalcToDate;
            break;
        case 4:
            key.Number = p.Penalty + FlagSortOffset(!p.IsForgiven);
            break;
        case 5:
            key.Number = p.Penalty + FlagSortOffset(p.IsForgiven);
            break;
        // Column 0 and any column without a case sort by the issue date; there is no refusal as
        // for reminders.
        default:
            key.Number = p.IssueDate;
            break;
        }
        return key;
    });
}

std::vector<int> OwnerItemsToRemove(const std::vector<int32_t> &itemIds, int selected,
                                    const std::unordered_set<int32_t> &ownersWithDocuments)
{
    std::vector<int> remove;
    // Walking from the end lets the caller remove items in the returned order without shifting
    // those still to go: ids 0, 5, 7, 9 with item 0 selected and documents only for 7 give 3, 1.
    for (int i = static_cast<int>(itemIds.size()) - 1; i >= 0; --i) {
        const int32_t id = itemIds[static_cast<size_t>(i)];
        if (id != 0 && i != selected && !ownersWithDocuments.count(id))
            remove.push_back(i);
    }
    return remove;
}

TNoticeTotals NoticeTotals(const std::vector<TPenaltyRec> &notices, const std::vector<int> &listed, TDateTime yearStart)
{
    TNoticeTotals totals;
    for (int i : listed) {
        const TPenaltyRec &p = notices[static_cast<size_t>(i)];
        // Converted before adding, since notices issued on different dates may be in different
        // currencies.
        const double amount = ConvertAmountBetweenDates(p.IssueDate, p.Penalty, yearStart);
        (p.IsForgiven ? totals.Forgiven : totals.Issued) += amount;
    }
    return totals;
}
