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
    MakeNewDatabase(db.Path(), doubleEntry, fixture);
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

// Differences between an upgraded file and a new one that are accepted, each
// with its reason (a difference line begins with the text given).
struct TAccepted {
    const char *Begins;
    const char *Reason;
};
const TAccepted Accepted[] = {
    {"column ACCOUNTGROUPS.NAME differs",
     "no step changes AccountGroups.Name: the version-3 base has 40 characters, new files 35"},
    {"column PURPOSES.ISSTATEMENTPAYMENT differs",
     "step 8 adds the flag without a not-null rule; new files declare it not null"},
    {"missing constraint UN_PURPOSES_NAME", "a rule of new files that no step adds to an old one"},
    {"missing constraint FK_SERVICEPARTS_DPURPOSESERVICE",
     "the double-entry twins of an old file come without it and no step adds it"},
    {"missing index IX_", "indexes of new files for speed; no step makes them"},
    {"missing generator ACCOUNTGROUPID_GEN", "old files have fixed account groups without a key generator"},
    {"missing trigger BI_ACCOUNTGROUPS", "the same: no key trigger on the fixed account groups"},
    {"missing generator VOUCHERTYPEID_GEN", "old double-entry files have fixed voucher types without a generator"},
    {"missing trigger BI_VOUCHERTYPES", "the same: no key trigger on the fixed voucher types"},
    {"trigger BI_SERVICEPARTS differs", "the same unique rule written differently (select 1, no brackets)"},
    {"trigger BU_SERVICEPARTS differs", "the same unique rule; the new file compares with the new key, "
                                        "which equals the old one as the key is never changed"},
};

QStringList Unaccepted(const QStringList &differences)
{
    QStringList left;
    for (const QString &d : differences) {
        bool accepted = false;
        for (const TAccepted &a : Accepted)
            accepted = accepted || d.startsWith(QLatin1String(a.Begins));
        if (!accepted)
            left << d;
    }
    return left;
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
// nullability), constraints (names and rules), generators, triggers and
// exceptions of a new file, but for the differences accepted above.
TEST(UpgradeWholeChain, OldFixturesReachTheCurrentSchema)
{
    for (const bool doubleEntry : {false, true}) {
        const TCatalogue upgraded = Upgraded(doubleEntry ? TNewDbFixture::V10 : TNewDbFixture::V3, doubleEntry);
        const QStringList differences = Unaccepted(CompareCatalogues(Current(doubleEntry), upgraded, true));
        EXPECT_TRUE(differences.isEmpty())
            << (doubleEntry ? "double\n" : "single\n") << differences.join(QLatin1Char('\n')).toStdString();
    }
}
