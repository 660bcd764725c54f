#pragma once
// A single-entry database of the year 2011 with five services, two
// ownerships and helpers that store advance plans, advance entries and
// statement receivables, for the tests of the payment splits.
//
// Services, in service order: 1 "Teplo" (housing, allocable), 2 "Výťah"
// (housing), 5 "Voda" (housing, allocable), 3 "Fond opráv" (repair fund),
// 4 "Správa" (administration). Ownership 1 from 2000, ownership 2 from
// 10 March 2011.

#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "db/Transaction.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Owners.h"
#include "db/tables/Receivables.h"
#include "db/tables/Services.h"
#include "tests/support/AdvancePlanRows.h"
#include "tests/support/Dates.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

using TAmounts = std::vector<std::pair<int32_t, double>>; // service id, amount

// The amounts of the lines, in their order.
template <class TLines> TAmounts AmountsOf(const TLines &lines)
{
    TAmounts out;
    for (const auto &line : lines)
        out.emplace_back(line.ServiceId, line.Payment);
    return out;
}

inline void ExpectAmounts(const TAmounts &expected, const TAmounts &actual)
{
    ASSERT_EQ(expected.size(), actual.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].first, actual[i].first) << "line " << i;
        EXPECT_DOUBLE_EQ(expected[i].second, actual[i].second) << "service " << expected[i].first;
    }
}

// The five services without a database.
inline TServiceList FiveServices()
{
    const auto service = [](int32_t id, int32_t group, const char *name, bool allocable, int32_t sequence) {
        TServiceRec s;
        s.ServiceId = id;
        s.ServiceGroupId = group;
        s.Name = QString::fromUtf8(name);
        s.IsAllocable = allocable;
        s.Sequence = sequence;
        s.FromDate = EncodeDate(2000, 1, 1);
        return s;
    };
    return {service(1, 1, "Teplo", true, 1), service(2, 1, "Výťah", false, 2), service(5, 1, "Voda", true, 3),
            service(3, 2, "Fond opráv", false, 1), service(4, 3, "Správa", false, 1)};
}

class TPaymentTest : public ::testing::Test {
protected:
    std::unique_ptr<TTestDatabase> Db;
    TServiceList Services;
    std::vector<TOwnerRec> Owners;

    virtual int Year() const { return 2011; }
    virtual TTestDatabase::Schema DbSchema() const { return TTestDatabase::Schema::SingleEntry; }

    void SetUp() override
    {
        Db = std::make_unique<TTestDatabase>(DbSchema());
        ResetOpenedDatabaseValues(Year());
        CurrentDatabase.Name = QStringLiteral("SVB Lipová");
        for (const TServiceRec &s : FiveServices())
            Db->Exec(QStringLiteral("insert into Services (ServiceId, ServiceGroupId, Name, IsAllocable, FromDate, "
                                    "Sequence) values (%1, %2, '%3', %4, '1.1.2000', %5)")
                         .arg(s.ServiceId)
                         .arg(s.ServiceGroupId)
                         .arg(s.Name)
                         .arg(s.IsAllocable ? 1 : 0)
                         .arg(s.Sequence));
        Db->Exec(
            {QStringLiteral("insert into Entries (EntryId, Name) values (1, 'Lipová 12')"),
             QStringLiteral("insert into Rooms (RoomId, EntryId, RoomType, Number, Floor) values (1, 1, 0, '1', 0)"),
             QStringLiteral("insert into Rooms (RoomId, EntryId, RoomType, Number, Floor) values (2, 1, 0, '2', 1)"),
             QStringLiteral("insert into Persons (PersonId, LastName) values (1, 'Horváth')"),
             QStringLiteral("insert into Persons (PersonId, LastName) values (2, 'Kováčová')"),
             QStringLiteral("insert into Owners (OwnerId, PersonId, RoomId, FromDate) values (1, 1, 1, '1.1.2000')"),
             QStringLiteral("insert into Owners (OwnerId, PersonId, RoomId, FromDate) values (2, 2, 2, '10.3.2011')")});
        GetServices(&Services);
        GetOwners(&Owners);
    }
    void TearDown() override { Db.reset(); }

    // A plan of the ownership from the date; the amounts are its monthly lines.
    static void AddPlan(int32_t ownerId, TDateTime from, const TAmounts &lines)
    {
        StoreAdvancePlan(ownerId, from, lines);
    }

    // A book entry of the purpose and its split, in tx (committed here when
    // tx is not active).
    static TBookEntryRec AddEntry(TTransaction &tx, int32_t purposeId, int32_t ownerId, TDateTime entryDate,
                                  TDateTime fromPeriod, const TAmounts &split, int32_t receivableId = NullId)
    {
        const bool own = !tx.InTransaction();
        if (own)
            tx.StartTransaction();
        TBookEntryRec e;
        e.BookEntryId = NullId;
        e.BankAccountId = 0; // cash
        e.IsIncome = true;
        e.EntryDate = entryDate;
        e.VoucherNr = 110001;
        e.PurposeId = purposeId;
        e.PartnerId = NullId;
        e.OwnerId = ownerId;
        e.ServicePartId = 0;
        e.FromPeriod = fromPeriod;
        e.LiabilityId = NullId;
        e.ReceivableId = receivableId;
        for (const auto &[serviceId, amount] : split)
            e.Payment += amount;
        e.Description = QStringLiteral("Úhrada");
        InsertBookEntry(&tx, e);
        for (const auto &[serviceId, amount] : split)
            InsertServicePayment(&tx, {e.BookEntryId, serviceId, amount});
        if (own)
            tx.Commit();
        return e;
    }

    // An owner's advance payment (purpose 2) for the month of fromPeriod.
    static TBookEntryRec AddAdvance(int32_t ownerId, TDateTime entryDate, TDateTime fromPeriod, const TAmounts &split)
    {
        TTransaction tx;
        return AddEntry(tx, 2, ownerId, entryDate, fromPeriod, split);
    }

    // A statement receivable of ownership 1 with its lines in the given order.
    static int32_t AddStatementReceivable(TDateTime issueDate, const TAmounts &lines)
    {
        TTransaction tx;
        tx.StartTransaction();
        TReceivableRec r;
        r.ReceivableId = NullId;
        r.PartnerId = NullId;
        r.OwnerId = 1;
        r.InvoiceNr = QStringLiteral("1");
        r.VoucherNr = 110001;
        r.IssueDate = issueDate;
        r.MaturityDate = issueDate + 14;
        r.FromPeriod = D(YearOf(issueDate), 1, 1);
        r.ToPeriod = NullDate;
        for (const auto &[serviceId, amount] : lines)
            r.Payment += amount;
        r.Description = QStringLiteral("Vyúčtovanie");
        r.IsStatement = true;
        r.ReminderId = NullId;
        r.PenaltyId = NullId;
        InsertReceivable(&tx, r);
        for (const auto &[serviceId, amount] : lines)
            InsertReceivablePayment(&tx, {r.ReceivableId, serviceId, amount});
        tx.Commit();
        return r.ReceivableId;
    }
};
