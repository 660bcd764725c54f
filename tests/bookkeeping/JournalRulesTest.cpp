// The money journal's rules without widgets or database: running balances
// across the changeover, the filters, the sort orders, the defaults of a
// new entry and the actions the state allows.

#include "bookkeeping/journal/JournalRules.h"
#include "core/state/OpenedDatabase.h"
#include "tests/support/OpenedYearScope.h"

#include <gtest/gtest.h>

namespace {

// Builds an entry with no owner, liability or receivable and with the ordinary purpose 6, so a
// test changes just the fields its case is about. FromPeriod equals the entry date, which puts the
// period and the date on the same side of a year's start unless a test moves one of them.
TBookEntryRec JournalEntry(int32_t id, int32_t account, bool income, TDateTime date, double payment,
                           int32_t sequence = 0)
{
    TBookEntryRec e;
    e.BookEntryId = id;
    e.BankAccountId = account;
    e.IsIncome = income;
    e.EntryDate = date;
    e.Payment = payment;
    // Without a sequence the number follows the id, e.g. id 3 gets 80003, so list order and id
    // order agree. 0 means "not given" and can't be asked for as a number.
    e.SequenceNr = sequence ? sequence : 80000 + id;
    e.PurposeId = 6;
    e.OwnerId = -1;
    e.LiabilityId = e.ReceivableId = -1;
    e.FromPeriod = date;
    return e;
}

// Account 0 stands for the cash desk and -2 for the internal vouchers, as in the entries; positive
// ids are bank accounts.
TBankAccountRec JournalAccount(int32_t id, double initial)
{
    TBankAccountRec a;
    a.BankAccountId = id;
    a.InitialBalance = initial;
    return a;
}

// Turns a sort result, which holds indices into entries, into entry ids, so an expected order can
// be written with the ids given in the test. Each index must lie inside entries.
std::vector<int32_t> Ids(const std::vector<TBookEntryRec> &entries, const std::vector<int> &order)
{
    std::vector<int32_t> ids;
    for (int i : order)
        ids.push_back(entries[i].BookEntryId);
    return ids;
}

} // namespace

// Follows three accounts through one mixed list. Cash goes from 30126 + 1000 = 31126 Sk to 31126 /
// 30.126 = 1033.19 € at the first 2009 entry, then + 10 = 1043.19 and - 3.19 = 1040. The bank is
// converted at its own first euro entry, 301.26 Sk to 10 €, independently of the cash desk.
TEST(JournalBalances, ConvertOnceAtTheFirstEuroEntryAndSkipWhatHasNoBalance)
{
    const TDateTime start = EncodeDate(2008, 1, 1);
    std::vector<TBookEntryRec> entries = {
        JournalEntry(1, 0, true, EncodeDate(2007, 12, 20), 500),  // before the year: none
        JournalEntry(2, 0, true, EncodeDate(2008, 12, 31), 1000), // 30126 + 1000 crowns
        JournalEntry(3, 7, true, EncodeDate(2008, 12, 31), 99),   // no such account: none
        JournalEntry(4, 0, true, EncodeDate(2009, 1, 5), 10),     // 31126 Sk = 1033.19 € + 10
        JournalEntry(5, 0, false, EncodeDate(2009, 1, 6), 3.19),  // no second conversion
        JournalEntry(6, 1, false, EncodeDate(2009, 2, 1), 20),    // bank: 301.26 Sk = 10 € - 20
        JournalEntry(7, -2, true, EncodeDate(2008, 5, 1), 40),    // internal vouchers
    };
    // Writes each RunningBalance into entries and returns the closing balance per account. Account
    // 7 is left out of the accounts on purpose, so entry 3 has nothing to add up to.
    const TAccountBalances balances = ComputeRunningBalances(
        entries, {JournalAccount(0, 30126), JournalAccount(1, 301.26), JournalAccount(-2, 0)}, start);
    const struct {
        int Index;
        double Balance;
    } expected[] = {{0, NullAmount}, {1, 31126}, {2, NullAmount}, {3, 1043.19}, {4, 1040}, {5, -10}, {6, 40}};
    // The tolerance of 1e-9 also checks that the converted balance is rounded to cents: unrounded,
    // 31126 / 30.126 is about 1033.1939 and entry 4 would miss 1043.19. NullAmount goes through
    // the same comparison, so it has to be an ordinary number; a NaN would fail here.
    for (const auto &e : expected)
        EXPECT_NEAR(entries[e.Index].RunningBalance, e.Balance, 1e-9) << "entry " << e.Index + 1;
    // An assertion that stops the test, because the next lines dereference the result.
    ASSERT_NE(FindBalance(balances, 0), nullptr);
    EXPECT_NEAR(FindBalance(balances, 0)->Balance, 1040, 1e-9);
    // The date is that of the entry that caused the conversion, 5 January, and the later entry of
    // 6 January doesn't move it.
    EXPECT_EQ(FindBalance(balances, 0)->Date, EncodeDate(2009, 1, 5));
    EXPECT_EQ(FindBalance(balances, -2)->Date, start); // never converted
    EXPECT_EQ(FindBalance(balances, 7), nullptr);
}

