#pragma once
// The settings that decide the penalties, as stored: rates and minimums
// × 1000, the owner's minimum penalty in whole currency units.

struct TDbSettings;

// PenaltyMethod
inline constexpr int KMethodNone = 0;
inline constexpr int KMethodFixed = 1;
inline constexpr int KMethodPercent = 2;
inline constexpr int KMethodInterest = 3;
inline constexpr int KMethodRateTable = 4;

// Periodicity
inline constexpr int KOneOff = 0;
inline constexpr int KDaily = 1;
inline constexpr int KMonthly = 30;

// MaturityShift
inline constexpr int KShiftNextWorkday = 0;
inline constexpr int KShiftMonthEnd = 1;
inline constexpr int KShiftToleratedDays = 2;

struct TPenalSettings {
    int AdvPenaltyMethod = KMethodNone;
    int AdvRate = 0;
    int AdvPeriodicity = KDaily;
    bool AdvMinPenalty = false;
    int AdvMinRate = 0;
    int AdvMinPeriodicity = KMonthly;
    int AdvMaturityShift = KShiftNextWorkday;
    int AdvToleratedDays = 0;
    int AdvPenalizeUntil = 5; // 12: the year's advances only up to 31 December
    bool AdvDontPenalizeNextYear = false;
    int RecPenaltyMethod = KMethodNone;
    int RecRate = 0;
    int RecPeriodicity = KDaily;
    bool RecMinPenalty = false;
    int RecMinRate = 0;
    int RecMinPeriodicity = KMonthly;
    int MinPenalty = 0;
};

TPenalSettings PenalSettingsOf(const TDbSettings &settings);
