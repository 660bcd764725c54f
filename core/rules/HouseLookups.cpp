/*
 * Searches the lists of the house register that callers have already loaded, and turns the matches
 * into records, numbers or display texts. The lists are scanned from one end, so their order is
 * part of the contract: it decides which of several matches wins, and the meter, parameter and
 * SIPO searches rely on different orders. Ownerships link a room to a person, and the text
 * builders follow those links through the lookups by id. The room and ownership carried between
 * tabs are shared state, written here by SetCurrentRoomOwner.
 */
#include "core/rules/HouseLookups.h"

#include "core/base/Periods.h"

#include <QDate>

void FindEntryById(int32_t entryId, const std::vector<TEntryRec> &entries, TEntryRec &out)
{
    FindById(entryId, entries, out);
}

// The comparison is exact, including case and blanks; of two entrances with one name, the first in
// the list wins.
void FindEntryByName(const QString &name, const std::vector<TEntryRec> &entries, TEntryRec &out)
{
    CopyFirst(entries, out, -1, [&](const TEntryRec &e) { return e.Name == name; });
}

void FindRoomById(int32_t roomId, const std::vector<TRoomRec> &rooms, TRoomRec &out)
{
    FindById(roomId, rooms, out);
}

// Both fields are compared because the same room number may occur under another entrance.
void FindRoomByNumber(int32_t entryId, const QString &number, const std::vector<TRoomRec> &rooms, TRoomRec &out)
{
    CopyFirst(rooms, out, -1, [&](const TRoomRec &r) { return r.EntryId == entryId && r.Number == number; });
}

void FindOwnerById(int32_t ownerId, const std::vector<TOwnerRec> &owners, TOwnerRec &out)
{
    FindById(ownerId, owners, out);
}

void FindRoomOwnerAtDate(int32_t roomId, const std::vector<TOwnerRec> &owners, TOwnerRec &out, TDateTime date)
{
    // The value for no match is 0 here, not the -1 of the account and SIPO lookups below.
    // IsDateInRange takes the end of the range before its start; swapping the two dates would
    // still compile.
    CopyLast(owners, out, 0,
             [&](const TOwnerRec &o) { return o.RoomId == roomId && IsDateInRange(date, o.ToDate, o.FromDate); });
}

void FindPersonById(int32_t personId, const std::vector<TPersonRec> &persons, TPersonRec &out)
{
    FindById(personId, persons, out);
}

void FindOwnerBankAccount(int32_t ownerId, const std::vector<TOwnerBankAccountRec> &accounts, TOwnerBankAccountRec &out)
{
    CopyLast(accounts, out, -1, [&](const TOwnerBankAccountRec &a) { return a.OwnerId == ownerId; });
}

void FindLastSipoOfOwner(int32_t ownerId, const std::vector<TSipoRec> &sipos, TSipoRec &out)
{
    CopyLast(sipos, out, -1, [&](const TSipoRec &s) { return s.OwnerId == ownerId; });
}

void FindMeasureTypeById(int32_t measureTypeId, const std::vector<TMeasureTypeRec> &types, TMeasureTypeRec &out)
{
    FindById(measureTypeId, types, out);
}

void FindMeasureTypeByName(const QString &name, const std::vector<TMeasureTypeRec> &types, TMeasureTypeRec &out)
{
    CopyFirst(types, out, -1, [&](const TMeasureTypeRec &t) { return t.Name == name; });
}

void FindMeasureById(int32_t measureId, const std::vector<TMeasureRec> &measures, TMeasureRec &out)
{
    FindById(measureId, measures, out);
}

void FindRoomMeasureOfType(int32_t roomId, int32_t measureTypeId, const std::vector<TMeasureRec> &measures,
                           TMeasureRec &out)
{
    // As in FindRoomOwnerAtDate, the value for no match is 0 rather than -1.
    CopyFirst(measures, out, 0,
              [&](const TMeasureRec &m) { return m.RoomId == roomId && m.MeasureTypeId == measureTypeId; });
}

void FindMassReadingById(int32_t massReadingId, const std::vector<TMassReadingRec> &massReadings, TMassReadingRec &out)
{
    FindById(massReadingId, massReadings, out);
}

// Uses the same test as FindRoomOwnerAtDate, so a count above 1 means that the lookup picked the
// last of several valid ownerships.
int CountRoomOwnersAtDate(int32_t roomId, const std::vector<TOwnerRec> &owners, TDateTime date)
{
    return static_cast<int>(std::count_if(owners.begin(), owners.end(), [&](const TOwnerRec &o) {
        return o.RoomId == roomId && IsDateInRange(date, o.ToDate, o.FromDate);
    }));
}

