/*
 * Works out what the journal shows and allows from entries already in memory.
 * ComputeRunningBalances has to run first: it fills the RunningBalance that WidestJournalAmount
 * and the sort keys of the balance columns read. Filtering and sorting leave the entries as they
 * are, since PassesFilter answers for one entry and JournalSortOrder returns indexes.
 * JournalActions judges the selected entry against the year's state and its place within the day.
 */
#include "bookkeeping/journal/JournalRules.h"

#include "core/base/AmountFormat.h"
#include "core/base/Calendar.h"
#include "core/base/Currency.h"
#include "core/base/SlovakCollation.h"
#include "core/rules/DocNumbering.h"
#include "core/state/OpenedYear.h"
#include "core/state/YearCurrency.h"
#include "db/FixedRows.h"

#include <QDate>
#include <algorithm>
#include <cmath>

// The order of the entries matters, because each balance builds on the one before it. An account
// that starts at 100 and has an expense of 30, then an income of 50, shows 70 and then 120.
TAccountBalances ComputeRunningBalances(std::vector<TBookEntryRec> &entries,
                                        const std::vector<TBankAccountRec> &bankAccounts, TDateTime yearStart)
{
    TAccountBalances balances;
    balances.reserve(bankAccounts.size());
    for (const TBankAccountRec &account : bankAccounts)
        balances.push_back({account.BankAccountId, account.InitialBalance, yearStart});
    for (TBookEntryRec &entry : entries) {
        // Set before both skips, so that a balance left from an earlier run can't survive on a
        // skipped entry.
        entry.RunningBalance = NullAmount;
        if (entry.EntryDate < yearStart)
            continue;
        const auto it = std::find_if(balances.begin(), balances.end(),
                                     [&](const TAccountBalance &b) { return b.BankAccountId == entry.BankAccountId; });
        if (it == balances.end())
            continue;
        // Date marks the currency of Balance, not the last movement: it starts at yearStart and
        // changes only here. From then on it is a euro date, so the account isn't converted a
        // second time.
        if (!IsEuroDate(it->Date) && IsEuroDate(entry.EntryDate)) {
            it->Balance = SkkToEur(it->Balance);
            it->Date = entry.EntryDate;
        }
        it->Balance += entry.IsIncome ? entry.Payment : -entry.Payment;
        entry.RunningBalance = it->Balance;
    }
    return balances;
}

const TAccountBalance *FindBalance(const TAccountBalances &balances, int32_t bankAccountId)
{
    const auto it = std::find_if(balances.begin(), balances.end(),
                                 [&](const TAccountBalance &b) { return b.BankAccountId == bankAccountId; });
    return it == balances.end() ? nullptr : &*it;
}

double WidestJournalAmount(const std::vector<TBookEntryRec> &entries)
{
    double widest = 0;
    for (const TBookEntryRec &entry : entries)
        for (const double amount : {entry.Payment, entry.RunningBalance})
            if (amount != NullAmount)
                widest = std::max(widest, std::abs(amount));
    // One conversion of the maximum is enough, since scaling keeps the order of the amounts. The
    // lower bound is applied after it.
    if (IsYear2008() || IsYear2009())
        widest = EurToSkk(widest);
    return std::max(widest, KWidestAmount);
}

QStringList EntryFilterCaptions(TBookkeeping mode)
{
    const QString transit =
        mode == TBookkeeping::SingleEntry ? QStringLiteral("Priebežné položky") : QStringLiteral("Peniaze na ceste");
    // The position in this list is the TEntryFilter value, so both must keep the same order.
    return {QStringLiteral("Všetky doklady"),
            QStringLiteral("Bankový účet"),
            QStringLiteral("Pokladňa"),
            QStringLiteral("Interné doklady"),
            transit,
            QStringLiteral("Nezaúčtované")};
}

// Choosing 0 only lifts the owner filter and leaves a chosen service in place.
void TJournalFilter::ChooseOwner(int32_t ownerId)
{
    OwnerId = ownerId;
    if (ownerId != 0)
        ServiceId = 0;
}

