#pragma once
// Amount texts as a Slovak user reads them, whatever the process locale:
// the decimal comma, with or without thousands separators (SlovakNumbers.h). The amount is
// first rounded half away from zero to the decimals shown. NullAmount gives
// an empty text.

#include <QString>

// The widest amount the program's lists and prints show whole in a figure
// column: ±99 999 999,99.
inline constexpr double KWidestAmount = 99999999.99;

// format holds one "%.<d>n" (thousands separators) or "%.<d>f" (none) with
// any text around it; another format is a programming error
// (std::invalid_argument).
QString FormatAmountFmt(const QString &format, double amount);
QString FormatAmountN(int decimals, double amount);
QString FormatAmountF(int decimals, double amount);
// Empty for a zero amount, else FormatAmountN (2, amount).
QString FormatAmountOrEmpty(double amount);
// FormatAmountF (decimals, amount), unless the amount rounded to three more
// decimals still has more than `decimals`: then the shortest text of that.
QString FormatAmountShowExtraDecimals(int decimals, double amount);
