/*
 * Reads and writes the installation's settings through TIniFile, a thin wrapper over QSettings in
 * INI format. ReadIniSettings builds a complete TIniSettings, while each writer opens the file for
 * itself, sets just its own keys and saves when its TIniFile is destroyed. Nothing is cached here
 * between calls, so callers hold the settings and pass them in.
 */
#include "core/state/IniSettings.h"

#include <QSettings>

namespace {

class TIniFile {
public:
    explicit TIniFile(const QString &path) : FSettings(path, QSettings::IniFormat) {}
    // Writes pending changes out at a known point. The one-line writers rely on it: their
    // temporary TIniFile is destroyed, and so saved, at the end of the statement.
    ~TIniFile() { FSettings.sync(); }

    QString Text(const QString &key, const QString &defaultValue) const
    {
        return FSettings.value(key, defaultValue).toString();
    }
    // A missing key reads as empty text, which is no number, so it takes the same path to the
    // default as a damaged value such as "12x". A stored "0" is a valid number and is kept.
    int Integer(const QString &key, int defaultValue) const
    {
        bool ok = false;
        const int value = FSettings.value(key).toString().trimmed().toInt(&ok);
        return ok ? value : defaultValue;
    }
    // The default travels as 1 or 0 through Integer. Any stored number other than 0 is true, while
    // words such as "true" are no number and give the default.
    bool Boolean(const QString &key, bool defaultValue) const { return Integer(key, defaultValue ? 1 : 0) != 0; }

    void SetText(const QString &key, const QString &value) { FSettings.setValue(key, value); }
    // Numbers are stored as plain text, the form that Integer parses.
    void SetInteger(const QString &key, int value) { FSettings.setValue(key, QString::number(value)); }
    void SetBoolean(const QString &key, bool value) { SetInteger(key, value ? 1 : 0); }

private:
    QSettings FSettings;
};

// QSettings takes the part before the slash as the section, so this key is RecentFile under
// [Settings]. Readers and writers share these constants; changing one orphans the value in
// existing files.
const QString KRecentFile = QStringLiteral("Settings/RecentFile");
const QString KOpenFile = QStringLiteral("Settings/OpenFile");
const QString KBackupAll = QStringLiteral("Backup/BackupAll");
const QString KOnlyChanged = QStringLiteral("Backup/OnlyChanged");
const QString KUseArchive = QStringLiteral("Backup/UseArchive");
const QString KBackupDir = QStringLiteral("Backup/BackupDir");
const QString KAutoBackup = QStringLiteral("Backup/AutoBackup");
const QString KDeleteAfter = QStringLiteral("Backup/DeleteAfter");
const QString KRetainOnePer = QStringLiteral("Backup/RetainOnePer");
const QString KSipoDir = QStringLiteral("Sipo/SipoDir");
const QString KUserName = QStringLiteral("Database/UserName");

} // namespace

TIniSettings ReadIniSettings(const QString &iniPath)
{
    // An untouched object supplies the defaults, so they are defined only by the initialisers of
    // TIniSettings.
    const TIniSettings defaults;
    TIniSettings s;
    const TIniFile ini(iniPath);
    s.RecentFile = ini.Text(KRecentFile, defaults.RecentFile);
    s.OpenFile = ini.Text(KOpenFile, defaults.OpenFile);
    s.BackupAll = ini.Boolean(KBackupAll, defaults.BackupAll);
    s.OnlyChanged = ini.Boolean(KOnlyChanged, defaults.OnlyChanged);
    s.UseArchive = ini.Boolean(KUseArchive, defaults.UseArchive);
    s.BackupDir = ini.Text(KBackupDir, defaults.BackupDir);
    s.AutoBackup = ini.Boolean(KAutoBackup, defaults.AutoBackup);
    s.DeleteAfter = ini.Integer(KDeleteAfter, defaults.DeleteAfter);
    s.RetainOnePer = ini.Integer(KRetainOnePer, defaults.RetainOnePer);
    s.SipoDir = ini.Text(KSipoDir, defaults.SipoDir);
    s.UserName = ini.Text(KUserName, defaults.UserName);
    return s;
}

void WriteRecentFile(const QString &iniPath, const TIniSettings &settings)
{
    TIniFile(iniPath).SetText(KRecentFile, settings.RecentFile);
}

void WriteOpenFile(const QString &iniPath, const TIniSettings &settings)
{
    TIniFile(iniPath).SetText(KOpenFile, settings.OpenFile);
}

void ForgetOpenFile(const QString &iniPath)
{
    // The key stays in the file with an empty value, which ReadIniSettings returns as an empty
    // OpenFile, the same as for a missing key.
    TIniFile(iniPath).SetText(KOpenFile, QString());
}

void WriteBackupChoices(const QString &iniPath, const TIniSettings &settings)
{
    // One object takes all four values, so they are saved together when it goes out of scope.
    TIniFile ini(iniPath);
    ini.SetBoolean(KBackupAll, settings.BackupAll);
    ini.SetBoolean(KOnlyChanged, settings.OnlyChanged);
    ini.SetBoolean(KUseArchive, settings.UseArchive);
    ini.SetText(KBackupDir, settings.BackupDir);
}

// BackupAll and OnlyChanged are left out on purpose of the key set: whatever settings holds for
// them, the stored values stay.
void WriteRestoreChoices(const QString &iniPath, const TIniSettings &settings)
{
    TIniFile ini(iniPath);
    ini.SetBoolean(KUseArchive, settings.UseArchive);
    ini.SetText(KBackupDir, settings.BackupDir);
}

// Writes none of the keys of WriteBackupChoices, though both share the section Backup, so neither
// writer overwrites the other's values.
void WriteBackupSetup(const QString &iniPath, const TIniSettings &settings)
{
    TIniFile ini(iniPath);
    ini.SetBoolean(KAutoBackup, settings.AutoBackup);
    ini.SetInteger(KDeleteAfter, settings.DeleteAfter);
    ini.SetInteger(KRetainOnePer, settings.RetainOnePer);
}

void WriteSipoDir(const QString &iniPath, const TIniSettings &settings)
{
    TIniFile(iniPath).SetText(KSipoDir, settings.SipoDir);
}

void WriteUserName(const QString &iniPath, const TIniSettings &settings)
{
    TIniFile(iniPath).SetText(KUserName, settings.UserName);
}
