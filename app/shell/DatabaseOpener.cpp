/*
 * Takes one database file from the connection to its first screen. Open drives the stages in a
 * fixed order and stops at the first that returns false; the Fail methods show the message, set
 * FFailed and return that false. Repairs and the upgrade call EnsureBackup before they write,
 * which backs the file up at most once per opening. What ReadFlags reads goes partly into members
 * and partly into program-wide values, so a repair that sets a flag in the file also updates its
 * program-wide copy where there is one.
 */
#include "app/shell/DatabaseOpener.h"

#include "app/shell/OpeningTexts.h"
#include "core/base/Calendar.h"
#include "core/rules/DbErrorTexts.h"
#include "core/rules/backup/BackupFiles.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/MessageBox.h"
#include "core/ui/WidgetHelpers.h"
#include "db/DBGlobal.h"
#include "db/DbError.h"
#include "db/tables/FocImages.h"
#include "db/upgrade/UpgradeDriver.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
// Keys of values stored inside the database files. Changing the spelling of a flag, odd ones
// included, would make existing files read as not yet repaired, and the repair would run again.
const QString KDbVersion = QStringLiteral("DbVersion");
const QString KMinProgVersion = QStringLiteral("MinProgVersion");
const QString KStatReceivVerified = QStringLiteral("StatReceivVerified");
const QString KAccGroupsUpdatedTo2007 = QStringLiteral("AccGroupsUpdatedTo2007");
const QString KAccountsUpdatedTo2008 = QStringLiteral("AccountsUpdatedTo2008");
const QString KLiabilitiesTimeTransfer = QStringLiteral("LiabilitiesTimeTransfer");
const QString KUseUrsoHeatingCoeff = QStringLiteral("UseUrsoHeatingCoeff");
const QString KUseNewUrsoHeatingCoeffIn2010 = QStringLiteral("UseNewUrsoHeatingCoeffIn2010");
const QString KStatRoundingUpdatedTo2009 = QStringLiteral("StatRoundingUpdatedTo2009");
const QString KCostDiffPurposeUpdtedTo2009 = QStringLiteral("CostDiffPurposeUpdtedTo2009");
const QString KIsClosedYear = QStringLiteral("IsClosedYear");
const QString KIsLockedYear = QStringLiteral("IsLockedYear");

// Runs a repair that reports failure by its result or by a database error;
// the engine's text of the error goes to *engineText.
template <typename Fn> bool Succeeds(Fn &&fn, QString *engineText = nullptr)
{
    // A false result and a TDbError both come out as false, but only the error fills *engineText.
    // Exceptions of other types pass through.
    try {
        return fn();
    } catch (const TDbError &e) {
        if (engineText)
            *engineText = DbErrorDetail(e);
        return false;
    }
}
} // namespace

// dm is held by reference and must outlive the opener; the shell and the repairs are moved into
// it.
TDatabaseOpener::TDatabaseOpener(TdmDBGlobal &dm, int progVersion, int requiredDbVersion, TOpeningShell shell,
                                 TOpeningRepairs repairs)
    : FDm(dm), FProgVersion(progVersion), FRequiredDbVersion(requiredDbVersion), FShell(std::move(shell)),
      FRepairs(std::move(repairs))
{
}

// Returns false in every case, so that a stage can show its message and end with one return
// statement.
bool TDatabaseOpener::Fail(const QString &text, const QString &detail)
{
    ShowError(text, QString(), nullptr, detail);
    FFailed = true;
    return false;
}

bool TDatabaseOpener::FailConnect()
{
    // The program's own words of the cause where it found it (the file's
    // trial), else the sentence of what the engine's words tell; the
    // engine's words as the detail.
    const QString own = FDm.LastConnectCauseText();
    const TDbFileCause cause = FDm.LastConnectCause();
    // Damage is tested first: even the program's own sentence then goes through DamagedText, which
    // adds the backup to restore. Otherwise own wins over the general text of the cause.
    const QString text = cause == TDbFileCause::Damaged ? DamagedText(own)
                         : own.isEmpty()                ? DbFileCauseText(cause)
                                                        : own;
    return Fail(ConnectFailedText(text), FDm.LastConnectEngineWords());
}

