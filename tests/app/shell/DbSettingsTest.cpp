/*
 * Checks how the settings struct is filled from the SysData table: a missing key gives the
 * default, a stored value wins, and one default, the statement rounding, depends on the flag or
 * year passed in. The tests of loading each build their own database, change SysData and then
 * load, so the changes must come before the load. The first two load into a local struct, while
 * the last goes through the global DbSettings. One test needs no database and checks only the next
 * year's path and messages.
 */
#include "core/state/DbSettings.h"
#include "TestDatabase.h"
#include "app/shell/LoadSettings.h"
#include "core/state/OpenedDatabase.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(DbSettings, EmptySettingsTableLoadsEveryDefault)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    // Any row left here would win over its default and hide it from the checks below.
    db.Exec(QStringLiteral("delete from SysData"));
    TDbSettings s;
    s.AdvPlan_Hue = 7; // overwritten by the default
    LoadDbSettings(db.Dm(), s, false);
    EXPECT_TRUE(s.IsSingleEntry);
    EXPECT_TRUE(s.IsFirstYear);
    EXPECT_FALSE(s.IsLockedYear);
    EXPECT_FALSE(s.HasLockedYearKey);
    EXPECT_EQ(s.AdvPlan_Hue, 141);
    EXPECT_EQ(s.StatementRoundingPrecision, 10);
    EXPECT_EQ(s.Penalty_Title, QStringLiteral("Penále"));
    EXPECT_EQ(s.Owner3_Title, QStringLiteral("Prevzatie predpisu mesačných záloh"));
    EXPECT_TRUE(s.Reminder3_FinalComment.startsWith(QStringLiteral("Uvedený dlh uhraďte do 10 dní")));
    EXPECT_TRUE(s.Reminder3_FinalComment.contains(QStringLiteral("\r\n\r\nAk ste")));
    EXPECT_EQ(s.Penal_AdvPenalizeUntil, 5);
    EXPECT_EQ(s.HabitraWeb_LastExportDate, NullDate);

    // The table is still empty, so only the flag differs: the default rounding goes from 10 to 1,
    // replacing the 10 already in the struct.
    LoadDbSettings(db.Dm(), s, true);
    EXPECT_EQ(s.StatementRoundingPrecision, 1);
}

TEST(DbSettings, StoredValuesWinOverDefaults)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    db.Dm().SetSysBoolean(QStringLiteral("IsSingleEntry"), false);
    // A stored false still counts as a present key: HasLockedYearKey turns true, unlike with the
    // empty table, though IsLockedYear is false in both.
    db.Dm().SetSysBoolean(QStringLiteral("IsLockedYear"), false);
    // 5 is neither of the two defaults, 10 and 1, so it can only come from the table.
    db.Dm().SetSysInteger(QStringLiteral("StatementRoundingPrecision"), 5);
    db.Dm().SetSysString(QStringLiteral("AdvPlan_Title"), QStringLiteral("Zálohy 'A'"));
    db.Dm().SetSysString(QStringLiteral("Statmnt_Comment"), QString()); // stored NULL: empty, not the default
    // The text is day first: 05.03.2010 is read as 5 March, not 3 May.
    db.Dm().SetSysString(QStringLiteral("HabitraWeb_LastExportDate"), QStringLiteral("05.03.2010"));
    TDbSettings s;
    LoadDbSettings(db.Dm(), s, true);
    EXPECT_FALSE(s.IsSingleEntry);
    EXPECT_TRUE(s.HasLockedYearKey);
    EXPECT_EQ(s.StatementRoundingPrecision, 5);
    EXPECT_EQ(s.AdvPlan_Title, QStringLiteral("Zálohy 'A'"));
    EXPECT_TRUE(s.Statmnt_Comment.isEmpty());
    EXPECT_EQ(s.HabitraWeb_LastExportDate, EncodeDate(2010, 3, 5));
}

TEST(DbSettings, NextYearMessagesNameTheYearAndTheFile)
{
    // The extension takes the last two digits of the following year: 2099 + 1 = 2100 gives d00.
    EXPECT_EQ(NextYearDatabasePath(QStringLiteral("/d"), QStringLiteral("Dom"), 2099), QStringLiteral("/d/Dom.d00"));
    EXPECT_TRUE(NextYearLockMessage(QStringLiteral("SVB Dom"), 2011).contains(QStringLiteral("\"SVB Dom - 2011\"")));
    EXPECT_EQ(NextYearFileNotDatabaseMessage(QStringLiteral("Dom.d12"), QStringLiteral("SVB Dom"), 2011),
              QStringLiteral("Súbor \"Dom.d12\" má názov databázy ďalšieho roka, ale nie je to databáza programu alebo "
                             "je poškodený.\r\n\nOtváraná databáza \"SVB Dom - 2011\" preto nebude uzamknutá."));
}

TEST(DbSettings, StatementRoundingDefaultsToCentsFromTheEuroYear)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    db.Exec(QStringLiteral("delete from SysData where KeyName = 'StatementRoundingPrecision'"));
    db.Dm().SetSysBoolean(QStringLiteral("IsLockedYear"), false);
    const struct {
        int year;
        int precision;
    } cases[] = {{2008, 10}, {2009, 1}, {2012, 1}};
    for (const auto &c : cases) {
        ResetOpenedDatabaseValues(c.year);
        LoadDatabaseSettings(db.Dm(), db.Folder(), {QStringLiteral("Dom"), QStringLiteral("Dom"), c.year, QString()},
                             {});
        EXPECT_EQ(DbSettings.StatementRoundingPrecision, c.precision) << c.year;
    }
    // The loads above filled the global settings, which would otherwise carry over into later
    // tests of the same process.
    DbSettings = {};
}
