/*
 * Creates a database file and fills it either with the current schema or with the scripts of a
 * fixture, whose dates are then moved to the year in the file's extension. The name, the mode and
 * the absence of the file are checked before anything is written to disk. Building runs over one
 * connection with forced writes off, and they are switched on again after it has closed. A failure
 * once the file exists removes it and passes the exception on.
 */
#include "db/schema/NewDatabase.h"

#include "db/Catalogue.h"
#include "db/CreateDatabase.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"
#include "db/schema/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

int YearOfDatabaseFile(const QString &fileName)
{
    static const QRegularExpression extension(QStringLiteral("^d(\\d\\d)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = extension.match(QFileInfo(fileName).suffix());
    if (!m.hasMatch())
        return 0;
    const int year = 2000 + m.captured(1).toInt();
    // The two digits cover 1981 to 2080: d80 stays 2080, while d81 gives 2081 and moves back to
    // 1981. A real year is therefore never 0, which is left to mean no year.
    return year > 2080 ? year - 100 : year;
}

int FixtureYear(TNewDbFixture fixture)
{
    return fixture == TNewDbFixture::None ? 0 : 2007;
}

namespace {
QStringList FixtureScripts(TNewDbFixture fixture)
{
    const QString folder = QStringLiteral(":/schema/fixtures/");
    QStringList names;
    // The scripts run in the order listed here, not in name order as those of the current schema
    // do.
    if (fixture == TNewDbFixture::V3)
        names = {QStringLiteral("v3-base.sql"), QStringLiteral("house-content.sql"), QStringLiteral("v3-content.sql")};
    else
        names = {QStringLiteral("v3-base.sql"), QStringLiteral("v10-steps.sql"), QStringLiteral("v10-double.sql"),
                 QStringLiteral("house-content.sql"), QStringLiteral("v10-content.sql")};
    for (QString &name : names)
        name.prepend(folder);
    return names;
}

// Moves every date of the user tables by whole years.
void ShiftDates(TDatabase &database, int years)
{
    if (years == 0)
        return;
    const TCatalogue catalogue = ReadCatalogue(database);
    TTransaction tx(&database);
    tx.StartTransaction();
    for (const TCatalogueColumn &c : catalogue.Columns) {
        if (c.Type.FieldType != 12) // DATE
            continue;
        // Latest first when moving forward (earliest first backward), so a
        // unique date never meets the one it moves onto.
        TSqlQuery q(tx);
        // Moving by one year, 2007-05-01 would meet an existing 2008-05-01 unless that one had
        // already gone to 2009. A file for a year before 2007 gives a negative number of years and
        // takes the ascending order.
        q.Exec(QStringLiteral("update %1 set %2 = dateadd(year, %3, %2) where %2 is not null order by %2 %4")
                   .arg(c.Table, c.Name)
                   .arg(years)
                   .arg(years > 0 ? QStringLiteral("desc") : QStringLiteral("asc")));
    }
    tx.Commit();
}

void Build(TDatabase &database, TBookkeeping mode, TNewDbFixture fixture, int year)
{
    if (fixture == TNewDbFixture::None) {
        BuildCurrentSchema(database, mode);
        return;
    }
    for (const QString &path : FixtureScripts(fixture))
        RunSchemaScript(database, path);
    // For a fixture in a file ending in .d26 this moves the dates by 2026 - 2007 = 19 years; for
    // .d07 nothing moves.
    ShiftDates(database, year - FixtureYear(fixture));
}
} // namespace

void MakeNewDatabase(const QString &fileName, TBookkeeping mode, TNewDbFixture fixture)
{
    const int year = YearOfDatabaseFile(fileName);
    if (year == 0)
        throw TDbError(QStringLiteral("Názov databázy musí končiť príponou .d a dvojciferným rokom (napr. Dom.d26)."));
    if (fixture == TNewDbFixture::V3 && mode == TBookkeeping::DoubleEntry)
        throw TDbError(QStringLiteral("Databáza verzie 3 sa vytvára len v jednoduchom účtovníctve."));
    if (QFileInfo::exists(fileName))
        throw TDbError(QStringLiteral("Súbor %1 už existuje.").arg(fileName));
    const QString folder = QFileInfo(fileName).absolutePath();
    if (!QDir().mkpath(folder))
        throw TDbError(QStringLiteral("Priečinok %1 sa nedá vytvoriť.").arg(QDir::toNativeSeparators(folder)));
    // Stands outside the try, so that the catch removes only a file which this call has created.
    CreateDatabaseFile(fileName);
    try {
        SetForcedWrites(fileName, false);
        {
            // The block makes sure that database is destroyed before forced writes are switched
            // back on and, when building throws, before the catch removes the file.
            TDatabase database(QStringLiteral("newdb"));
            database.SetDatabaseName(fileName);
            if (!database.Connect())
                throw TDbEngineError(database.LastError());
            Build(database, mode, fixture, year);
            database.Disconnect();
        }
        SetForcedWrites(fileName, true);
    } catch (...) {
        QFile::remove(fileName);
        throw;
    }
}