// With no entry to trigger a conversion, each account's closing balance is its initial one, a
// negative one included. Nothing is computed, so exact equality is right here.
TEST(JournalBalances, AnEmptyJournalKeepsTheInitialBalances)
{
    std::vector<TBookEntryRec> none;
    const TAccountBalances balances =
        ComputeRunningBalances(none, {JournalAccount(0, 12.5), JournalAccount(3, -4)}, 40000);
    EXPECT_EQ(FindBalance(balances, 0)->Balance, 12.5);
    EXPECT_EQ(FindBalance(balances, 3)->Balance, -4);
}

// Seven entries are arranged so that account, purpose, owner and service cut across each other.
// Entry 6, for example, is both a bank entry of account 3 and a transfer, so it must appear under
// efBank and under efTransit.
TEST(JournalFilter, EachFilterShowsItsEntries)
{
    const TDateTime d = EncodeDate(2011, 3, 1);
    std::vector<TBookEntryRec> entries = {JournalEntry(1, 3, true, d, 1), JournalEntry(2, 4, true, d, 1),
                                          JournalEntry(3, 0, true, d, 1), JournalEntry(4, -2, true, d, 1),
                                          JournalEntry(5, 0, true, d, 1), JournalEntry(6, 3, true, d, 1),
                                          JournalEntry(7, 3, true, d, 1)};
    entries[4].PurposeId = 4; // transfers
    entries[5].PurposeId = 5;
    entries[6].PurposeId = 1; // unassigned
    entries[0].OwnerId = entries[3].OwnerId = 11;
    // Each split is entry id, service id and amount. Entry 3 is divided between two services and
    // must be found by service 21 although half of it belongs to 22; entry 5 has a split too, but
    // its purpose 4 keeps it out.
    const std::vector<TServicePaymentRec> splits = {{1, 21, 1}, {2, 22, 1}, {3, 21, 0.5}, {3, 22, 0.5}, {5, 21, 1}};
    const TSplitIndex index(splits);
    // The bank account counts just for efBank: the other rows pass 3 as well and still show
    // entries of other accounts. A bank of -1 under efBank shows nothing rather than all banks.
    // The conditions add up, so efBank with owner 11 drops entry 4, which has that owner but is an
    // internal voucher.
    const struct {
        TEntryFilter Type;
        int32_t Bank, Owner, Service;
        std::vector<int32_t> Shown;
    } cases[] = {
        {efAll, 3, 0, 0, {1, 2, 3, 4, 5, 6, 7}},
        {efBank, 3, 0, 0, {1, 6, 7}},
        {efBank, -1, 0, 0, {}},
        {efCash, 3, 0, 0, {3, 5}},
        {efInternal, 3, 0, 0, {4}},
        {efTransit, 3, 0, 0, {5, 6}},
        {efOpen, 3, 0, 0, {7}},
        {efAll, 3, 11, 0, {1, 4}},
        {efAll, 3, 0, 21, {1, 3}}, // a transfer carries no service
        {efBank, 3, 11, 0, {1}},
    };
    for (const auto &c : cases) {
        TJournalFilter filter;
        filter.EntryType = c.Type;
        filter.BankAccountId = c.Bank;
        filter.OwnerId = c.Owner;
        filter.ServiceId = c.Service;
        std::vector<int32_t> shown;
        for (const TBookEntryRec &e : entries)
            if (PassesFilter(e, filter, index))
                shown.push_back(e.BookEntryId);
        EXPECT_EQ(shown, c.Shown) << "filter " << c.Type << " owner " << c.Owner << " service " << c.Service;
    }
}

// Choosing an owner resets the service to 0 and choosing a service resets the owner, where 0 means
// no choice. Choosing 0 as the service is the exception that must not reset the owner.
TEST(JournalFilter, OwnerAndServiceAreNeverBothChosen)
{
    TJournalFilter filter;
    filter.ChooseOwner(11);
    filter.ChooseService(21);
    EXPECT_EQ(filter.OwnerId, 0);
    EXPECT_EQ(filter.ServiceId, 21);
    filter.ChooseOwner(12);
    EXPECT_EQ(filter.ServiceId, 0);
    filter.ChooseService(0); // "Všetky služby" keeps the owner
    EXPECT_EQ(filter.OwnerId, 12);
    EXPECT_TRUE(filter.IsActive());
    // An entry type is set on top of owner 12, so Clear has to undo more than one condition before
    // IsActive turns false.
    filter.EntryType = efCash;
    filter.Clear();
    EXPECT_FALSE(filter.IsActive());
}

