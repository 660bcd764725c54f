/*
 * Gathers from the database what reminder and penalty letters print. Both public loaders go
 * through LoadLetters, which picks the documents by key or by calculation date, joins the owner's
 * data and builds one letter per row. The type-specific reader fills the document first, and the
 * lines are fetched afterwards by the key it stored. LetterLookOfDatabase separately collects the
 * names, logo and stamp that depend on the opened database and not on a document.
 */
#include "receivables/reports/LetterSource.h"

#include "core/base/AddressTexts.h"
#include "core/base/RoomKinds.h"
#include "core/state/OpenedDatabase.h"
#include "db/SqlQuery.h"
#include "db/SqlValues.h"
#include "db/Transaction.h"
#include "db/tables/Foc.h"

namespace {

// The owner's part, joined to the documents of %1 (alias D) under %2.
const QString KLettersSql =
    QStringLiteral("select D.*, O.VarSymbol, E.Name as EntryName, R.RoomType, R.Number, "
                   "P.LastName, P.FirstName, P.Title, P.Proxy, P.Street, P.StreetNr, P.City, P.ZIP "
                   "from %1 D "
                   "left join Owners O on O.OwnerId = D.OwnerId "
                   "left join Rooms R on R.RoomId = O.RoomId "
                   "left join Entries E on E.EntryId = R.EntryId "
                   "left join Persons P on P.PersonId = O.PersonId "
                   "where %2 "
                   "order by E.Name, R.Floor, R.Number, O.ToDate, O.FromDate");

// Runs the query over one document (by its key) or all of a date; read
// fills a letter's document from its row, readLines its lines once the query
// is done.
template <class T, class Read, class ReadLines>
std::vector<T> LoadLetters(const QString &table, const QString &key, int32_t id, TDateTime calcToDate, Read read,
                           ReadLines readLines)
{
    // Read once before the loop, as every letter of the run uses the same city and the same
    // fallback address.
    TFocRec foc;
    GetFoc(&foc);
    std::vector<T> letters;
    TTransaction tx;
    tx.StartTransaction();
    TSqlQuery q(tx);
    // An id of 0 or more selects one document and calcToDate is ignored; a negative id selects all
    // documents of that date. With table Reminders and id 7 the query reads "from Reminders D" and
    // "where D.ReminderId = :Id", with 7 bound to Id. Only table and column names go into the
    // text, the values are bound.
    if (id >= 0)
        q.Exec(KLettersSql.arg(table, QStringLiteral("D.%1 = :Id").arg(key)), {{QStringLiteral("Id"), IdParam(id)}});
    else
        q.Exec(KLettersSql.arg(table, QStringLiteral("D.CalcToDate = :CalcToDate")),
               {{QStringLiteral("CalcToDate"), DateParam(calcToDate)}});
    while (q.Next()) {
        T letter;
        read(q, letter);
        // The address comes from the joined columns of the current row, so it has to be built
        // before the next call of Next.
        letter.Address = LetterAddressOf(q, foc);
        letter.VarSymbol = q.AsStr(QStringLiteral("VarSymbol"));
        letter.FocCity = foc.City;
        letters.push_back(std::move(letter));
    }
    // The query is finished before the lines are read, since the line readers are called without
    // this transaction.
    tx.Commit();
    // Iterates by reference, so the lines land in the letters that are returned and not in copies.
    for (T &letter : letters)
        readLines(letter);
    return letters;
}

// ReminderId matters beyond the letter itself: LoadReminderLetters uses it to fetch the lines.
void ReadReminderLetter(const TSqlQuery &q, TReminderLetterSource &letter)
{
    TReminderRec &r = letter.Reminder;
    r.ReminderId = q.AsId(QStringLiteral("ReminderId"));
    r.OwnerId = q.AsId(QStringLiteral("OwnerId"));
    r.ReminderType = q.AsInt(QStringLiteral("ReminderType"));
    r.CalcToDate = q.AsDate(QStringLiteral("CalcToDate"));
    r.IssueDate = q.AsDate(QStringLiteral("IssueDate"));
    r.Balance = q.AsAmount(QStringLiteral("Balance"));
    r.Penalty = q.AsAmount(QStringLiteral("Penalty"));
}

// PenaltyId has to be filled here, because LoadPenaltyLetters looks up the lines by it.
void ReadPenaltyLetter(const TSqlQuery &q, TPenaltyLetterSource &letter)
{
    TPenaltyRec &p = letter.Penalty;
    p.PenaltyId = q.AsId(QStringLiteral("PenaltyId"));
    p.OwnerId = q.AsId(QStringLiteral("OwnerId"));
    p.CalcFromDate = q.AsDate(QStringLiteral("CalcFromDate"));
    p.CalcToDate = q.AsDate(QStringLiteral("CalcToDate"));
    p.AdvPeriodicity = q.AsInt(QStringLiteral("AdvPeriodicity"));
    p.RecPeriodicity = q.AsInt(QStringLiteral("RecPeriodicity"));
    p.IssueDate = q.AsDate(QStringLiteral("IssueDate"));
    p.Penalty = q.AsAmount(QStringLiteral("Penalty"));
    // The query does not leave out forgiven penalties, so the flag travels with the letter for its
    // user to decide.
    p.IsForgiven = q.AsBool(QStringLiteral("IsForgiven"));
}

} // namespace

