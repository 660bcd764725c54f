/*
 * Converts the penalization settings between TDbSettings, the plain TPenalSetupKeys and the texts
 * and combo codes of TPenalSetupForm. Settings reach the dialog through PenalSetupKeysOf and
 * PenalSetupFormOf. On the way back CheckPenalSetupForm judges the form, StoredPenalSetupKeys
 * merges it over the previous keys, and the result goes to the database and to the program's copy.
 * Two tables of member pointers drive the reading, writing and applying, so these cannot cover
 * different keys. Both the check and the storing ask GroupLook what is shown, so a hidden rate or
 * minimum is not refused.
 */
#include "receivables/penalization/PenalizationSetupRules.h"

#include "core/base/AmountFormat.h"
#include "core/base/AmountParsing.h"
#include "core/base/Money.h"
#include "core/base/NumberValidators.h"
#include "core/base/Rounding.h"
#include "core/base/StringTable.h"
#include "core/state/DbSettings.h"
#include "db/DBGlobal.h"
#include "receivables/penalization/engine/PenalSettings.h"

namespace {
using K = TPenalSetupKeys;
using S = TDbSettings;

// One row ties the name in the settings table to the same value's member in the keys and in
// TDbSettings. Name and both pointers must belong together: a mismatched pair of int members would
// still compile.
struct TIntKey {
    const char *Name;
    int K::*Field;
    int S::*Setting;
};
struct TBoolKey {
    const char *Name;
    bool K::*Field;
    bool S::*Setting;
};

// Fifteen integers here and four flags below make up the nineteen keys. A new key needs its member
// in both structs and one row here; the three loops over the table then pick it up.
constexpr TIntKey KIntKeys[] = {
    {"Penal_AdvPenaltyMethod", &K::AdvPenaltyMethod, &S::Penal_AdvPenaltyMethod},
    {"Penal_AdvRate", &K::AdvRate, &S::Penal_AdvRate},
    {"Penal_AdvPeriodicity", &K::AdvPeriodicity, &S::Penal_AdvPeriodicity},
    {"Penal_AdvMinRate", &K::AdvMinRate, &S::Penal_AdvMinRate},
    {"Penal_AdvMinPeriodicity", &K::AdvMinPeriodicity, &S::Penal_AdvMinPeriodicity},
    {"Penal_AdvMaturityShift", &K::AdvMaturityShift, &S::Penal_AdvMaturityShift},
    {"Penal_AdvToleratedDays", &K::AdvToleratedDays, &S::Penal_AdvToleratedDays},
    {"Penal_AdvPenalizeUntil", &K::AdvPenalizeUntil, &S::Penal_AdvPenalizeUntil},
    {"Penal_RecPenaltyMethod", &K::RecPenaltyMethod, &S::Penal_RecPenaltyMethod},
    {"Penal_RecRate", &K::RecRate, &S::Penal_RecRate},
    {"Penal_RecPeriodicity", &K::RecPeriodicity, &S::Penal_RecPeriodicity},
    {"Penal_RecMinRate", &K::RecMinRate, &S::Penal_RecMinRate},
    {"Penal_RecMinPeriodicity", &K::RecMinPeriodicity, &S::Penal_RecMinPeriodicity},
    {"Penal_MinPenalty", &K::MinPenalty, &S::Penal_MinPenalty},
    {"Penal_MinDebt", &K::MinDebt, &S::Penal_MinDebt},
};
constexpr TBoolKey KBoolKeys[] = {
    {"Penal_AdvMinPenalty", &K::AdvMinPenalty, &S::Penal_AdvMinPenalty},
    {"Penal_AdvPayForOldest", &K::AdvPayForOldest, &S::Penal_AdvPayForOldest},
    {"Penal_AdvDontPenalizeNextYear", &K::AdvDontPenalizeNextYear, &S::Penal_AdvDontPenalizeNextYear},
    {"Penal_RecMinPenalty", &K::RecMinPenalty, &S::Penal_RecMinPenalty},
};

// The check box knows just these two values: 12 is shown as ticked, and 5 is stored when it is
// unticked. A stored value other than 12 is shown as unticked.
constexpr int KPenalizeUntilYearEnd = 12;
constexpr int KPenalizeUntilMay = 5;

// A value × 1000 as stored, from its decimals.
int ThousandthsOf(double value, int decimals)
{
    // The outer rounding comes before the cast because the cast cuts the fraction off: 1.005 *
    // 1000 may come out just under 1005 in binary and would be stored as 1004. With 2 decimals
    // 0.127 becomes 0.13 and then 130.
    return static_cast<int>(RoundAmount(0, RoundAmount(decimals, value) * 1000));
}

// A positive number that stays positive at its decimals.
bool IsPositiveAt(const QString &text, int decimals)
{
    // The rounded value is tested, not the typed one: 0.004 is refused at 2 decimals, where it
    // would be stored as 0, but passes at 3.
    double value = 0;
    return TryStrToAmount(text, value) && IsPositiveAmount(RoundAmount(decimals, value));
}

// The order matters: the unit is derived from the choice and the rate's decimals from the unit.
// Method 1 with rate 12500 gives a fine in the currency and 12.5 shown with 2 decimals; method 2
// with rate 50 gives a fine in percent and 0.05 shown with 3. The minimum has 2 decimals whatever
// the unit.
TPenalGroupForm GroupFormOf(int method, int rate, int periodicity, bool minPenalty, int minRate, int minPeriodicity)
{
    TPenalGroupForm group;
    group.Choice = ChoiceOfMethod(method);
    group.Unit = PreselectedUnit(group.Choice, method);
    group.Rate = RateText(rate, group.Unit);
    group.Periodicity = periodicity;
    group.MinTicked = minPenalty;
    group.MinRate = FormatAmountF(2, minRate / 1000.0);
    group.MinPeriodicity = minPeriodicity;
    return group;
}

// The first failing field ends the check, the rate before the minimum. The index goes into the
// field reference, because both groups share the field names.
TCheckResult CheckGroup(const TPenalGroupForm &group, int index)
{
    const TGroupLook look = GroupLook(group.Choice, group.MinTicked);
    if (look.Rate && !IsPositiveAt(group.Rate, RateDecimals(group.Unit)))
        return TRefusal{TFieldRef(KRateField, index), SEnterPositiveNumber};
    if (look.Minimum && !IsPositiveAt(group.MinRate, 2))
        return TRefusal{TFieldRef(KMinRateField, index), SEnterPositiveNumber};
    return std::nullopt;
}

// References into one TPenalSetupKeys, so that StoreGroup serves both groups. They are filled by
// position, and neighbours of the same type could be swapped without a compile error; keep the
// member order in step with the calls in StoredPenalSetupKeys.
struct TGroupKeys {
    int &Method;
    int &Rate;
    int &Periodicity;
    bool &MinPenalty;
    int &MinRate;
    int &MinPeriodicity;
};

// The keys already hold the previous values, so each assignment skipped here keeps what was
// stored.
void StoreGroup(const TPenalGroupForm &group, TGroupKeys keys)
{
    const TGroupLook look = GroupLook(group.Choice, group.MinTicked);
    keys.Method = StoredMethod(group.Choice, group.Unit);
    // Not bound to look.Rate, unlike the periodicity below. 0.05 in percent is stored as 50; a
    // text that does not parse leaves the key alone.
    if (double rate = 0; TryStrToAmount(group.Rate, rate))
        keys.Rate = ThousandthsOf(rate, RateDecimals(group.Unit));
    if (look.Rate)
        keys.Periodicity = group.Periodicity;
    if (look.MinEnabled)
        keys.MinPenalty = group.MinTicked;
    // Clearing the tick stores the flag as false but keeps the minimum and its periodicity, so
    // they come back when it is ticked again.
    if (look.Minimum) {
        double minRate = 0;
        if (TryStrToAmount(group.MinRate, minRate))
            keys.MinRate = ThousandthsOf(minRate, 2);
        keys.MinPeriodicity = group.MinPeriodicity;
    }
}

int IntegerOf(const QString &text, int otherwise)
{
    int32_t value = 0;
    return TryStrToInt(text, value) ? value : otherwise;
}
} // namespace

