#pragma once
// Opening a database: connect, read its versions and flags, refuse a file
// of a newer program or schema before anything is written, back it up
// before the first write (or at once when asked), run the repairs of old schema versions, upgrade an
// older schema on a working copy, run the one-off repairs by year on the
// current schema, record the program version, prepare the year values, load
// the settings and the association's data, show the requested module and,
// once its screen is shown, remember the file.
// Every fatal failure is shown and leaves Failed() set: the main window then
// closes. The window and the repairs come in as collaborators.

#include "db/DbFileCause.h"

#include <QDateTime>
#include <QString>
#include <functional>

class TdmDBGlobal;

// What the window does for the opening.
struct TOpeningShell {
    std::function<void(const QString &text)> ShowStatus;
    // The automatic backup of the database file into the standard archive.
    // Every connection is closed while it runs.
    std::function<void(const QString &databaseFile, const QString &description)> AutoBackup;
    // Loads the settings of the connected database (after the year values).
    std::function<void()> LoadSettings;
    // Remembers the file for the next start, after its first screen is shown.
    std::function<void()> WriteRecentFile;
    std::function<void()> UpdateCaption;
    std::function<void(int module)> SwitchModule;
    // The standard archive of the automatic backups, named to the user when
    // the file turns out damaged.
    QString ArchiveDir;
};

// The repairs of older files. One that is not given is skipped, and its
// flag stays unset so that it runs once it is given. A repair fails by its
// result or by a database error; the engine's text of the error is the
// detail of the message, and a damaged file is told as such.
struct TOpeningRepairs {
    // Schema version 3 and 9: true when done.
    std::function<bool(TdmDBGlobal &)> FixVersion3DescriptionDomain;
    std::function<bool(TdmDBGlobal &)> FixVersion3MeasurementScale;
    std::function<bool(TdmDBGlobal &)> UpgradeTo9a;
    // True when it ran; *allSplit false when statement receivables not
    // split into services were found.
    std::function<bool(TdmDBGlobal &, bool *allSplit)> VerifyStatementReceivables;
    std::function<bool(TdmDBGlobal &)> UpdateAccountGroupsTo2007;
    // False with the error text when the chart could not be updated.
    std::function<bool(TdmDBGlobal &, QString *error)> UpdateChartOfAccountsTo2008;
    std::function<bool(TdmDBGlobal &)> UpdateCostDiffPurposesTo2009;
    // Double entry: whether the file lacks an account the journal posts to
    // on its own, and adding those it lacks (at every opening).
    std::function<bool(TdmDBGlobal &)> LacksJournalAccounts;
    std::function<void(TdmDBGlobal &)> AddJournalAccounts;
    // Both modes: whether the file lacks a purpose marked as the owners'
    // advances or statement payments of a service group, and adding those
    // it lacks (at every opening).
    std::function<bool(TdmDBGlobal &)> LacksMarkedPurposes;
    std::function<void(TdmDBGlobal &)> AddMarkedPurposes;
    // Deletes the year's closings and closing protocol.
    std::function<void(TdmDBGlobal &, int year)> ReopenYear;
    // The closing accounts of the double-entry journal.
    std::function<void(bool accountsUpdatedTo2008)> SetClosingAccounts;
};

// When the opening backs the file up into the standard archive: before
// the first write into it (none when nothing is written), or at once, before
// anything can be written: a file the program has just made (the next
// year's) is then kept in the archive as it was made.
enum class TOpeningBackup { BeforeFirstWrite, AtOnce };

class TDatabaseOpener {
public:
    TDatabaseOpener(TdmDBGlobal &dm, int progVersion, int requiredDbVersion, TOpeningShell shell,
                    TOpeningRepairs repairs);

    // Opens the file that dm names (CurrentDatabase describes it) and shows
    // module. True when the database ends connected.
    bool Open(int module, TOpeningBackup backup = TOpeningBackup::BeforeFirstWrite);
    // A fatal failure was shown: the program must end.
    bool Failed() const { return FFailed; }
    // Whether this opening made the automatic backup.
    bool BackedUp() const { return FBackedUp; }

private:
    bool Fail(const QString &text, const QString &detail = QString());
    // The connection failed: its cause by the connection's cause of the file.
    bool FailConnect();
    // A database error ended the opening, or a step of it whose own message
    // is text: a damaged file (cause, else by the engine's text) is told as
    // such.
    bool FailDbError(const QString &text, const QString &engineText);
    bool FailDbError(const QString &text, const QString &engineText, TDbFileCause cause);
    // The file is damaged: told so, and disconnected.
    bool FailDamaged(const QString &engineText);
    // The cause of a damaged file with the newest backup of it in the archive
    // to put in its place; how, when given, is the program's own sentence of
    // the damage.
    QString DamagedText(const QString &how = QString()) const;
    void ReadFlags();
    // Backs up before the first write; the database stays disconnected
    // unless reconnect.
    bool EnsureBackup(bool reconnect = true);
    bool RepairBySchema();
    bool RepairByYear();
    bool Upgrade();
    void Finish(int module);
    bool Flag(const QString &key) const;
    void SetFlag(const QString &key);

    TdmDBGlobal &FDm;
    int FProgVersion;
    int FRequiredDbVersion;
    TOpeningShell FShell;
    TOpeningRepairs FRepairs;

    QString FFile;
    int FYear = 0;
    int FDbVersion = 0;
    int FMinProgVersion = 0;
    bool FFailed = false;
    bool FBackedUp = false;
    // When this opening began its backup, to the second of the backup's name.
    QDateTime FBackupStarted;
};