TLetterAddress LetterAddressOf(const TSqlQuery &q, const TFocRec &foc)
{
    TLetterAddress a;
    a.RoomType = RoomKindShortName(q.AsInt(QStringLiteral("RoomType")));
    a.Number = q.AsStr(QStringLiteral("Number"));
    a.EntryName = q.AsStr(QStringLiteral("EntryName"));
    a.FullName = PersonFullName(q.AsStr(QStringLiteral("LastName")), q.AsStr(QStringLiteral("FirstName")),
                                q.AsStr(QStringLiteral("Title")));
    a.Proxy = q.AsStr(QStringLiteral("Proxy"));
    // The city is read once because it steers both the street line and the ZIP line.
    const QString city = q.AsStr(QStringLiteral("City"));
    // EntryName is the street line's fallback and therefore has to be set above this call.
    a.StreetNr =
        StreetLineOrFallback(city, q.AsStr(QStringLiteral("Street")), q.AsStr(QStringLiteral("StreetNr")), a.EntryName);
    // The ZIP and city of foc are passed as the replacement for the person's own.
    a.ZipCity = ZipCityOrFallback(q.AsStr(QStringLiteral("ZIP")), city, foc.ZIP, foc.City);
    return a;
}

std::vector<TReminderLetterSource> LoadReminderLetters(int32_t reminderId, TDateTime calcToDate)
{
    // The table, the key column and the reader must belong together: the key column restricts the
    // query, and the reader stores the same key for the lines.
    return LoadLetters<TReminderLetterSource>(
        QStringLiteral("Reminders"), QStringLiteral("ReminderId"), reminderId, calcToDate, ReadReminderLetter,
        [](TReminderLetterSource &l) { GetReminderLines(l.Reminder.ReminderId, &l.Lines); });
}

std::vector<TPenaltyLetterSource> LoadPenaltyLetters(int32_t penaltyId, TDateTime calcToDate)
{
    return LoadLetters<TPenaltyLetterSource>(
        QStringLiteral("Penalties"), QStringLiteral("PenaltyId"), penaltyId, calcToDate, ReadPenaltyLetter,
        [](TPenaltyLetterSource &l) { GetPenaltyLines(l.Penalty.PenaltyId, &l.Lines); });
}

TLetterLook LetterLookOfDatabase()
{
    TFocRec foc;
    GetFoc(&foc);
    TProxyRec proxy;
    GetProxy(&proxy);
    TLetterLook look;
    look.FocName = CurrentDatabase.Name;
    look.ProxyName = PersonFullName(proxy.LastName, proxy.FirstName, proxy.Title);
    look.ProxyRelationship = proxy.FocRelationship;
    // Logo and stamp are optional; when one is absent, its fields in look keep their initial
    // values.
    if (FocGlobals.FocLogo) {
        look.Logo = FocGlobals.FocLogo->Image;
        // A width that was never set is stored as NullAmount and is passed on as 0, so the marker
        // value does not reach the layout as a real width. The stamp below follows the same rule.
        look.LogoWidth = FocGlobals.FocLogoWidth == NullAmount ? 0 : FocGlobals.FocLogoWidth;
    }
    if (FocGlobals.FocStamp) {
        look.Stamp = FocGlobals.FocStamp->Image;
        look.StampWidth = FocGlobals.FocStampWidth == NullAmount ? 0 : FocGlobals.FocStampWidth;
    }
    return look;
}
