// The settings of the database as the penalization reads them.

#include "receivables/penalization/engine/PenalSettings.h"
#include "core/state/DbSettings.h"

#include <gtest/gtest.h>

// Fills a settings record of the database, converts it with PenalSettingsOf and compares the
// result field by field. Numbers come through unscaled: a rate of 1500 stays 1500. Apart from the
// flags, an Adv field and its Rec counterpart get different values, so a value read from the wrong
// group fails. The second part converts an untouched record to pin the defaults.
TEST(PenalSettings, EveryKeyIsTakenAsStored)
{
    TDbSettings db;
    db.Penal_AdvPenaltyMethod = 4;
    db.Penal_AdvRate = 50;
    db.Penal_AdvPeriodicity = 30;
    db.Penal_AdvMinPenalty = true;
    db.Penal_AdvMinRate = 1000;
    // Zero is a stored choice here and must not turn into the default, which is KMonthly for this
    // key.
    db.Penal_AdvMinPeriodicity = 0;
    db.Penal_AdvMaturityShift = 2;
    db.Penal_AdvToleratedDays = 5;
    db.Penal_AdvPenalizeUntil = 12;
    db.Penal_AdvDontPenalizeNextYear = true;
    db.Penal_RecPenaltyMethod = 1;
    db.Penal_RecRate = 1500;
    db.Penal_RecPeriodicity = 0;
    db.Penal_RecMinPenalty = true;
    db.Penal_RecMinRate = 2000;
    db.Penal_RecMinPeriodicity = 1;
    db.Penal_MinPenalty = 3;
    const TPenalSettings s = PenalSettingsOf(db);
    EXPECT_EQ(s.AdvPenaltyMethod, 4);
    EXPECT_EQ(s.AdvRate, 50);
    EXPECT_EQ(s.AdvPeriodicity, 30);
    EXPECT_TRUE(s.AdvMinPenalty);
    EXPECT_EQ(s.AdvMinRate, 1000);
    EXPECT_EQ(s.AdvMinPeriodicity, 0);
    EXPECT_EQ(s.AdvMaturityShift, 2);
    EXPECT_EQ(s.AdvToleratedDays, 5);
    EXPECT_EQ(s.AdvPenalizeUntil, 12);
    EXPECT_TRUE(s.AdvDontPenalizeNextYear);
    EXPECT_EQ(s.RecPenaltyMethod, 1);
    EXPECT_EQ(s.RecRate, 1500);
    EXPECT_EQ(s.RecPeriodicity, 0);
    EXPECT_TRUE(s.RecMinPenalty);
    EXPECT_EQ(s.RecMinRate, 2000);
    EXPECT_EQ(s.RecMinPeriodicity, 1);
    EXPECT_EQ(s.MinPenalty, 3);
    // The defaults of a new database.
    const TPenalSettings defaults = PenalSettingsOf(TDbSettings{});
    EXPECT_EQ(defaults.AdvPeriodicity, KDaily);
    EXPECT_EQ(defaults.AdvMinPeriodicity, KMonthly);
    EXPECT_EQ(defaults.AdvPenalizeUntil, 5);
    // False here and true above: together they show that the flag follows the database and is no
    // constant.
    EXPECT_FALSE(defaults.AdvMinPenalty);
}
