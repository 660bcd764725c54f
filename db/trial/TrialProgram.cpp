#include "db/trial/TrialProgram.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

#ifndef HABITRA_TRIAL_PROGRAM
#define HABITRA_TRIAL_PROGRAM ""
#endif

namespace {

constexpr char KTrialProgramName[] = "habitra-trydb";

QString &ProgramInPlace()
{
    static QString program;
    return program;
}

} // namespace

QString DatabaseTrialProgram()
{
    if (!ProgramInPlace().isEmpty())
        return ProgramInPlace();
    if (QCoreApplication::instance()) {
        const QString beside =
            QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(KTrialProgramName);
        if (QFileInfo(beside).isExecutable())
            return beside;
    }
    const QString built = QString::fromUtf8(HABITRA_TRIAL_PROGRAM);
    return !built.isEmpty() && QFileInfo(built).isExecutable() ? built : QString();
}

void UseDatabaseTrialProgram(const QString &program)
{
    ProgramInPlace() = program;
}

QString TrialProgramIdentity(const QString &program)
{
    struct stat info = {};
    if (program.isEmpty() || ::stat(QFile::encodeName(program).constData(), &info) != 0)
        return QString();
    return QStringLiteral("%1 %2:%3 %4 %5.%6")
        .arg(QFileInfo(program).absoluteFilePath())
        .arg(info.st_dev)
        .arg(info.st_ino)
        .arg(info.st_size)
        .arg(info.st_mtim.tv_sec)
        .arg(info.st_mtim.tv_nsec, 9, 10, QLatin1Char('0'));
}
