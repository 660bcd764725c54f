/*
 * Runs the checks on one file in a fixed order and puts the outcome into the caller's trial
 * object: the header, the engine's validation, then a complete read through a fresh attachment. A
 * step that fails ends the run, so the later ones can rely on what the earlier ones established.
 * The version and association name are fetched last, just before the verdict turns Good.
 */
#include "db/trial/DatabaseTrialSteps.h"

#include "db/DbError.h"
#include "db/trial/DatabaseHeader.h"
#include "db/trial/DatabaseIdentity.h"
#include "db/trial/EngineValidation.h"
#include "db/trial/RawAttachment.h"
#include "db/trial/TrialWatch.h"
#include "db/trial/ValidationFindings.h"
#include "db/trial/WholeDatabaseRead.h"

#include <QFileInfo>
#include <algorithm>

namespace {

int ReadingPageBuffers(const QString &file)
{
    const int pageSize = DatabasePageSize(file);
    if (pageSize <= 0)
        return 0;
    // The size is capped before the division, and the extra buffer covers a remainder: 81920 bytes
    // in pages of 8192 give 11, if the cap is no lower.
    return static_cast<int>(std::min(QFileInfo(file).size(), KTrialCachedFileBytes) / pageSize) + 1;
}

void Refused(TDatabaseTrial *trial, const QString &engineText)
{
    trial->Found.Verdict = TFileVerdict::Refused;
    trial->Found.Detail = engineText;
}

} // namespace

void RunTrialSteps(const QString &file, const TConnectionLogin &login, TDatabaseTrial *trial)
{
    // Stands for both damage returns below, which therefore do not set it; a refusal or a full
    // pass overwrites it.
    trial->Found.Verdict = TFileVerdict::Damaged;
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
