#pragma once
// The house of the benchmarks: entrances "Lipová 1" … of rooms numbered
// from 1, ten to a floor, valid from 1 January 2011 (or the day given),
// written in the caller's unit of work. Each room is handed to the
// benchmark, which adds its owners, meters, plans or advance payments.

#include "db/FixedRows.h"
#include "db/Nulls.h"
#include "db/Transaction.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Entries.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"
#include "db/tables/Services.h"

#include <QString>

// perRoom(entry number, room number, the stored room)
template <class PerRoom>
void AddBenchRooms(TTransaction &tx, int entries, int roomsPerEntry, PerRoom &&perRoom,
                   TDateTime from = EncodeDate(2011, 1, 1))
{
    for (int e = 1; e <= entries; ++e) {
        TEntryRec entry{-1, QStringLiteral("Lipová %1").arg(e)};
        InsertEntry(&tx, entry);
        for (int n = 1; n <= roomsPerEntry; ++n) {
            TRoomRec room;
            room.RoomId = -1;
            room.EntryId = entry.EntryId;
            room.Number = QString::number(n);
            room.Floor = (n - 1) / 10;
            room.FromDate = from;
            InsertRoom(&tx, room);
            perRoom(e, n, room);
        }
    }
}

// An owner of the room from the given day (the room's first by default)
// to the given one (open by default), a person of that last name.
inline TOwnerRec AddBenchOwner(TTransaction &tx, const TRoomRec &room, const QString &lastName,
                               TDateTime from = NullDate, TDateTime to = NullDate)
{
    TPersonRec person;
    person.PersonId = -1;
    person.LastName = lastName;
    InsertPerson(&tx, person);
    TOwnerRec owner;
    owner.OwnerId = -1;
    owner.PersonId = person.PersonId;
    owner.RoomId = room.RoomId;
    owner.FromDate = from == NullDate ? room.FromDate : from;
    owner.ToDate = to;
    InsertOwner(&tx, owner);
    return owner;
}

// A service of the group with advances per room (criterion 1), not
// allocated, from 1 January 2011 without an end; stored in tx.
inline TServiceRec BenchService(int32_t groupId, const QString &name, int32_t sequence)
{
    TServiceRec service;
    service.ServiceId = -1;
    service.ServiceGroupId = groupId;
    service.Name = name;
    service.AdvanceMeasTypeId = 1;
    service.AllocMeasureTypeId1 = NullId;
    service.Percentage1 = NullInt;
    service.AllocMeasureTypeId2 = NullId;
    service.Percentage2 = NullInt;
    service.FromDate = EncodeDate(2011, 1, 1);
    service.Sequence = sequence;
    service.InitialBalance = NullAmount;
    return service;
}

inline int32_t AddBenchService(TTransaction &tx, TServiceRec service)
{
    InsertService(&tx, service);
    return service.ServiceId;
}

// The three services of the monthly advances ("Teplo", "Fond opráv",
// "Správa"), stored in tx, and each one's monthly advance.
struct TBenchAdvanceServices {
    int32_t Ids[3] = {};
    double Amounts[3] = {40, 15, 5};
};
inline TBenchAdvanceServices AddBenchAdvanceServices(TTransaction &tx)
{
    TBenchAdvanceServices services;
    services.Ids[0] = AddBenchService(tx, BenchService(1, QStringLiteral("Teplo"), 1));
    services.Ids[1] = AddBenchService(tx, BenchService(2, QStringLiteral("Fond opráv"), 2));
    services.Ids[2] = AddBenchService(tx, BenchService(3, QStringLiteral("Správa"), 3));
    return services;
}

// The owner's plan of the three monthly advances from the day, stored in tx.
inline void AddBenchAdvancePlan(TTransaction &tx, int32_t ownerId, TDateTime from,
                                const TBenchAdvanceServices &services)
{
    TAdvancePlanRec plan{-1, ownerId, from, services.Amounts[0] + services.Amounts[1] + services.Amounts[2]};
    InsertAdvancePlan(&tx, plan);
    for (int g = 0; g < 3; ++g) {
        TServiceAdvanceRec line;
        line.AdvancePlanId = plan.AdvancePlanId;
        line.ServiceId = services.Ids[g];
        line.Price = services.Amounts[g];
        line.EstimatedAmount = 1;
        line.Payment = services.Amounts[g];
        line.AdvanceMeasTypeId = 1;
        InsertServiceAdvance(&tx, line);
    }
}

// A kind of meters or of room parameters (category), stored in tx; its id.
inline int32_t AddBenchMeasureType(TTransaction &tx, const QString &name, const QString &unit, int32_t category,
                                   int32_t decimalPlaces)
{
    TMeasureTypeRec type;
    type.MeasureTypeId = -1;
    type.Name = name;
    type.MeasuringUnit = unit;
    type.DecimalPlaces = decimalPlaces;
    type.Category = category;
    InsertMeasureType(&tx, type);
    return type.MeasureTypeId;
}

// The owner's advances paid in cash on the day ("Zálohy"), not yet stored.
inline TBookEntryRec BenchAdvancePayment(int32_t ownerId, TDateTime date, int32_t voucherNr, double payment)
{
    TBookEntryRec e;
    e.BookEntryId = NullId;
    e.BankAccountId = 0;
    e.IsIncome = true;
    e.EntryDate = e.FromPeriod = e.ToPeriod = date;
    e.VoucherNr = voucherNr;
    e.PurposeId = fpAdvancePayment;
    e.PartnerId = e.LiabilityId = e.ReceivableId = NullId;
    e.OwnerId = ownerId;
    e.Payment = payment;
    e.Description = QStringLiteral("Zálohy");
    return e;
}

// The same stored in tx; the caller adds the splits by service.
inline TBookEntryRec AddBenchAdvancePayment(TTransaction &tx, int32_t ownerId, TDateTime date, int32_t voucherNr,
                                            double payment)
{
    TBookEntryRec e = BenchAdvancePayment(ownerId, date, voucherNr, payment);
    InsertBookEntry(&tx, e);
    return e;
}
