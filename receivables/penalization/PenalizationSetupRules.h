#pragma once
// The penalization settings as the setup dialog shows and stores them: the
// nineteen Penal_ keys of the settings table with their scales (rates and
// minimums × 1000, the owner's minimum penalty and the minimum debt of a
// reminder in whole currency units), the method and unit chosen in two
// combo boxes and stored as one code (PenaltyMethod 0 to 4), which controls
// are shown or enabled by the choices, the checks of OK and what OK stores:
// only the values of shown or enabled controls, the others keep theirs.
// The penalization engine reads the same keys (PenalSettingsOf).

#include "core/base/FieldRef.h"

#include <QString>
#include <vector>

class TTransaction;
struct TDbSettings;

// The nineteen keys, named as the settings without "Penal_".
struct TPenalSetupKeys {
    int AdvPenaltyMethod = 0;
    int AdvRate = 0;
    int AdvPeriodicity = 1;
    bool AdvMinPenalty = false;
    int AdvMinRate = 0;
    int AdvMinPeriodicity = 30;
    bool AdvPayForOldest = true;
    int AdvMaturityShift = 0;
    int AdvToleratedDays = 0;
    int AdvPenalizeUntil = 5;
    bool AdvDontPenalizeNextYear = false;
    int RecPenaltyMethod = 0;
    int RecRate = 0;
    int RecPeriodicity = 1;
    bool RecMinPenalty = false;
    int RecMinRate = 0;
    int RecMinPeriodicity = 30;
    int MinPenalty = 0;
    int MinDebt = 0;
    bool operator==(const TPenalSetupKeys &) const = default;
};

TPenalSetupKeys PenalSetupKeysOf(const TDbSettings &settings);
// Writes all nineteen keys in the caller's unit of work.
void WritePenalSetupKeys(TTransaction &tx, const TPenalSetupKeys &keys);
// The program's copy, changed once the unit of work is committed.
void ApplyPenalSetupKeys(const TPenalSetupKeys &keys, TDbSettings &settings);

// The objects of the method combo: "Žiadna", "Zmluvná pokuta", "Úrok z
// omeškania", "Úrok z omeškania OZ".
inline constexpr int KChoiceNone = 0;
inline constexpr int KChoiceFine = 1;
inline constexpr int KChoiceInterest = 2;
inline constexpr int KChoiceRateTable = 3;
// The objects of the unit combo: "%" and the currency symbol; none when the
// combo is empty.
inline constexpr int KUnitPercent = 0;
inline constexpr int KUnitCurrency = 1;
inline constexpr int KNoUnit = -1;

struct TMethodItem {
    int Choice;
    QString Text;
};
const std::vector<TMethodItem> &MethodItems();
// The periodicity combos: "denne" (1), "mesačne" (30), "jednorázovo" (0).
struct TCodeItem {
    int Code;
    QString Text;
};
const std::vector<TCodeItem> &PeriodicityItems();
// "Penále počítať": "po uplynutí splatnosti" (0), "od začiatku nasled.
// mesiaca" (1), "po uplynutí tolerancie" (2).
const std::vector<TCodeItem> &MaturityShiftItems();

// The stored code of a choice and unit: 0 none, 1 a fine in the currency,
// 2 a fine in percent, 3 interest in percent, 4 interest by the rate table.
int StoredMethod(int choice, int unit);
int ChoiceOfMethod(int storedMethod);
// The units a method offers, in the combo's order: the currency and "%" for
// a fine, "%" for interest, none for the others.
std::vector<int> UnitsOfChoice(int choice);
// The unit shown after the method was chosen: the currency for stored 1,
// "%" for 2 and 3, else the first the method offers (KNoUnit for none).
int PreselectedUnit(int choice, int storedMethod);

// The decimals of a rate in its unit: 3 for "%", else 2 (the currency).
int RateDecimals(int unit);
// A stored rate as shown: 2 decimals for the currency, else 3.
QString RateText(int storedRate, int unit);
// A typed rate after its unit was chosen: rounded to 3 decimals and shown
// with the unit's decimals; a text that is no number stays as it is.
QString RateTextForUnit(const QString &typed, int unit);

// What the choices show and enable in a group.
struct TGroupLook {
    bool RatesButton = false; // "Sadzby..." for the rate table
    bool Rate = false;        // the rate, its unit and its periodicity
    bool MinEnabled = false;  // "najmenej však"
    bool Minimum = false;     // the minimum, its unit and its periodicity
};
TGroupLook GroupLook(int choice, bool minimumTicked);
// The options of advances ("Uhradiť najstarší...", "Penále počítať", the
// tolerance and both year boxes) are enabled for any method but "Žiadna".
bool AdvanceOptionsEnabled(int advanceChoice);
// The tolerance and "dní" are shown for "po uplynutí tolerancie".
bool ToleranceShown(int maturityShift);
// "Predpisy roku 2011 penalizovať len do 31.12.2011" and "Nepenalizovať
// predpisy roku 2012".
QString PenalizeUntilCaption(int year);
QString DontPenalizeNextYearCaption(int year);

// The controls of one group as the dialog holds them.
struct TPenalGroupForm {
    int Choice = KChoiceNone;
    int Unit = KNoUnit;
    QString Rate;
    int Periodicity = 1;
    bool MinTicked = false;
    QString MinRate;
    int MinPeriodicity = 30;
};
// The controls of the dialog.
struct TPenalSetupForm {
    TPenalGroupForm Adv, Rec;
    bool PayForOldest = true;
    int MaturityShift = 0;
    QString ToleratedDays;
    bool PenalizeUntilYearEnd = false; // Penal_AdvPenalizeUntil 12
    bool DontPenalizeNextYear = false;
    QString MinPenalty, MinDebt;
};

// The fields a check refuses: the group's rate and minimum (index 0
// advances, 1 receivables), the tolerated days, the two minimums.
inline constexpr char KRateField[] = "Rate";
inline constexpr char KMinRateField[] = "MinRate";
inline constexpr char KToleratedDaysField[] = "ToleratedDays";
inline constexpr char KMinDebtField[] = "MinDebt";
inline constexpr char KMinPenaltyField[] = "MinPenalty";
inline constexpr int KAdvanceGroup = 0;
inline constexpr int KReceivableGroup = 1;

// The stored keys as the dialog shows them.
TPenalSetupForm PenalSetupFormOf(const TPenalSetupKeys &keys);
// The checks of OK in their order: each shown rate and minimum a positive
// number (after rounding to its decimals), the shown tolerance a positive
// integer, the minimum debt and the minimum penalty integers >= 0.
TCheckResult CheckPenalSetupForm(const TPenalSetupForm &form);
// What OK stores over previous: the methods, the shifts, the tolerance
// (0 unless shift 2), "Nepenalizovať predpisy..." and both minimums always;
// each rate from its edit also when hidden (rounded to 3 decimals for "%",
// else 2; a text that is no number keeps the stored rate); the periodicity
// only when shown; the minimum flag and "Uhradiť najstarší..." and
// "penalizovať len do 31.12." only when enabled; the minimum rate and its
// periodicity only when shown.
TPenalSetupKeys StoredPenalSetupKeys(const TPenalSetupForm &form, const TPenalSetupKeys &previous);
