/*
 * Writes a year as a two-digit file name suffix and reads it back from an extension.
 */
#include "core/base/FileNameYears.h"

#include "core/base/ConvertError.h"
#include "core/base/Digits.h"

QString YearSuffix(int year, const QString &prefix)
{
    const int twoDigits = year < 2000 ? year - 1900 : year - 2000;
    return prefix + QStringLiteral("%1").arg(twoDigits, 2, 10, QLatin1Char('0'));
}

int YearFromExtension(const QString &extension)
{
    const QString digits = extension.mid(2, 2);
    // IsDigits accepts an empty text, so the length is tested as well.
    if (digits.size() != 2 || !IsDigits(digits))
        throw TConvertError(QStringLiteral("„%1“ neobsahuje rok.").arg(extension));
    const int year = 2000 + digits.toInt();
    // 81 gives 2081, so 1981; 80 stays 2080.
    return year > 2080 ? year - 100 : year;
}