bool TDatabaseOpener::FailDbError(const QString &text, const QString &engineText)
{
    // No cause is known here, so it is derived from the engine's words.
    return FailDbError(text, engineText, DbFileCauseOf(engineText));
}

bool TDatabaseOpener::FailDbError(const QString &text, const QString &engineText, TDbFileCause cause)
{
    // For a damaged file the caller's text is dropped and the message about the damage takes its
    // place.
    if (cause == TDbFileCause::Damaged)
        return FailDamaged(engineText);
    return Fail(text, engineText);
}

bool TDatabaseOpener::FailDamaged(const QString &engineText)
{
    // No backup of the damaged file at closing: it would push the good
    // copies of the archive out.
    FDm.Disconnect();
    return Fail(ConnectFailedText(DamagedText()), engineText);
}

QString TDatabaseOpener::DamagedText(const QString &how) const
{
    // The backup this opening made is of the damaged file: the newest one
    // before it is named.
    const QString newest =
        NewestBackupOf(FShell.ArchiveDir, QFileInfo(FFile).fileName(), FBackedUp ? FBackupStarted : QDateTime());
    return DamagedDatabaseText(FShell.ArchiveDir, FFile, newest, FBackedUp, how);
}

bool TDatabaseOpener::Flag(const QString &key) const
{
    // A file without the key reads as false, so it counts as not yet repaired.
    return FDm.GetSysBoolean(key, false);
}

void TDatabaseOpener::SetFlag(const QString &key)
{
    // Writes into the file at once: the backup must be made before, and the repair that the flag
    // stands for must have succeeded.
    FDm.SetSysBoolean(key, true);
}

bool TDatabaseOpener::Open(int module, TOpeningBackup backup)
{
    // The opener can be used again, so the results of an earlier opening are cleared. The file
    // name and year are taken before connecting, since the failure messages and the backup need
    // them while the database is closed.
    FFailed = false;
    FBackedUp = false;
    FFile = FDm.DatabaseName();
    FYear = CurrentDatabase.Year;
    if (!FDm.Connect())
        return FailConnect();
    try {
        // Comes before every decision: the refusals, the repairs and the status text of the backup
        // all use these values.
        ReadFlags();
        // A file of a newer program or schema is refused before anything is
        // written into it.
        if (FProgVersion < FMinProgVersion)
            return Fail(NewerProgramText(FProgVersion, FMinProgVersion, FDbVersion));
        if (FDbVersion > FRequiredDbVersion)
            return Fail(NewerSchemaText(FDbVersion));
        // Placed after the refusals, so a file that is refused gets no backup.
        if (backup == TOpeningBackup::AtOnce && !EnsureBackup())
            return false;
        if (!RepairBySchema())
            return false;
        // With 50200 stored in the file, program 50300 takes this branch and program 50200 skips
        // it; a lower one was refused above.
        const bool newerProgram = FProgVersion > FMinProgVersion;
        if (newerProgram) {
            const bool upgrade = FDbVersion < FRequiredDbVersion;
            // When an upgrade follows, a backup made here leaves the database closed. If the
            // backup was made earlier, the call returns at once and the connection stays as it is.
            if (!EnsureBackup(!upgrade))
                return false;
            if (upgrade && !Upgrade())
                return false;
            if (FShell.ShowStatus)
                FShell.ShowStatus(QString());
            // The upgrade may leave the database closed, while the repairs by year need it open.
            if (!FDm.IsConnected() && !FDm.Connect())
                return Fail(ConnectUpgradedFailedText(), FDm.LastConnectError());
        }
        // The one-off repairs work on the current schema.
        if (!RepairByYear())
            return false;
        // Recorded only after all repairs passed: when one ends the opening, the file keeps its
        // old number and the next opening takes the whole branch again.
        if (newerProgram)
            FDm.SetSysInteger(KMinProgVersion, FProgVersion);
        Finish(module);
    } catch (const TDbError &e) {
        // The error may have come while a status text was showing, so it is cleared before the
        // message.
        if (FShell.ShowStatus)
            FShell.ShowStatus(QString());
        return FailDbError(DbErrorText(e) + QStringLiteral("\r\n\n") + KProgramWillEnd, DbErrorDetail(e));
    }
    return FDm.IsConnected();
}

