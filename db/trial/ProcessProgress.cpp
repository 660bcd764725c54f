#include "db/trial/ProcessProgress.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <unistd.h>

namespace {

// The fields of a /proc stat line after the command's name, which is in
// parentheses and may hold spaces and parentheses itself: the state first.
QList<QByteArray> ProcessStatFields(const QString &statFile)
{
    QFile file(statFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = file.readAll();
    const qsizetype nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0)
        return {};
    return line.mid(nameEnd + 1).simplified().split(' ');
}

// The bytes read by the process's calls that read ("rchar" of its io
// file): from a disk or from the system's cache alike.
qint64 BytesRead(const QString &ioFile)
{
    QFile file(ioFile);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    static const QByteArray KReadChars = QByteArrayLiteral("rchar: ");
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith(KReadChars))
            return line.mid(KReadChars.size()).trimmed().toLongLong();
    return 0;
}

} // namespace

TProcessProgress ReadProcessProgress(qint64 pid)
{
    TProcessProgress progress;
    const QString folder = QStringLiteral("/proc/%1").arg(pid);
    // The state is the third field of the line, the user and system time
    // the 14th and 15th, in clock ticks, for all threads of the process.
    const QList<QByteArray> fields = ProcessStatFields(folder + QStringLiteral("/stat"));
    if (fields.size() < 13)
        return progress;
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    const qint64 ticks = fields[11].toLongLong() + fields[12].toLongLong();
    progress.CpuMilliseconds = ticksPerSecond > 0 ? ticks * 1000 / ticksPerSecond : 0;
    progress.BytesRead = BytesRead(folder + QStringLiteral("/io"));
    const QStringList threads = QDir(folder + QStringLiteral("/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &thread : threads) {
        const QList<QByteArray> threadFields =
            ProcessStatFields(folder + QStringLiteral("/task/") + thread + QStringLiteral("/stat"));
        if (threadFields.isEmpty())
            continue;
        progress.Runnable = progress.Runnable || threadFields[0] == "R";
        progress.WaitsForDisk = progress.WaitsForDisk || threadFields[0] == "D";
    }
    return progress;
}
