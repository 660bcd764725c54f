#pragma once
// Lookups in the lists of the house register: entrances, rooms, ownerships,
// persons, meters and their readings, SIPO periods and owners' accounts; the
// room and owner carried between the tabs (CurrentRoomId, CurrentOwnerId).

#include "core/rules/RecordKeys.h"

#include "core/state/OpenedDatabase.h"

#include <QStringList>

void FindEntryById(int32_t entryId, const std::vector<TEntryRec> &entries, TEntryRec &out);
void FindEntryByName(const QString &name, const std::vector<TEntryRec> &entries, TEntryRec &out);
void FindRoomById(int32_t roomId, const std::vector<TRoomRec> &rooms, TRoomRec &out);
void FindRoomByNumber(int32_t entryId, const QString &number, const std::vector<TRoomRec> &rooms, TRoomRec &out);
void FindOwnerById(int32_t ownerId, const std::vector<TOwnerRec> &owners, TOwnerRec &out);
// The room's last ownership valid at the date.
void FindRoomOwnerAtDate(int32_t roomId, const std::vector<TOwnerRec> &owners, TOwnerRec &out, TDateTime date);
void FindPersonById(int32_t personId, const std::vector<TPersonRec> &persons, TPersonRec &out);
// The ownership's last account; id -1 when none.
void FindOwnerBankAccount(int32_t ownerId, const std::vector<TOwnerBankAccountRec> &accounts,
                          TOwnerBankAccountRec &out);
// The ownership's last SIPO period; id -1 when none.
void FindLastSipoOfOwner(int32_t ownerId, const std::vector<TSipoRec> &sipos, TSipoRec &out);
void FindMeasureTypeById(int32_t measureTypeId, const std::vector<TMeasureTypeRec> &types, TMeasureTypeRec &out);
void FindMeasureTypeByName(const QString &name, const std::vector<TMeasureTypeRec> &types, TMeasureTypeRec &out);
void FindMeasureById(int32_t measureId, const std::vector<TMeasureRec> &measures, TMeasureRec &out);
void FindRoomMeasureOfType(int32_t roomId, int32_t measureTypeId, const std::vector<TMeasureRec> &measures,
                           TMeasureRec &out);
void FindMassReadingById(int32_t massReadingId, const std::vector<TMassReadingRec> &massReadings, TMassReadingRec &out);

int CountRoomOwnersAtDate(int32_t roomId, const std::vector<TOwnerRec> &owners, TDateTime date);
int CountRoomInmatesAtDate(int32_t roomId, const std::vector<TInmateRec> &inmates, TDateTime date);
// The room's last ownership in list order (open ownerships come last).
int32_t FindCurrentOwnerIdOfRoom(int32_t roomId, const std::vector<TOwnerRec> &owners,
                                 const std::vector<TPersonRec> &persons);
// Carries the room and the ownership between the tabs: (-1, -1) clears
// both; (room, -1) carries another room with its current ownership; (room,
// owner) carries both.
void SetCurrentRoomOwner(int32_t roomId, int32_t ownerId, const std::vector<TOwnerRec> &owners,
                         const std::vector<TPersonRec> &persons);

// "  -  " and the last names of the room's owners from the newest back, the
// older ones in brackets: "  -  Nová  (Novák, Kováč)"; empty without one.
QString RoomOwnersText(int32_t roomId, const std::vector<TOwnerRec> &owners, const std::vector<TPersonRec> &persons);
// Adds the last names of the room's owners, newest first.
void AddRoomOwnerNames(int32_t roomId, QStringList &strings, const std::vector<TOwnerRec> &owners,
                       const std::vector<TPersonRec> &persons);
// The room number and the owner's last name ("12 Novák"; the number and its
// blank at most 6 characters, the whole at most 36).
QString OwnerRoomText(int32_t ownerId, const std::vector<TRoomRec> &rooms, const std::vector<TOwnerRec> &owners,
                      const std::vector<TPersonRec> &persons);

// Readings of meters and room parameters.
int32_t FindMeasurementIdAtDate(int32_t measureId, const std::vector<TMeasurementRec> &readings, TDateTime date);
// The reading of the meter dated exactly that day; none: NullAmount, false, -1.
void GetMeasurementAtDate(int32_t measureId, const std::vector<TMeasurementRec> &readings, double &reading,
                          bool &isEstimated, int32_t &readingType, TDateTime date);
// From a list ordered by meter and date, the meter's last reading dated
// before beforeDate; none: NullDate, NullAmount, -1, isEstimated untouched.
void GetLastMeasurementBefore(int32_t measureId, const std::vector<TMeasurementRec> &readings, TDateTime &readingDate,
                              bool &isEstimated, int32_t &readingType, double &reading, TDateTime beforeDate);
// The value of a room parameter (readings newest first): its first value, or
// its first value dated on or before the date; NullAmount when none.
double GetRoomParamValue(int32_t measureId, const std::vector<TMeasurementRec> &readings);
double GetRoomParamValueAtDate(int32_t measureId, const std::vector<TMeasurementRec> &readings, TDateTime date);
// True when some parameter carrier of the room has no value at all.
bool RoomLacksParamValue(int32_t roomId, const std::vector<TMeasureRec> &measures,
                         const std::vector<TMeasurementRec> &readings);
// a × b, a missing b counting as 1; b itself when a is missing.
double MultiplyCoefficients(double a, double b);

// SIPO periods.
QString SipoPeriodText(const TSipoRec &sipo); // "od 03 / 2011", "do 03 / 2011", "---"
QString SipoActionText(bool isSipo);          // "Zaradenie do SIPO", "Vyradenie zo SIPO"
bool HasSipoStartOnDate(int32_t ownerId, const std::vector<TSipoRec> &sipos, TDateTime date);
bool HasSipoEndOnDate(int32_t ownerId, const std::vector<TSipoRec> &sipos, TDateTime date);
// The state of the owner's latest change before the date (list ordered by
// FromDate); a change on the date itself gives false.
bool IsSipoAtDate(int32_t ownerId, const std::vector<TSipoRec> &sipos, TDateTime date);