void TJournalFilter::ChooseService(int32_t serviceId)
{
    ServiceId = serviceId;
    if (serviceId != 0)
        OwnerId = 0;
}

void TJournalFilter::Clear()
{
    EntryType = efAll;
    OwnerId = 0;
    ServiceId = 0;
}

// An entry must pass the owner, the service and the type filter together. The service is compared
// with that of the first split only: an entry split over services 3 and 5, in that order, can pass
// for 3 but not for 5.
bool PassesFilter(const TBookEntryRec &entry, const TJournalFilter &filter, const TSplitIndex &splits)
{
    if (filter.OwnerId != 0 && entry.OwnerId != filter.OwnerId)
        return false;
    if (filter.ServiceId != 0 && splits.EntryServiceId(entry.BookEntryId, entry.PurposeId) != filter.ServiceId)
        return false;
    switch (filter.EntryType) {
    case efAll:
        return true;
    case efBank:
        // Without the test for a positive id, an entry with account -1 would match a filter whose
        // -1 means that no account is chosen.
        return entry.BankAccountId > 0 && entry.BankAccountId == filter.BankAccountId;
    case efCash:
        return entry.BankAccountId == baCashDesk;
    case efInternal:
        return entry.BankAccountId == baInternalVouchers;
    case efTransit:
        return entry.PurposeId == fpTransferIn || entry.PurposeId == fpTransferOut;
    case efOpen:
        return entry.PurposeId == fpUnassigned;
    }
    return false;
}

namespace {

constexpr double ValueFirst = 1e11; // pulls the rows with a value before the others

// Lower keys come first. In the BankIncome column a bank receipt of 50 gets 50 - 2e11, a bank
// payment of 50 gets 50 - 1e11 and a cash entry keeps 50, so the groups follow in that order, each
// ascending by amount. This holds while amounts stay well below 1e11; at this size a double still
// tells cents apart.
double JournalSortKey(const TBookEntryRec &entry, const TJournalColumn &column, const TSplitIndex &splits)
{
    using K = TJournalColumnKind;
    const bool bank = entry.BankAccountId > 0;
    const bool cash = entry.BankAccountId == baCashDesk;
    const bool internal = entry.BankAccountId == baInternalVouchers;
    const auto flag = [](bool on) { return on ? ValueFirst : 0.0; };
    switch (column.Kind) {
    case K::Sequence:
        return entry.SequenceNr;
    case K::Date:
        return entry.EntryDate;
    case K::BankIncome:
        return entry.Payment - flag(bank) - flag(bank && entry.IsIncome);
    case K::BankExpense:
        return entry.Payment - flag(bank) - flag(bank && !entry.IsIncome);
    case K::BankBalance:
        return entry.RunningBalance - flag(bank);
    case K::CashIncome:
        return entry.Payment - flag(cash) - flag(cash && entry.IsIncome);
    case K::CashExpense:
        return entry.Payment - flag(cash) - flag(cash && !entry.IsIncome);
    case K::CashBalance:
        return entry.RunningBalance - flag(cash);
    case K::InternalIncome:
        return entry.Payment - flag(internal) - flag(internal && entry.IsIncome);
    case K::InternalExpense:
        return entry.Payment - flag(internal) - flag(internal && !entry.IsIncome);
    case K::TransitIn:
        return entry.Payment - flag(entry.PurposeId == fpTransferOut);
    case K::TransitOut:
        return entry.Payment - flag(entry.PurposeId == fpTransferIn);
    case K::ServiceIncome:
    case K::ServiceExpense: {
        const double split = splits.Payment(entry.BookEntryId, column.ServiceId);
        const bool side = entry.IsIncome == (column.Kind == K::ServiceIncome);
        // Rows without a split on the column's side share the key 0 and so follow the rows that
        // have one.
        return side && split != 0 ? split - ValueFirst : 0;
    }
    default:
        return 0;
    }
}

} // namespace