void TDatabaseOpener::ReadFlags()
{
    // A value missing from the file takes the default given here: 0 for both versions, true for
    // single entry and the first year, false for the others. FDbVersion and FMinProgVersion are
    // not read again after an upgrade, so they keep describing the file as it was found.
    FDbVersion = FDm.GetSysInteger(KDbVersion, 0);
    FMinProgVersion = FDm.GetSysInteger(KMinProgVersion, 0);
    DbSettings.IsSingleEntry = FDm.GetSysBoolean(QStringLiteral("IsSingleEntry"), true);
    FDm.SetBookkeeping(DbSettings.Bookkeeping());
    DbSettings.IsFirstYear = FDm.GetSysBoolean(QStringLiteral("IsFirstYear"), true);
    DbSettings.IsClosedYear = FDm.GetSysBoolean(KIsClosedYear, false);
    IsSipoUsed = FDm.GetSysBoolean(QStringLiteral("IsSipoUsed"), false);
    AccountsUpdatedTo2008 = Flag(KAccountsUpdatedTo2008);
    if (FRepairs.SetClosingAccounts)
        FRepairs.SetClosingAccounts(AccountsUpdatedTo2008);
    LiabilitiesTimeTransfer = Flag(KLiabilitiesTimeTransfer);
    UseUrsoHeatingCoeff = Flag(KUseUrsoHeatingCoeff);
    UseNewUrsoHeatingCoeffIn2010 = Flag(KUseNewUrsoHeatingCoeffIn2010);
}

bool TDatabaseOpener::EnsureBackup(bool reconnect)
{
    // Later calls change nothing, not even the connection, whatever reconnect says.
    if (FBackedUp)
        return true;
    if (FShell.ShowStatus)
        FShell.ShowStatus(FProgVersion > FMinProgVersion ? KUpgradeStatus : KAutoBackupStatus);
    FDm.Disconnect();
    // The time stamped into the backup's name, to the second.
    FBackupStarted = NowDateTime();
    // Milliseconds are cut off, 14:05:09.730 becoming 14:05:09.000. Otherwise the backup's own
    // stamp, 14:05:09, would lie before this time and DamagedText could name the copy of the
    // damaged file as the older, good one.
    FBackupStarted.setTime(
        QTime(FBackupStarted.time().hour(), FBackupStarted.time().minute(), FBackupStarted.time().second()));
    if (FShell.AutoBackup)
        FShell.AutoBackup(FFile, UpgradeBackupDescription(FMinProgVersion, FProgVersion));
    FBackedUp = true;
    if (reconnect && !FDm.Connect())
        return FailConnect();
    return true;
}

bool TDatabaseOpener::RepairBySchema()
{
    if (FDbVersion == 3 && FRepairs.FixVersion3DescriptionDomain && FRepairs.FixVersion3MeasurementScale) {
        if (!EnsureBackup())
            return false;
        // The second repair runs only when the first succeeded, as || stops at the first failure.
        if (!Succeeds([&] { return FRepairs.FixVersion3DescriptionDomain(FDm); }) ||
            !Succeeds([&] { return FRepairs.FixVersion3MeasurementScale(FDm); }))
            return Fail(RepairFailedText());
    }
    if (FDbVersion == 9 && FRepairs.UpgradeTo9a) {
        if (!EnsureBackup())
            return false;
        if (!Succeeds([&] { return FRepairs.UpgradeTo9a(FDm); }))
            return Fail(Upgrade9aFailedText());
    }
    return true;
}

