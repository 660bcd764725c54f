#include "TestDatabase.h"
#include "db/Catalogue.h"
#include "db/schema/NewDatabase.h"
#include "db/upgrade/OpeningRepairs.h"
#include "db/upgrade/UpgradeDriver.h"
#include "db/upgrade/UpgradeSteps.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// The catalogue of a fixture brought to the current version through the
// driver (the version-3 repairs first, as opening runs them).
TCatalogue Upgraded(TNewDbFixture fixture, bool doubleEntry)
{
    TTestDatabase db(TTestDatabase::Schema::None, QStringLiteral("Stara.d08"));
    db.Dm().Disconnect();
    QFile::remove(db.Path());
    MakeNewDatabase(db.Path(), doubleEntry ? TBookkeeping::DoubleEntry : TBookkeeping::SingleEntry, fixture);
    EXPECT_TRUE(db.Dm().Connect());
    if (fixture == TNewDbFixture::V3) {
        FixVersion3DescriptionDomain(db.Dm());
        FixVersion3MeasurementScale(db.Dm());
    }
    db.Dm().Disconnect();
    const TUpgradeOutcome out = UpgradeDatabaseFile(db.Dm(), RequiredDbVersion);
    EXPECT_TRUE(out.Ok()) << out.FailedVersion << ": " << out.ErrorText.toStdString();
    EXPECT_TRUE(db.Dm().Connect());
    EXPECT_EQ(db.Dm().GetSysInteger(QStringLiteral("DbVersion"), 0), RequiredDbVersion);
    return ReadCatalogue(db.Dm().Main());
}

TCatalogue Current(bool doubleEntry)
{
    TTestDatabase db(doubleEntry ? TTestDatabase::Schema::DoubleEntry : TTestDatabase::Schema::SingleEntry,
                     QStringLiteral("Nova.d08"));
    return ReadCatalogue(db.Dm().Main());
}
} // namespace

// The version-3 single-entry fixture and the version-10 double-entry fixture
// reach the current version with the tables, columns (type, scale,
// nullability), constraints (names and rules), indexes, generators, triggers
// (with their text) and exceptions of a new file, without any difference.
TEST(UpgradeWholeChain, OldFixturesReachTheCurrentSchema)
{
    for (const bool doubleEntry : {false, true}) {
        const TCatalogue upgraded = Upgraded(doubleEntry ? TNewDbFixture::V10 : TNewDbFixture::V3, doubleEntry);
        const QStringList differences = CompareCatalogues(Current(doubleEntry), upgraded, true);
        EXPECT_TRUE(differences.isEmpty())
            << (doubleEntry ? "double\n" : "single\n") << differences.join(QLatin1Char('\n')).toStdString();
    }
}