std::vector<int> JournalSortOrder(const std::vector<TBookEntryRec> &entries, const TJournalColumn &column,
                                  const TSplitIndex &splits, const std::function<QString(int index)> &text)
{
    using K = TJournalColumnKind;
    std::vector<int> order(entries.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    const auto bySequence = [&](int a, int b) { return entries[a].SequenceNr < entries[b].SequenceNr; };
    if (column.Kind == K::Voucher || column.Kind == K::Description) {
        // The texts are fetched once per entry up front, because the sort compares each row
        // several times.
        std::vector<QString> texts(entries.size());
        for (size_t i = 0; i < texts.size(); ++i)
            texts[i] = text(static_cast<int>(i));
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const int c = CompareSlovak(texts[a], texts[b]);
            return c != 0 ? c < 0 : bySequence(a, b);
        });
        return order;
    }
    std::vector<double> keys(entries.size());
    for (size_t i = 0; i < keys.size(); ++i)
        keys[i] = JournalSortKey(entries[i], column, splits);
    const bool serviceColumn = column.Kind == K::ServiceIncome || column.Kind == K::ServiceExpense;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (keys[a] != keys[b])
            return keys[a] < keys[b];
        // For a service column a tie reports "not less" both ways, and stable_sort then leaves the
        // rows in list order.
        return !serviceColumn && bySequence(a, b);
    });
    return order;
}

// An account that is neither positive nor the cash desk gets an internal type, and that includes
// -1, the account NewJournalEntry sets.
int32_t NewVoucherTypeId(int32_t bankAccountId, bool isIncome)
{
    if (bankAccountId > 0)
        return isIncome ? vtBankIncome : vtBankExpense;
    if (bankAccountId == baCashDesk)
        return isIncome ? vtCashIncome : vtCashExpense;
    return isIncome ? vtInternalIncome : vtInternalExpense;
}

TBookEntryRec NewJournalEntry(TDateTime lastEntryDate, TDateTime today)
{
    TBookEntryRec entry;
    entry.BookEntryId = -1;
    entry.BankAccountId = -1;
    entry.IsIncome = true;
    entry.SequenceNr = -1;
    const TDateTime date = lastEntryDate > NullDate ? lastEntryDate : today;
    const TDateTime limit = DateFromQDate(QDateFromDate(UpperDateBound()).addYears(1));
    entry.EntryDate = LimitDateToYearStart(limit, date);
    entry.VoucherNr = 0;
    entry.PurposeId = entry.PartnerId = entry.OwnerId = entry.ServicePartId = -1;
    entry.LiabilityId = entry.ReceivableId = -1;
    // Taken from the date after it was limited, so the period fits the entry: 17 March gives 1
    // March.
    entry.FromPeriod = StartOfMonth(entry.EntryDate);
    entry.ToPeriod = NullDate;
    entry.Payment = NullAmount;
    entry.RunningBalance = 0;
    return entry;
}

TJournalActions JournalActions(const TJournalState &state)
{
    TJournalActions actions;
    actions.NewEntry = !state.LockedYear;
    actions.BankEntry = actions.NewEntry && state.BankAccountChosen;
    const TBookEntryRec *entry = state.Selected;
    // Without a selection only the two actions that create entries can be allowed.
    if (!entry)
        return actions;
    actions.Edit = true;
    // A paired entry is judged by its own lock, any other by its period. With a year starting on 1
    // January, an unpaired entry dated 5 January for a period from December counts as locked, and
    // only FirstYear lets it be deleted.
    const bool unlocked = entry->EntryDate >= state.YearStart &&
                          (IsPairedBookEntry(*entry) ? !entry->IsLocked : entry->FromPeriod >= state.YearStart);
    actions.Delete = !state.LockedYear && (state.FirstYear || unlocked);
    // Moving swaps neighbouring sequence numbers, which matches what the user sees only while the
    // list is sorted by column 0. The test of Entries also guards the dereferences below.
    const bool movable = !state.LockedYear && state.SortColumn == 0 && state.Entries;
    actions.MoveUp = movable && !IsFirstEntryOfDay(*entry, *state.Entries);
    actions.MoveDown = movable && !IsLastEntryOfDay(*entry, *state.Entries);
    return actions;
}
