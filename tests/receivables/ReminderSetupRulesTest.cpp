// The texts and fees of the reminder letters: the fee as stored, the checks
// in their order, the reset rule, and the eighteen keys stored together or
// not at all.

#include "receivables/penalization/letters/ReminderSetupRules.h"
#include "core/base/StringTable.h"
#include "core/state/DbSettings.h"
#include "db/DbError.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// Checks how the texts and fees of the reminder letters pass between the level as stored, the form
// as typed and the settings keys. The first three tests call the conversion, check and reset
// functions without a database. The last one sends a changed set of forms through
// CheckReminderForms, ReminderLevelsOfForms and SaveReminderLevels, in that order, and reads the
// result back from a test database. Levels count from 1 but the forms array from 0, so forms[1] is
// level 2.
TReminderForms DefaultForms()
{
    TReminderForms forms;
    for (int level = 1; level <= KReminderLevels; ++level)
        forms[level - 1] = ReminderFormOf(DefaultReminderLevel(level));
    return forms;
}

TEST(ReminderSetupRules, TheFeeIsStoredInHundredthsOnlyWhileTicked)
{
    // The text takes a decimal comma and is rounded to hundredths: 12,345 becomes 1235, 0,005
    // becomes 1 and 1,004 between spaces gives 100. Unticked, the fee is 0 whatever the text, even
    // one that is no number.
    struct Case {
        bool Ticked;
        const char *Text;
        int Fee;
    } const cases[] = {
        {false, "12,345", 0}, {false, "nič", 0},  {true, "12,345", 1235},
        {true, "100", 10000}, {true, "0,005", 1}, {true, " 1,004 ", 100},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FeeOfForm(c.Ticked, QString::fromUtf8(c.Text)), c.Fee) << c.Text;

    // The way back: 1235 hundredths show as 12,35 with the box ticked. A stored 0 stands for no
    // fee and must come back unticked.
    TReminderLevel level = DefaultReminderLevel(2);
    level.Fee = 1235;
    EXPECT_TRUE(ReminderFormOf(level).FeeTicked);
    EXPECT_EQ(ReminderFormOf(level).FeeText, QStringLiteral("12,35"));
    level.Fee = 0;
    EXPECT_FALSE(ReminderFormOf(level).FeeTicked);
}

TEST(ReminderSetupRules, ChecksGoLevelByLevelTitleBeforeTextsBeforeFee)
{
    // Each case changes a fresh default set and names the first refusal expected. Where Reason is
    // empty, only the field and the level are compared.
    struct Case {
        const char *Name;
        std::function<void(TReminderForms &)> Change;
        const char *Field; // nullptr: passes
        int Level;
        QString Reason;
    } const cases[] = {
        {"defaults", [](TReminderForms &) {}, nullptr, 0, {}},
        {"unticked fee is not read",
         [](TReminderForms &f) {
             f[0].FeeTicked = false;
             f[0].FeeText = QStringLiteral("abc");
         },
         nullptr,
         0,
         {}},
        {"blank title of level 2", [](TReminderForms &f) { f[1].Title = QStringLiteral("   "); }, KReminderTitleField,
         2, SEnterSomeValue},
        {"zero fee",
         [](TReminderForms &f) {
             f[0].FeeTicked = true;
             f[0].FeeText = QStringLiteral("0");
         },
         KReminderFeeField, 1, SEnterPositiveNumber},
        {"fee not a number",
         [](TReminderForms &f) {
             // The fee is read with a decimal comma, so 1.5 with a point is refused.
             f[2].FeeTicked = true;
             f[2].FeeText = QStringLiteral("1.5");
         },
         KReminderFeeField, 3, SEnterPositiveNumber},
        {"empty fee",
         [](TReminderForms &f) {
             f[2].FeeTicked = true;
             f[2].FeeText.clear();
         },
         KReminderFeeField, 3, SEnterPositiveNumber},
        {"a fee the settings cannot hold",
         [](TReminderForms &f) {
             // Fees are held as int hundredths: the limit 21474836,47 is 2147483647 hundredths,
             // the largest 32-bit value.
             f[0].FeeTicked = true;
             f[0].FeeText = QStringLiteral("9999999999");
         },
         KReminderFeeField, 1, SEnterPositiveNumberAtMost + QStringLiteral("21474836,47")},
        {"level 1's fee before level 2's title",
         [](TReminderForms &f) {
             f[0].FeeTicked = true;
             f[0].FeeText = QStringLiteral("-1");
             f[1].Title.clear();
         },
         KReminderFeeField, 1, SEnterPositiveNumber},
        {"the title before the fee of its level",
         [](TReminderForms &f) {
             f[1].FeeTicked = true;
             f[1].FeeText = QStringLiteral("x");
             f[1].Title.clear();
         },
         KReminderTitleField, 2, SEnterSomeValue},
        {"a character the database cannot store", [](TReminderForms &f) { f[2].FinalComment += QChar(0x4E2D); },
         KReminderFinalField, 3, QString()},
        {"a text of 1001 characters once its line break takes two",
         [](TReminderForms &f) { f[0].InitComment = QString(999, QLatin1Char('a')) + QStringLiteral("\r\n"); },
         KReminderInitField, 1, QString()},
        {"a text of 1000 characters passes",
         [](TReminderForms &f) { f[0].InitComment = QString(997, QLatin1Char('a')) + QStringLiteral("\r\nb"); },
         nullptr,
         0,
         {}},
    };
    for (const Case &c : cases) {
        TReminderForms forms = DefaultForms();
        c.Change(forms);
        const TCheckResult result = CheckReminderForms(forms);
        if (!c.Field) {
            EXPECT_FALSE(result) << c.Name;
            continue;
        }
        // Guards the dereferences below, as a passed check has no Field to read. A failure here
        // ends the whole test, not just this case.
        ASSERT_TRUE(result) << c.Name;
        EXPECT_TRUE(result->Field == TFieldRef(c.Field, c.Level)) << c.Name;
        if (!c.Reason.isEmpty()) {
            EXPECT_EQ(result->Reason, c.Reason) << c.Name;
        }
    }
}

