// The penalization settings as the setup shows, checks and stores them,
// without widgets: the method and unit against the stored codes, the
// scales, what hidden controls keep, the checks in their order, and the
// keys written in one unit of work as the engine then reads them.

#include "receivables/penalization/PenalizationSetupRules.h"
#include "core/base/StringTable.h"
#include "core/state/DbSettings.h"
#include "receivables/penalization/engine/PenalSettings.h"
#include "tests/support/TestDatabase.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The stored code joins what the dialog splits into a method and a unit. Each row goes from the
// code to the pair and back: code 2 gives a fine in percent, and a fine in percent gives 2 again.
// The methods without a unit carry KNoUnit and an empty list.
TEST(PenalizationSetupRules, MethodAndUnitAreOneStoredCode)
{
    struct TCase {
        int Stored;
        int Choice;
        int Unit;
        std::vector<int> Units;
    } cases[] = {
        {0, KChoiceNone, KNoUnit, {}},
        {1, KChoiceFine, KUnitCurrency, {KUnitCurrency, KUnitPercent}},
        {2, KChoiceFine, KUnitPercent, {KUnitCurrency, KUnitPercent}},
        {3, KChoiceInterest, KUnitPercent, {KUnitPercent}},
        {4, KChoiceRateTable, KNoUnit, {}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Stored);
        EXPECT_EQ(ChoiceOfMethod(c.Stored), c.Choice);
        EXPECT_EQ(PreselectedUnit(c.Choice, c.Stored), c.Unit);
        EXPECT_EQ(UnitsOfChoice(c.Choice), c.Units);
        EXPECT_EQ(StoredMethod(c.Choice, c.Unit), c.Stored);
    }
    // A method newly chosen shows its first unit: the currency for a fine.
    EXPECT_EQ(PreselectedUnit(KChoiceFine, 3), KUnitCurrency);
    EXPECT_EQ(PreselectedUnit(KChoiceInterest, 1), KUnitPercent);
}

// The keys hold thousandths and the form holds texts, whose decimals follow the unit: 12500
// becomes "12,50" in the currency, 50 becomes "0,050" in percent. The minimum rate is shown with
// two decimals, even beside a rate in percent.
TEST(PenalizationSetupRules, ShownByTheStoredKeys)
{
    TPenalSetupKeys keys;
    keys.AdvPenaltyMethod = 1;
    keys.AdvRate = 12500; // 12,50 in the currency
    keys.AdvMinPenalty = true;
    keys.AdvMinRate = 1500;
    keys.AdvMaturityShift = 2;
    keys.AdvToleratedDays = 10;
    keys.AdvPenalizeUntil = 12;
    keys.RecPenaltyMethod = 2;
    keys.RecRate = 50; // 0,050 %
    keys.MinPenalty = 3;
    TPenalSetupForm form = PenalSetupFormOf(keys);
    EXPECT_EQ(form.Adv.Choice, KChoiceFine);
    EXPECT_EQ(form.Adv.Unit, KUnitCurrency);
    EXPECT_EQ(form.Adv.Rate, QStringLiteral("12,50"));
    EXPECT_TRUE(form.Adv.MinTicked);
    EXPECT_EQ(form.Adv.MinRate, QStringLiteral("1,50"));
    EXPECT_EQ(form.ToleratedDays, QStringLiteral("10"));
    EXPECT_TRUE(form.PenalizeUntilYearEnd);
    EXPECT_EQ(form.Rec.Choice, KChoiceFine);
    EXPECT_EQ(form.Rec.Unit, KUnitPercent);
    EXPECT_EQ(form.Rec.Rate, QStringLiteral("0,050"));
    EXPECT_EQ(form.MinPenalty, QStringLiteral("3"));
    EXPECT_EQ(form.MinDebt, QStringLiteral("0"));

    // The tolerance is shown only for its shift; 5 leaves the box clear.
    keys.AdvMaturityShift = 1;
    keys.AdvPenalizeUntil = 5;
    form = PenalSetupFormOf(keys);
    EXPECT_TRUE(form.ToleratedDays.isEmpty());
    EXPECT_FALSE(form.PenalizeUntilYearEnd);

    EXPECT_EQ(PenalizeUntilCaption(2011), QStringLiteral("Predpisy roku 2011 penalizovať len do 31.12.2011"));
    EXPECT_EQ(DontPenalizeNextYearCaption(2011), QStringLiteral("Nepenalizovať predpisy roku 2012"));
}

