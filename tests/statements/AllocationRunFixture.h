#pragma once
// The house of the cost allocation's tests, 2011 (a euro year after 2010,
// so the heating weights apply by the names): four flats of "Lipová 12",
// flat 1 with a former owner who left at the end of 2010, flat 2 sold at
// the end of June, and three allocable services of group 1. A derived
// fixture may move the whole house into another year (Year) or keep its
// money in double entry (DbSchema: cash vouchers and received invoices).
//
// - "Výťah": per flat (key 1) 100 %, flat 1 at 50 %; cost 700,00.
// - "Teplo na vykurovanie" (GJ): 70 % by the heated area (50, 80, 70 and
//   100 m2), 30 % per flat; cost 3 000,00, 160 GJ invoiced.
// - "Studená voda" (m3): 100 % by the cold water meters (flat 3 with the
//   scale coefficient 1,5, flat 4 with the position coefficient 0,9; flat
//   3 lacks its reading of June, which no period needs); cost 620,00 of two
//   invoices less an income of 20,00, 150 m3 invoiced (an invoice of
//   December 2010 counts neither).
// - "Fond opráv" of group 2, not allocated, with an initial balance of
//   1 000,00: the service of the cent differences.
//
// Every owner has an advance plan from January (from July for the buyer of
// flat 2) and a new one from July, when the price list changes; the plans
// are due by a rule from January; every owner paid the year's advances
// (Varga less than prescribed). Every invoice is paid in full, so the
// year's checks find nothing.

#include "core/base/Calendar.h"
#include "core/state/OpenedDatabase.h"
#include "db/DBGlobal.h"
#include "db/tables/Accounts.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Pricelists.h"
#include "db/tables/Purposes.h"
#include "statements/allocation/AllocationRun.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/MeterRows.h"
#include "tests/support/ServiceRows.h"

#include <QDateTime>

class TAllocationRunTest : public TAgendaTest {
protected:
    static TDateTime D(int y, int m, int d) { return EncodeDate(y, m, d); }
    // The opened year; the house is the same in any year (its dates move
    // with it), in the bookkeeping mode of DbSchema.
    virtual int Year() const { return 2011; }

    TEntryRec Entry;
    TRoomRec Flat[5]; // 1 to 4
    TOwnerRec Bielik, Novak, Horvath, Kovac, Toth, Varga;
    TServiceRec Lift, Heating, Water;
    TServiceRec Fund; // of group 2, not allocated: the service of the cent differences
    TMeasureTypeRec Area, ColdWater;
    TMeasureRec Meter[5]; // of the flats 1 to 4
    int32_t InvoicePurpose = 0, IncomePurpose = 0;
    int Y = 2011;
    // The moment the protocol's first line gives: 20 January of the next year.
    QDateTime Now() const { return {QDate(Y + 1, 1, 20), QTime(9, 5)}; }

    void SetUp() override
    {
        TAgendaTest::SetUp();
        Y = Year();
        ResetOpenedDatabaseValues(Y);
        UseUrsoHeatingCoeff = false;
        UseNewUrsoHeatingCoeffIn2010 = false;
        IsClosedYear = false;
        DbSettings.StatementRoundingPrecision = 1;
        BuildHouse();
        BuildServices();
        BuildMeters();
        BuildPlans();
        BuildMoney();
    }
    void TearDown() override
    {
        IsClosedYear = false;
        DbSettings.StatementRoundingPrecision = TDbSettings{}.StatementRoundingPrecision;
        TAgendaTest::TearDown();
    }

