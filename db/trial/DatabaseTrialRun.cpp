// The trial program's side of DatabaseTrial.h: the file is copied into the
// trial's private work folder and the copy validated and read in this
// process, which may hang, crash or run out of memory on it; the program
// that started it watches it and reads its report.
#include "db/trial/DatabaseHeader.h"
#include "db/trial/DatabaseTrial.h"
#include "db/trial/DatabaseTrialReport.h"
#include "db/trial/DatabaseTrialSteps.h"
#include "db/trial/EngineDamageWords.h"
#include "db/trial/EngineProof.h"
#include "db/trial/MachineMemory.h"
#include "db/trial/OutsideCause.h"
#include "db/trial/ProcessProgress.h"
#include "db/trial/TrialCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <ibase.h>
#include <sys/resource.h>

namespace {

// How long the engine's shutdown may take at the trial's end.
constexpr unsigned KEngineShutdownMs = 5000;
const QString KCopyName = QStringLiteral("year.fdb");

bool Say(const QByteArray &bytes)
{
    return std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout) ==
               static_cast<size_t>(bytes.size()) &&
           std::fflush(stdout) == 0;
}

qint64 OwnBytesRead()
{
    return ReadProcessProgress(QCoreApplication::applicationPid()).BytesRead;
}

// This process's bound of memory, in bytes; -1 when none.
qint64 OwnMemoryBound()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return -1;
    return static_cast<qint64>(limit.rlim_cur);
}

// The trial of one file: what it tells, the copy's names put back to the
// file's own.
class TTrial {
public:
    TTrial(const QString &file, const QString &workFolder, const TConnectionLogin &login)
        : FFile(file), FWorkFolder(workFolder), FCopy(QDir(workFolder).filePath(KCopyName)), FLogin(login)
    {
        FWords.File = file;
        FWords.TempFolder = QFileInfo(workFolder).absolutePath();
    }

    TDatabaseTrial Run()
    {
        TTrialOriginal original(FFile);
        if (original.Error() != 0)
            return Outside(OutsideCauseOfFileError(original.Error()),
                           QString::fromLocal8Bit(strerror(original.Error())));
        if (!Say(TrialStageLine(TTrialStage::Opened)))
            return {};
        if (original.InUse())
            return Outside(TOutsideCause::InUse, {});
        if (const int error = original.WritingError(); error != 0)
            return Outside(TOutsideCause::ReadOnly,
                           QStringLiteral("%1: %2").arg(FFile, QString::fromLocal8Bit(strerror(error))));
        int error = 0;
        bool ofCopy = false;
        FWords.NeededMb = (QFileInfo(FFile).size() >> 20) + 1;
        if (!original.CopyTo(FCopy, &error, &ofCopy)) {
            const TOutsideCause cause = ofCopy ? OutsideCauseOfWorkFolderError(error) : OutsideCauseOfFileError(error);
            if (cause == TOutsideCause::None) // the disk could not give the file whole
                return Unreadable(QString::fromLocal8Bit(strerror(error)));
            return Outside(cause, QString::fromLocal8Bit(strerror(error)));
        }
        if (!Say(TrialStageLine(TTrialStage::Copied)))
            return {};
        TDatabaseTrial trial;
        const qint64 readBefore = OwnBytesRead();
        RunTrialSteps(FCopy, FLogin, &trial);
        trial.BytesRead = OwnBytesRead() - readBefore;
        if (trial.Found.Verdict == TFileVerdict::Refused)
            Judge(&trial);
        // The engine writes what it holds of a file it could not attach
        // whole when it shuts down: it does so before the file is compared.
        fb_shutdown(KEngineShutdownMs, fb_shutrsn_app_stopped);
        trial.Changed = !(original.Now() == original.Copied());
        QFile::remove(FCopy);
        trial.Found.Cause.replace(FCopy, FFile);
        trial.Found.Detail.replace(FCopy, FFile);
        return trial;
    }

    // The proof that the engine works here: the small database made in the
    // work folder and tried by the same steps. Good where it reads as made;
    // a cause outside where the engine's words name one; else Untried with
    // the engine's words.
    TDatabaseTrial RunProof()
    {
        const QString proof = QDir(FWorkFolder).filePath(QStringLiteral("proof.fdb"));
        if (!Say(TrialStageLine(TTrialStage::Opened)))
            return {};
        QString words = MakeProofDatabase(proof, FLogin);
        TDatabaseTrial trial;
        if (words.isEmpty()) {
            if (!Say(TrialStageLine(TTrialStage::Copied)))
                return {};
            RunTrialSteps(proof, FLogin, &trial);
            words = ProofFault(trial);
        }
        QFile::remove(proof);
        if (words.isEmpty())
            return trial;
        bool ownBound = false;
        const TOutsideCause cause = CauseOf(words, &ownBound);
        return Outside(cause == TOutsideCause::OtherEngineVersion ? TOutsideCause::None : cause, words);
    }

private:
    TDatabaseTrial Unreadable(const QString &detail) const
    {
        TDatabaseTrial trial;
        trial.Found.Verdict = TFileVerdict::Damaged;
        trial.Found.FileCause = TDbFileCause::Damaged;
        trial.Found.Cause = DatabaseDamageText(FFile, QStringLiteral("súbor sa nedá prečítať celý (chyba disku)."));
        trial.Found.Detail = detail;
        return trial;
    }

