/*
 * Writes a parsed rooms file through the caller's transaction: first the parameter types, then for
 * each line its entrance, the room and its values. The column position ties these together, as
 * Params, typeIds and each line's Values share one index. A broken rule comes back as false with a
 * reason, while other database errors pass through as exceptions. Either way earlier rows may
 * already be written, so the caller has to roll back.
 */
#include "house/RoomsCsvImport.h"

#include "core/base/Plurals.h"
#include "core/base/StringTable.h"
#include "db/DbError.h"
#include "db/SqlValues.h"
#include "db/Transaction.h"
#include "db/tables/Entries.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Measures.h"
#include "house/RoomParamRules.h"
#include "house/RoomRules.h"

#include <algorithm>
#include <unordered_map>

namespace {

constexpr int KEntryNameWidth = 20;

// The header's parameters as types: each existing room-parameter type of
// that name is updated, any other name becomes a new type. typeIds gets the
// type of each column.
bool WriteParamTypes(TTransaction &tx, const TRoomsCsvFile &file, std::vector<int32_t> &typeIds, QString &reason)
{
    // All parameters are matched and collected in written before the first one is stored. A name
    // of another category or too many types is thus refused before any type is written.
    std::vector<TMeasureTypeRec> types;
    GetMeasureTypesTx(&tx, &types);
    std::vector<TMeasureTypeRec> written;
    // Starts from the existing room-parameter types and grows only for new names. With 5 existing
    // types, a file naming one of them and two new ones gives 7.
    int roomParamTypes = static_cast<int>(std::count_if(
        types.begin(), types.end(), [](const TMeasureTypeRec &type) { return type.Category == mcRoomParameter; }));
    for (const TRoomsCsvParam &param : file.Params) {
        // Searches the types of every category, because a meter type of the same name must be
        // found and refused.
        const auto same = std::find_if(types.begin(), types.end(),
                                       [&](const TMeasureTypeRec &type) { return type.Name == param.Name; });
        TMeasureTypeRec type = NewRoomParamType();
        if (same != types.end()) {
            if (same->Category != mcRoomParameter) {
                reason = QStringLiteral("Názov parametra priestoru \"%1\" má už %2.")
                             .arg(param.Name, same->Category == mcMeter ? QStringLiteral("typ merača")
                                                                        : QStringLiteral("kritérium záloh"));
                return false;
            }
            // Copying the stored type keeps its id and the fields the header does not mention;
            // only name, unit and decimals are replaced.
            type = *same;
        } else {
            ++roomParamTypes;
        }
        type.Name = param.Name;
        type.MeasuringUnit = param.Unit;
        type.DecimalPlaces = param.Decimals;
        written.push_back(type);
    }
    if (roomParamTypes > MaxRoomParamTypes) {
        reason = QStringLiteral("Parametrov priestoru môže byť najviac %1; so súborom by ich bolo %2.")
                     .arg(MaxRoomParamTypes)
                     .arg(roomParamTypes);
        return false;
    }
    // By reference, because the id read after the writing must be the one a new type received. The
    // ids are added in the order of the header's columns.
    for (TMeasureTypeRec &type : written) {
        if (const TCheckResult refusal = CheckRoomParamType(type)) {
            reason = SRoomsCsvParamFormat;
            return false;
        }
        // A type made here gets carriers only in the rooms of the file.
        WriteRoomParamType(tx, type, {});
        typeIds.push_back(type.MeasureTypeId);
    }
    return true;
}

// The entrances by their stored name, each with the name that made it
// (an entrance of the file may be named longer than it is stored).
struct TKnownEntry {
    int32_t EntryId;
    // For an entrance made from the file this is the uncut name, for one already stored its stored
    // name.
    QString FullName;
};

// The stored entrances are read once and each new one is added, so later lines of the same
// entrance find it here and create it only once.
class TEntrances {
public:
    TEntrances()
    {
        std::vector<TEntryRec> entries;
        GetEntries(&entries);
        for (const TEntryRec &entry : entries)
            FByName[entry.Name] = {entry.EntryId, entry.Name};
    }