    TAllocationRunResult Run(TAllocationProgress *progress = nullptr)
    {
        TAllocationInputs inputs;
        inputs.Read();
        const TFixedNow now(Now());
        return RunCostAllocation(DbSettings.Bookkeeping(), inputs, progress);
    }

private:
    void BuildHouse()
    {
        Entry = AnEntry(QStringLiteral("Lipová 12"));
        for (int n = 1; n <= 4; ++n)
            Flat[n] = ARoom(Entry.EntryId, QString::number(n), (n + 1) / 2, rtFlat, D(2005, 1, 1));
        Bielik = AnOwnerNamed(Flat[1].RoomId, QStringLiteral("Bielik"), D(2005, 1, 1), D(Y - 1, 12, 31));
        Novak = AnOwnerNamed(Flat[1].RoomId, QStringLiteral("Novák"), D(Y, 1, 1));
        Horvath = AnOwnerNamed(Flat[2].RoomId, QStringLiteral("Horváth"), D(2005, 1, 1), D(Y, 6, 30));
        Kovac = AnOwnerNamed(Flat[2].RoomId, QStringLiteral("Kováč"), D(Y, 7, 1));
        Toth = AnOwnerNamed(Flat[3].RoomId, QStringLiteral("Tóth"), D(2005, 1, 1));
        Varga = AnOwnerNamed(Flat[4].RoomId, QStringLiteral("Varga"), D(2005, 1, 1));
    }

    static TServiceRec Allocable(const QString &name, int32_t sequence, int32_t key1, int32_t share1,
                                 int32_t key2 = NullId, int32_t share2 = NullInt, const QString &unit = QString())
    {
        TServiceRec s = AllocableService(name, key1, share1, key2, share2, unit);
        s.Sequence = sequence;
        return Stored(InsertService, s);
    }

    void BuildServices()
    {
        Area = AParamType(QStringLiteral("Vykurovaná plocha"), QStringLiteral("m2"), 2);
        ColdWater = AMeterType(QStringLiteral("Vodomer SV"), QStringLiteral("m3"), 3);
        Lift = Allocable(QStringLiteral("Výťah"), 1, 1, 100);
        Heating =
            Allocable(QStringLiteral("Teplo na vykurovanie"), 2, Area.MeasureTypeId, 70, 1, 30, QStringLiteral("GJ"));
        Water = Allocable(QStringLiteral("Studená voda"), 3, ColdWater.MeasureTypeId, 100, NullId, NullInt,
                          QStringLiteral("m3"));
        Fund = AService(2, QStringLiteral("Fond opráv"), 1);
        Db->Exec(QStringLiteral("update Services set InitialBalance = 1000 where ServiceId = %1").arg(Fund.ServiceId));
        Fund.InitialBalance = 1000;
        for (int n = 1; n <= 4; ++n)
            for (const TServiceRec &s : {Lift, Heating, Water})
                InsertServiceRoom(TCommitted(),
                                  {s.ServiceId, Flat[n].RoomId, s.ServiceId == Lift.ServiceId && n == 1 ? 50 : 100});
    }

    void BuildMeters()
    {
        const double area[5] = {0, 50, 80, 70, 100};
        for (int n = 1; n <= 4; ++n) {
            const TMeasureRec carrier = AMeter(Flat[n].RoomId, Area.MeasureTypeId, QString(), D(2005, 1, 1));
            AReading(carrier.MeasureId, D(Y - 1, 12, 31), area[n], rtMassReading);
        }
        // Readings at the end of 2010, of June and of 2011.
        const double readings[5][3] = {{0, 0, 0}, {100, 112, 130}, {200, 215, 240}, {50, -1, 70}, {300, 320, 350}};
        for (int n = 1; n <= 4; ++n) {
            TMeasureRec m;
            m.MeasureId = -1;
            m.RoomId = Flat[n].RoomId;
            m.MeasureTypeId = ColdWater.MeasureTypeId;
            m.ProductionNr = QStringLiteral("SV-%1").arg(n);
            m.FromDate = D(2005, 1, 1);
            m.ScaleCoeff = n == 3 ? 1.5 : NullAmount;
            m.PositionCoeff = n == 4 ? 0.9 : NullAmount;
            Meter[n] = Stored(InsertMeasure, m);
            AReading(Meter[n].MeasureId, D(Y - 1, 12, 31), readings[n][0], rtMassReading);
            if (readings[n][1] >= 0)
                AReading(Meter[n].MeasureId, D(Y, 6, 30), readings[n][1], n == 2 ? rtOwnerChange : rtMassReading);
            AReading(Meter[n].MeasureId, D(Y, 12, 31), readings[n][2], rtMassReading);
        }
    }