TPenalSetupKeys PenalSetupKeysOf(const TDbSettings &settings)
{
    TPenalSetupKeys keys;
    for (const TIntKey &key : KIntKeys)
        keys.*key.Field = settings.*key.Setting;
    for (const TBoolKey &key : KBoolKeys)
        keys.*key.Field = settings.*key.Setting;
    return keys;
}

void WritePenalSetupKeys(TTransaction &tx, const TPenalSetupKeys &keys)
{
    // Every key is written, changed or not, and nothing is committed here; that is left to the
    // owner of tx.
    for (const TIntKey &key : KIntKeys)
        dmDBGlobal->SetSysIntegerTx(tx, QLatin1String(key.Name), keys.*key.Field);
    for (const TBoolKey &key : KBoolKeys)
        dmDBGlobal->SetSysBooleanTx(tx, QLatin1String(key.Name), keys.*key.Field);
}

void ApplyPenalSetupKeys(const TPenalSetupKeys &keys, TDbSettings &settings)
{
    for (const TIntKey &key : KIntKeys)
        settings.*key.Setting = keys.*key.Field;
    for (const TBoolKey &key : KBoolKeys)
        settings.*key.Setting = keys.*key.Field;
}

const std::vector<TMethodItem> &MethodItems()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<TMethodItem> items{{KChoiceNone, QStringLiteral("Žiadna")},
                                                {KChoiceFine, QStringLiteral("Zmluvná pokuta")},
                                                {KChoiceInterest, QStringLiteral("Úrok z omeškania")},
                                                {KChoiceRateTable, QStringLiteral("Úrok z omeškania OZ")}};
    return items;
}

