#include "db/trial/DatabaseTrial.h"

#include "db/DbFileCause.h"
#include "db/trial/DatabaseHeader.h"
#include "db/trial/DatabaseTrialReport.h"
#include "db/trial/ProcessProgress.h"
#include "db/trial/TriedFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <memory>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#ifndef HABITRA_TRIAL_PROGRAM
#define HABITRA_TRIAL_PROGRAM ""
#endif

namespace {

constexpr char KTrialProgramName[] = "habitra-trydb";
// How long a killed trial may take to be reaped.
constexpr int KTrialReapMilliseconds = 2000;
// How often a running trial's progress is looked at.
constexpr int KTrialPollMilliseconds = 100;

} // namespace

QString DatabaseTrialProgram()
{
    if (QCoreApplication::instance()) {
        const QString beside =
            QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(KTrialProgramName);
        if (QFileInfo(beside).isExecutable())
            return beside;
    }
    const QString built = QString::fromUtf8(HABITRA_TRIAL_PROGRAM);
    return !built.isEmpty() && QFileInfo(built).isExecutable() ? built : QString();
}

namespace {

// The file as the trial program reaches it: a path through this process's
// own open folders ("/proc/self/fd/N/name", a file written whole) goes
// through this process's number.
QString PathForTrialProgram(const QString &file)
{
    static const QString KOwnProcess = QStringLiteral("/proc/self/");
    if (!file.startsWith(KOwnProcess))
        return file;
    return QStringLiteral("/proc/%1/").arg(QCoreApplication::applicationPid()) + file.mid(KOwnProcess.size());
}

QString SecondsText(int milliseconds)
{
    const int seconds = (milliseconds + 999) / 1000;
    return QStringLiteral("%1 %2").arg(seconds).arg(seconds == 1 ? QStringLiteral("sekundy")
                                                                 : QStringLiteral("sekúnd"));
}

// A running trial of one file.
class TTrialRun {
public:
    TTrialRun(const QString &file, const TConnectionLogin &login, const TTrialLimits &limits, const QString &program)
        : FFile(file), FLimits(limits)
    {
        const rlim_t memory = static_cast<rlim_t>(limits.MemoryBytes);
        FProcess.setProgram(program);
        // A lock folder of the trial's own: an engine that hangs on the file
        // while holding its locks keeps no other program's engine waiting.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FIREBIRD_LOCK"), FLockFolder.path());
        FProcess.setProcessEnvironment(environment);
        FProcess.setArguments({PathForTrialProgram(file)});
        FProcess.setProcessChannelMode(QProcess::SeparateChannels);
        FProcess.setStandardErrorFile(QProcess::nullDevice());
        // In the child before it runs: bounded memory, and it ends with the
        // program that started it.
        FProcess.setChildProcessModifier([memory] {
            const rlimit limit{memory, memory};
            ::setrlimit(RLIMIT_AS, &limit);
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        });
        FClock.start();
        FProcess.start();
        if (FProcess.waitForStarted(limits.WallMilliseconds)) {
            FProcess.write((login.UserName + QLatin1Char('\n') + login.Password + QLatin1Char('\n')).toUtf8());
            // Qt writes only while waiting: the login goes now, so the trials
            // started beside this one do not wait for theirs until they are
            // waited for one after another.
            FProcess.waitForBytesWritten(limits.WallMilliseconds);
            FProcess.closeWriteChannel();
        }
    }
    ~TTrialRun()
    {
        if (FProcess.state() != QProcess::NotRunning) {
            FProcess.kill();
            FProcess.waitForFinished(KTrialReapMilliseconds);
        }
    }
    TTrialRun(const TTrialRun &) = delete;
    TTrialRun &operator=(const TTrialRun &) = delete;

