/*
 * Reads and writes the rooms through a single column definition, with two readers that differ only
 * in their order. Writes run in the caller's transaction.
 */
#include "db/tables/Rooms.h"

#include "db/TableAccess.h"

namespace {
const TTableDef<TRoomRec> &RoomsDef()
{
    using R = TRoomRec;
    static const TTableDef<R> def{
        QStringLiteral("Rooms"),
        QStringLiteral("RoomId"),
        &R::RoomId,
        {IdCol(QStringLiteral("EntryId"), &R::EntryId), PlainIntCol(QStringLiteral("RoomType"), &R::RoomType),
         StrCol(QStringLiteral("Number"), &R::Number, 5), PlainIntCol(QStringLiteral("Floor"), &R::Floor),
         DateCol(QStringLiteral("FromDate"), &R::FromDate), DateCol(QStringLiteral("ToDate"), &R::ToDate)}};
    return def;
}
} // namespace

void GetRooms(std::vector<TRoomRec> *list)
{
    // Number is text, so on one floor "10" comes before "9".
    ReadRecords(list, SelectSql(RoomsDef(), QStringLiteral("order by EntryId, Floor, Number")),
                KeyAndColumns(RoomsDef()));
}

void GetRoomsInEntryNameOrder(std::vector<TRoomRec> *list)
{
    // The left join keeps rooms whose EntryId matches no entrance; an inner join would drop them.
    // The alias R is needed because EntryId is a column of both tables. Entries serves the
    // ordering only, and the columns read are those of Rooms.
    ReadRecords(list,
                SelectSqlAs(RoomsDef(), QStringLiteral("R"),
                            QStringLiteral("left join Entries E on E.EntryId = R.EntryId "
                                           "order by E.Name, R.Floor, R.Number")),
                KeyAndColumns(RoomsDef()));
}

void InsertRoom(TTransaction *tx, TRoomRec &room)
{
    InsertRecord(tx, RoomsDef(), room);
}

void UpdateRoom(TTransaction *tx, const TRoomRec &room)
{
    UpdateRecord(tx, RoomsDef(), room);
}

void DeleteRoom(TTransaction *tx, const TRoomRec &room)
{
    DeleteRecord(tx, RoomsDef(), room);
}
