#include "db/trial/DatabaseTrial.h"

#include "db/trial/DatabaseHeader.h"
#include "db/trial/DatabaseTrialReport.h"
#include "db/trial/EngineDamageWords.h"
#include "db/trial/FileState.h"
#include "db/trial/PagesFingerprint.h"
#include "db/trial/ProcessProgress.h"
#include "db/trial/TrialProgram.h"
#include "db/trial/TriedFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <deque>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How long a killed trial may take to be reaped.
constexpr int KTrialReapMilliseconds = 2000;
// How often the trials are looked at for their end, and each one's
// progress.
constexpr int KTrialEndPollMilliseconds = 20;
constexpr int KTrialProgressPollMilliseconds = 100;
// A file that changed during so many trials in a row is not tried further
// now: it is being written.
constexpr int KMostRuns = 3;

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

QString SecondsText(qint64 milliseconds)
{
    const qint64 seconds = (milliseconds + 999) / 1000;
    return QStringLiteral("%1 %2").arg(seconds).arg(seconds == 1  ? QStringLiteral("sekundu")
                                                    : seconds < 5 ? QStringLiteral("sekundy")
                                                                  : QStringLiteral("sekúnd"));
}

TDatabaseTrial Found(TFileVerdict verdict, const QString &cause, TDbFileCause fileCause)
{
    TDatabaseTrial trial;
    trial.Found.Verdict = verdict;
    trial.Found.Cause = cause;
    trial.Found.FileCause = fileCause;
    return trial;
}

// What is known of file without a trial: that it is not there, no regular
// file, not readable by the user, or a damage found in this state before.
// None when it is to be tried.
std::optional<TDatabaseTrial> FoundWithoutTrial(const QString &file)
{
    const QString named = QDir::toNativeSeparators(file);
    struct stat info = {};
    if (::stat(QFile::encodeName(file).constData(), &info) != 0) {
        if (errno == EACCES)
            return Found(TFileVerdict::Refused,
                         QStringLiteral("Nemáte právo čítať súbor databázy „%1“ (ani jeho priečinok).").arg(named),
                         TDbFileCause::Unreadable);
        return Found(TFileVerdict::Refused, QStringLiteral("Súbor databázy „%1“ neexistuje.").arg(named),
                     TDbFileCause::None);
    }
    if (!S_ISREG(info.st_mode))
        return Found(TFileVerdict::Damaged, DatabaseHeaderDamage(file), TDbFileCause::Damaged);
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && (errno == EACCES || errno == EPERM))
        return Found(TFileVerdict::Refused, QStringLiteral("Nemáte právo čítať súbor databázy „%1“.").arg(named),
                     TDbFileCause::Unreadable);
    if (fd >= 0)
        ::close(fd);
    if (const std::optional<TDatabaseVerdict> known = KnownDatabaseVerdict(file);
        known && known->Verdict == TFileVerdict::Damaged) {
        TDatabaseTrial trial;
        trial.Found = *known;
        return trial;
    }
    return std::nullopt;
}

// The engine refused the file in words that name no damage of it.
QString EngineRefusalText(const QString &file)
{
    return QStringLiteral("Databázový stroj pri skúšobnom otvorení súbor databázy „%1“ odmietol, jeho slová však "
                          "neudávajú poškodenie súboru. Skúste ho otvoriť neskôr.")
        .arg(QDir::toNativeSeparators(file));
}