const std::vector<TCodeItem> &PeriodicityItems()
{
    static const std::vector<TCodeItem> items{{KDaily, QStringLiteral("denne")},
                                              {KMonthly, QStringLiteral("mesačne")},
                                              {KOneOff, QStringLiteral("jednorázovo")}};
    return items;
}

const std::vector<TCodeItem> &MaturityShiftItems()
{
    static const std::vector<TCodeItem> items{{KShiftNextWorkday, QStringLiteral("po uplynutí splatnosti")},
                                              {KShiftMonthEnd, QStringLiteral("od začiatku nasled. mesiaca")},
                                              {KShiftToleratedDays, QStringLiteral("po uplynutí tolerancie")}};
    return items;
}

// The unit matters only for a fine, where anything but the currency counts as percent. Choices and
// stored codes are numbered differently: interest is choice 2 but stored as 3.
int StoredMethod(int choice, int unit)
{
    switch (choice) {
    case KChoiceFine:
        return unit == KUnitCurrency ? KMethodFixed : KMethodPercent;
    case KChoiceInterest:
        return KMethodInterest;
    case KChoiceRateTable:
        return KMethodRateTable;
    default:
        return KMethodNone;
    }
}

// Reverses StoredMethod except for the unit: both kinds of fine fall into one choice, and
// PreselectedUnit recovers the unit from the stored code. An unknown code is shown as no method.
int ChoiceOfMethod(int storedMethod)
{
    switch (storedMethod) {
    case KMethodFixed:
    case KMethodPercent:
        return KChoiceFine;
    case KMethodInterest:
        return KChoiceInterest;
    case KMethodRateTable:
        return KChoiceRateTable;
    default:
        return KChoiceNone;
    }
}

std::vector<int> UnitsOfChoice(int choice)
{
    if (choice == KChoiceFine)
        return {KUnitCurrency, KUnitPercent};
    if (choice == KChoiceInterest)
        return {KUnitPercent};
    return {};
}

int PreselectedUnit(int choice, int storedMethod)
{
    const std::vector<int> units = UnitsOfChoice(choice);
    if (units.empty())
        return KNoUnit;
    // The stored code counts only while the choice is still a fine. If stored interest (3) is
    // changed to a fine, neither test matches and the first unit, the currency, is taken.
    if (choice == KChoiceFine && storedMethod == KMethodFixed)
        return KUnitCurrency;
    if (choice == KChoiceFine && storedMethod == KMethodPercent)
        return KUnitPercent;
    return units.front();
}

int RateDecimals(int unit)
{
    return unit == KUnitPercent ? 3 : 2;
}

QString RateText(int storedRate, int unit)
{
    return FormatAmountF(unit == KUnitCurrency ? 2 : 3, storedRate / 1000.0);
}

QString RateTextForUnit(const QString &typed, int unit)
{
    double rate = 0;
    if (!TryStrToAmount(typed, rate))
        return typed;
    // Typed 12.3456 becomes 12.346 in percent. In the currency just 2 decimals remain in the text,
    // and as OK reads the text again, the dropped digits are not stored.
    return FormatAmountF(unit == KUnitCurrency ? 2 : 3, RoundAmount(3, rate));
}

TGroupLook GroupLook(int choice, bool minimumTicked)
{
    TGroupLook look;
    look.RatesButton = choice == KChoiceRateTable;
    look.Rate = choice == KChoiceFine || choice == KChoiceInterest;
    // The minimum goes with a typed rate, so neither the rate table nor "Žiadna" offers it, even
    // if the tick was left on.
    look.MinEnabled = look.Rate;
    look.Minimum = look.MinEnabled && minimumTicked;
    return look;
}

bool AdvanceOptionsEnabled(int advanceChoice)
{
    return advanceChoice != KChoiceNone;
}