// Sorts one list by many columns. For an amount column the rows with a value in it come first, in
// rising order, and equal values fall back to the sequence number.
TEST(JournalSort, RowsWithAValueComeFirstAndTiesGoBySequence)
{
    // The later sequence numbers 110003 and 110004 get the earlier date d2, so sorting by date and
    // by number can't give the same order.
    const TDateTime d1 = EncodeDate(2011, 3, 1), d2 = EncodeDate(2011, 2, 1);
    std::vector<TBookEntryRec> entries = {
        JournalEntry(1, 0, true, d1, 50, 110001),  JournalEntry(2, 3, true, d1, 70, 110002),
        JournalEntry(3, 3, false, d2, 20, 110003), JournalEntry(4, 0, false, d2, 50, 110004),
        JournalEntry(5, 3, true, d1, 70, 110005),  JournalEntry(6, -2, true, d1, 5, 110006),
    };
    entries[0].PurposeId = 4;
    entries[3].PurposeId = 5;
    entries[0].Description = QStringLiteral("Čistenie");
    entries[1].Description = QStringLiteral("cement");
    entries[2].Description = QStringLiteral("Drevo");
    entries[3].Description = QStringLiteral("cement");
    entries[4].Description = QStringLiteral("Áno");
    entries[5].Description = QStringLiteral("Zámok");
    // Balances fall from 100 to 50 while the sequence rises, so a sort by balance that left the
    // list untouched would be noticed.
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i].RunningBalance = 100 - 10 * static_cast<double>(i);
    const std::vector<TServicePaymentRec> splits = {{2, 21, 30}, {3, 21, 20}, {5, 21, 30}, {6, 21, 5}};
    const TSplitIndex index(splits);
    TServiceRec water;
    water.ServiceId = 21;
    water.Name = QStringLiteral("Voda");
    // The service passed in adds its own receipt and payment columns at the end, here 12 and 13.
    // The cases address columns by position, so inserting a column shifts their numbers.
    const std::vector<TJournalColumn> columns = MoneyJournalColumns({water});
    // Column 4 traced: bank receipts 2 and 5, both 70, stand in sequence order; then bank payment
    // 3; then the rest by amount, 6 with 5 before 1 and 4 with 50 each. In column 12 the split
    // decides instead of the payment: entry 6 with 5, then 2 and 5 with 30 each.
    const struct {
        int Column;
        std::vector<int32_t> Order;
    } cases[] = {
        {0, {1, 2, 3, 4, 5, 6}},  {1, {3, 4, 1, 2, 5, 6}}, // date, then number
        {3, {5, 2, 4, 1, 3, 6}},                           // Slovak order of texts, equal texts by number
        {4, {2, 5, 3, 6, 1, 4}},                           // bank receipts, then bank payments, then the rest by amount
        {5, {3, 2, 5, 6, 1, 4}},  {6, {5, 3, 2, 6, 4, 1}}, // bank balances first
        {8, {4, 1, 6, 3, 2, 5}},                           // cash payments first
        {10, {4, 6, 3, 1, 2, 5}},                          // outgoing transfers (purpose 5) first
        {11, {1, 6, 3, 4, 2, 5}},                          // incoming transfers (purpose 4)
        {12, {6, 2, 5, 1, 3, 4}},                          // service receipts by split; the rest kept in list order
        {13, {3, 1, 2, 4, 5, 6}},                          // service payments
    };
    for (const auto &c : cases) {
        // The callback supplies the text of an entry by its index in entries, not by its id.
        const std::vector<int> order =
            JournalSortOrder(entries, columns[c.Column], index, [&](int i) { return entries[i].Description; });
        EXPECT_EQ(Ids(entries, order), c.Order) << "column " << c.Column;
    }
}