    // Waits for its end within the limit, killing it past that.
    TDatabaseTrial Finish()
    {
        TDatabaseTrial trial;
        if (FProcess.state() == QProcess::NotRunning && FProcess.error() == QProcess::FailedToStart) {
            trial.Outcome = TDatabaseTrial::Untried;
            trial.Text =
                QStringLiteral("Program %1, ktorým sa súbor databázy pred otvorením skúša, sa nepodarilo spustiť.")
                    .arg(FProcess.program());
            return trial;
        }
        if (!WaitWithinLimits()) {
            FProcess.kill();
            FProcess.waitForFinished(KTrialReapMilliseconds);
            trial.Text = DatabaseDamageText(
                FFile,
                QStringLiteral("skúšobné otvorenie súboru neskončilo do %1.").arg(SecondsText(FLimits.Milliseconds)));
            return trial;
        }
        const QByteArray report = FProcess.readAllStandardOutput();
        if (FProcess.exitStatus() == QProcess::CrashExit || FProcess.exitCode() != 0 ||
            !DecodeTrialReport(report, &trial)) {
            trial = TDatabaseTrial();
            trial.Text = DatabaseDamageText(
                FFile, QStringLiteral(
                           "pri skúšobnom otvorení súboru databázový stroj zlyhal alebo mu nestačila pamäť (%1 MB).")
                           .arg(FLimits.MemoryBytes >> 20));
            return trial;
        }
        if (trial.Outcome == TDatabaseTrial::Refused) {
            const TDbFileCause cause = DbFileCauseOf(trial.Text);
            if (cause != TDbFileCause::InUse && cause != TDbFileCause::ReadOnly) {
                // The engine's words (the trial program's own damages come as Damaged).
                trial.Outcome = TDatabaseTrial::Damaged;
                trial.Text =
                    DatabaseDamageText(FFile, QStringLiteral("databázový stroj ho pri skúšobnom otvorení odmietol.")) +
                    QLatin1Char('\n') + trial.Text;
            }
        }
        return trial;
    }

private:
    // Waits for the end; false when the trial overran a limit first. Time
    // in which it used the processor or waited only for one is no waiting
    // on a lock, and a trial that uses none yet is waiting.
    bool WaitWithinLimits()
    {
        const qint64 pid = FProcess.processId();
        qint64 cpuBefore = 0;
        qint64 waited = 0;
        qint64 lookedAt = FClock.elapsed();
        while (FProcess.state() != QProcess::NotRunning) {
            const int step = int(std::clamp<qint64>(FLimits.Milliseconds - waited, 1, KTrialPollMilliseconds));
            if (FProcess.waitForFinished(step))
                return true;
            if (FProcess.state() == QProcess::NotRunning)
                break;
            const TProcessProgress progress = ReadProcessProgress(pid);
            const qint64 now = FClock.elapsed();
            if (progress.CpuMilliseconds == cpuBefore && !progress.Runnable)
                waited += now - lookedAt;
            cpuBefore = progress.CpuMilliseconds;
            lookedAt = now;
            if (progress.CpuMilliseconds >= FLimits.Milliseconds || waited >= FLimits.Milliseconds ||
                now >= FLimits.WallMilliseconds)
                return false;
        }
        return true;
    }

    QString FFile;
    TTrialLimits FLimits;
    QTemporaryDir FLockFolder; // outlives the process
    QProcess FProcess;
    QElapsedTimer FClock;
};

// What is known of file before a trial; true when the trial must run.
bool NeedsTrial(const QString &file, TDatabaseTrial *trial)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(file).constData(), &info) != 0) {
        trial->Outcome = TDatabaseTrial::Refused;
        trial->Text = QStringLiteral("I/O error for file \"%1\": No such file or directory").arg(file);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        trial->Outcome = TDatabaseTrial::Damaged;
        trial->Text = DatabaseHeaderDamage(file);
        return false;
    }
    if (const QString damage = KnownDatabaseFileDamage(file); !damage.isEmpty()) {
        trial->Outcome = TDatabaseTrial::Damaged;
        trial->Text = damage;
        return false;
    }
    return true;
}

} // namespace

std::vector<TDatabaseTrial> TryDatabaseFiles(const QStringList &files, const TConnectionLogin &login,
                                             const TTrialLimits &limits)
{
    std::vector<TDatabaseTrial> trials(static_cast<size_t>(files.size()));
    const QString program = DatabaseTrialProgram();
    const auto atOnce = static_cast<size_t>(std::clamp(QThread::idealThreadCount(), 1, 4));
    std::vector<std::pair<size_t, std::unique_ptr<TTrialRun>>> running;
    const auto finishOldest = [&] {
        trials[running.front().first] = running.front().second->Finish();
        running.erase(running.begin());
    };
    for (size_t i = 0; i < trials.size(); ++i) {
        const QString &file = files[static_cast<qsizetype>(i)];
        if (!NeedsTrial(file, &trials[i]))
            continue;
        if (program.isEmpty()) {
            trials[i].Outcome = TDatabaseTrial::Untried;
            trials[i].Text = QStringLiteral("Chýba program %1, ktorým sa súbor databázy pred otvorením skúša.")
                                 .arg(QLatin1String(KTrialProgramName));
            continue;
        }
        if (running.size() == atOnce)
            finishOldest();
        running.emplace_back(i, std::make_unique<TTrialRun>(file, login, limits, program));
    }
    while (!running.empty())
        finishOldest();
    for (size_t i = 0; i < trials.size(); ++i) {
        const QString &file = files[static_cast<qsizetype>(i)];
        if (trials[i].Outcome == TDatabaseTrial::Good)
            MarkDatabaseFileTried(file);
        else if (trials[i].Outcome == TDatabaseTrial::Damaged)
            MarkDatabaseFileDamaged(file, trials[i].Text);
    }
    return trials;
}

TDatabaseTrial TryDatabaseFile(const QString &file, const TConnectionLogin &login, const TTrialLimits &limits)
{
    return TryDatabaseFiles({file}, login, limits).front();
}
