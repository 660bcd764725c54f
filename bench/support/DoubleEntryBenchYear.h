/*
 * Gives a benchmark its year in two separate parts. BenchYearSources fills the sources of the
 * statements in memory and touches no database, while AddBenchYearFlats writes flats, owners and
 * advance plans through a transaction. They share the year but no ids, so either can be used alone
 * and in either order. Nothing is random: dates, purposes and amounts follow from the index of the
 * flat and of the voucher, which keeps runs comparable.
 */
#pragma once
// A double-entry year 2011 of a house of 1,000 flats (10 entrances of 100),
// each owner with a plan of three monthly advances (services, repair fund,
// administration) prescribed every month, and 20,000 vouchers: each flat's
// 12 advance payments and 8 more of costs, refunds, rent and fees over the
// year.

#include "bench/support/BenchHouse.h"
#include "bookkeeping/statutory/StatutoryStatements.h"
#include "db/FixedRows.h"
#include "db/Transaction.h"
#include "db/tables/AdvancePlans.h"

#include <algorithm>

inline constexpr int KBenchYear = 2011;
// The first 12 are the monthly advances and the rest take their purpose from others, so a number
// above 20 needs more entries there, or others[k - 12] reads past its end.
inline constexpr int KBenchVouchersPerFlat = 20;

inline TAccountRec BenchYearAccount(int32_t id, int32_t type, double balance = 0, bool taxable = false)
{
    TAccountRec a;
    a.AccountId = id;
    a.AccountType = type;
    a.InitialBalance = balance;
    a.IsTaxable = taxable;
    return a;
}

inline TAccountPlanRec BenchYearRule(int32_t purposeId, const char *name, int32_t debit, int32_t credit)
{
    TAccountPlanRec r;
    r.PurposeId = purposeId;
    r.Name = QString::fromUtf8(name);
    r.DebitAccId = debit;
    r.CreditAccId = credit;
    return r;
}

// The chart, the posting rules, the bank account and the 20,000 vouchers.
inline TStatutorySources BenchYearSources()
{
    TStatutorySources s;
    // The opening balances agree: the active accounts (500,000 + 2,000 + 80,000) and the passive
    // ones (100,000 + 500 + 481,500) both give 582,000. Change one side only together with the
    // other.
    s.Accounts = {BenchYearAccount(21000, atActive, 500000), BenchYearAccount(81000, atPassive, 100000),
                  BenchYearAccount(211000, atActive, 2000),  BenchYearAccount(221000, atActive, 80000),
                  BenchYearAccount(315100, atActive),        BenchYearAccount(315110, atActive),
                  BenchYearAccount(324000, atPassive),       BenchYearAccount(321000, atPassive),
                  BenchYearAccount(341000, atPassive, 500),  BenchYearAccount(412000, atPassive, 481500),
                  BenchYearAccount(502000, atExpense),       BenchYearAccount(511000, atExpense),
                  BenchYearAccount(518000, atExpense),       BenchYearAccount(602000, atRevenue, 0, true),
                  BenchYearAccount(647000, atRevenue),       BenchYearAccount(662000, atRevenue),
                  BenchYearAccount(701000, atClosing)};
    // -1 leaves a side to the voucher's own money account: the debit for incomes, the credit for
    // expenses. Purpose 33 credits 518000, which purpose 30 debits, so a refund lowers that cost.
    s.AccountPlans = {BenchYearRule(2, "Zálohy vlastníkov", -1, 315100),  BenchYearRule(30, "Služby", 518000, -1),
                      BenchYearRule(31, "Energia", 502000, -1),           BenchYearRule(32, "Opravy", 511000, -1),
                      BenchYearRule(33, "Vrátené za služby", -1, 518000), BenchYearRule(20, "Nájom", -1, 602000),
                      BenchYearRule(21, "Príspevok", -1, 662000)};
    TBankAccountRec bank;
    bank.BankAccountId = 1;
    bank.AccountTag = QStringLiteral("B");
    bank.AccountId = 221000;
    s.BankAccounts = {bank};
    const int32_t others[] = {30, 31, 32, 33, 20, 21, 30, 31};
    for (int flat = 0; flat < 1000; ++flat) {
        for (int k = 0; k < KBenchVouchersPerFlat; ++k) {
            TBookEntryRec e;
            e.BookEntryId = static_cast<int32_t>(s.BookEntries.size()) + 1;
            e.BankAccountId = 1;
            e.VoucherTypeId = vtBankIncome;
            // The eight further vouchers fall in consecutive months and wrap after December: flat
            // 0 has January to August, flat 5 June to January.
            const int month = k < 12 ? k + 1 : 1 + (flat + k) % 12;
            // The day stays within 1 to 28, so it exists in February too.
            e.EntryDate = EncodeDate(KBenchYear, month, 1 + flat % 28);
            e.FromPeriod = EncodeDate(KBenchYear, month, 1);
            e.PurposeId = k < 12 ? fpAdvancePayment : others[k - 12];
            e.IsIncome = e.PurposeId == fpAdvancePayment || e.PurposeId == 33 || e.PurposeId == 20 || e.PurposeId == 21;
            e.VoucherNr = e.SequenceNr = e.BookEntryId;
            e.Payment = k < 12 ? 60 : 10 + (flat % 7) * 3.5;
            s.BookEntries.push_back(e);
        }
    }
    // Ids were given flat by flat, so they do not follow the dates. The stable sort keeps vouchers
    // of the same day in the order of their ids.
    std::stable_sort(s.BookEntries.begin(), s.BookEntries.end(),
                     [](const auto &a, const auto &b) { return a.EntryDate < b.EntryDate; });
    return s;
}

// The 1,000 flats, owners and plans of three monthly advances.
inline void AddBenchYearFlats()
{
    TTransaction tx;
    tx.StartTransaction();
    tx.KeepStatementsPrepared(true);
    const TBenchAdvanceServices services = AddBenchAdvanceServices(tx);
    AddBenchRooms(tx, 10, 100, [&](int e, int n, const TRoomRec &room) {
        // The name stays unique while n is below 1000: entrance 3, flat 7 gives "Vlastník3007".
        const TOwnerRec owner = AddBenchOwner(tx, room, QStringLiteral("Vlastník%1").arg(e * 1000 + n));
        AddBenchAdvancePlan(tx, owner.OwnerId, EncodeDate(KBenchYear, 1, 1), services);
    });
    tx.Commit();
}
