#pragma once
// The backup dialog ("Zálohovať"): the open database or all databases, into
// the standard archive or another folder, optionally with a description.
// Its choices are kept in the installation's INI file when it is hidden.
// The caller disconnects the database before showing it.

#include "core/rules/DatabaseList.h"
#include "core/rules/backup/BackupMessage.h"
#include "core/state/IniSettings.h"
#include "core/state/Installation.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;

class TdlgBackup : public QDialog {
    Q_OBJECT
public:
    // current describes the open database, whose file is databaseFile.
    TdlgBackup(const TInstallation &installation, TIniSettings &settings, const TDatabaseInfo &current,
               const QString &databaseFile, QWidget *parent = nullptr);

    // Without showing a dialog: all databases changed since their last
    // backup, or the open one, into the standard archive as an automatic
    // backup with the description. Failures are shown as messages.
    static void AutoBackup(const TInstallation &installation, const QString &databaseFile, bool all,
                           const QString &description, QWidget *parent = nullptr);

    bool BackupCurrent(bool intoArchive, bool byUser);
    bool BackupAll(bool intoArchive, bool onlyChanged, bool byUser);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void UpdateControls();
    void SaveSettings();
    void Backup();
    bool Finish(bool ok, bool backupDirMissing, const TBackupMessage &message);

    TInstallation FInstallation;
    TIniSettings &FSettings;
    QString FDatabaseFile;

    QRadioButton *rbtnCurrentDatabase;
    QRadioButton *rbtnAllDatabases;
    QCheckBox *chkbxOnlyChanged;
    QCheckBox *chkbxComment;
    QLineEdit *edComment;
    QRadioButton *rbtnIntoArchive;
    QRadioButton *rbtnIntoBackupDir;
    QLineEdit *edBackupDir;
    QToolButton *btnBackupDir;
    QPushButton *btnSetup;
    QPushButton *btnBackup;
    QProgressBar *ProgressBar;
    QPushButton *btnClose;
};