// The tick alone does not show the minimum: with no method or with the rate table it stays hidden
// though the box is ticked. The other options of advances follow a different rule and are enabled
// for the rate table too.
TEST(PenalizationSetupRules, ChoicesShowAndEnableTheirControls)
{
    struct TCase {
        int Choice;
        bool MinTicked;
        TGroupLook Look;
        bool AdvanceOptions;
    } cases[] = {
        {KChoiceNone, true, {false, false, false, false}, false},
        {KChoiceFine, false, {false, true, true, false}, true},
        {KChoiceFine, true, {false, true, true, true}, true},
        {KChoiceInterest, true, {false, true, true, true}, true},
        {KChoiceRateTable, true, {true, false, false, false}, true},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.Choice << " " << c.MinTicked);
        const TGroupLook look = GroupLook(c.Choice, c.MinTicked);
        EXPECT_EQ(look.RatesButton, c.Look.RatesButton);
        EXPECT_EQ(look.Rate, c.Look.Rate);
        EXPECT_EQ(look.MinEnabled, c.Look.MinEnabled);
        EXPECT_EQ(look.Minimum, c.Look.Minimum);
        EXPECT_EQ(AdvanceOptionsEnabled(c.Choice), c.AdvanceOptions);
    }
    EXPECT_FALSE(ToleranceShown(0));
    EXPECT_FALSE(ToleranceShown(1));
    EXPECT_TRUE(ToleranceShown(2));
    // A unit chosen rounds to 3 decimals and shows the unit's decimals.
    EXPECT_EQ(RateTextForUnit(QStringLiteral("1,2345"), KUnitPercent), QStringLiteral("1,235"));
    EXPECT_EQ(RateTextForUnit(QStringLiteral("1,2344"), KUnitCurrency), QStringLiteral("1,23"));
    // A text that is no number comes back untouched, so what the user typed stays in sight and the
    // check at OK can refuse it.
    EXPECT_EQ(RateTextForUnit(QStringLiteral("abc"), KUnitCurrency), QStringLiteral("abc"));
}

// A valid form of a fine in percent with a minimum for both groups.
TPenalSetupForm ValidForm()
{
    TPenalSetupForm form;
    for (TPenalGroupForm *group : {&form.Adv, &form.Rec}) {
        group->Choice = KChoiceFine;
        group->Unit = KUnitPercent;
        group->Rate = QStringLiteral("0,05");
        group->MinTicked = true;
        group->MinRate = QStringLiteral("1");
    }
    form.MaturityShift = 2;
    form.ToleratedDays = QStringLiteral("5");
    form.MinPenalty = QStringLiteral("0");
    form.MinDebt = QStringLiteral("0");
    return form;
}

TEST(PenalizationSetupRules, ChecksInTheirOrder)
{
    // The starting form must pass; otherwise the cases below could be refused for a reason other
    // than their own change.
    EXPECT_FALSE(CheckPenalSetupForm(ValidForm()));
    // A positive number is judged after rounding to the stored scale: 0,0004 becomes 0,000 and is
    // refused like zero. The minimum debt and penalty accept zero but take whole numbers only, so
    // "1,5" is refused.
    struct TCase {
        const char *What;
        std::function<void(TPenalSetupForm &)> Change;
        TFieldRef Field;
        QString Reason;
    } cases[] = {
        {"advance rate zero", [](TPenalSetupForm &f) { f.Adv.Rate = QStringLiteral("0"); },
         TFieldRef(KRateField, KAdvanceGroup), SEnterPositiveNumber},
        {"advance rate rounds to zero", [](TPenalSetupForm &f) { f.Adv.Rate = QStringLiteral("0,0004"); },
         TFieldRef(KRateField, KAdvanceGroup), SEnterPositiveNumber},
        {"advance minimum empty", [](TPenalSetupForm &f) { f.Adv.MinRate.clear(); },
         TFieldRef(KMinRateField, KAdvanceGroup), SEnterPositiveNumber},
        {"tolerance zero", [](TPenalSetupForm &f) { f.ToleratedDays = QStringLiteral("0"); },
         TFieldRef(KToleratedDaysField), SEnterPositiveInteger},
        {"receivable rate negative", [](TPenalSetupForm &f) { f.Rec.Rate = QStringLiteral("-1"); },
         TFieldRef(KRateField, KReceivableGroup), SEnterPositiveNumber},
        {"receivable minimum a word", [](TPenalSetupForm &f) { f.Rec.MinRate = QStringLiteral("x"); },
         TFieldRef(KMinRateField, KReceivableGroup), SEnterPositiveNumber},
        {"minimum debt negative", [](TPenalSetupForm &f) { f.MinDebt = QStringLiteral("-1"); },
         TFieldRef(KMinDebtField), SEnterPositiveIntegerOrZero},
        {"minimum penalty decimal", [](TPenalSetupForm &f) { f.MinPenalty = QStringLiteral("1,5"); },
         TFieldRef(KMinPenaltyField), SEnterPositiveIntegerOrZero},
        {"the first of two faults",
         [](TPenalSetupForm &f) {
             // The later field is spoiled first, so the result shows the order of the checks and
             // not the order of the changes: the tolerance is reported before the minimum penalty.
             f.MinPenalty = QStringLiteral("x");
             f.ToleratedDays = QStringLiteral("0");
         },
         TFieldRef(KToleratedDaysField), SEnterPositiveInteger},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        // A new form for each case, so no earlier change remains in it.
        TPenalSetupForm form = ValidForm();
        c.Change(form);
        const TCheckResult refusal = CheckPenalSetupForm(form);
        // Fatal, because the refusal is dereferenced below and an accepted form has none.
        ASSERT_TRUE(refusal);
        EXPECT_TRUE(refusal->Field == c.Field);
        EXPECT_EQ(refusal->Reason, c.Reason);
    }
    // Hidden controls are not checked: the rate of the rate table, the
    // minimum not ticked, the tolerance of another shift.
    TPenalSetupForm hidden = ValidForm();
    // The spoiled values here would be refused in shown fields, as the cases above prove for a
    // word and for a zero tolerance. They pass only because the choice, the tick and the shift
    // hide them.
    hidden.Adv.Choice = KChoiceRateTable;
    hidden.Adv.Rate = QStringLiteral("x");
    hidden.Rec.MinTicked = false;
    hidden.Rec.MinRate = QStringLiteral("x");
    hidden.MaturityShift = 0;
    hidden.ToleratedDays = QStringLiteral("0");
    EXPECT_FALSE(CheckPenalSetupForm(hidden));
}

