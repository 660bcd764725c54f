/*
 * Turns numbers and codes into display text, and strips accelerator marks from captions. The
 * functions are independent of each other.
 */
#include "core/base/Formatting.h"

#include <QStringList>
#include <cstdint>

QString FormatIntZeroPadded(int value, int digits)
{
    // Widened because the smallest int has no positive counterpart in 32 bits.
    const int64_t wide = value;
    // The sign is added after padding, so the width counts digits alone: -7 in 3 digits gives
    // "-007".
    const QString number = QString::number(wide < 0 ? -wide : wide).rightJustified(digits, QLatin1Char('0'));
    return wide < 0 ? QLatin1Char('-') + number : number;
}

QString FormatVersion(int version, bool withRelease)
{
    // 50703 splits into 5, 7 and 3; 50700 gives "5.7", or "5.7.0" with withRelease.
    const int major = version / 10000;
    const int minor = version / 100 % 100;
    const int release = version % 100;
    QString text = QStringLiteral("%1.%2").arg(major).arg(minor);
    if (withRelease || release > 0)
        text += QStringLiteral(".%1").arg(release);
    return text;
}

QString FloorName(int floor)
{
    if (floor == 0)
        return QStringLiteral("Prízemie");
    if (floor == -1)
        return QStringLiteral("Suterén");
    if (floor < -1)
        return QStringLiteral("%1. suterén").arg(-static_cast<int64_t>(floor));
    return QStringLiteral("%1. poschodie").arg(floor);
}

QString FloorCode(int floor)
{
    if (floor == 0)
        return QStringLiteral("P");
    if (floor == -1)
        return QStringLiteral("S");
    // The number keeps its minus here (-2 gives "S-2"), while FloorName drops it.
    if (floor < -1)
        return QStringLiteral("S%1").arg(floor);
    return QString::number(floor);
}

QString ReadingTypeCode(int readingType)
{
    static const QStringList KCodes = {QStringLiteral("HO"), QStringLiteral("PS"), QStringLiteral("KS"),
                                       QStringLiteral("ZV"), QStringLiteral("KO")};
    // The type is the position in the list, so the order of the codes matters.
    return readingType >= 0 && readingType < KCodes.size() ? KCodes.at(readingType) : QString();
}

QString StripAmpersands(const QString &text)
{
    QString out = text;
    // Removes every ampersand, a doubled one too.
    out.remove(QLatin1Char('&'));
    return out;
}
