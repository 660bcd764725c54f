/*
 * Turns a year into two digits and back. Reading covers 1981 to 2080, and 0 reports a name without
 * a year.
 */
#include "core/YearDigits.h"

QString YearDigits(int year, const QString &prefix)
{
    // 2008 gives 8, which the zero fill below turns into "08".
    const int twoDigits = year < 2000 ? year - 1900 : year - 2000;
    return prefix + QStringLiteral("%1").arg(twoDigits, 2, 10, QLatin1Char('0'));
}

int YearFromFileName(const QString &fileName)
{
    if (fileName.size() < 4)
        return 0;
    const QString digits = fileName.right(2);
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    if (!isDigit(digits[0]) || !isDigit(digits[1]))
        return 0;
    const int year = 2000 + digits.toInt();
    return year > 2080 ? year - 100 : year;
}
