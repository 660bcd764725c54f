#pragma once
// The framework chart of accounts in force from 2008: its ten classes and
// its 265 synthetic accounts and groups of synthetic accounts.

#include <span>

struct TChartRow {
    int Id;           // class: 0, 100 ... 900; account: three digits
    const char *Name; // UTF-8
    int AccountType;  // 0 a group; 1 to 6 the account types (0 for a class)
};

std::span<const TChartRow> ChartAccounts2008();
std::span<const TChartRow> AccountClasses2008();
