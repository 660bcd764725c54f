#include "db/trial/DatabaseTrial.h"

#include "db/trial/DatabaseHeader.h"
#include "db/trial/DatabaseTrialReport.h"
#include "db/trial/FileState.h"
#include "db/trial/MachineMemory.h"
#include "db/trial/OutsideCause.h"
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
#include <map>
#include <memory>
#include <optional>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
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

// The temporary folder, whose disk holds the trials' copies.
QString TrialsTempFolder()
{
    return QDir::tempPath();
}

// The bytes free for this user on the disk of folder; -1 when unknown.
qint64 FreeBytes(const QString &folder)
{
    struct statvfs info = {};
    if (::statvfs(QFile::encodeName(folder).constData(), &info) != 0)
        return -1;
    return static_cast<qint64>(info.f_bavail) * static_cast<qint64>(info.f_frsize);
}

// The space a trial's copy may take beside the file's size: the engine's
// locks and the small database that proves it works.
constexpr qint64 KTrialSpareBytes = qint64(16) << 20;

// The last bytes a trial program said on its error output, for the details
// of a trial that could not run (a library missing); a program that says
// more keeps only its last words.
constexpr qsizetype KErrorTailBytes = 4096;
// More than the lines of every stage take.
constexpr qint64 KStagesBytes = 256;

// The private folder of a file's trials: its copy, the engine's locks and
// the database that proves the engine works.
using TWorkFolder = std::shared_ptr<QTemporaryDir>;

TWorkFolder NewWorkFolder()
{
    return std::make_shared<QTemporaryDir>(QDir(TrialsTempFolder()).filePath(QStringLiteral("habitra-trial-XXXXXX")));
}

// What a run of the trial program does: try a file, or prove its engine
// works after the file's trial found it refused, crashed or hung.
enum class TRunPurpose { Trial, Proof };

