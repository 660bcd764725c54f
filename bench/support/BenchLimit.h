#pragma once
// The wait a user accepts for what a benchmark times, and its figure printed
// against it, one line per figure, which bench/all gathers into its table:
//
//   limit: opening 412 ms of 1000 ms, within
//
// A program ends with BenchExitCode(): 1 when a figure was over its limit.

#include <cstdio>

// A screen or a dialog opens or answers (a step of its date, a reload).
inline constexpr double KScreenLimitMs = 1000;
// A report is read and laid out for its preview or print.
inline constexpr double KReportLimitMs = 2000;
// A run over the year at the benchmark's size (a wizard, an allocation, an
// import, the next year).
inline constexpr double KYearRunLimitMs = 10000;

inline int &BenchFiguresOver()
{
    static int over = 0;
    return over;
}

// Prints the figure against its limit; gives whether it is within.
inline bool PrintAgainstLimit(const char *what, double ms, double limitMs)
{
    const bool within = ms <= limitMs;
    if (!within)
        ++BenchFiguresOver();
    std::printf("limit: %s %.0f ms of %.0f ms, %s\n", what, ms, limitMs, within ? "within" : "OVER");
    std::fflush(stdout);
    return within;
}

inline int BenchExitCode()
{
    return BenchFiguresOver() > 0 ? 1 : 0;
}
