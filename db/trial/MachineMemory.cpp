/*
 * Takes the kernel's estimate of available memory from /proc/meminfo and compares it with a bound.
 */
#include "db/trial/MachineMemory.h"

#include <QByteArray>
#include <QFile>
#include <QList>

qint64 MachineAvailableMemory()
{
    QFile info(QStringLiteral("/proc/meminfo"));
    if (!info.open(QIODevice::ReadOnly))
        return -1;
    static const QByteArray KAvailable = QByteArrayLiteral("MemAvailable:");
    for (const QByteArray &line : info.readAll().split('\n'))
        if (line.startsWith(KAvailable)) {
            bool ok = false;
            // A line ending in "   2048 kB" gives 2048 here, returned as 2097152 bytes.
            const qint64 kilobytes = line.mid(KAvailable.size()).trimmed().split(' ').front().toLongLong(&ok);
            return ok ? kilobytes * 1024 : -1;
        }
    return -1;
}

bool MachineLacksMemory(qint64 bound)
{
    const qint64 available = MachineAvailableMemory();
    // The first test keeps an unknown amount, -1, from counting as a lack.
    return available >= 0 && available < bound;
}
