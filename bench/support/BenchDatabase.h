#pragma once
// The start every benchmark shares: the offscreen platform unless the caller
// chose another (a benchmark shows nothing on screen), and a fresh test
// database opened at a year, optionally with the association's name.

#include "core/state/OpenedDatabase.h"
#include "tests/support/TestDatabase.h"

#include <QString>
#include <QtGlobal>

inline void UseOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The association of the benchmarks' house.
inline QString BenchAssociationName()
{
    return QStringLiteral("SVB Lipová");
}

class TBenchDatabase : public TTestDatabase {
public:
    // An empty name leaves the opened database's name as the reset made it.
    explicit TBenchDatabase(Schema schema = Schema::SingleEntry, int year = 2011, const QString &name = {})
        : TTestDatabase(schema)
    {
        ResetOpenedDatabaseValues(year);
        if (!name.isEmpty())
            CurrentDatabase.Name = name;
    }
};

// The entrance "Lipová 12" of rooms "1" … on the ground floor, each with an
// owner from 1 January 2000, the person "Horváth"; rooms and owners have the
// ids 1 … owners, and with varSymbols each owner its id on eight digits as
// its variable symbol.
inline void AddBenchOwnersOfOneEntrance(TTestDatabase &db, int owners, bool varSymbols)
{
    db.Exec(QStringLiteral("insert into Entries (EntryId, Name) values (1, 'Lipová 12')"));
    db.Exec(QStringLiteral("insert into Persons (PersonId, LastName) values (1, 'Horváth')"));
    for (int o = 1; o <= owners; ++o) {
        db.Exec(
            QStringLiteral("insert into Rooms (RoomId, EntryId, RoomType, Number, Floor) values (%1, 1, 0, '%1', 0)")
                .arg(o));
        if (varSymbols)
            db.Exec(QStringLiteral("insert into Owners (OwnerId, PersonId, RoomId, FromDate, VarSymbol) values (%1, "
                                   "1, %1, '1.1.2000', '%2')")
                        .arg(o)
                        .arg(o, 8, 10, QLatin1Char('0')));
        else
            db.Exec(QStringLiteral("insert into Owners (OwnerId, PersonId, RoomId, FromDate) values (%1, 1, %1, "
                                   "'1.1.2000')")
                        .arg(o));
    }
}
