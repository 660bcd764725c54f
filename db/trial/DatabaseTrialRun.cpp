// The trial program's side of DatabaseTrial.h: the file is validated and
// read in this process, which may hang, crash or run out of memory on it;
// the program that started it watches it and reads its report.
#include "db/DbError.h"
#include "db/trial/DatabaseHeader.h"
#include "db/trial/DatabaseIdentity.h"
#include "db/trial/DatabaseTrial.h"
#include "db/trial/DatabaseTrialReport.h"
#include "db/trial/EngineValidation.h"
#include "db/trial/FileState.h"
#include "db/trial/PagesFingerprint.h"
#include "db/trial/ProcessProgress.h"
#include "db/trial/RawAttachment.h"
#include "db/trial/TrialWatch.h"
#include "db/trial/ValidationFindings.h"
#include "db/trial/WholeDatabaseRead.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <ibase.h>

namespace {

// Attaching a file writes its header, and the engine may write what it
// tidies up while it reads: the file's modification time is set back as
// the trial found it, so that a trial is no change for the backups, nor a
// change that calls for another trial. Only when no other program wrote
// the file meanwhile: its time then tells the program that it changed.
// Only the file's owner (or the root user) may set it: another user's file
// that this user may write keeps the time the attachment gave it, and the
// program that started the trial tells by its pages that nobody else wrote
// it.
class TModificationTime {
public:
    explicit TModificationTime(const QString &file) : FFile(file) { FKnown = ReadFileState(file, &FFound); }
    void SetBack() const
    {
        if (FKnown)
            SetModificationTime(FFile, FFound.Modified);
    }

private:
    QString FFile;
    bool FKnown = false;
    TFileState FFound;
};

// How long the engine's shutdown may take at the trial's end.
constexpr unsigned KEngineShutdownMs = 5000;

int ReadingPageBuffers(const QString &file)
{
    const int pageSize = DatabasePageSize(file);
    if (pageSize <= 0)
        return 0;
    return static_cast<int>(std::min(QFileInfo(file).size(), KTrialCachedFileBytes) / pageSize) + 1;
}

qint64 OwnBytesRead()
{
    return ReadProcessProgress(QCoreApplication::applicationPid()).BytesRead;
}

void Refused(TDatabaseTrial *trial, const QString &engineText)
{
    trial->Found.Verdict = TFileVerdict::Refused;
    trial->Found.Detail = engineText;
    trial->Found.FileCause = DbFileCauseOf(engineText);
}

void Try(const QString &file, const TConnectionLogin &login, TDatabaseTrial *trial)
{
    if (const QString damage = DatabaseHeaderDamage(file); !damage.isEmpty()) {
        trial->Found.Cause = damage;
        trial->Found.FileCause = TDbFileCause::Damaged;
        return;
    }
    const TEngineValidation validation = ValidateDatabaseFile(file, login);
    if (!validation.Validated)
        return Refused(trial, validation.EngineText);
    trial->Validated = true;
    if (validation.Errors() > 0) {
        trial->Found.Cause = DatabaseDamageText(file, SValidationFoundErrors);
        trial->Found.Detail = ValidationFindingsText(validation);
        trial->Found.FileCause = TDbFileCause::Damaged;
        return;
    }
    // Read as the program will, by an attachment that tidies nothing up,
    // its cache holding the whole file (within the trial's memory).
    TRawAttachment reading(file, login, TRawAttachment::Reading, ReadingPageBuffers(file));
    if (!reading.Attached())
        return Refused(trial, reading.EngineText());
    const TSelectRows select = [&reading](const QString &sql) { return reading.Select(sql); };
    try {
        trial->Read = ReadWholeDatabase(select);
    } catch (const TDbError &e) {
        return Refused(trial, e.Text());
    }
    ReadDatabaseIdentity(select, &trial->Found);
    trial->Found.Verdict = TFileVerdict::Good;
}

} // namespace

int RunDatabaseTrial(const QString &file)
{
    QTextStream in(stdin);
    TConnectionLogin login;
    login.UserName = in.readLine();
    login.Password = in.readLine();
    const TModificationTime found(file);
    const int pageSize = DatabasePageSize(file);
    const TPagesFingerprint before = FingerprintPages(file, pageSize);
    const QByteArray start = EncodeTrialStart(pageSize, before);
    if (std::fwrite(start.constData(), 1, static_cast<size_t>(start.size()), stdout) !=
            static_cast<size_t>(start.size()) ||
        std::fflush(stdout) != 0)
        return 1;
    const qint64 readBefore = OwnBytesRead();
    TDatabaseTrial trial;
    Try(file, login, &trial);
    // The engine writes what it holds of a file it could not attach whole
    // when it shuts down: it does so now, before the pages are compared.
    fb_shutdown(KEngineShutdownMs, fb_shutrsn_app_stopped);
    trial.BytesRead = OwnBytesRead() - readBefore;
    if (SamePagesAs(file, pageSize, before))
        found.SetBack();
    else
        trial.Changed = true;
    const QByteArray report = EncodeTrialReport(trial);
    const bool written = std::fwrite(report.constData(), 1, static_cast<size_t>(report.size()), stdout) ==
                         static_cast<size_t>(report.size());
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}
