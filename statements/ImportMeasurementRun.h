#pragma once
// The run shared by the reading imports (the readings file and the
// meter-reading device file), after the file was read: every reading is
// checked against its meter's period of use and the readings stored
// before, a stored reading of another value is replaced only when the user
// says so, and the readings are written as control readings in the
// caller's unit of work; the counts then make the question before the
// commit. No widgets: the question of a replacement is asked through the
// caller's function.

#include "db/tables/Rooms.h"
#include "statements/readings/ImportedReadings.h"

#include <functional>
#include <optional>
#include <vector>

class TTransaction;

// What the run looks meters and rooms up in.
struct TReadingsImportLists {
    std::vector<TRoomRec> Rooms;
    std::vector<TMeasureRec> Meters;     // the meters of the chosen type
    std::vector<TMeasurementRec> Stored; // the stored readings of those meters
};
// The lists of the meter type, read from the database.
TReadingsImportLists LoadReadingsImportLists(int32_t measureTypeId);

enum class TReplaceAnswer { Replace, Skip, Cancel };
using TAskReplace = std::function<TReplaceAnswer(const QString &question)>;

struct TReadingsImportCounts {
    int Meters = 0;                           // a meter counts whenever it differs from the one written before
    int Readings = 0;                         // the readings written
    TDateTime From = NullDate, To = NullDate; // the first and last date written
};

// Writes the readings of the file in the caller's unit of work. The message
// that ends the run, when it ends before its end: a serial naming two
// meters, a meter and date twice in the file, a reading outside its
// meter's period of use, Cancel in the question of a replacement; the
// caller then rolls back. A stored reading of the same value is passed
// over; a replaced one becomes the imported control reading.
std::optional<QString> WriteImportedReadings(TTransaction &tx, const TImportedReadings &file,
                                             const TReadingsImportLists &lists, const TAskReplace &askReplace,
                                             TReadingsImportCounts &counts);

// "" with no unmatched serial, else the note of the unmatched serials that
// ends the messages of the run (the first three of them).
QString UnmatchedSerialsNote(const QStringList &unmatched);
// When no reading was written: "V zadanom súbore nie je žiadny merač z tohto
// domu." (the file gave no reading) or "Všetky stavy z tohto súboru už boli
// naimportované.", with the note; "" when something was written.
QString NothingImportedMessage(const TImportedReadings &file, const TReadingsImportCounts &counts);
// The question before the commit: the meters, the period and the readings.
QString ReadingsImportQuestion(const TImportedReadings &file, const TReadingsImportCounts &counts);
