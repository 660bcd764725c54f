/*
 * Checks, for both schemas, that loading the settings of a database also sets the bookkeeping mode
 * of its data module.
 */
#include "TestDatabase.h"
#include "core/state/DbSettings.h"

#include <gtest/gtest.h>

TEST(ModeFlag, LoadingTheSettingsTellsTheDataModuleTheBookkeepingMode)
{
    for (const bool single : {false, true}) {
        TTestDatabase db(single ? TTestDatabase::Schema::SingleEntry : TTestDatabase::Schema::DoubleEntry);
        // The module starts in the opposite mode, so the last check fails if the load leaves it
        // alone.
        db.Dm().SetBookkeeping(single ? TBookkeeping::DoubleEntry : TBookkeeping::SingleEntry);
        TDbSettings settings;
        LoadDbSettings(db.Dm(), settings, true);
        EXPECT_EQ(settings.IsSingleEntry, single);
        EXPECT_EQ(db.Dm().Bookkeeping(), single ? TBookkeeping::SingleEntry : TBookkeeping::DoubleEntry);
    }
}