TEST(JournalNewEntry, DefaultsFollowTheLastEntryDateInsideTheReach)
{
    // The opened year decides which dates are in reach, so this object has to stay alive until the
    // last case has run.
    TOpenedYear year(2011);
    const TDateTime today = EncodeDate(2011, 6, 15);
    const struct {
        TDateTime Last, Date;
    } cases[] = {
        {NullDate, today},                                    // none confirmed: today
        {EncodeDate(2011, 3, 20), EncodeDate(2011, 3, 20)},   // the last one
        {EncodeDate(2012, 12, 31), EncodeDate(2012, 12, 31)}, // a year after the last pickable day
        {EncodeDate(2013, 1, 1), EncodeDate(2011, 1, 1)},     // later: the year's start
    };
    for (const auto &c : cases) {
        const TBookEntryRec e = NewJournalEntry(c.Last, today);
        EXPECT_EQ(e.EntryDate, c.Date) << c.Last;
        // The period starts on the first day of the month of the date finally chosen, e.g. 20
        // March 2011 gives 1 March, and the fallback to 1 January 2011 gives that same day.
        EXPECT_EQ(e.FromPeriod, EncodeDate(YearOf(c.Date), MonthOf(c.Date), 1));
        EXPECT_EQ(e.BookEntryId, -1);
        EXPECT_EQ(e.BankAccountId, -1);
        EXPECT_TRUE(e.IsIncome);
        EXPECT_EQ(e.SequenceNr, -1);
        EXPECT_EQ(e.PurposeId, -1);
        EXPECT_EQ(e.OwnerId, -1);
        EXPECT_EQ(e.LiabilityId, -1);
        EXPECT_EQ(e.ReceivableId, -1);
        EXPECT_EQ(e.ToPeriod, NullDate);
        EXPECT_EQ(e.Payment, NullAmount);
        EXPECT_FALSE(e.IsMarked);
    }
}

// Each case differs from a neighbouring one in one condition, so a failing name points to the
// rule. Moving needs a neighbour on the same day and the unsorted list (Sort 0); a locked year
// still leaves Edit on.
TEST(JournalActions, WhatTheStateAllows)
{
    const TDateTime start = EncodeDate(2011, 1, 1), d = EncodeDate(2011, 3, 1);
    std::vector<TBookEntryRec> entries = {
        JournalEntry(1, 0, true, d, 1, 110001), JournalEntry(2, 0, true, d, 1, 110002),
        JournalEntry(3, 0, true, d, 1, 110003), JournalEntry(4, 0, true, EncodeDate(2010, 12, 1), 1, 100001)};
    entries[3].FromPeriod = entries[3].EntryDate;
    // Copies of the last entry of the day, kept outside the list: MoveUp is expected for them, so
    // their place must be found from their values, not their address.
    TBookEntryRec oldPeriod = entries[2];
    oldPeriod.FromPeriod = EncodeDate(2010, 12, 1);
    TBookEntryRec lockedPaying = entries[2];
    lockedPaying.FromPeriod = EncodeDate(2010, 12, 1);
    // For an entry paying a liability the lock decides about Delete, not the period: both copies
    // have a period before the year, yet the unlocked one may be deleted.
    lockedPaying.LiabilityId = 5;
    lockedPaying.IsLocked = true;
    TBookEntryRec openPaying = lockedPaying;
    openPaying.IsLocked = false;
    // The cases hold pointers into entries, so the vector must not grow or be reordered from here
    // on.
    const struct {
        const char *Name;
        bool Locked, First, Bank;
        int Sort;
        const TBookEntryRec *Selected;
        TJournalActions Expected; // New, Bank, Edit, Delete, Up, Down
    } cases[] = {
        {"empty journal", false, false, true, 0, nullptr, {true, true, false, false, false, false}},
        {"no bank account", false, false, false, 0, nullptr, {true, false, false, false, false, false}},
        {"locked year", true, false, true, 0, &entries[1], {false, false, true, false, false, false}},
        {"middle of the day", false, false, true, 0, &entries[1], {true, true, true, true, true, true}},
        {"first of the day", false, false, true, 0, &entries[0], {true, true, true, true, false, true}},
        {"last of the day", false, false, true, 0, &entries[2], {true, true, true, true, true, false}},
        {"sorted by date", false, false, true, 1, &entries[1], {true, true, true, true, false, false}},
        {"before the year", false, false, true, 0, &entries[3], {true, true, true, false, false, false}},
        {"before the year, first year", false, true, true, 0, &entries[3], {true, true, true, true, false, false}},
        {"period before the year", false, false, true, 0, &oldPeriod, {true, true, true, false, true, false}},
        {"paying, locked", false, false, true, 0, &lockedPaying, {true, true, true, false, true, false}},
        {"paying, not locked", false, false, true, 0, &openPaying, {true, true, true, true, true, false}},
    };
    for (const auto &c : cases) {
        // The state is filled by position, and the three flags in front would compile in any
        // order; keep them as locked year, first year, bank account present.
        const TJournalActions a = JournalActions({c.Locked, c.First, c.Bank, c.Sort, c.Selected, &entries, start});
        const TJournalActions &e = c.Expected;
        EXPECT_EQ(std::vector<bool>({a.NewEntry, a.BankEntry, a.Edit, a.Delete, a.MoveUp, a.MoveDown}),
                  std::vector<bool>({e.NewEntry, e.BankEntry, e.Edit, e.Delete, e.MoveUp, e.MoveDown}))
            << c.Name;
    }
}