int CountRoomInmatesAtDate(int32_t roomId, const std::vector<TInmateRec> &inmates, TDateTime date)
{
    return static_cast<int>(std::count_if(inmates.begin(), inmates.end(), [&](const TInmateRec &i) {
        return i.RoomId == roomId && IsDateInRange(date, i.ToDate, i.FromDate);
    }));
}

// No date is tested: "current" rests on the list order alone, so an ownership that has ended is
// returned when it is the room's last one. A room without ownerships gives -1.
int32_t FindCurrentOwnerIdOfRoom(int32_t roomId, const std::vector<TOwnerRec> &owners, const std::vector<TPersonRec> &)
{
    const TOwnerRec *last = FindLast(owners, [&](const TOwnerRec &o) { return o.RoomId == roomId; });
    return last ? last->OwnerId : -1;
}

void SetCurrentRoomOwner(int32_t roomId, int32_t ownerId, const std::vector<TOwnerRec> &owners,
                         const std::vector<TPersonRec> &persons)
{
    if (roomId == -1 && ownerId == -1) {
        CurrentRoomId = -1;
        CurrentOwnerId = -1;
    } else if (ownerId == -1) {
        // Naming the carried room again keeps the carried ownership. With room 7 and ownership 12
        // carried, (7, -1) leaves 12 in place even if it is an older ownership, while (8, -1)
        // looks up the last ownership of room 8.
        if (roomId == -1 || roomId == CurrentRoomId)
            return;
        CurrentRoomId = roomId;
        CurrentOwnerId = FindCurrentOwnerIdOfRoom(roomId, owners, persons);
    } else {
        // The pair is stored as given, without a check that the ownership belongs to the room;
        // callers must pass a matching pair.
        CurrentRoomId = roomId;
        CurrentOwnerId = ownerId;
    }
}

void AddRoomOwnerNames(int32_t roomId, QStringList &strings, const std::vector<TOwnerRec> &owners,
                       const std::vector<TPersonRec> &persons)
{
    // Walks backwards because newer ownerships stand later in the list. Names are appended to what
    // strings already holds, and a person with two ownerships of the room appears twice.
    for (auto it = owners.rbegin(); it != owners.rend(); ++it)
        if (it->RoomId == roomId) {
            TPersonRec person;
            FindPersonById(it->PersonId, persons, person);
            strings << person.LastName;
        }
}

QString RoomOwnersText(int32_t roomId, const std::vector<TOwnerRec> &owners, const std::vector<TPersonRec> &persons)
{
    QStringList names;
    AddRoomOwnerNames(roomId, names, owners, persons);
    if (names.isEmpty())
        return QString();
    // takeFirst removes the newest name, so the join below sees just the older ones; a single
    // owner gets no brackets.
    QString text = QStringLiteral("  -  ") + names.takeFirst();
    if (!names.isEmpty())
        text += QStringLiteral("  (") + names.join(QStringLiteral(", ")) + QLatin1Char(')');
    return text;
}

QString OwnerRoomText(int32_t ownerId, const std::vector<TRoomRec> &rooms, const std::vector<TOwnerRec> &owners,
                      const std::vector<TPersonRec> &persons)
{
    TOwnerRec owner;
    FindOwnerById(ownerId, owners, owner);
    TRoomRec room;
    FindRoomById(owner.RoomId, rooms, room);
    TPersonRec person;
    FindPersonById(owner.PersonId, persons, person);
    // The blank is added before the cut to 6, so a number of up to 5 characters keeps it: "12" and
    // "Novák" give "12 Novák". A number of 6 or more characters fills the cut, and the name
    // follows directly.
    return ((room.Number + QLatin1Char(' ')).left(6) + person.LastName).left(36);
}

int32_t FindMeasurementIdAtDate(int32_t measureId, const std::vector<TMeasurementRec> &readings, TDateTime date)
{
    const TMeasurementRec *found = FindFirst(
        readings, [&](const TMeasurementRec &m) { return m.MeasureId == measureId && m.ReadingDate == date; });
    return found ? found->MeasurementId : -1;
}

void GetMeasurementAtDate(int32_t measureId, const std::vector<TMeasurementRec> &readings, double &reading,
                          bool &isEstimated, int32_t &readingType, TDateTime date)
{
    // The same search as in FindMeasurementIdAtDate, so for the same list, meter and date both
    // describe the same row.
    const TMeasurementRec *found = FindFirst(
        readings, [&](const TMeasurementRec &m) { return m.MeasureId == measureId && m.ReadingDate == date; });
    reading = found ? found->Reading : NullAmount;
    isEstimated = found ? found->IsEstimated : false;
    readingType = found ? found->ReadingType : -1;
}

