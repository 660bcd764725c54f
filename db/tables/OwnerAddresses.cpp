/*
 * Joins ownerships, reminders, penalty notices and advance plans to the room, entrance and person
 * of their owner, giving rows ready to print. The selects differ in their leading table and
 * condition, but each delivers the address columns under the same names, so AddressOf fills the
 * postal part for all of them. Reminders and penalties share one SQL template and one reading
 * loop. Functions ending in Tx read in the caller's transaction, the others start and commit their
 * own.
 */
#include "db/tables/OwnerAddresses.h"

#include "db/SqlQuery.h"
#include "db/SqlValues.h"
#include "db/Transaction.h"

namespace {

// The person's names and address of a row.
const QString KPersonColumns =
    QStringLiteral("P.LastName, P.FirstName, P.Title, P.Proxy, P.Street, P.StreetNr, P.City, P.ZIP");

// The owner's part, joined to the documents of %1 (alias D) under %2.
const QString KDocumentsSql = QStringLiteral("select D.*, O.VarSymbol, E.Name as EntryName, R.RoomType, R.Number, ") +
                              KPersonColumns +
                              QStringLiteral(" from %1 D "
                                             "left join Owners O on O.OwnerId = D.OwnerId "
                                             "left join Rooms R on R.RoomId = O.RoomId "
                                             "left join Entries E on E.EntryId = R.EntryId "
                                             "left join Persons P on P.PersonId = O.PersonId "
                                             "where %2 "
                                             "order by E.Name, R.Floor, R.Number, O.ToDate, O.FromDate");

// Reads the current row by column name, so each select that feeds it must supply all twelve names,
// with E.Name given the alias EntryName. A column added here has to be added to those selects too;
// the person's columns come from KPersonColumns in all but GetOwnershipAddresses, which spells
// them out.
TOwnerAddressRec AddressOf(const TSqlQuery &q)
{
    TOwnerAddressRec a;
    a.EntryName = q.AsStr(QStringLiteral("EntryName"));
    a.RoomType = q.AsInt(QStringLiteral("RoomType"));
    a.Number = q.AsStr(QStringLiteral("Number"));
    a.VarSymbol = q.AsStr(QStringLiteral("VarSymbol"));
    a.LastName = q.AsStr(QStringLiteral("LastName"));
    a.FirstName = q.AsStr(QStringLiteral("FirstName"));
    a.Title = q.AsStr(QStringLiteral("Title"));
    a.Proxy = q.AsStr(QStringLiteral("Proxy"));
    a.Street = q.AsStr(QStringLiteral("Street"));
    a.StreetNr = q.AsStr(QStringLiteral("StreetNr"));
    a.City = q.AsStr(QStringLiteral("City"));
    a.ZIP = q.AsStr(QStringLiteral("ZIP"));
    return a;
}

// The documents of table with their owners: the one of key id when id >= 0,
// else those of calcToDate; read fills a row's document.
template <class T, class Read>
std::vector<T> ReadDocuments(const QString &table, const QString &key, int32_t id, TDateTime calcToDate, Read read)
{
    // T needs a default constructor and a member Address; the document part is left to read, as
    // each table has its own columns.
    std::vector<T> rows;
    TTransaction tx;
    tx.StartTransaction();
    TSqlQuery q(tx);
    // The inner arg puts the key name into the condition before the outer one fills the table and
    // the condition into the template. Reminders with id 12 give "from Reminders D" and "where
    // D.ReminderId = :Id". An id of 0 still counts as an id, and calcToDate is then ignored; -1
    // selects by date.
    if (id >= 0)
        q.Exec(KDocumentsSql.arg(table, QStringLiteral("D.%1 = :Id").arg(key)), {{QStringLiteral("Id"), IdParam(id)}});
    else
        q.Exec(KDocumentsSql.arg(table, QStringLiteral("D.CalcToDate = :CalcToDate")),
               {{QStringLiteral("CalcToDate"), DateParam(calcToDate)}});
    // The template uses left joins, so a document is still listed when its owner, room, entrance
    // or person is not found.
    while (q.Next()) {
        T row;
        // D.* in the template makes the document's own columns available to read, next to the
        // owner's columns that AddressOf takes from the same row.
        read(q, row);
        row.Address = AddressOf(q);
        rows.push_back(std::move(row));
    }
    // The rows are copied into the vector by now, so nothing is fetched from the query after the
    // commit.
    tx.Commit();
    return rows;
}

} // namespace