// A running trial of one file, or its proof, watched.
class TTrialRun {
public:
    TTrialRun(const QString &file, const TConnectionLogin &login, const TTrialLimits &limits, const QString &program,
              const TFileState &before, TRunPurpose purpose = TRunPurpose::Trial, TWorkFolder work = NewWorkFolder())
        : FFile(file), FProgramIdentity(TrialProgramIdentity(program)), FLimits(limits), FBefore(before),
          FWatch(limits, before.Size), FPurpose(purpose), FWork(std::move(work))
    {
        const QString lockFolder = QDir(FWork->path()).filePath(QStringLiteral("lock"));
        if (!FWork->isValid() || !QDir().mkpath(lockFolder)) {
            FNoWorkFolder = true;
            return;
        }
        const rlim_t memory = static_cast<rlim_t>(TrialMemoryBytes(limits, before.Size));
        FProcess.setProgram(program);
        // A lock folder of the trial's own: an engine that hangs on the file
        // while holding its locks keeps no other program's engine waiting.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FIREBIRD_LOCK"), lockFolder);
        FProcess.setProcessEnvironment(environment);
        QStringList arguments = {PathForTrialProgram(file), FWork->path()};
        if (purpose == TRunPurpose::Proof)
            arguments.prepend(QStringLiteral("--proof"));
        FProcess.setArguments(arguments);
        FProcess.setProcessChannelMode(QProcess::SeparateChannels);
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
    qint64 Size() const { return FBefore.Size; }
    const TFileState &Before() const { return FBefore; }
    TRunPurpose Purpose() const { return FPurpose; }
    const TWorkFolder &Work() const { return FWork; }

    // Whether the file, now in state after, is as the trial found it, once
    // the trial ended: nobody wrote it, moved its times or put another file
    // in its place (the trial itself never writes it).
    bool Unchanged(const TFileState &after) const { return FBefore == after; }

    // Waits up to milliseconds for the end; true once the trial ended, by
    // itself or killed past its limits.
    bool WaitForEnd(int milliseconds)
    {
        if (FEnded)
            return true;
        if (FNoWorkFolder || FProcess.state() == QProcess::NotRunning || FProcess.waitForFinished(milliseconds)) {
            KeepErrorTail();
            return FEnded = true;
        }
        KeepErrorTail();
        if (FClock.elapsed() - FLookedAt >= KTrialProgressPollMilliseconds) {
            FLookedAt = FClock.elapsed();
            FState =
                FWatch.Look(FLookedAt, ReadProcessProgress(FProcess.processId()), StageSoFar() == TTrialStage::Copied);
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
    // that found it; a trial program that could not run or answered in a
    // form not read here, a cause outside the file, or a trial killed at its
    // limits is told for this run.
    TDatabaseTrial Result(TVerdictKept *kept)
    {
        TDatabaseTrial trial = Judged(kept);
        trial.Found.TrialProgram = FProgramIdentity;
        return trial;
    }

private:
    TDatabaseTrial Judged(TVerdictKept *kept)
    {
        *kept = TVerdictKept::ThisRun;
        if (FNoWorkFolder)
            return Outside(FreeBytes(TrialsTempFolder()) == 0 ? TOutsideCause::WorkFolderFull
                                                              : TOutsideCause::WorkFolderClosed,
                           {});
        if (FProcess.error() == QProcess::FailedToStart)
            return Found(TFileVerdict::Untried, NotRunText(TTrialStage::None), TDbFileCause::None,
                         FProcess.errorString());
        QByteArray output = FProcess.readAllStandardOutput();
        const TTrialStage stage = TakeTrialStages(&output);
        const bool ended = FProcess.exitStatus() == QProcess::NormalExit && FProcess.exitCode() == 0;
        if (FState != TTrialState::Going)
            return Killed(stage);
        if (!ended && stage == TTrialStage::Copied)
            return EngineFailed(kept);
        TDatabaseTrial trial;
        if (!ended)
            return Found(TFileVerdict::Untried, NotRunText(stage), TDbFileCause::None, ErrorTail());
        if (!DecodeTrialReport(output, &trial))
            return Found(TFileVerdict::Untried, UnreadAnswerText(), TDbFileCause::None, ErrorTail());
        if (trial.Found.Verdict == TFileVerdict::Good || trial.Found.Verdict == TFileVerdict::Damaged)
            *kept = TVerdictKept::AcrossRuns;
        return trial;
    }

    // The stage the trial program told so far, its output left unread.
    TTrialStage StageSoFar()
    {
        QByteArray said = FProcess.peek(KStagesBytes);
        return TakeTrialStages(&said);
    }

    void KeepErrorTail()
    {
        if (FNoWorkFolder)
            return;
        FErrorTail += FProcess.readAllStandardError();
        if (FErrorTail.size() > KErrorTailBytes)
            FErrorTail.remove(0, FErrorTail.size() - KErrorTailBytes);
    }
    QString ErrorTail() const { return QString::fromLocal8Bit(FErrorTail).trimmed(); }

    static TDatabaseTrial Found(TFileVerdict verdict, const QString &cause, TDbFileCause fileCause,
                                const QString &detail)
    {
        TDatabaseTrial trial = ::Found(verdict, cause, fileCause);
        trial.Found.Detail = detail;
        return trial;
    }

    TDatabaseTrial Outside(TOutsideCause cause, const QString &detail) const
    {
        TOutsideCauseWords words;
        words.File = FFile;
        words.TempFolder = TrialsTempFolder();
        words.NeededMb = (FBefore.Size >> 20) + 1;
        words.AvailableMb = MachineAvailableMemory() >> 20;
        return Found(TFileVerdict::Refused, OutsideCauseText(cause, words), FileCauseOf(cause), detail);
    }

    // Killed at its limits: how far it came tells whose the fault was; a
    // proof that stood still shows an engine that does not work.
    TDatabaseTrial Killed(TTrialStage stage) const
    {
        if (FPurpose == TRunPurpose::Proof)
            return Found(TFileVerdict::Untried, KilledText(), TDbFileCause::None, ErrorTail());
        switch (stage) {
        case TTrialStage::None:
            return Found(TFileVerdict::Untried, NeverStartedText(), TDbFileCause::None, ErrorTail());
        case TTrialStage::Started:
        case TTrialStage::Opened:
            return Found(TFileVerdict::Refused, StalledText(stage), TDbFileCause::None, {});
        case TTrialStage::Copied:
            break;
        }
        TDatabaseTrial trial =
            Found(TFileVerdict::Damaged, DatabaseDamageText(FFile, KilledText()), TDbFileCause::Damaged, {});
        trial.Unproven = true;
        return trial;
    }

    // Its engine crashed on the copy, or its memory ran out: the machine's
    // lack of memory or of space where it had it, else the file's damage.
    TDatabaseTrial EngineFailed(TVerdictKept *kept) const
    {
        if (MachineLacksMemory(TrialMemoryBytes(FLimits, FBefore.Size)))
            return Outside(TOutsideCause::MachineMemory, ErrorTail());
        const qint64 free = FreeBytes(TrialsTempFolder());
        if (free >= 0 && free < KTrialSpareBytes)
            return Outside(TOutsideCause::WorkFolderFull, ErrorTail());
        *kept = TVerdictKept::AcrossRuns;
        TDatabaseTrial trial =
            Found(TFileVerdict::Damaged, DatabaseDamageText(FFile, EngineFailedText()), TDbFileCause::Damaged, {});
        trial.Unproven = true;
        return trial;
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

    QString ProgramNamed() const { return QDir::toNativeSeparators(FProcess.program()); }

    // The trial program could not run: not started, or ended with an error
    // before it reached the file's copy (a library missing), having come so
    // far.
    QString NotRunText(TTrialStage stage) const
    {
        const QString before =
            stage < TTrialStage::Opened ? QStringLiteral("než súbor otvoril") : QStringLiteral("než súbor vyskúšal");
        const QString how = FProcess.error() == QProcess::FailedToStart ? QStringLiteral("sa nepodarilo spustiť")
                            : FProcess.exitStatus() == QProcess::CrashExit
                                ? QStringLiteral("spadol skôr, ") + before
                                : QStringLiteral("skončil s chybou %1 skôr, ").arg(FProcess.exitCode()) + before;
        return QStringLiteral("Súbor databázy „%1“ sa nepodarilo vyskúšať: program %2, ktorým sa súbor pred "
                              "otvorením skúša, %3. Program preinštalujte.")
            .arg(QDir::toNativeSeparators(FFile), ProgramNamed(), how);
    }

    // The trial program never said it runs: it hung before it reached the
    // file, which is its own fault, not the file's.
    QString NeverStartedText() const
    {
        return QStringLiteral("Súbor databázy „%1“ sa nepodarilo vyskúšať: program %2, ktorým sa súbor pred "
                              "otvorením skúša, sa nerozbehol (%3 nepracoval). Skúste to znova; ak sa to opakuje, "
                              "program preinštalujte.")
            .arg(QDir::toNativeSeparators(FFile), ProgramNamed(), SecondsText(FWatch.StallMilliseconds()));
    }

    // The trial program stalled opening or reading the file: its disk does
    // not answer.
    QString StalledText(TTrialStage stage) const
    {
        return QStringLiteral("%1 súboru databázy „%2“ sa zastavilo: disk alebo sieťové úložisko, na ktorom súbor "
                              "leží, neodpovedá. Skontrolujte ho a skúste to znova.")
            .arg(stage == TTrialStage::Started ? QStringLiteral("Otvorenie") : QStringLiteral("Čítanie"),
                 QDir::toNativeSeparators(FFile));
    }

    // The trial program answered in a form this program does not read (one
    // of another version, left by an update that did not end).
    QString UnreadAnswerText() const
    {
        return QStringLiteral("Súbor databázy „%1“ sa nepodarilo vyskúšať: program %2, ktorým sa súbor pred "
                              "otvorením skúša, odpovedal v tvare, ktorému tento program nerozumie (napríklad po "
                              "neúplnej aktualizácii). Program preinštalujte.")
            .arg(QDir::toNativeSeparators(FFile), ProgramNamed());
    }

    QString FFile;
    QString FProgramIdentity;
    TTrialLimits FLimits;
    TFileState FBefore;
    TTrialWatch FWatch;
    TTrialState FState = TTrialState::Going;
    bool FEnded = false;
    bool FNoWorkFolder = false;
    qint64 FLookedAt = 0;
    QByteArray FErrorTail;
    TRunPurpose FPurpose;
    TWorkFolder FWork; // outlives the process
    QProcess FProcess;
    QElapsedTimer FClock;
};

QString BrokenEngineText(const QString &file)
{
    return QStringLiteral("Súbor databázy „%1“ sa nepodarilo vyskúšať: databázový stroj programu nepracuje, nezvládol "
                          "ani skúšobnú databázu, ktorú si sám vytvoril. Program preinštalujte.")
        .arg(QDir::toNativeSeparators(file));
}

// A damage of file found by the engine holds once the engine proved to
// work (proof, the trial of the database it made): else a cause outside
// the file that the proof met is told as that, and any other failure of
// the proof tells a broken installation, which is no damage of the file.
TDatabaseTrial Proven(const QString &file, TDatabaseTrial year, const TDatabaseTrial &proof, TVerdictKept *kept)
{
    year.Unproven = false;
    if (proof.Found.Verdict == TFileVerdict::Good)
        return year;
    *kept = TVerdictKept::ThisRun;
    const QString detail = year.Found.Text() + QStringLiteral("\nSkúšobná databáza: ") + proof.Found.Text();
    TDatabaseTrial told = proof.Found.Verdict == TFileVerdict::Refused
                              ? Found(TFileVerdict::Refused, proof.Found.Cause, proof.Found.FileCause)
                              : Found(TFileVerdict::Untried, BrokenEngineText(file).arg(QDir::toNativeSeparators(file)),
                                      TDbFileCause::None);
    told.Found.Detail = detail;
    told.Found.TrialProgram = year.Found.TrialProgram;
    return told;
}

QString ChangingText(const QString &file)
{
    return QStringLiteral("Súbor databázy „%1“ sa počas skúšky menil (napríklad ho práve kopíruje alebo "
                          "synchronizuje iný program). Skúste ho otvoriť o chvíľu.")
        .arg(QDir::toNativeSeparators(file));
}

} // namespace

// Why the trial program at program cannot be used at all; empty when it
// can be started.
QString TrialProgramFault(const QString &program)
{
    if (program.isEmpty())
        return QStringLiteral("Chýba program habitra-trydb, ktorým sa súbor databázy pred otvorením skúša. Program "
                              "preinštalujte.");
    if (!QFileInfo(program).isExecutable())
        return QStringLiteral("Program %1, ktorým sa súbor databázy pred otvorením skúša, nie je spustiteľný (chýba "
                              "mu právo na spustenie). Program preinštalujte.")
            .arg(QDir::toNativeSeparators(program));
    return QString();
}

std::vector<TDatabaseTrial> TryDatabaseFiles(const QStringList &files, const TConnectionLogin &login,
                                             const TTrialLimits &limits, const TTrialsProgressFn &progress)
{
    std::vector<TDatabaseTrial> trials(static_cast<size_t>(files.size()));
    const QString program = DatabaseTrialProgram();
    const QString programFault = TrialProgramFault(program);
    const auto atOnce = static_cast<size_t>(std::clamp(QThread::idealThreadCount(), 1, 4));
    const TTriedFilesBatch batch;
    std::deque<size_t> waiting;
    int done = 0;
    for (size_t i = 0; i < trials.size(); ++i) {
        const QString &file = files[static_cast<qsizetype>(i)];
        if (std::optional<TDatabaseTrial> found = FoundWithoutTrial(file)) {
            trials[i] = std::move(*found);
            ++done;
        } else if (!programFault.isEmpty()) {
            trials[i] = Found(TFileVerdict::Untried, programFault, TDbFileCause::None);
            ++done;
        } else {
            waiting.push_back(i);
        }
    }
    std::vector<std::pair<size_t, std::unique_ptr<TTrialRun>>> running;
    // The damages whose engine is being proved to work, by file; the first
    // proof that ended holds for the other files of these trials (the same
    // trial program, installation and machine).
    std::map<size_t, std::pair<TDatabaseTrial, TVerdictKept>> provings;
    std::optional<TDatabaseTrial> engineProof;
    const auto tell = [&] {
        if (progress)
            progress(
                {done, static_cast<int>(trials.size()), running.empty() ? QString() : running.front().second->File()});
    };
    // Whether the temporary folder's disk holds the copy of one file more
    // beside those of the trials running (a trial alone is always started:
    // its copy may be a clone that takes no space, else it tells the lack).
    const auto roomFor = [&running](const TFileState &state) {
        if (running.empty())
            return true;
        qint64 taken = state.Size + KTrialSpareBytes;
        for (const auto &[i, run] : running)
            taken += run->Size() + KTrialSpareBytes;
        const qint64 free = FreeBytes(TrialsTempFolder());
        return free < 0 || free >= taken;
    };
    tell();
    while (!waiting.empty() || !running.empty()) {
        while (running.size() < atOnce && !waiting.empty()) {
            const size_t i = waiting.front();
            const QString &file = files[static_cast<qsizetype>(i)];
            TFileState before;
            if (!ReadFileState(file, &before)) { // gone or replaced by no file since
                waiting.pop_front();
                trials[i] = FoundWithoutTrial(file).value_or(TDatabaseTrial());
                ++done;
                continue;
            }
            if (!roomFor(before))
                break;
            waiting.pop_front();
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
            if (run->Purpose() == TRunPurpose::Proof) {
                engineProof = trial;
                auto proving = provings.extract(i);
                kept = proving.mapped().second;
                trial = Proven(run->File(), std::move(proving.mapped().first), trial, &kept);
            } else if (trial.Unproven && engineProof) {
                trial = Proven(run->File(), std::move(trial), *engineProof, &kept);
            }
            trial.Runs = trials[i].Runs + 1;
            TFileState after;
            if (!trial.Changed && ReadFileState(run->File(), &after) && run->Unchanged(after)) {
                if (trial.Unproven) {
                    // The file as tried; its engine proved by a run of its
                    // own in the same work folder, under the same bound of
                    // memory (the work and reads of a small database are
                    // no matter of the file's limits).
                    const TTrialLimits proofLimits{.MemoryBytes = limits.MemoryBytes};
                    auto proof = std::make_unique<TTrialRun>(run->File(), login, proofLimits, program, run->Before(),
                                                             TRunPurpose::Proof, run->Work());
                    provings[i] = {std::move(trial), kept};
                    *at = {i, std::move(proof)};
                    ++at;
                    continue;
                }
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