void GetLastMeasurementBefore(int32_t measureId, const std::vector<TMeasurementRec> &readings, TDateTime &readingDate,
                              bool &isEstimated, int32_t &readingType, double &reading, TDateTime beforeDate)
{
    // Remembers the latest candidate while walking the meter's rows. With readings dated the 1st,
    // 5th and 9th and beforeDate the 9th, the result is that of the 5th, as the limit itself is
    // excluded.
    const TMeasurementRec *last = nullptr;
    bool inRun = false;
    for (const TMeasurementRec &m : readings) {
        if (m.MeasureId != measureId) {
            // The meter's rows stand together, so the first foreign row after them ends the scan.
            // In a list not grouped by meter, later rows of this meter would be missed.
            if (inRun)
                break;
            continue;
        }
        inRun = true;
        if (m.ReadingDate < beforeDate)
            last = &m;
    }
    if (!last) {
        readingDate = NullDate;
        reading = NullAmount;
        readingType = -1;
        return;
    }
    readingDate = last->ReadingDate;
    reading = last->Reading;
    readingType = last->ReadingType;
    isEstimated = last->IsEstimated;
}

// Takes the first row, which is the newest because these lists run newest first, the opposite of
// what GetLastMeasurementBefore needs.
double GetRoomParamValue(int32_t measureId, const std::vector<TMeasurementRec> &readings)
{
    const TMeasurementRec *found =
        FindFirst(readings, [&](const TMeasurementRec &m) { return m.MeasureId == measureId; });
    return found ? found->Reading : NullAmount;
}

double GetRoomParamValueAtDate(int32_t measureId, const std::vector<TMeasurementRec> &readings, TDateTime date)
{
    // With values dated 2020, 2015 and 2010, a date in 2017 skips the first and stops at 2015, the
    // value then in force. In an ascending list it would stop at 2010.
    const TMeasurementRec *found = FindFirst(
        readings, [&](const TMeasurementRec &m) { return m.MeasureId == measureId && m.ReadingDate <= date; });
    return found ? found->Reading : NullAmount;
}

bool RoomLacksParamValue(int32_t roomId, const std::vector<TMeasureRec> &measures,
                         const std::vector<TMeasurementRec> &readings)
{
    // A carrier whose newest row holds NullAmount counts as lacking too, even if an older row has
    // a value. A room without carriers gives false.
    return std::any_of(measures.begin(), measures.end(), [&](const TMeasureRec &m) {
        return m.RoomId == roomId && GetRoomParamValue(m.MeasureId, readings) == NullAmount;
    });
}

// With both missing the result is 1, not NullAmount, so the product can be used as a factor
// without a further test.
double MultiplyCoefficients(double a, double b)
{
    const double factor = b == NullAmount ? 1.0 : b;
    return a == NullAmount ? factor : a * factor;
}

QString SipoPeriodText(const TSipoRec &sipo)
{
    if (sipo.SipoId == -1)
        return QStringLiteral("---");
    // The quotes keep "od" and "do" literal; unquoted, Qt would read the d as the day of the
    // month. FromDate is the date of the change in both cases, also for a removal.
    const QString format = sipo.IsSipo ? QStringLiteral("'od' MM '/' yyyy") : QStringLiteral("'do' MM '/' yyyy");
    return QDateFromDate(sipo.FromDate).toString(format);
}

QString SipoActionText(bool isSipo)
{
    return isSipo ? QStringLiteral("Zaradenie do SIPO") : QStringLiteral("Vyradenie zo SIPO");
}

// This and HasSipoEndOnDate differ only in the flag tested: a SIPO record is a change at FromDate,
// and IsSipo tells whether it starts or ends.
bool HasSipoStartOnDate(int32_t ownerId, const std::vector<TSipoRec> &sipos, TDateTime date)
{
    return FindFirst(sipos, [&](const TSipoRec &s) {
               return s.OwnerId == ownerId && s.FromDate == date && s.IsSipo;
           }) != nullptr;
}

bool HasSipoEndOnDate(int32_t ownerId, const std::vector<TSipoRec> &sipos, TDateTime date)
{
    return FindFirst(sipos, [&](const TSipoRec &s) {
               return s.OwnerId == ownerId && s.FromDate == date && !s.IsSipo;
           }) != nullptr;
}

// Replays the owner's changes in date order. With a start on 1 March and an end on 1 September, 1
// June gives true, while 1 March, 1 September and 1 October give false. Without an earlier change
// the result is false.
bool IsSipoAtDate(int32_t ownerId, const std::vector<TSipoRec> &sipos, TDateTime date)
{
    bool result = false;
    for (const TSipoRec &s : sipos) {
        // Other owners' rows are skipped rather than ending the scan, so the list need not be
        // grouped by owner.
        if (s.OwnerId != ownerId)
            continue;
        if (s.FromDate < date)
            result = s.IsSipo;
        else if (s.FromDate == date)
            return false;
        else
            break;
    }
    return result;
}