std::vector<TOwnershipAddressRec> GetOwnershipAddresses()
{
    std::vector<TOwnershipAddressRec> owners;
    TTransaction tx;
    tx.StartTransaction();
    TSqlQuery q(tx);
    // There is no document table here, so the select starts from Owners and adds the dates and the
    // floor, which TOwnerAddressRec does not hold. No condition on dates: ended ownerships come as
    // well.
    q.Exec(QStringLiteral("select O.OwnerId, O.FromDate, O.ToDate, O.VarSymbol, E.Name as EntryName, R.Floor, "
                          "R.RoomType, R.Number, P.LastName, P.FirstName, P.Title, P.Proxy, P.Street, P.StreetNr, "
                          "P.City, P.ZIP "
                          "from Owners O "
                          "left join Rooms R on R.RoomId = O.RoomId "
                          "left join Entries E on E.EntryId = R.EntryId "
                          "left join Persons P on P.PersonId = O.PersonId "
                          "order by E.Name, R.Floor, R.Number, O.ToDate, O.FromDate"));
    while (q.Next()) {
        TOwnershipAddressRec o;
        o.OwnerId = q.AsInt(QStringLiteral("OwnerId"));
        o.FromDate = q.AsDate(QStringLiteral("FromDate"));
        o.ToDate = q.AsDate(QStringLiteral("ToDate"));
        o.Floor = q.AsInt(QStringLiteral("Floor"));
        o.Address = AddressOf(q);
        owners.push_back(std::move(o));
    }
    tx.Commit();
    return owners;
}

// Neither starts nor ends the transaction, so it can be called in the middle of the caller's work
// and sees what that transaction has written.
bool GetOwnerAddressTx(TTransaction &tx, int32_t ownerId, TOwnerAddressRec *owner)
{
    TSqlQuery q(tx);
    q.Exec(QStringLiteral("select E.Name as EntryName, R.RoomType, R.Number, O.VarSymbol, ") + KPersonColumns +
               QStringLiteral(" from Owners O "
                              "left join Persons P on P.PersonId = O.PersonId "
                              "left join Rooms R on R.RoomId = O.RoomId "
                              "left join Entries E on E.EntryId = R.EntryId "
                              "where O.OwnerId = :OwnerId"),
           {{QStringLiteral("OwnerId"), IdParam(ownerId)}});
    // OwnerId is the key, so one fetch is enough. When no row is found, *owner keeps what it held
    // before.
    if (!q.Next())
        return false;
    *owner = AddressOf(q);
    return true;
}

// T is named because it cannot be deduced from the arguments; the lambda fills only Reminder, and
// ReadDocuments adds Address.
std::vector<TReminderAddressRec> GetReminderAddresses(int32_t reminderId, TDateTime calcToDate)
{
    return ReadDocuments<TReminderAddressRec>(
        QStringLiteral("Reminders"), QStringLiteral("ReminderId"), reminderId, calcToDate,
        [](const TSqlQuery &q, TReminderAddressRec &row) { ReadReminderRow(q, row.Reminder); });
}

// Same path as the reminders, with the table, the key and the row reader of penalties.
std::vector<TPenaltyAddressRec> GetPenaltyAddresses(int32_t penaltyId, TDateTime calcToDate)
{
    return ReadDocuments<TPenaltyAddressRec>(
        QStringLiteral("Penalties"), QStringLiteral("PenaltyId"), penaltyId, calcToDate,
        [](const TSqlQuery &q, TPenaltyAddressRec &row) { ReadPenaltyRow(q, row.Penalty); });
}

std::vector<TAdvancePlanAddressRec> GetAdvancePlanAddressesTx(TTransaction &tx, int32_t advancePlanId, TDateTime month)
{
    // Their lines are read apart in one pass over the lines table (a join
    // into it scans it once for every plan).
    const bool one = advancePlanId >= 0;
    // Dates are compared for equality: with advancePlanId -1 and month 1 May, a plan starting on 1
    // April is not returned even if it still applies in May.
    const QString condition =
        one ? QStringLiteral("A.AdvancePlanId = :PlanId") : QStringLiteral("A.FromDate = :FromDate");
    // Holds just the one parameter that the chosen condition names, so both choices must hang on
    // the same flag.
    const TParams bound = {one ? std::pair{QStringLiteral("PlanId"), QVariant(advancePlanId)}
                               : std::pair{QStringLiteral("FromDate"), DateParam(month)}};
    TSqlQuery q(tx);
    // Owners and Rooms are inner joins, so a plan whose ownership has no room is left out, while a
    // missing entrance or person leaves the plan in. AdvancePlanId comes last in the order to
    // settle the sequence of plans that belong to one ownership.
    q.Exec(QStringLiteral("select A.AdvancePlanId, A.FromDate, A.OwnerId, O.RoomId, E.Name as EntryName, R.RoomType, "
                          "R.Number, O.VarSymbol, ") +
               KPersonColumns +
               QStringLiteral(" from AdvancePlans A "
                              "join Owners O on O.OwnerId = A.OwnerId "
                              "join Rooms R on R.RoomId = O.RoomId "
                              "left join Entries E on E.EntryId = R.EntryId "
                              "left join Persons P on P.PersonId = O.PersonId "
                              "where %1 "
                              "order by E.Name, R.Floor, R.Number, O.ToDate, O.FromDate, A.AdvancePlanId")
                   .arg(condition),
           bound);
    std::vector<TAdvancePlanAddressRec> plans;
    while (q.Next()) {
        TAdvancePlanAddressRec plan;
        plan.AdvancePlanId = q.AsId(QStringLiteral("AdvancePlanId"));
        plan.FromDate = q.AsDate(QStringLiteral("FromDate"));
        plan.OwnerId = q.AsId(QStringLiteral("OwnerId"));
        plan.RoomId = q.AsId(QStringLiteral("RoomId"));
        plan.Address = AddressOf(q);
        plans.push_back(std::move(plan));
    }
    return plans;
}