bool ToleranceShown(int maturityShift)
{
    return maturityShift == KShiftToleratedDays;
}

QString PenalizeUntilCaption(int year)
{
    // One arg() call fills both %1 places with the year.
    return QStringLiteral("Predpisy roku %1 penalizovať len do 31.12.%1").arg(year);
}

QString DontPenalizeNextYearCaption(int year)
{
    return QStringLiteral("Nepenalizovať predpisy roku %1").arg(year + 1);
}

TPenalSetupForm PenalSetupFormOf(const TPenalSetupKeys &keys)
{
    TPenalSetupForm form;
    form.Adv = GroupFormOf(keys.AdvPenaltyMethod, keys.AdvRate, keys.AdvPeriodicity, keys.AdvMinPenalty,
                           keys.AdvMinRate, keys.AdvMinPeriodicity);
    form.Rec = GroupFormOf(keys.RecPenaltyMethod, keys.RecRate, keys.RecPeriodicity, keys.RecMinPenalty,
                           keys.RecMinRate, keys.RecMinPeriodicity);
    form.PayForOldest = keys.AdvPayForOldest;
    form.MaturityShift = keys.AdvMaturityShift;
    // Left empty for the other shifts, for which StoredPenalSetupKeys stores 0 days.
    form.ToleratedDays = ToleranceShown(keys.AdvMaturityShift) ? QString::number(keys.AdvToleratedDays) : QString();
    form.PenalizeUntilYearEnd = keys.AdvPenalizeUntil == KPenalizeUntilYearEnd;
    form.DontPenalizeNextYear = keys.AdvDontPenalizeNextYear;
    form.MinPenalty = QString::number(keys.MinPenalty);
    form.MinDebt = QString::number(keys.MinDebt);
    return form;
}

TCheckResult CheckPenalSetupForm(const TPenalSetupForm &form)
{
    // The first refusal is returned, so the order of the tests decides which field the user is
    // sent to.
    if (TCheckResult refusal = CheckGroup(form.Adv, KAdvanceGroup))
        return refusal;
    if (ToleranceShown(form.MaturityShift) && !IsPositiveInteger(form.ToleratedDays))
        return TRefusal{TFieldRef(KToleratedDaysField), SEnterPositiveInteger};
    if (TCheckResult refusal = CheckGroup(form.Rec, KReceivableGroup))
        return refusal;
    if (!IsNonNegativeInteger(form.MinDebt))
        return TRefusal{TFieldRef(KMinDebtField), SEnterPositiveIntegerOrZero};
    if (!IsNonNegativeInteger(form.MinPenalty))
        return TRefusal{TFieldRef(KMinPenaltyField), SEnterPositiveIntegerOrZero};
    return std::nullopt;
}

TPenalSetupKeys StoredPenalSetupKeys(const TPenalSetupForm &form, const TPenalSetupKeys &previous)
{
    // Starting from the previous keys is what preserves the values of controls that are hidden or
    // disabled.
    TPenalSetupKeys keys = previous;
    StoreGroup(form.Adv, {keys.AdvPenaltyMethod, keys.AdvRate, keys.AdvPeriodicity, keys.AdvMinPenalty, keys.AdvMinRate,
                          keys.AdvMinPeriodicity});
    StoreGroup(form.Rec, {keys.RecPenaltyMethod, keys.RecRate, keys.RecPeriodicity, keys.RecMinPenalty, keys.RecMinRate,
                          keys.RecMinPeriodicity});
    const bool advanceOptions = AdvanceOptionsEnabled(form.Adv.Choice);
    // With "Žiadna" chosen for advances these two keep their stored values; the three assignments
    // after the block do not depend on the method.
    if (advanceOptions) {
        keys.AdvPayForOldest = form.PayForOldest;
        keys.AdvPenalizeUntil = form.PenalizeUntilYearEnd ? KPenalizeUntilYearEnd : KPenalizeUntilMay;
    }
    keys.AdvMaturityShift = form.MaturityShift;
    keys.AdvToleratedDays = ToleranceShown(form.MaturityShift) ? IntegerOf(form.ToleratedDays, 0) : 0;
    keys.AdvDontPenalizeNextYear = form.DontPenalizeNextYear;
    // The previous value is a fallback for text that does not parse; a form accepted by
    // CheckPenalSetupForm has integers here.
    keys.MinPenalty = IntegerOf(form.MinPenalty, previous.MinPenalty);
    keys.MinDebt = IntegerOf(form.MinDebt, previous.MinDebt);
    return keys;
}
