#pragma once
// The rules of the meters wizard: a meter of one type in every room of the
// house or of one entrance, optionally only in rooms of one kind, all from
// the same first month, with production numbers made of a prefix and the
// room's number and optionally a zero initial reading; the meters of the
// type may be deleted first.

#include "core/base/FieldRef.h"
#include "db/tables/Rooms.h"

#include <QString>
#include <vector>

class TTransaction;

// What the wizard is asked to do.
struct TMeasuresWizzInput {
    int32_t MeasureTypeId = -1;
    TDateTime FromDate = NullDate; // the first month (any day of it)
    bool GenerateProductionNr = false;
    QString ProdNrPrefix; // at most 6 characters
    bool ResetInitialReading = false;
    bool DeleteMeasures = false;
    int32_t EntryId = -1;  // -1: the whole house
    int32_t RoomType = -1; // -1: every kind of room
};

// The prefix field of the wizard (it is refused under its check box).
inline constexpr char KProdNrPrefixField[] = "ProdNrPrefix";

// Generating production numbers needs a prefix.
TCheckResult CheckMeasuresWizz(const TMeasuresWizzInput &input);
// The prefix without the spaces around it (as its check reads it), "-" and
// the room's number, cut to 15 characters.
QString WizardProductionNr(const QString &prefix, const QString &roomNumber);
// The rooms that get a meter, in list order: of the chosen entrance and
// kind; their dates and meters do not matter.
std::vector<TRoomRec> WizardRooms(const std::vector<TRoomRec> &rooms, const TMeasuresWizzInput &input);

// What a run changes: the meters it deletes with their readings, the
// meters it creates.
struct TMeasuresWizzCounts {
    int DeletedMeters = 0;
    int DeletedReadings = 0;
    int Created = 0;
};
// Runs the wizard in the caller's transaction: the meters of the type are
// deleted when asked, then a meter (with its zero initial reading when
// asked) is inserted into every room of WizardRooms.
TMeasuresWizzCounts RunMeasuresWizz(TTransaction &tx, const TMeasuresWizzInput &input,
                                    const std::vector<TRoomRec> &rooms);
// The question before the commit: what is deleted and what is created.
QString MeasuresWizzQuestion(const TMeasuresWizzCounts &counts);
