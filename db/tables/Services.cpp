/*
 * Reads and writes service groups, services, their allocation periods and parts, and the rooms
 * taking part in a service. Whole records go through one column definition per table, while
 * changes to a single column and deletes by service use their own short statements. Periods and
 * rooms have no update here: a changed set is replaced by deleting those of the service and
 * inserting the new ones, which belongs in one transaction. Writes leave the commit to the caller.
 */
#include "db/tables/Services.h"

#include "db/TableAccess.h"

namespace {
const TTableDef<TServiceGroupRec> &GroupDef()
{
    using R = TServiceGroupRec;
    static const TTableDef<R> def{QStringLiteral("ServiceGroups"),
                                  QStringLiteral("ServiceGroupId"),
                                  &R::ServiceGroupId,
                                  {StrCol(QStringLiteral("Name"), &R::Name, 30),
                                   PlainAmountCol(QStringLiteral("InitialBalance"), &R::InitialBalance)}};
    return def;
}

const TTableDef<TServiceRec> &ServiceDef()
{
    using R = TServiceRec;
    // The two Percentage fields use IntCol, unlike DecimalPlaces and Sequence, which use
    // PlainIntCol. InitialBalance uses AmountCol here but PlainAmountCol in the groups, so the two
    // definitions are not interchangeable in how they map a balance.
    static const TTableDef<R> def{
        QStringLiteral("Services"),
        QStringLiteral("ServiceId"),
        &R::ServiceId,
        {IdCol(QStringLiteral("ServiceGroupId"), &R::ServiceGroupId),
         StrCol(QStringLiteral("Name"), &R::Name, 40),
         BoolCol(QStringLiteral("IsAllocable"), &R::IsAllocable),
         IdCol(QStringLiteral("AdvanceMeasTypeId"), &R::AdvanceMeasTypeId),
         IdCol(QStringLiteral("AllocMeasureTypeId1"), &R::AllocMeasureTypeId1),
         IntCol(QStringLiteral("Percentage1"), &R::Percentage1),
         IdCol(QStringLiteral("AllocMeasureTypeId2"), &R::AllocMeasureTypeId2),
         IntCol(QStringLiteral("Percentage2"), &R::Percentage2),
         StrCol(QStringLiteral("MeasuringUnit"), &R::MeasuringUnit, 6),
         PlainIntCol(QStringLiteral("DecimalPlaces"), &R::DecimalPlaces),
         DateCol(QStringLiteral("FromDate"), &R::FromDate),
         DateCol(QStringLiteral("ToDate"), &R::ToDate),
         PlainIntCol(QStringLiteral("Sequence"), &R::Sequence),
         AmountCol(QStringLiteral("InitialBalance"), &R::InitialBalance)}};
    return def;
}

const TTableDef<TAllocPeriodRec> &PeriodDef()
{
    using R = TAllocPeriodRec;
    static const TTableDef<R> def{QStringLiteral("AllocPeriods"),
                                  QStringLiteral("AllocPeriodId"),
                                  &R::AllocPeriodId,
                                  {IdCol(QStringLiteral("ServiceId"), &R::ServiceId),
                                   PlainIntCol(QStringLiteral("FromMonth"), &R::FromMonth),
                                   PlainIntCol(QStringLiteral("ToMonth"), &R::ToMonth)}};
    return def;
}

const TTableDef<TServicePartRec> &PartDef()
{
    using R = TServicePartRec;
    static const TTableDef<R> def{QStringLiteral("ServiceParts"),
                                  QStringLiteral("ServicePartId"),
                                  &R::ServicePartId,
                                  {IdCol(QStringLiteral("ServiceId"), &R::ServiceId),
                                   StrCol(QStringLiteral("Name"), &R::Name, 30),
                                   PlainIntCol(QStringLiteral("Sequence"), &R::Sequence)}};
    return def;
}

const TTableDef<TServiceRoomRec> &RoomDef()
{
    using R = TServiceRoomRec;
    // The rows have no key of their own, hence the empty key name and the null member pointer.
    // Readers therefore pass Columns and not KeyAndColumns, and rows are deleted by ServiceId, not
    // one record at a time.
    static const TTableDef<R> def{QStringLiteral("ServiceRooms"),
                                  QString(),
                                  nullptr,
                                  {IdCol(QStringLiteral("ServiceId"), &R::ServiceId),
                                   IdCol(QStringLiteral("RoomId"), &R::RoomId),
                                   PlainIntCol(QStringLiteral("Coefficient"), &R::Coefficient)}};
    return def;
}

} // namespace

// A date counts in days, so adding 15 moves it by 15 days once the time of day is dropped. 1 March
// 14:00 gives 16 March 0:00, but 20 March gives 4 April, so a date late in a month refers to the
// next one.
TDateTime ValidityReference(TDateTime date) { return DateOnly(date) + 15; }

void GetServiceGroups(TServiceGroupList *list)
{
    ReadRecords(list, SelectSql(GroupDef(), QStringLiteral("order by ServiceGroupId")), KeyAndColumns(GroupDef()));
}

