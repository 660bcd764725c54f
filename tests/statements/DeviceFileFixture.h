#pragma once
// Export files of the meter-reading device written for the tests: a block
// of a serial and a rating with its monthly groups at their fixed offsets.

#include "DamagedFiles.h"
#include "statements/readings/DeviceFile.h"

#include <QStringList>
#include <vector>

// A line keyed key with the value (the fourth and sixth fields).
inline QString DeviceLine(const QString &key, const QString &value)
{
    return QStringLiteral("1;2;3;") + value + QStringLiteral(";5;") + key;
}

struct TDeviceGroup {
    QString Counter, Error0, Month;
};

// "[200wx]", the serial, Error0, the rating, then each group: its header,
// the counter, three lines, Error0, thirteen lines, the month and a line.
inline QStringList DeviceBlock(const QString &serial, const QString &rating, const std::vector<TDeviceGroup> &groups)
{
    QStringList lines = {QStringLiteral("[200wx]"), DeviceLine(QStringLiteral("Aktuelle Daten/SerialNumber"), serial),
                         DeviceLine(QStringLiteral("Aktuelle Daten/Error0"), QStringLiteral("0")),
                         DeviceLine(QStringLiteral("Aktuelle Daten/Rating"), rating)};
    for (size_t n = 0; n < groups.size(); ++n) {
        const QString key = QStringLiteral("Monatswerte/%1").arg(n);
        lines << DeviceLine(key, QString()) << DeviceLine(key + QStringLiteral("/TotalizerHKV99"), groups[n].Counter);
        for (int i = 0; i < 3; ++i)
            lines << DeviceLine(key + QStringLiteral("/Other%1").arg(i), QStringLiteral("1"));
        lines << DeviceLine(key + QStringLiteral("/Error0"), groups[n].Error0);
        for (int i = 0; i < 13; ++i)
            lines << DeviceLine(key + QStringLiteral("/Detail%1").arg(i), QStringLiteral("2"));
        lines << DeviceLine(key + QStringLiteral("/Month"), groups[n].Month) << QStringLiteral("; trailing line");
    }
    return lines;
}