    // The entrance of a line, created when none has its name; false with
    // the reason when the name is refused. Names are compared as the
    // database keeps them: without surrounding blanks, cut to 20.
    bool Find(TTransaction &tx, const TRoomsCsvRoom &line, int32_t &entryId, int &created, QString &reason)
    {
        const QString fullName = TrimSql(line.EntryName);
        TEntryRec entry{-1, fullName};
        if (const TCheckResult refusal = CheckEntry(entry)) {
            reason = CsvFieldReason(line.LineNumber, QStringLiteral("EntryName"), refusal->Reason);
            return false;
        }
        // Trimmed again after the cut, since the 20th character may be a blank.
        entry.Name = TrimSql(fullName.left(KEntryNameWidth));
        if (const auto known = FByName.find(entry.Name); known != FByName.end()) {
            // "Vchod Hlavna ulica 12" and "Vchod Hlavna ulica 13" both become "Vchod Hlavna ulica
            // 1". Taking the second for the first would put its rooms into the wrong entrance.
            if (known->second.FullName != fullName) {
                reason =
                    CsvFieldReason(line.LineNumber, QStringLiteral("EntryName"),
                                   QStringLiteral("Názvy vchodov \"%1\" a \"%2\" sa po skrátení na %3 znakov zhodujú.")
                                       .arg(known->second.FullName, fullName)
                                       .arg(KEntryNameWidth));
                return false;
            }
            entryId = known->second.EntryId;
            return true;
        }
        try {
            WriteEntry(tx, entry);
        } catch (const TDbError &error) {
            // The map compares names exactly, but the database has the last word. Its objection to
            // the name becomes a refusal of this line; any other error is passed on.
            if (!error.Mentions(QStringLiteral("UN_ENTRIES_NAME")))
                throw;
            reason = CsvFieldReason(line.LineNumber, QStringLiteral("EntryName"), SEntryNameExists);
            return false;
        }
        // Remembered only after the writing, when the entrance has its id.
        FByName[entry.Name] = {entry.EntryId, fullName};
        entryId = entry.EntryId;
        ++created;
        return true;
    }

private:
    std::unordered_map<QString, TKnownEntry> FByName;
};

} // namespace

// The types must be written before the rooms, whose values refer to them by id. After false,
// counts holds only what was done up to the refused line.
bool WriteRoomsCsv(TTransaction &tx, const TRoomsCsvFile &file, TRoomsImportCounts &counts, QString &reason)
{
    counts = TRoomsImportCounts{};
    TEntrances entrances;
    std::vector<int32_t> typeIds;
    if (!WriteParamTypes(tx, file, typeIds, reason))
        return false;
    std::vector<TMeasureTypeRec> types;
    // Read again after the writing, so that the list given to each new room includes the types
    // just created.
    GetMeasureTypesTx(&tx, &types);
    std::vector<TMeasureRec> carriers;
    for (const TRoomsCsvRoom &line : file.Rooms) {
        // A copy, because the entrance's id is filled in and the file itself stays unchanged.
        TRoomRec room = line.Room;
        if (!entrances.Find(tx, line, room.EntryId, counts.Entries, reason))
            return false;
        if (const TCheckResult refusal = CheckRoom(room)) {
            // Only a refused floor is told apart; a refusal of another field is reported under
            // "Number".
            const QString column =
                refusal->Field == TFieldRef(&TRoomRec::Floor) ? QStringLiteral("Floor") : QStringLiteral("Number");
            reason = CsvFieldReason(line.LineNumber, column, refusal->Reason);
            return false;
        }
        std::vector<TRoomParamInput> params;
        for (size_t i = 0; i < line.Values.size(); ++i) {
            // Skipped without shifting the index: with values only in the first and third columns,
            // the third still takes typeIds[2].
            if (line.Values[i] == NullAmount)
                continue;
            const TRoomParamInput param{typeIds[i], line.Values[i]};
            // Checked one at a time so that a refusal can name its own column.
            if (const TCheckResult refusal = CheckRoomParams({param})) {
                reason = CsvFieldReason(line.LineNumber, file.Params[i].Name, refusal->Reason);
                return false;
            }
            params.push_back(param);
        }
        try {
            WriteNewRoom(tx, room, params, types, carriers);
        } catch (const TDbError &error) {
            // The constraint covers entrance, room type and number together, so rooms of different
            // types may share a number within one entrance.
            if (!error.Mentions(QStringLiteral("UN_ROOMS_ENTRYID_ROOMTYPE_NUMBER")))
                throw;
            reason = QStringLiteral("Priestor s rovnakým číslom v tomto vchode už existuje:    \r\n\n    ") +
                     TrimSql(line.EntryName) + QStringLiteral(" - ") + room.Number;
            return false;
        }
        counts.Rooms.Add(room.RoomType);
        counts.Values += static_cast<int>(params.size());
    }
    return true;
}

// Names only entrances and rooms; the parameter types and values of the file are written as well
// but not mentioned.
QString RoomsImportQuestion(const TRoomsImportCounts &counts)
{
    const QString indent = QStringLiteral("    ");
    return QStringLiteral("Súhlasíte s tým, aby Import zaevidoval:") + indent + QStringLiteral("\r\n\n") + indent +
           PluralText(counts.Entries, QStringLiteral("vchod"), QStringLiteral("vchody"), QStringLiteral("vchodov"),
                      true) +
           QStringLiteral("\r\n") + indent + counts.Rooms.Text();
}
