#include "TestDatabase.h"
#include "core/state/DbSettings.h"

#include <gtest/gtest.h>

TEST(ModeFlag, LoadingTheSettingsTellsTheDataModuleTheBookkeepingMode)
{
    for (const bool single : {false, true}) {
        TTestDatabase db(single ? TTestDatabase::Schema::SingleEntry : TTestDatabase::Schema::DoubleEntry);
        db.Dm().SetSingleEntry(!single);
        TDbSettings settings;
        LoadDbSettings(db.Dm(), settings, true);
        EXPECT_EQ(settings.IsSingleEntry, single);
        EXPECT_EQ(db.Dm().IsSingleEntry(), single);
    }
}