TEST(PenalizationSetupRules, StoresWhatIsShownOrEnabledAndKeepsTheRest)
{
    // These values differ from what the forms below hold for the fields that must be kept, so a
    // key taken from the wrong side shows up. A periodicity of 30, for instance, meets a form that
    // says 1.
    TPenalSetupKeys previous;
    previous.AdvPenaltyMethod = 3;
    previous.AdvRate = 1234;
    previous.AdvPeriodicity = 30;
    previous.AdvMinPenalty = true;
    previous.AdvMinRate = 7000;
    previous.AdvMinPeriodicity = 0;
    previous.AdvPayForOldest = true;
    previous.AdvToleratedDays = 9;
    previous.AdvPenalizeUntil = 5;
    previous.RecPeriodicity = 0;
    previous.MinDebt = 8;

    // The rate table for advances: the hidden rate is rewritten to 2
    // decimals, the periodicity, the minimum flag and rate stay.
    TPenalSetupForm form = PenalSetupFormOf(previous);
    form.Adv.Choice = KChoiceRateTable;
    form.Adv.Unit = KNoUnit;
    form.Adv.Periodicity = 1;
    form.Adv.MinTicked = false;
    TPenalSetupKeys keys = StoredPenalSetupKeys(form, previous);
    EXPECT_EQ(keys.AdvPenaltyMethod, 4);
    // The rate is the exception among the hidden values: it is taken from the form, rounded to
    // 1,23 and stored as 1230, while its neighbours come from the previous keys.
    EXPECT_EQ(keys.AdvRate, 1230);
    EXPECT_EQ(keys.AdvPeriodicity, 30);
    EXPECT_TRUE(keys.AdvMinPenalty);
    EXPECT_EQ(keys.AdvMinRate, 7000);
    EXPECT_EQ(keys.AdvMinPeriodicity, 0);

    // "Žiadna": the options of advances are disabled and keep their values,
    // even when their boxes show otherwise; the shift and the next year's
    // box are stored always.
    form = PenalSetupFormOf(previous);
    form.Adv.Choice = KChoiceNone;
    form.Adv.Unit = KNoUnit;
    form.PayForOldest = false;
    form.PenalizeUntilYearEnd = true;
    form.DontPenalizeNextYear = true;
    form.MaturityShift = 1;
    keys = StoredPenalSetupKeys(form, previous);
    EXPECT_EQ(keys.AdvPenaltyMethod, 0);
    EXPECT_TRUE(keys.AdvPayForOldest);
    EXPECT_EQ(keys.AdvPenalizeUntil, 5);
    EXPECT_TRUE(keys.AdvDontPenalizeNextYear);
    EXPECT_EQ(keys.AdvMaturityShift, 1);
    // The tolerance is not kept like the disabled options: with a shift that hides it, zero is
    // stored in place of the previous 9.
    EXPECT_EQ(keys.AdvToleratedDays, 0);

    // Shown and enabled: each value taken at its scale.
    struct TCase {
        const char *What;
        int Choice, Unit;
        const char *Rate;
        int Method, Stored;
    } cases[] = {
        {"0,05 %", KChoiceFine, KUnitPercent, "0,05", 2, 50},
        {"a fine in the currency, 2 decimals", KChoiceFine, KUnitCurrency, "12,345", 1, 12350},
        {"a fine in percent, 3 decimals", KChoiceFine, KUnitPercent, "12,345", 2, 12345},
        {"interest", KChoiceInterest, KUnitPercent, "0,025", 3, 25},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        form = ValidForm();
        form.Adv.Choice = c.Choice;
        form.Adv.Unit = c.Unit;
        form.Adv.Rate = QString::fromUtf8(c.Rate);
        form.Adv.Periodicity = 30;
        form.Adv.MinRate = QStringLiteral("2,5");
        form.Adv.MinPeriodicity = 1;
        form.PayForOldest = false;
        form.PenalizeUntilYearEnd = true;
        form.ToleratedDays = QStringLiteral("15");
        // Zero is a real value here and has to replace the previous 8, not be read as nothing
        // entered.
        form.MinDebt = QStringLiteral("0");
        form.MinPenalty = QStringLiteral("2");
        keys = StoredPenalSetupKeys(form, previous);
        EXPECT_EQ(keys.AdvPenaltyMethod, c.Method);
        EXPECT_EQ(keys.AdvRate, c.Stored);
        EXPECT_EQ(keys.AdvPeriodicity, 30);
        EXPECT_TRUE(keys.AdvMinPenalty);
        EXPECT_EQ(keys.AdvMinRate, 2500);
        EXPECT_EQ(keys.AdvMinPeriodicity, 1);
        EXPECT_FALSE(keys.AdvPayForOldest);
        EXPECT_EQ(keys.AdvPenalizeUntil, 12);
        EXPECT_EQ(keys.AdvMaturityShift, 2);
        EXPECT_EQ(keys.AdvToleratedDays, 15);
        EXPECT_EQ(keys.MinDebt, 0);
        EXPECT_EQ(keys.MinPenalty, 2);
    }
}