    TDatabaseTrial Outside(TOutsideCause cause, const QString &detail) const
    {
        TDatabaseTrial trial;
        trial.Found.Verdict = cause == TOutsideCause::None ? TFileVerdict::Untried : TFileVerdict::Refused;
        trial.Found.Cause = OutsideCauseText(cause, FWords);
        trial.Found.Detail = detail;
        trial.Found.FileCause = FileCauseOf(cause);
        if (cause == TOutsideCause::None)
            trial.Found.Cause =
                QStringLiteral("Súbor databázy „%1“ sa nepodarilo vyskúšať.").arg(QDir::toNativeSeparators(FFile));
        return trial;
    }

    // The engine refused the copy: a cause outside the file where its words
    // name one, else a damage of the file, which holds once the engine is
    // proved to work (Unproven; the program that started the trial proves
    // it, EngineProof.h) unless it lacked the trial's own memory.
    void Judge(TDatabaseTrial *trial)
    {
        const QString words = trial->Found.Detail;
        bool ownBound = false;
        const TOutsideCause cause = CauseOf(words, &ownBound);
        if (cause != TOutsideCause::None) {
            *trial = Outside(cause, words);
            return;
        }
        trial->Found.Verdict = TFileVerdict::Damaged;
        trial->Found.FileCause = TDbFileCause::Damaged;
        trial->Found.Cause = DatabaseDamageText(FFile, DamageHow(words, ownBound));
        trial->Unproven = !ownBound;
    }

    // What the engine's words tell outside the file; memory it lacked is
    // the machine's where the machine has less free than the trial's bound,
    // else that bound's (*ownBound), which a sound file never reaches.
    TOutsideCause CauseOf(const QString &words, bool *ownBound)
    {
        TOutsideCause cause = OutsideCauseOfEngineWords(words, FCopy, FWorkFolder);
        if (cause == TOutsideCause::Memory) {
            FWords.AvailableMb = MachineAvailableMemory() >> 20;
            *ownBound = OwnMemoryBound() >= 0 && !MachineLacksMemory(OwnMemoryBound());
            cause = *ownBound ? TOutsideCause::None : TOutsideCause::MachineMemory;
        }
        if (cause == TOutsideCause::OtherEngineVersion)
            FWords.Version = OtherEngineVersionOf(words);
        return cause;
    }

    // How the engine's words tell the damage: a file cut short where, and
    // only where, its page inventory marks pages in use past its end.
    QString DamageHow(const QString &words, bool ownBound) const
    {
        if (ownBound)
            return QStringLiteral("pri skúšobnom otvorení súboru databázový stroj zlyhal alebo mu nestačila pamäť (%1 "
                                  "MB).")
                .arg(OwnMemoryBound() >> 20);
        if (PagesInUsePastEnd(FCopy))
            return QStringLiteral("súbor je kratší, než udávajú jeho stránky (koniec súboru chýba).");
        if (words.contains(QLatin1String("File size is less than expected"), Qt::CaseInsensitive))
            return QStringLiteral("niektorá jeho stránka je poškodená: odkazuje na stránky za koncom súboru.");
        const QString how = EngineDamageHow(words);
        return how.isEmpty() ? QStringLiteral("databázový stroj ho pri skúšobnom otvorení odmietol.") : how;
    }

    QString FFile;
    QString FWorkFolder;
    QString FCopy;
    TConnectionLogin FLogin;
    TOutsideCauseWords FWords;
};

} // namespace

namespace {

TConnectionLogin ReadLogin()
{
    QTextStream in(stdin);
    TConnectionLogin login;
    login.UserName = in.readLine();
    login.Password = in.readLine();
    return login;
}

} // namespace

int RunDatabaseTrial(const QString &file, const QString &workFolder)
{
    if (!Say(TrialStageLine(TTrialStage::Started)))
        return 1;
    const TDatabaseTrial trial = TTrial(file, workFolder, ReadLogin()).Run();
    return Say(EncodeTrialReport(trial)) ? 0 : 1;
}

int RunEngineProof(const QString &file, const QString &workFolder)
{
    if (!Say(TrialStageLine(TTrialStage::Started)))
        return 1;
    const TDatabaseTrial trial = TTrial(file, workFolder, ReadLogin()).RunProof();
    return Say(EncodeTrialReport(trial)) ? 0 : 1;
}
