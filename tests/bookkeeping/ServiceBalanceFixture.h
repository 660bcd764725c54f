#pragma once
// A small 2008 journal for the service and purpose balances: two services
// of the housing group (the lift with two parts), one of the repair fund,
// an advance paid in March for April, a statement payment, expenses of the
// lift's parts, an internal voucher and an entry of January 2009.

#include "bookkeeping/reports/ServiceEconomyRows.h"
#include "core/state/DbSettings.h"
#include "db/tables/BankAccounts.h"

namespace SbFixture {

constexpr int32_t KHeat = 1, KLift = 2, KFund = 3;
constexpr int32_t KEngineRoom = 11, KCabin = 12;
constexpr int32_t KBank = 4;
constexpr int32_t KRepairs = 20, KRent = 21; // the association's own purposes

inline TDateTime Day(int y, int m, int d)
{
    return EncodeDate(y, m, d);
}

struct TJournal {
    TServiceGroupList Groups;
    TServiceList Services;
    TServicePartList Parts;
    std::vector<TBankAccountRec> Accounts;
    std::vector<TBookEntryRec> Entries; // by id = by sequence here
    std::vector<TServicePaymentRec> Splits;

    TJournal()
    {
        Groups = {{1, QStringLiteral("Služby spojené s bývaním"), 0}, {2, QStringLiteral("Fond opráv"), 0}};
        const auto service = [this](int32_t id, int32_t group, const char *name, int sequence, double initial) {
            TServiceRec s;
            s.ServiceId = id;
            s.ServiceGroupId = group;
            s.Name = QString::fromUtf8(name);
            s.Sequence = sequence;
            s.InitialBalance = initial;
            Services.push_back(s);
        };
        service(KFund, 2, "Fond opráv", 1, 5000);
        service(KLift, 1, "Výťah", 2, NullAmount);
        service(KHeat, 1, "Teplo", 1, 3012.6);
        Parts = {{KCabin, KLift, QStringLiteral("Kabína"), 2}, {KEngineRoom, KLift, QStringLiteral("Strojovňa"), 1}};
        TBankAccountRec cash;
        TBankAccountRec bank;
        bank.BankAccountId = KBank;
        bank.AccountTag = QStringLiteral("VUB");
        Accounts = {cash, bank};
    }

    TBookEntryRec &Add(int32_t account, bool income, int32_t purpose, TDateTime date, TDateTime from,
                       std::vector<std::pair<int32_t, double>> splits, int32_t part = 0)
    {
        TBookEntryRec e;
        e.BookEntryId = static_cast<int32_t>(Entries.size()) + 1;
        e.SequenceNr = (YearOf(date) % 100) * 10000 + e.BookEntryId;
        e.VoucherNr = e.BookEntryId;
        e.BankAccountId = account;
        e.IsIncome = income;
        e.PurposeId = purpose;
        e.EntryDate = date;
        e.FromPeriod = from;
        e.ServicePartId = part;
        e.Description = QStringLiteral("Doklad %1").arg(e.BookEntryId);
        for (const auto &[serviceId, amount] : splits) {
            Splits.push_back({e.BookEntryId, serviceId, amount});
            e.Payment += amount;
        }
        Entries.push_back(e);
        return Entries.back();
    }

    TServiceReportSources Sources() const
    {
        return {&Services, &Parts, &Entries, &Splits, &Accounts, DbSettings.Bookkeeping()};
    }
};

// The journal of the examples (crowns in 2008, euro in 2009).
inline TJournal Journal2008()
{
    TJournal j;
    j.Add(0, true, 2, Day(2008, 3, 15), Day(2008, 4, 1), {{KHeat, 100}, {KLift, 50}, {KFund, 200}});
    j.Add(KBank, false, KRepairs, Day(2008, 3, 10), Day(2008, 3, 1), {{KLift, 30}}, KEngineRoom);
    j.Add(-2, true, KRent, Day(2008, 4, 20), Day(2008, 4, 1), {{KLift, 20}});
    j.Add(KBank, true, 3, Day(2008, 4, 5), Day(2008, 4, 1), {{KHeat, 40}});
    j.Add(0, false, KRepairs, Day(2008, 4, 8), Day(2008, 4, 1), {{KLift, 12}}, KCabin);
    j.Add(KBank, false, KRepairs, Day(2008, 4, 9), Day(2008, 4, 1), {{KHeat, 60}});
    j.Add(0, true, KRent, Day(2009, 1, 10), Day(2009, 1, 1), {{KHeat, 10}});
    return j;
}

} // namespace SbFixture
