#pragma once
// Years carried in file names: database files end in ".d" and a two-digit
// year.

#include <QString>

// prefix and the year's last two digits: ".d" and 2009 give ".d09".
QString YearSuffix(int year, const QString &prefix);
// ".d09" gives 2009, ".d81" 1981 (years above 2080 move back a century).
// Throws TConvertError when the two characters are not digits.
int YearFromExtension(const QString &extension);