TEST(PenalizationSetupRules, KeysWrittenTogetherAreWhatTheEngineReads)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    TDbSettings settings;
    LoadDbSettings(db.Dm(), settings, true);
    // A new database without these keys has to load as the defaults of the struct; the dialog
    // would otherwise open with values nobody stored.
    EXPECT_EQ(PenalSetupKeysOf(settings), TPenalSetupKeys{}); // the defaults

    // Many values differ from the defaults, such as the periodicity of 30 and the year-end mark of
    // 12, so a key that is not written is noticed. The two groups also differ from each other,
    // which reveals a key written to the wrong group.
    TPenalSetupKeys keys;
    keys.AdvPenaltyMethod = 2;
    keys.AdvRate = 50;
    keys.AdvPeriodicity = 30;
    keys.AdvMinPenalty = true;
    keys.AdvMinRate = 2500;
    keys.AdvMinPeriodicity = 0;
    keys.AdvPayForOldest = false;
    keys.AdvMaturityShift = 2;
    keys.AdvToleratedDays = 15;
    keys.AdvPenalizeUntil = 12;
    keys.AdvDontPenalizeNextYear = true;
    keys.RecPenaltyMethod = 4;
    keys.RecRate = 1230;
    keys.RecPeriodicity = 0;
    keys.RecMinPenalty = true;
    keys.RecMinRate = 1000;
    keys.RecMinPeriodicity = 1;
    keys.MinPenalty = 3;
    keys.MinDebt = 20;
    // The temporary ends with this statement, so its unit of work is over before the settings are
    // read again on the next line.
    WritePenalSetupKeys(TCommitted(), keys);
    LoadDbSettings(db.Dm(), settings, true);
    // The comparison covers the whole struct after the way through the table. A key added to the
    // struct has to be written, loaded and compared, or this check loses its worth for it.
    EXPECT_EQ(PenalSetupKeysOf(settings), keys);

    // The engine takes the same numbers without rescaling: a rate of 50 stays 50 thousandths. The
    // method codes 2 and 4 arrive as its percent and rate table methods.
    const TPenalSettings engine = PenalSettingsOf(settings);
    EXPECT_EQ(engine.AdvPenaltyMethod, KMethodPercent);
    EXPECT_EQ(engine.AdvRate, 50);
    EXPECT_EQ(engine.AdvMinRate, 2500);
    EXPECT_EQ(engine.AdvToleratedDays, 15);
    EXPECT_EQ(engine.RecPenaltyMethod, KMethodRateTable);
    EXPECT_EQ(engine.MinPenalty, 3);

    // The program's copy is changed as a whole.
    TDbSettings copy;
    ApplyPenalSetupKeys(keys, copy);
    EXPECT_EQ(PenalSetupKeysOf(copy), keys);
}

} // namespace
