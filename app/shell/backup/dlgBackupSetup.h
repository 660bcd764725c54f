#pragma once
// The backup settings for the end of the program ("Nastavenie
// zálohovania"): the automatic backup and the deletion of old backups.

#include "core/state/IniSettings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class TdlgBackupSetup : public QDialog {
    Q_OBJECT
public:
    TdlgBackupSetup(const QString &iniPath, TIniSettings &settings, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void UpdateControls();
    void Ok();

    QString FIniPath;
    TIniSettings &FSettings;

    QCheckBox *chkbxAutoBackup;
    QCheckBox *chkbxDeleteAfter;
    QComboBox *cboxDeleteAfter;
    QLabel *lbRetainOnePer;
    QComboBox *cboxRetainOnePer;
    QPushButton *btnOK;
    QPushButton *btnCancel;
};
