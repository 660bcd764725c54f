/*
 * Gives import tests sample lines turned into a file on disk, records written straight into the
 * house database, and a text list of what the database holds. Two lists from Snapshot(), taken
 * before and after an import, can be compared row by row. WriteFile() puts its file into Folder,
 * which is removed together with the fixture object, so a path is good only within its own test.
 * An entrance has to be inserted before AFlat() can be given its id.
 */
#pragma once
// The house database for the rooms import tests: rooms files written in
// Windows-1250, and a picture of everything an import may change to tell
// that a refused import changed nothing.

#include "DamagedFiles.h"
#include "HouseFixture.h"
#include "core/base/AmountFormat.h"
#include "core/base/CodePages.h"
#include "db/tables/Entries.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"
#include "db/tables/Rooms.h"

#include <QFile>
#include <QTemporaryDir>

class TRoomsImportTest : public THouseTest {
protected:
    QTemporaryDir Folder;

    // Only the fixed columns; SampleLines() appends one parameter column, so its rows have six
    // fields.
    static inline const QString KHeader = QStringLiteral("EntryName;RoomType;Number;Floor;FromDate");
    // The example of the format: two entrances, four rooms, three values.
    static QStringList SampleLines()
    {
        // Both rooms of Vchod 1 have the number 1 and differ in RoomType, 0 and 1. The second row
        // ends in a semicolon: its sixth field is present but empty, which is why four rooms carry
        // three values.
        return {KHeader + QStringLiteral(";Celková plocha [m2] 2"), QStringLiteral("Vchod 1;0;1;0;01.01.2008;62,40"),
                QStringLiteral("Vchod 1;1;1;-1;01.01.2008;"), QStringLiteral("Vchod 2;0;2;0;01.01.2008;58,10"),
                QStringLiteral("Vchod 2;0;3;1;01.03.2008;71")};
    }
    static QByteArray FileOf(const QStringList &lines) { return CsvFileOf(lines); }
    QString WriteFile(const QByteArray &bytes, const QString &name = QStringLiteral("rooms.csv")) const
    {
        const QString path = Folder.filePath(name);
        QFile file(path);
        // A failed open is recorded but does not stop the helper, and the path is returned all the
        // same. A second call with the same name replaces the whole file. The bytes are flushed
        // when the local file object is destroyed on return.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    // Every entrance, room, type, carrier and value as text, in key order.
    static QStringList Snapshot()
    {
        QStringList rows;
        std::vector<TEntryRec> entries;
        GetEntries(&entries);
        for (const TEntryRec &e : entries)
            rows << QStringLiteral("E %1 %2").arg(e.EntryId).arg(e.Name);
        std::vector<TRoomRec> rooms;
        GetRooms(&rooms);
        for (const TRoomRec &r : rooms)
            rows << QStringLiteral("R %1 %2 %3 %4 %5 %6")
                        .arg(r.RoomId)
                        .arg(r.EntryId)
                        .arg(r.RoomType)
                        .arg(r.Number)
                        .arg(r.Floor)
                        .arg(r.FromDate);
        std::vector<TMeasureTypeRec> types;
        GetMeasureTypes(&types);
        // Name and unit go in with one arg() call, so a marker such as %3 inside a name is not
        // taken for the unit's place.
        for (const TMeasureTypeRec &t : types)
            rows << QStringLiteral("T %1 %2 %3 %4 %5")
                        .arg(t.MeasureTypeId)
                        .arg(t.Name, t.MeasuringUnit)
                        .arg(t.DecimalPlaces)
                        .arg(t.Category);
        std::vector<TMeasureRec> measures;
        GetMeasures(&measures);
        for (const TMeasureRec &m : measures)
            rows << QStringLiteral("M %1 %2 %3").arg(m.MeasureId).arg(m.RoomId).arg(m.MeasureTypeId);
        std::vector<TMeasurementRec> values;
        GetMeasurements(&values);
        for (const TMeasurementRec &v : values)
            rows << QStringLiteral("V %1 %2 %3").arg(v.MeasureId).arg(v.ReadingDate).arg(v.Reading);
        return rows;
    }

    static TEntryRec AnEntry(const QString &name)
    {
        TEntryRec entry{-1, name};
        InsertEntry(TCommitted(), entry);
        return entry;
    }
    static TRoomRec AFlat(int32_t entryId, const QString &number)
    {
        // Room type, floor and end date stay at the record's defaults.
        TRoomRec room;
        room.RoomId = -1;
        room.EntryId = entryId;
        room.Number = number;
        room.FromDate = EncodeDate(2011, 1, 1);
        InsertRoom(TCommitted(), room);
        return room;
    }
    static TMeasureTypeRec AType(const QString &name, int category)
    {
        TMeasureTypeRec type;
        type.MeasureTypeId = -1;
        type.Name = name;
        type.MeasuringUnit = QStringLiteral("m3");
        type.DecimalPlaces = 3;
        type.Category = category;
        InsertMeasureType(TCommitted(), type);
        return type;
    }
};
