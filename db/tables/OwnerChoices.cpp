/*
 * Fills the owners list for selection with one joined select, read through a fixed column list
 * that is built on the first call. No condition limits the dates, so former ownerships are
 * included.
 */
#include "db/tables/OwnerChoices.h"

#include "db/TableAccess.h"

void GetOwnerChoices(std::vector<TOwnerChoiceRec> *list)
{
    using R = TOwnerChoiceRec;
    static const TColumns<R> cols{
        IdCol(QStringLiteral("OwnerId"), &R::OwnerId),          StrCol(QStringLiteral("OwnerName"), &R::OwnerName, 30),
        StrCol(QStringLiteral("EntryName"), &R::EntryName, 20), PlainIntCol(QStringLiteral("Floor"), &R::Floor),
        PlainIntCol(QStringLiteral("RoomType"), &R::RoomType),  StrCol(QStringLiteral("Number"), &R::Number, 5)};
    // The aliases OwnerName and EntryName tie P.LastName and E.Name to the column list above. Left
    // joins keep an ownership whose person, room or entrance is missing.
    ReadRecords(list,
                QStringLiteral("select O.OwnerId, P.LastName as OwnerName, E.Name as EntryName, R.Floor, R.RoomType, "
                               "R.Number from Owners O "
                               "left join Persons P on P.PersonId = O.PersonId "
                               "left join Rooms R on R.RoomId = O.RoomId "
                               "left join Entries E on E.EntryId = R.EntryId "
                               "order by E.Name, R.Floor, R.Number"),
                cols);
}
