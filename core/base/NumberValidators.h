#pragma once
// Checks of what the user typed into an edit box: true or false, never an
// error. Numbers are read as by StrToAmount, amounts compared with the
// amount tolerance.

#include "db/Nulls.h"

#include <QString>

bool IsNotBlank(const QString &text);
bool IsInteger(const QString &text);
bool IsPositiveInteger(const QString &text);
bool IsNonNegativeInteger(const QString &text);
bool IsIntegerAbove(const QString &text, int limit);
bool IsNumber(const QString &text);
bool IsNumberOrBlank(const QString &text);
bool IsNonNegativeNumber(const QString &text);
bool IsPositiveNumber(const QString &text);
bool IsNumberAtLeast(const QString &text, double minimum);
bool IsNumberAtMost(const QString &text, double maximum);
bool IsPositiveNumberAtMost(const QString &text, double maximum);

// Whether to - from splits evenly into count values (count >= 2; a smaller
// count gives false).
bool IsWholeSteps(int count, int from, int to);
// b <= a and b >= a, compared exactly (dates or numbers).
bool IsNotAfter(double a, double b);
bool IsNotBefore(double a, double b);
