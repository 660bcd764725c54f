// The texts of the penalty notice letter: the reset rule and what saving
// stores.

#include "receivables/penalization/letters/PenaltySetupRules.h"
#include "core/state/DbSettings.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// Checks how the penalty letter's texts behave against a default-constructed TDbSettings, which
// stands for the built-in texts. The first test feeds the reset rule texts that equal those
// defaults or differ in one field by a space or by case. The second saves a setup into a
// single-entry test database and loads it back, so that the settings in memory and the stored
// values are both checked.
TEST(PenaltySetupRules, ResetIsOfferedWhileATextDiffers)
{
    const TDbSettings d;
    struct Case {
        QString Title, Init, Final;
        bool Offered;
    } const cases[] = {
        {d.Penalty_Title, d.Penalty_InitComment, d.Penalty_FinalComment, false},
        {d.Penalty_Title + QLatin1Char(' '), d.Penalty_InitComment, d.Penalty_FinalComment, true},
        {d.Penalty_Title, d.Penalty_InitComment + QLatin1Char(' '), d.Penalty_FinalComment, true},
        {d.Penalty_Title, d.Penalty_InitComment, d.Penalty_FinalComment.toUpper(), true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PenaltyResetOffered(c.Title, c.Init, c.Final), c.Offered) << c.Title.toStdString();
}

TEST(PenaltySetupRules, SavingStoresTheFiveKeysOrNothingForABlankTitle)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    TDbSettings settings;
    LoadDbSettings(db.Dm(), settings, true);
    TPenaltySetup setup = PenaltySetupOf(settings);
    setup.Title = QStringLiteral("   ");
    setup.FinalComment = QStringLiteral("Iný text");
    EXPECT_FALSE(SavePenaltySetup(setup, settings));
    // The refused save leaves the settings in memory alone as well: the new final comment was
    // valid, but the blank title blocks the whole setup.
    EXPECT_EQ(settings.Penalty_FinalComment, TDbSettings{}.Penalty_FinalComment);

    setup.Title = QStringLiteral("  Penále za omeškanie  ");
    setup.InitVisible = false;
    setup.FinalComment = QStringLiteral("Uhraďte pod VS <VS>.");
    ASSERT_TRUE(SavePenaltySetup(setup, settings));
    EXPECT_EQ(settings.Penalty_Title, QStringLiteral("Penále za omeškanie"));
    // Loading into a fresh object proves that the values come from the database and not from the
    // settings just changed in memory.
    TDbSettings stored;
    LoadDbSettings(db.Dm(), stored, true);
    EXPECT_EQ(stored.Penalty_Title, QStringLiteral("Penále za omeškanie"));
    EXPECT_FALSE(stored.Penalty_InitCommentVisible);
    EXPECT_EQ(stored.Penalty_InitComment, TDbSettings{}.Penalty_InitComment);
    EXPECT_TRUE(stored.Penalty_FinalCommentVisible);
    EXPECT_EQ(stored.Penalty_FinalComment, QStringLiteral("Uhraďte pod VS <VS>."));
}

} // namespace
