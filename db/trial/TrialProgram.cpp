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
    // The one beside the program whenever it is there, even where it may
    // not be run: the user is told so, not that it is missing.
    if (QCoreApplication::instance()) {
        const QString beside =
            QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(KTrialProgramName);
        if (QFileInfo::exists(beside))
            return beside;
    }
    const QString built = QString::fromUtf8(HABITRA_TRIAL_PROGRAM);
    return !built.isEmpty() && QFileInfo::exists(built) ? built : QString();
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
    // The change time moves whenever the file is written, renamed or its
    // times set, and nobody can set it back.
    return QStringLiteral("%1 %2:%3 %4 %5.%6 %7.%8")
        .arg(QFileInfo(program).absoluteFilePath())
        .arg(info.st_dev)
        .arg(info.st_ino)
        .arg(info.st_size)
        .arg(info.st_mtim.tv_sec)
        .arg(info.st_mtim.tv_nsec, 9, 10, QLatin1Char('0'))
        .arg(info.st_ctim.tv_sec)
        .arg(info.st_ctim.tv_nsec, 9, 10, QLatin1Char('0'));
}
