#pragma once
// The restore dialog ("Obnoviť zo zálohy"): the backups of the open database
// in the standard archive or another folder, newest first, with their dates
// and descriptions; the chosen one replaces the database file. The caller
// disconnects the database before showing it and opens it again after.

#include "core/rules/DatabaseList.h"
#include "core/rules/backup/BackupFiles.h"
#include "core/state/IniSettings.h"
#include "core/state/Installation.h"

#include <QDialog>
#include <vector>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;
class TTreeList;

class TdlgRestore : public QDialog {
    Q_OBJECT
public:
    TdlgRestore(const TInstallation &installation, TIniSettings &settings, const TDatabaseInfo &current,
                const QString &databaseFile, QWidget *parent = nullptr);

    // Deletes old backups from the standard archive by the settings
    // DeleteAfter and RetainOnePer (at the end of the program).
    static void DeleteOldBackups(const TInstallation &installation, const TIniSettings &settings);

    const std::vector<TBackupData> &Backups() const { return FBackups; }
    const TBackupData &SelectedBackup() const { return FSelectedBackup; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString Folder() const;
    void FillTree();
    void UpdateControls();
    void SaveSettings();
    void SelectionChanged();
    void Restore();

    TInstallation FInstallation;
    TIniSettings &FSettings;
    TDatabaseInfo FCurrent;
    QString FDatabaseFile;
    std::vector<TBackupData> FBackups;
    TBackupData FSelectedBackup;
    bool FHasSelection = false;
    bool FFilling = false;

    QLabel *lbCurrentDatabase;
    QRadioButton *rbtnIntoArchive;
    QRadioButton *rbtnIntoBackupDir;
    QLineEdit *edBackupDir;
    QToolButton *btnBackupDir;
    TTreeList *vst;
    QPushButton *btnRestore;
    QProgressBar *ProgressBar;
    QPushButton *btnClose;
};