    // Monthly advances: lift 10,00, heating 60,00, water 20,00 until June;
    // from July's price list lift 10,00, heating 70,00, water 25,00.
    void APlan(const TOwnerRec &owner, TDateTime from, double lift, double heating, double water)
    {
        TAdvancePlanRec plan;
        plan.OwnerId = owner.OwnerId;
        plan.FromDate = from;
        plan.Payment = lift + heating + water;
        InsertAdvancePlan(TCommitted(), plan);
        for (const auto &[service, payment] :
             {std::pair{Lift, lift}, std::pair{Heating, heating}, std::pair{Water, water}}) {
            TServiceAdvanceRec line;
            line.AdvancePlanId = plan.AdvancePlanId;
            line.ServiceId = service.ServiceId;
            line.Price = payment;
            line.Payment = payment;
            line.AdvanceMeasTypeId = 1;
            InsertServiceAdvance(TCommitted(), line);
        }
    }

    void BuildPlans()
    {
        for (const TDateTime from : {D(Y, 1, 1), D(Y, 7, 1)}) {
            TServicePricelistRec list;
            list.FromDate = from;
            InsertServicePricelist(TCommitted(), list);
            const bool july = from == D(Y, 7, 1);
            for (const auto &[service, price] :
                 {std::pair{Lift, 10.0}, std::pair{Heating, july ? 70.0 : 60.0}, std::pair{Water, july ? 25.0 : 20.0}})
                InsertServicePrice(TCommitted(), {list.ServicePricelistId, service.ServiceId, price, 1, QString()});
        }
        for (const TOwnerRec *owner : {&Novak, &Horvath, &Toth, &Varga})
            APlan(*owner, D(Y, 1, 1), 10, 60, 20);
        for (const TOwnerRec *owner : {&Novak, &Kovac, &Toth, &Varga})
            APlan(*owner, D(Y, 7, 1), 10, 70, 25);
        TAdvPlanMaturityRec rule;
        rule.FromDate = D(Y, 1, 1);
        rule.MaturityDay = 15;
        rule.InMonth = true;
        InsertAdvPlanMaturity(TCommitted(), rule);
    }

    // A purpose of the single-entry account group, or in double entry of
    // the cash voucher type (3 income, 4 expense) posted from or to the
    // cash desk against the costs of services (518000).
    int32_t APurpose(const QString &name, int32_t group, bool income)
    {
        TPurposeRec p;
        p.PurposeId = NullId;
        p.Name = name;
        p.Sequence = 1;
        if (DbSettings.IsSingleEntry) {
            p.AccountGroupId = group;
            p.ServiceGroupId = NullId;
            InsertPurpose(TCommitted(), p);
        } else {
            p.VoucherTypeId = income ? 3 : 4;
            InsertDPurpose(TCommitted(), p);
            TAccountPlanRec rule;
            rule.PurposeId = p.PurposeId;
            rule.Name = name;
            rule.DebitAccId = income ? -1 : KServiceCostsAccount;
            rule.CreditAccId = income ? KServiceCostsAccount : -1;
            InsertAccountPlan(TCommitted(), rule);
        }
        return p.PurposeId;
    }

