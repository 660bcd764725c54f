/*
 * Writes the bytes under a temporary name and moves the file to the target as the last step. Each
 * step runs only while error is empty, so the first failure is the one returned.
 */
#include "core/rules/sipo/IpzFileWriter.h"

#include "platform/files/DurableFile.h"

#include <QFile>
#include <cerrno>
#include <cstring>

namespace {

QString WriteAll(QFile &file, const QByteArray &bytes)
{
    if (file.write(bytes) != bytes.size() || !file.flush())
        return file.errorString();
    return QString();
}

QString LastSystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

QString WriteFileWhole(const QString &target, const QByteArray &bytes, const TFileSink &sink)
{
    const QString temporary = TemporaryNameOf(target);
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.errorString();
    QString error = sink ? sink(file, bytes) : WriteAll(file, bytes);
    file.close();
    // Closing can still write buffered data, so the file's state is asked again afterwards.
    if (error.isEmpty() && file.error() != QFileDevice::NoError)
        error = file.errorString();
    if (error.isEmpty()) {
        // Cleared so that an older error is not reported for the move; if it is still 0 after a
        // failure, the general text is used.
        errno = 0;
        if (!MoveIntoPlace(temporary, target))
            error = errno != 0 ? LastSystemError() : QStringLiteral("Súbor sa nepodarilo uložiť.");
    }
    if (!error.isEmpty())
        QFile::remove(temporary);
    return error;
}
