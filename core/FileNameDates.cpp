/*
 * Writes and reads the years and times carried in file names. A two-digit year is read into the
 * range 1981 to 2080. An unreadable year throws, whereas an unreadable backup time gives 1 January
 * 2000.
 */
#include "core/FileNameDates.h"

#include "core/ConvertError.h"
#include "core/Digits.h"

#include <QDate>
#include <QTime>

QString YearSuffix(int year, const QString &prefix)
{
    const int twoDigits = year < 2000 ? year - 1900 : year - 2000;
    return prefix + QStringLiteral("%1").arg(twoDigits, 2, 10, QLatin1Char('0'));
}

int YearFromExtension(const QString &extension)
{
    const QString digits = extension.mid(2, 2);
    if (digits.size() != 2 || !IsDigits(digits))
        throw TConvertError(QStringLiteral("„%1“ neobsahuje rok.").arg(extension));
    // 81 gives 2081, which is past the limit and becomes 1981; 80 stays 2080.
    const int year = 2000 + digits.toInt();
    return year > 2080 ? year - 100 : year;
}

TDateTime BackupDateFromFileName(const QString &fileName)
{
    const TDateTime fallback = EncodeDate(2000, 1, 1);
    const qsizetype p = fileName.indexOf(QStringLiteral("  ("));
    if (p < 0)
        return fallback;
    bool allOk = true;
    // Offsets count from the first of the two blanks, so the day starts at 3, after the bracket.
    // allOk gathers the failures of all fields, so the order of the calls does not matter.
    const auto number = [&](qsizetype at, int length) {
        const QString part = fileName.mid(p + at, length);
        allOk = allOk && part.size() == length && IsDigits(part);
        return part.toInt();
    };
    const QDate date(number(9, 4), number(6, 2), number(3, 2));
    const QTime time(number(14, 2), number(17, 2), number(20, 2));
    if (!allOk || !date.isValid() || !time.isValid())
        return fallback;
    return DateFromQDate(date) + time.msecsSinceStartOfDay() / 86400000.0;
}