void UpdateServiceGroupName(TTransaction *tx, int32_t serviceGroupId, const QString &name)
{
    // Sets the name alone, so a balance changed elsewhere is not overwritten by an older copy of
    // the group.
    ExecInTx(tx, QStringLiteral("update ServiceGroups set Name = :Name where ServiceGroupId = :Id"),
             {{QStringLiteral("Name"), StrParam(name)}, {QStringLiteral("Id"), serviceGroupId}});
}

void UpdateServiceGroupBalance(TTransaction *tx, int32_t serviceGroupId, double amount)
{
    ExecInTx(tx, QStringLiteral("update ServiceGroups set InitialBalance = :A where ServiceGroupId = :Id"),
             {{QStringLiteral("A"), AmountParam(amount)}, {QStringLiteral("Id"), serviceGroupId}});
}

void GetServices(TServiceList *list)
{
    // Sequence orders the services within their group. Two services of a group with the same
    // Sequence come in no fixed order.
    ReadRecords(list, SelectSql(ServiceDef(), QStringLiteral("order by ServiceGroupId, Sequence")),
                KeyAndColumns(ServiceDef()));
}

void InsertService(TTransaction *tx, TServiceRec &service) { InsertRecord(tx, ServiceDef(), service); }
void UpdateService(TTransaction *tx, const TServiceRec &service) { UpdateRecord(tx, ServiceDef(), service); }
// Only the definition of Services is passed; periods, parts and rooms of the service are not named
// here.
void DeleteService(TTransaction *tx, const TServiceRec &service) { DeleteRecord(tx, ServiceDef(), service); }

// Touches one column and needs no loaded record, whereas UpdateService takes a full TServiceRec
// with its InitialBalance. After this call a record loaded earlier still holds the old balance, so
// reload it before passing it to UpdateService.
void UpdateServiceBalance(TTransaction *tx, int32_t serviceId, double amount)
{
    ExecInTx(tx, QStringLiteral("update Services set InitialBalance = :A where ServiceId = :Id"),
             {{QStringLiteral("A"), AmountParam(amount)}, {QStringLiteral("Id"), serviceId}});
}

void GetAllocPeriods(int32_t serviceId, TAllocPeriodList *list)
{
    // No order is asked for, so a caller that needs the periods by month has to sort them.
    ReadRecords(list, SelectSql(PeriodDef(), QStringLiteral("where ServiceId = :S")), KeyAndColumns(PeriodDef()),
                {{QStringLiteral("S"), serviceId}});
}

// ServiceId must be set beforehand, as periods are read and deleted by it.
void InsertAllocPeriod(TTransaction *tx, TAllocPeriodRec &period) { InsertRecord(tx, PeriodDef(), period); }

// Removes the whole set of periods of the service. Of the record only ServiceId is used, so the
// other fields may be out of date.
void DeleteAllocPeriods(TTransaction *tx, const TServiceRec &service)
{
    ExecInTx(tx, QStringLiteral("delete from AllocPeriods where ServiceId = :S"),
             {{QStringLiteral("S"), service.ServiceId}});
}

void GetServiceParts(TServicePartList *list)
{
    // Parts of one service come together, in their Sequence, so a caller can split the list
    // wherever ServiceId changes.
    ReadRecords(list, SelectSql(PartDef(), QStringLiteral("order by ServiceId, Sequence")), KeyAndColumns(PartDef()));
}

void InsertServicePart(TTransaction *tx, TServicePartRec &part) { InsertRecord(tx, PartDef(), part); }
void UpdateServicePart(TTransaction *tx, const TServicePartRec &part) { UpdateRecord(tx, PartDef(), part); }
void DeleteServicePart(TTransaction *tx, const TServicePartRec &part) { DeleteRecord(tx, PartDef(), part); }

void GetServiceRooms(TServiceRoomList *list) { ReadRecords(list, SelectSql(RoomDef(), QString()), RoomDef().Columns); }

void GetServiceRoomsOfService(int32_t serviceId, TServiceRoomList *list)
{
    // Uses the same columns as GetServiceRooms, narrowed to one service; here too the rows come in
    // no fixed order.
    ReadRecords(list, SelectSql(RoomDef(), QStringLiteral("where ServiceId = :S")), RoomDef().Columns,
                {{QStringLiteral("S"), serviceId}});
}

void InsertServiceRoom(TTransaction *tx, const TServiceRoomRec &serviceRoom)
{
    // InsertRecord wants a record it may modify, so the const argument is copied. The copy can be
    // dropped afterwards because there is no key to hand back.
    TServiceRoomRec copy = serviceRoom;
    InsertRecord(tx, RoomDef(), copy);
}

void DeleteServiceRooms(TTransaction *tx, const TServiceRec &service)
{
    // Removes the service's links to rooms; the rooms themselves are in another table and stay.
    ExecInTx(tx, QStringLiteral("delete from ServiceRooms where ServiceId = :S"),
             {{QStringLiteral("S"), service.ServiceId}});
}
