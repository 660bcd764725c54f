#pragma once
// The two year digits that end the names of database and backup files.

#include <QString>

// prefix + the year's last two digits (1999 and ".d" give ".d99").
QString YearDigits(int year, const QString &prefix);
// The year of a file name ending in four characters of which the last two
// are digits ("Dom.d12" gives 2012, "Dom.d81" 1981); 0 when they are not digits.
int YearFromFileName(const QString &fileName);