TEST(ReminderSetupRules, ResetIsOfferedWhileATextOfTheLevelDiffers)
{
    // The comparison is exact: one trailing space or a change to capitals is enough to offer the
    // reset. The last case gives level 3 the final text of level 1, so the defaults must be picked
    // by level.
    const TReminderLevel one = DefaultReminderLevel(1), three = DefaultReminderLevel(3);
    struct Case {
        int Level;
        QString Title, Init, Final;
        bool Offered;
    } const cases[] = {
        {1, one.Title, one.InitComment, one.FinalComment, false},
        {3, three.Title, three.InitComment, three.FinalComment, false},
        {1, one.Title + QLatin1Char(' '), one.InitComment, one.FinalComment, true},
        {1, one.Title, one.InitComment + QLatin1Char(' '), one.FinalComment, true},
        {1, one.Title, one.InitComment, one.FinalComment.toUpper(), true},
        {3, three.Title, three.InitComment, one.FinalComment, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReminderResetOffered(c.Level, c.Title, c.Init, c.Final), c.Offered) << c.Title.toStdString();
    EXPECT_TRUE(one.FinalComment.contains(QStringLiteral("\r\n\r\n")));
}

TEST(ReminderSetupRules, SavingStoresTheEighteenKeysTogetherOrNothing)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    TDbSettings settings;
    LoadDbSettings(db.Dm(), settings, true);
    TReminderForms forms = DefaultForms();
    // The values make each conversion visible: the title loses its outer spaces, the unticked 50
    // is stored as 0 and 12,345 as 1235.
    forms[0].Title = QStringLiteral("  Upomienka  ");
    forms[0].FeeTicked = false;
    forms[0].FeeText = QStringLiteral("50");
    forms[1].InitVisible = false;
    forms[1].FeeTicked = true;
    forms[1].FeeText = QStringLiteral("12,345");
    forms[2].FinalComment = QStringLiteral("Uhraďte pod VS <VS>.");
    ASSERT_FALSE(CheckReminderForms(forms));
    const TReminderLevels levels = ReminderLevelsOfForms(forms);

    // Refused by the database at the last key: nothing stored or changed.
    db.Exec({QStringLiteral("create exception EX_TEST_REFUSED 'Nastavenie odmietnuté'"),
             QStringLiteral("create trigger TEST_REFUSE_FEE for SysData active before insert or update as begin "
                            "if (new.KeyName = 'Reminder3_Fee') then exception EX_TEST_REFUSED; end")});
    // The failure must reach the caller as TDbError and leave the settings in memory as they were:
    // level 2's fee is still 0, not 1235.
    EXPECT_THROW(SaveReminderLevels(levels, settings), TDbError);
    EXPECT_EQ(settings.Reminder2_Fee, 0);
    TDbSettings stored;
    LoadDbSettings(db.Dm(), stored, true);
    EXPECT_EQ(stored.Reminder1_Title, TDbSettings{}.Reminder1_Title);
    EXPECT_EQ(stored.Reminder2_Fee, 0);

    db.Exec({QStringLiteral("drop trigger TEST_REFUSE_FEE")});
    SaveReminderLevels(levels, settings);
    // The same checks run on the caller's settings and on a fresh read, so memory and database
    // must agree. The second record still holds the values from before the save until it is
    // reloaded here.
    for (TDbSettings *s : {&settings, &stored}) {
        if (s == &stored)
            LoadDbSettings(db.Dm(), stored, true);
        EXPECT_EQ(s->Reminder1_Title, QStringLiteral("Upomienka"));
        EXPECT_EQ(s->Reminder1_Fee, 0);
        EXPECT_FALSE(s->Reminder2_InitCommentVisible);
        // Hiding the opening text does not erase it: the default text stays stored and only the
        // visible flag is off.
        EXPECT_EQ(s->Reminder2_InitComment, TDbSettings{}.Reminder2_InitComment);
        EXPECT_EQ(s->Reminder2_Fee, 1235);
        EXPECT_TRUE(s->Reminder3_FinalCommentVisible);
        EXPECT_EQ(s->Reminder3_FinalComment, QStringLiteral("Uhraďte pod VS <VS>."));
        EXPECT_EQ(s->Reminder3_Title, TDbSettings{}.Reminder3_Title);
    }
    // The fallback -99 tells a stored 0 from a missing key, so this proves that the key of an
    // unticked fee is written too.
    EXPECT_EQ(db.Dm().GetSysInteger(QStringLiteral("Reminder1_Fee"), -99), 0);
    EXPECT_EQ(db.Dm().GetSysString(QStringLiteral("Reminder1_FinalComment"), QString()),
              TDbSettings{}.Reminder1_FinalComment);
}

} // namespace