bool TDatabaseOpener::RepairByYear()
{
    // The conditions below ask for the flag last, so the file is read only when mode and year fit.
    // With all repairs given and no flags set, a double-entry file of 2010 skips steps 1 and 2 and
    // goes through 3 and 5 to 9.
    const bool single = DbSettings.Bookkeeping() == TBookkeeping::SingleEntry;
    // 1. Statement receivables split into services.
    if (FRepairs.VerifyStatementReceivables && FYear == 2007 && DbSettings.IsFirstYear && !Flag(KStatReceivVerified)) {
        if (!EnsureBackup())
            return false;
        bool allSplit = true;
        QString engineText;
        if (!Succeeds([&] { return FRepairs.VerifyStatementReceivables(FDm, &allSplit); }, &engineText))
            return FailDbError(RepairFailedText(QStringLiteral("StatRecVer")), engineText);
        // While unsplit receivables remain, the flag stays unset, so the check and its notice come
        // back at the next opening.
        if (allSplit)
            SetFlag(KStatReceivVerified);
        else
            ShowNotice(UnsplitStatementReceivablesText());
    }
    // 2. Account groups of single entry.
    if (FRepairs.UpdateAccountGroupsTo2007 && single && FYear >= 2007 && !Flag(KAccGroupsUpdatedTo2007)) {
        if (!EnsureBackup())
            return false;
        QString engineText;
        if (!Succeeds([&] { return FRepairs.UpdateAccountGroupsTo2007(FDm); }, &engineText))
            return FailDbError(RepairFailedText(QStringLiteral("AccGrp2007")), engineText);
        SetFlag(KAccGroupsUpdatedTo2007);
    }
    // 3. The chart of accounts of 2008; a failure only warns.
    if (FRepairs.UpdateChartOfAccountsTo2008 && !single && FYear >= 2008 && !AccountsUpdatedTo2008) {
        if (!EnsureBackup())
            return false;
        QString error;
        bool ok = false;
        // Succeeds is not used here, because this failure must not end the opening: its text goes
        // into a notice, and the unset flag lets the next opening try again.
        try {
            ok = FRepairs.UpdateChartOfAccountsTo2008(FDm, &error);
        } catch (const TDbError &e) {
            error = e.Text();
        }
        if (ok) {
            SetFlag(KAccountsUpdatedTo2008);
            // ReadFlags has already run, so the program-wide value and the closing accounts must
            // be brought up to date here for the current session.
            AccountsUpdatedTo2008 = true;
            if (FRepairs.SetClosingAccounts)
                FRepairs.SetClosingAccounts(true);
            ShowInformation(ChartUpdatedText());
        } else {
            ShowNotice(ChartUpdateFailedText(error));
        }
    }
    // 4. A closed year of an old program is opened again.
    if (FRepairs.ReopenYear && !single && DbSettings.IsClosedYear && FMinProgVersion < 50101) {
        // FMinProgVersion is still the number read at the start: a file of 50100 is reopened, one
        // of 50101 is not.
        if (!EnsureBackup())
            return false;
        DbSettings.IsClosedYear = false;
        FDm.SetSysBoolean(KIsClosedYear, false);
        DbSettings.IsLockedYear = false;
        FDm.SetSysBoolean(KIsLockedYear, false);
        FRepairs.ReopenYear(FDm, FYear);
        ShowInformation(YearReopenedText());
    }
    // 5.-7. Flags only.
    const auto setOnce = [&](bool applies, const QString &key, bool &value) {
        // True also means that nothing had to be done; false comes only from a failed reconnection
        // after the backup.
        if (!applies || value)
            return true;
        if (!EnsureBackup())
            return false;
        SetFlag(key);
        value = true;
        return true;
    };
    // Each flag has its own condition: double entry of 2009 sets the first two, double entry of
    // 2010 all three, single entry of 2010 the last two.
    if (!setOnce(!single && FYear >= 2008, KLiabilitiesTimeTransfer, LiabilitiesTimeTransfer) ||
        !setOnce(FYear >= 2008, KUseUrsoHeatingCoeff, UseUrsoHeatingCoeff) ||
        !setOnce(FYear == 2010, KUseNewUrsoHeatingCoeffIn2010, UseNewUrsoHeatingCoeffIn2010))
        return false;
    // 8. Statement rounding to cents from 2009.
    if (FYear >= 2009 && !Flag(KStatRoundingUpdatedTo2009)) {
        if (!EnsureBackup())
            return false;
        // The value is written before its flag, so an error between the two leaves the step to be
        // repeated.
        FDm.SetSysInteger(QStringLiteral("StatementRoundingPrecision"), 1);
        SetFlag(KStatRoundingUpdatedTo2009);
    }
    // 9. Cost difference purposes of double entry.
    if (FRepairs.UpdateCostDiffPurposesTo2009 && !single && FYear >= 2009 && !Flag(KCostDiffPurposeUpdtedTo2009)) {
        if (!EnsureBackup())
            return false;
        QString engineText;
        if (!Succeeds([&] { return FRepairs.UpdateCostDiffPurposesTo2009(FDm); }, &engineText))
            return FailDbError(RepairFailedText(QStringLiteral("CostDiffPurp2009")), engineText);
        SetFlag(KCostDiffPurposeUpdtedTo2009);
    }
    // 10. The accounts of double entry that the journal posts to on its own.
    if (FRepairs.LacksJournalAccounts && FRepairs.AddJournalAccounts && !single && FRepairs.LacksJournalAccounts(FDm)) {
        // No flag guards this step: the file itself is asked, and a backup is made only when an
        // account is missing. Adding has no result, so a failure arrives as a TDbError in Open.
        if (!EnsureBackup())
            return false;
        FRepairs.AddJournalAccounts(FDm);
    }
    // 11. The purposes that count the owners' advances and statement payments.
    if (FRepairs.LacksMarkedPurposes && FRepairs.AddMarkedPurposes && FRepairs.LacksMarkedPurposes(FDm)) {
        if (!EnsureBackup())
            return false;
        FRepairs.AddMarkedPurposes(FDm);
    }
    return true;
}