    // A received invoice (in double entry of voucher type 7).
    int32_t AnInvoice(const TServiceRec &service, int nr, TDateTime period, double payment, double amount)
    {
        TLiabilityRec l;
        l.LiabilityId = -1;
        l.PartnerId = NullId;
        l.InvoiceNr = QStringLiteral("F%1").arg(nr);
        l.VoucherNr = 110000 + nr;
        l.IssueDate = l.MaturityDate = period;
        l.ServiceId = service.ServiceId;
        l.FromPeriod = l.ToPeriod = period;
        l.Payment = payment;
        l.Amount = amount;
        l.Description = QStringLiteral("Faktúra %1").arg(nr);
        if (DbSettings.IsSingleEntry) {
            InsertLiability(TCommitted(), l);
        } else {
            l.VoucherTypeId = 7;
            l.PurposeId = NullId;
            InsertDLiability(TCommitted(), l);
        }
        return l.LiabilityId;
    }

protected:
    // A cash entry of the purpose paying the period on its first day (for
    // an advance payment, owner and period as given).
    static TBookEntryRec EntryOf(int32_t purpose, bool income, double payment, TDateTime period,
                                 int32_t liabilityId = NullId, int32_t ownerId = NullId)
    {
        TBookEntryRec e;
        e.BookEntryId = NullId;
        e.BankAccountId = 0;
        e.IsIncome = income;
        e.EntryDate = period;
        e.FromPeriod = e.ToPeriod = period;
        e.VoucherNr = 1;
        e.PurposeId = purpose;
        e.PartnerId = NullId;
        e.OwnerId = ownerId;
        e.LiabilityId = liabilityId;
        e.ReceivableId = NullId;
        e.Payment = payment;
        e.Description = QStringLiteral("Doklad");
        return e;
    }
    // Stores the entry (in double entry a cash voucher) with its whole
    // amount split to one service.
    static void StoreEntry(TBookEntryRec e, const TServiceRec &service)
    {
        TTransaction tx;
        tx.StartTransaction();
        if (DbSettings.IsSingleEntry) {
            InsertBookEntry(&tx, e);
        } else {
            e.VoucherTypeId = e.IsIncome ? 3 : 4;
            InsertDBookEntry(&tx, e);
        }
        InsertServicePayment(&tx, {e.BookEntryId, service.ServiceId, e.Payment});
        tx.Commit();
    }
    void AnEntryOf(int32_t purpose, bool income, const TServiceRec &service, double payment, TDateTime period,
                   int32_t liabilityId = NullId, int32_t ownerId = NullId)
    {
        StoreEntry(EntryOf(purpose, income, payment, period, liabilityId, ownerId), service);
    }

private:
    static constexpr int32_t KServiceCostsAccount = 518000;

    void BuildMoney()
    {
        if (!DbSettings.IsSingleEntry)
            Db->Exec(QStringLiteral("insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance) "
                                    "values (%1, 'Ostatné služby', 3, 0, 0)")
                         .arg(KServiceCostsAccount));
        InvoicePurpose = APurpose(QStringLiteral("Úhrada faktúry"), 12, false);
        IncomePurpose = APurpose(QStringLiteral("Dobropis"), 6, true);
        const auto paidInvoice = [&](const TServiceRec &s, int nr, TDateTime period, double payment, double amount) {
            AnEntryOf(InvoicePurpose, false, s, payment, period, AnInvoice(s, nr, period, payment, amount));
        };
        paidInvoice(Lift, 1, D(Y, 3, 1), 700, NullAmount);
        paidInvoice(Heating, 2, D(Y, 1, 1), 3000, 160);
        paidInvoice(Water, 3, D(Y - 1, 12, 1), 95, 20);
        paidInvoice(Water, 4, D(Y, 1, 1), 290, 70);
        paidInvoice(Water, 5, D(Y, 7, 1), 330, 80);
        AnEntryOf(IncomePurpose, true, Water, 20, D(Y, 9, 1));
        // The year's advances each paid at once for the owner's first month:
        // in full but for Varga, who paid 600,00 of 780,00 for heating.
        const auto paid = [&](const TOwnerRec &o, TDateTime period, double lift, double heating, double water) {
            AnEntryOf(2, true, Lift, lift, period, NullId, o.OwnerId);
            AnEntryOf(2, true, Heating, heating, period, NullId, o.OwnerId);
            AnEntryOf(2, true, Water, water, period, NullId, o.OwnerId);
        };
        paid(Novak, D(Y, 1, 1), 120, 780, 270);
        paid(Horvath, D(Y, 1, 1), 60, 360, 120);
        paid(Kovac, D(Y, 7, 1), 60, 420, 150);
        paid(Toth, D(Y, 1, 1), 120, 780, 270);
        paid(Varga, D(Y, 1, 1), 120, 600, 270);
    }
};