// A running trial of one file, watched.
class TTrialRun {
public:
    TTrialRun(const QString &file, const TConnectionLogin &login, const TTrialLimits &limits, const QString &program,
              const TFileState &before)
        : FFile(file), FProgramIdentity(TrialProgramIdentity(program)), FLimits(limits), FBefore(before),
          FWatch(limits, before.Size)
    {
        const rlim_t memory = static_cast<rlim_t>(TrialMemoryBytes(limits, before.Size));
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
        if (FProcess.waitForStarted()) {
            FProcess.write((login.UserName + QLatin1Char('\n') + login.Password + QLatin1Char('\n')).toUtf8());
            // Qt writes only while waiting: the login goes now, so the trials
            // started beside this one do not wait for theirs until they are
            // waited for one after another.
            FProcess.waitForBytesWritten();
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

    const QString &File() const { return FFile; }
    const TFileState &Before() const { return FBefore; }

    // Whether the file, now in state after, is as the trial found it, once
    // the trial ended: the same file, its pages those the trial program
    // found at its start (the trial's own attachment writes only its header
    // and transaction inventory). Its time tells at once where it was set
    // back; the time of another user's file, which this user may write but
    // not set, has moved with the trial's attachment, and its pages tell.
    bool Unchanged(const TFileState &after) const
    {
        if (!FBefore.SameFile(after))
            return false;
        if (FBefore.SameFileAndTime(after))
            return true;
        return FReachedFile && SamePagesAs(FFile, FPageSize, FStartPages);
    }

    // Waits up to milliseconds for the end; true once the trial ended, by
    // itself or killed past its limits.
    bool WaitForEnd(int milliseconds)
    {
        if (FEnded)
            return true;
        if (FProcess.state() == QProcess::NotRunning || FProcess.waitForFinished(milliseconds))
            return FEnded = true;
        if (FClock.elapsed() - FLookedAt >= KTrialProgressPollMilliseconds) {
            FLookedAt = FClock.elapsed();
            FState = FWatch.Look(FLookedAt, ReadProcessProgress(FProcess.processId()));
            if (FState != TTrialState::Going) {
                FProcess.kill();
                FProcess.waitForFinished(KTrialReapMilliseconds);
                return FEnded = true;
            }
        }
        return false;
    }

    // The trial's findings, once it ended; *kept tells how long they hold.
    // Only what the file showed is kept across runs, with the trial program
    // that found it: a trial program that could not run or answered in a
    // form not read here, or an engine's refusal that names no damage, is
    // told for this run.
    TDatabaseTrial Result(TVerdictKept *kept)
    {
        *kept = TVerdictKept::AcrossRuns;
        if (FProcess.error() == QProcess::FailedToStart) {
            *kept = TVerdictKept::ThisRun;
            return Found(TFileVerdict::Untried, NotRunText(), TDbFileCause::None);
        }
        QByteArray output = FProcess.readAllStandardOutput();
        const bool answered = !output.isEmpty();
        const qsizetype startEnd = output.indexOf('\n');
        const QByteArray start = output.left(startEnd);
        output.remove(0, startEnd + 1);
        FReachedFile = DecodeTrialStart(start, &FPageSize, &FStartPages);
        const bool ended = FProcess.exitStatus() == QProcess::NormalExit && FProcess.exitCode() == 0;
        TDatabaseTrial trial;
        if (FState != TTrialState::Going) {
            *kept = TVerdictKept::ThisRun;
            trial = Found(TFileVerdict::Damaged, DatabaseDamageText(FFile, KilledText()), TDbFileCause::Damaged);
            trial.Changed = !SetTimeBackUnlessWritten();
        } else if (FReachedFile && !ended) {
            // Its engine crashed on the file, or ran out of memory.
            trial = Found(TFileVerdict::Damaged, DatabaseDamageText(FFile, EngineFailedText()), TDbFileCause::Damaged);
            trial.Changed = !SetTimeBackUnlessWritten();
        } else if (!ended || !DecodeTrialReport(output, &trial)) {
            *kept = TVerdictKept::ThisRun;
            trial =
                Found(TFileVerdict::Untried, ended || answered ? UnreadAnswerText() : NotRunText(), TDbFileCause::None);
            trial.Changed = !SetTimeBackUnlessWritten();
            return trial;
        }
        const TDbFileCause cause = trial.Found.FileCause;
        if (trial.Found.Verdict == TFileVerdict::Refused && cause != TDbFileCause::InUse &&
            cause != TDbFileCause::ReadOnly && cause != TDbFileCause::Unreadable) {
            // The engine's words of the file itself (the trial program's own
            // damages come as Damaged): a damage where they name one.
            const QString how =
                EngineOutOfMemory(trial.Found.Detail) ? EngineFailedText() : EngineDamageHow(trial.Found.Detail);
            trial.Found.Cause = how.isEmpty() ? EngineRefusalText(FFile) : DatabaseDamageText(FFile, how);
            if (!how.isEmpty()) {
                trial.Found.Verdict = TFileVerdict::Damaged;
                trial.Found.FileCause = TDbFileCause::Damaged;
            }
        }
        if (trial.Found.Verdict == TFileVerdict::Damaged)
            trial.Found.TrialProgram = FProgramIdentity;
        else if (trial.Found.Verdict != TFileVerdict::Good)
            *kept = TVerdictKept::ThisRun;
        return trial;
    }

private:
    // A trial that ended without its report may have written the file as
    // every attachment does: the file's time is set back as it was before
    // the trial, unless its pages differ from those the trial program found
    // at its start (another program wrote them). False when the pages
    // differ; true when they are the same or the trial never got to the
    // engine (no start line).
    bool SetTimeBackUnlessWritten() const
    {
        if (!FReachedFile)
            return true;
        if (!SamePagesAs(FFile, FPageSize, FStartPages))
            return false;
        SetModificationTime(FFile, FBefore.Modified);
        return true;
    }

    QString KilledText() const
    {
        switch (FState) {
        case TTrialState::Stuck:
            return QStringLiteral("skúšobné otvorenie súboru sa zastavilo: %1 nepracovalo ani nečítalo.")
                .arg(SecondsText(FWatch.StallMilliseconds()));
        case TTrialState::Overworked:
            return QStringLiteral("skúšobné otvorenie súboru pracovalo dlhšie, než čítanie celého súboru vyžaduje "
                                  "(%1 práce procesora).")
                .arg(SecondsText(FWatch.WorkLimitMilliseconds()));
        case TTrialState::Overread:
            return QStringLiteral("skúšobné otvorenie súboru čítalo súbor stále znova (viac ako %1 MB).")
                .arg(FWatch.ReadLimitBytes() >> 20);
        case TTrialState::Going:
            break;
        }
        return QString();
    }

    QString EngineFailedText() const
    {
        return QStringLiteral("pri skúšobnom otvorení súboru databázový stroj zlyhal alebo mu nestačila pamäť (%1 MB).")
            .arg(TrialMemoryBytes(FLimits, FBefore.Size) >> 20);
    }

    // The trial program could not run: not started, or ended with an error
    // before it reached the file (a library missing).
    QString NotRunText() const
    {
        const QString how =
            FProcess.error() == QProcess::FailedToStart ? QStringLiteral("sa nepodarilo spustiť")
            : FProcess.exitStatus() == QProcess::CrashExit
                ? QStringLiteral("spadol skôr, než súbor otvoril")
                : QStringLiteral("skončil s chybou %1 skôr, než súbor otvoril").arg(FProcess.exitCode());
        return QStringLiteral("Súbor databázy „%1“ sa nepodarilo vyskúšať: program %2, ktorým sa súbor pred "
                              "otvorením skúša, %3. Program preinštalujte.")
            .arg(QDir::toNativeSeparators(FFile), QDir::toNativeSeparators(FProcess.program()), how);
    }

    // The trial program answered in a form this program does not read (one
    // of another version, left by an update that did not end).
    QString UnreadAnswerText() const
    {
        return QStringLiteral("Súbor databázy „%1“ sa nepodarilo vyskúšať: program %2, ktorým sa súbor pred "
                              "otvorením skúša, odpovedal v tvare, ktorému tento program nerozumie (napríklad po "
                              "neúplnej aktualizácii). Program preinštalujte.")
            .arg(QDir::toNativeSeparators(FFile), QDir::toNativeSeparators(FProcess.program()));
    }

    QString FFile;
    QString FProgramIdentity;
    // The trial program's start line: whether it reached the file, and its
    // pages as it found them then.
    bool FReachedFile = false;
    int FPageSize = 0;
    TPagesFingerprint FStartPages;
    TTrialLimits FLimits;
    TFileState FBefore;
    TTrialWatch FWatch;
    TTrialState FState = TTrialState::Going;
    bool FEnded = false;
    qint64 FLookedAt = 0;
    QTemporaryDir FLockFolder; // outlives the process
    QProcess FProcess;
    QElapsedTimer FClock;
};

QString ChangingText(const QString &file)
{
    return QStringLiteral("Súbor databázy „%1“ sa počas skúšky menil (napríklad ho práve kopíruje alebo "
                          "synchronizuje iný program). Skúste ho otvoriť o chvíľu.")
        .arg(QDir::toNativeSeparators(file));
}

} // namespace

std::vector<TDatabaseTrial> TryDatabaseFiles(const QStringList &files, const TConnectionLogin &login,
                                             const TTrialLimits &limits, const TTrialsProgressFn &progress)
{
    std::vector<TDatabaseTrial> trials(static_cast<size_t>(files.size()));
    const QString program = DatabaseTrialProgram();
    const auto atOnce = static_cast<size_t>(std::clamp(QThread::idealThreadCount(), 1, 4));
    const TTriedFilesBatch batch;
    std::deque<size_t> waiting;
    int done = 0;
    for (size_t i = 0; i < trials.size(); ++i) {
        const QString &file = files[static_cast<qsizetype>(i)];
        if (std::optional<TDatabaseTrial> found = FoundWithoutTrial(file)) {
            trials[i] = std::move(*found);
            ++done;
        } else if (program.isEmpty()) {
            trials[i] = Found(TFileVerdict::Untried,
                              QStringLiteral("Chýba program habitra-trydb, ktorým sa súbor databázy pred otvorením "
                                             "skúša. Program preinštalujte."),
                              TDbFileCause::None);
            ++done;
        } else {
            waiting.push_back(i);
        }
    }
    std::vector<std::pair<size_t, std::unique_ptr<TTrialRun>>> running;
    const auto tell = [&] {
        if (progress)
            progress(
                {done, static_cast<int>(trials.size()), running.empty() ? QString() : running.front().second->File()});
    };
    tell();
    while (!waiting.empty() || !running.empty()) {
        while (running.size() < atOnce && !waiting.empty()) {
            const size_t i = waiting.front();
            waiting.pop_front();
            const QString &file = files[static_cast<qsizetype>(i)];
            TFileState before;
            if (!ReadFileState(file, &before)) { // gone or replaced by no file since
                trials[i] = FoundWithoutTrial(file).value_or(TDatabaseTrial());
                ++done;
                continue;
            }
            running.emplace_back(i, std::make_unique<TTrialRun>(file, login, limits, program, before));
        }
        if (running.empty())
            break;
        running.front().second->WaitForEnd(KTrialEndPollMilliseconds);
        for (auto at = running.begin(); at != running.end();) {
            auto &[i, run] = *at;
            if (!run->WaitForEnd(0)) {
                ++at;
                continue;
            }
            TVerdictKept kept = TVerdictKept::AcrossRuns;
            TDatabaseTrial trial = run->Result(&kept);
            trial.Runs = trials[i].Runs + 1;
            TFileState after;
            if (!trial.Changed && ReadFileState(run->File(), &after) && run->Unchanged(after)) {
                RememberDatabaseVerdict(run->File(), after, trial.Found, kept);
                trials[i] = std::move(trial);
                ++done;
            } else if (trial.Runs < KMostRuns) {
                // Changed while it was tried: what the trial found is of
                // no state the file is in; it is tried again.
                trials[i].Runs = trial.Runs;
                waiting.push_front(i);
            } else {
                trials[i] = Found(TFileVerdict::Refused, ChangingText(run->File()), TDbFileCause::None);
                trials[i].Runs = trial.Runs;
                ++done;
            }
            at = running.erase(at);
        }
        tell();
    }
    return trials;
}

TDatabaseTrial TryDatabaseFile(const QString &file, const TConnectionLogin &login, const TTrialLimits &limits)
{
    return TryDatabaseFiles({file}, login, limits).front();
}