bool TDatabaseOpener::Upgrade()
{
    TUpgradeOutcome outcome;
    {
        // The inner block ends the hourglass before any message below is shown.
        const THourglass hourglass;
        outcome = UpgradeDatabaseFile(FDm, FRequiredDbVersion, [] { QCoreApplication::processEvents(); });
    }
    using R = TUpgradeOutcome::Result;
    switch (outcome.Outcome) {
    case R::Upgraded:
        return true;
    case R::NoSpace:
        // Shown as a notice rather than an error, so Fail is not used and FFailed has to be set
        // here.
        ShowNotice(NoSpaceText());
        FFailed = true;
        return false;
    case R::CopyFailed:
        return Fail(CopyFailedText());
    case R::ConnectFailed:
        // The outcome brings its own cause, so it is not derived from the error text.
        return FailDbError(RepairFailedText(), outcome.ErrorText, outcome.FileCause);
    case R::StepFailed:
        // The step's error text is part of the message: no detail beside it.
        if (outcome.FileCause == TDbFileCause::Damaged)
            return FailDamaged(outcome.ErrorText);
        return Fail(UpgradeStepFailedText(outcome.FailedVersion, outcome.ErrorText));
    case R::ReplaceFailed:
        return Fail(ReplaceFailedText());
    }
    return false;
}

void TDatabaseOpener::Finish(int module)
{
    // Resets the values that depend on the year first, so that the settings loaded next are not
    // overwritten by the reset.
    ResetOpenedDatabaseValues(FYear);
    if (FShell.LoadSettings)
        FShell.LoadSettings();
    const QStringList warnings = GetFocAddressAndImages(FocGlobals);
    for (const QString &warning : warnings)
        ShowNotice(warning);
    if (FShell.UpdateCaption)
        FShell.UpdateCaption();
    if (FShell.ShowStatus)
        FShell.ShowStatus(QStringLiteral("Otváranie databázy..."));
    // Clears the status text in its destructor, so it also disappears when SwitchModule raises an
    // error. Such an error also skips WriteRecentFile.
    struct TClearStatus {
        const TOpeningShell &Shell;
        ~TClearStatus()
        {
            if (Shell.ShowStatus)
                Shell.ShowStatus(QString());
        }
    } clear{FShell};
    if (FShell.SwitchModule)
        FShell.SwitchModule(module);
    // Remembered only once its first screen is shown: a year that hangs or
    // crashes the program before is not opened again at the next start.
    if (FShell.WriteRecentFile)
        FShell.WriteRecentFile();
}
