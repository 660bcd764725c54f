/*
 * Shows the end-of-program backup settings and writes them back when the user confirms. Each
 * showing loads the controls from the shared TIniSettings, so edits dropped by cancelling don't
 * return. UpdateControls ties the two day lists to the deletion check box, and Ok relies on that
 * enabled state to decide which values are required. The settings object changes only in Ok, just
 * before it is written to the INI file.
 */
#include "app/shell/backup/dlgBackupSetup.h"

#include "app/shell/backup/BackupDialogParts.h"
#include "core/base/MessageTexts.h"
#include "core/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Each entry carries its number of days as item data, so the code reads and compares days and
// never has to interpret the Slovak label.
QComboBox *DaysCombo(const char *name, std::initializer_list<std::pair<const char *, int>> items)
{
    auto *combo = Named(new QComboBox, name);
    for (const auto &[text, days] : items)
        combo->addItem(QString::fromUtf8(text), days);
    return combo;
}

void SelectDays(QComboBox *combo, int days)
{
    // Only an exact number of days matches. A stored 45 is not among the deletion periods, so the
    // first entry (14 days) is shown, and confirming would store 14.
    const int index = combo->findData(days);
    combo->setCurrentIndex(index >= 0 ? index : 0);
}

} // namespace

TdlgBackupSetup::TdlgBackupSetup(const QString &iniPath, TIniSettings &settings, QWidget *parent)
    : QDialog(parent), FIniPath(iniPath), FSettings(settings)
{
    setObjectName(QStringLiteral("dlgBackupSetup"));
    setWindowTitle(QStringLiteral("Nastavenie zálohovania"));
    auto *group = new QGroupBox(QStringLiteral("Pri ukončení programu"), this);
    chkbxAutoBackup =
        Named(new QCheckBox(QStringLiteral("Automaticky zálohovať do štandardného Archívu")), "chkbxAutoBackup");
    chkbxDeleteAfter = Named(new QCheckBox(QStringLiteral("Vymazávať zálohy staršie ako")), "chkbxDeleteAfter");
    cboxDeleteAfter =
        DaysCombo("cboxDeleteAfter",
                  {{"2 týždne", 14}, {"1 mesiac", 30}, {"2 mesiace", 60}, {"6 mesiacov", 180}, {"1 rok", 365}});
    lbRetainOnePer = Named(new QLabel(QStringLiteral("Z týchto záloh ponechať")), "lbRetainOnePer");
    cboxRetainOnePer = DaysCombo(
        "cboxRetainOnePer", {{"1 na týždeň", 7}, {"1 na 2 týždne", 14}, {"1 na mesiac", 30}, {"1 na 2 mesiace", 60}});
    lbRetainOnePer->setBuddy(cboxRetainOnePer);

    auto *grid = new QGridLayout(group);
    grid->addWidget(chkbxAutoBackup, 0, 0, 1, 2);
    grid->addWidget(chkbxDeleteAfter, 1, 0);
    grid->addWidget(cboxDeleteAfter, 1, 1);
    grid->addWidget(lbRetainOnePer, 2, 0);
    grid->addWidget(cboxRetainOnePer, 2, 1);

    btnOK = Named(new QPushButton(QStringLiteral("&OK")), "btnOK");
    btnOK->setDefault(true);
    btnCancel = Named(new QPushButton(QStringLiteral("&Zrušiť")), "btnCancel");
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);

    // clicked comes from the user's clicks only, not from setChecked, which is why showEvent calls
    // UpdateControls itself.
    connect(chkbxDeleteAfter, &QCheckBox::clicked, this, &TdlgBackupSetup::UpdateControls);
    connect(btnOK, &QPushButton::clicked, this, &TdlgBackupSetup::Ok);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TdlgBackupSetup::showEvent(QShowEvent *event)
{
    chkbxAutoBackup->setChecked(FSettings.AutoBackup);
    // Zero or less means that deletion is off; Ok stores 0 for it.
    const bool deleting = FSettings.DeleteAfter > 0;
    chkbxDeleteAfter->setChecked(deleting);
    if (deleting) {
        SelectDays(cboxDeleteAfter, FSettings.DeleteAfter);
        SelectDays(cboxRetainOnePer, FSettings.RetainOnePer);
    } else {
        // No entry is selected, so a user who now turns deletion on has to pick both periods
        // before Ok accepts them.
        cboxDeleteAfter->setCurrentIndex(-1);
        cboxRetainOnePer->setCurrentIndex(-1);
    }
    UpdateControls();
    QDialog::showEvent(event);
    chkbxAutoBackup->setFocus();
}

void TdlgBackupSetup::UpdateControls()
{
    const bool deleting = chkbxDeleteAfter->isChecked();
    cboxDeleteAfter->setEnabled(deleting);
    lbRetainOnePer->setEnabled(deleting);
    cboxRetainOnePer->setEnabled(deleting);
}

void TdlgBackupSetup::Ok()
{
    // Each list is paired with the caption that names it in the message. A disabled list is not
    // required, and the first empty one gets the focus. The check comes before any assignment, so
    // a refusal leaves the settings as they were.
    const std::pair<QComboBox *, QString> required[] = {{cboxDeleteAfter, chkbxDeleteAfter->text()},
                                                        {cboxRetainOnePer, lbRetainOnePer->text()}};
    for (const auto &[combo, caption] : required) {
        if (combo->isEnabled() && combo->currentIndex() < 0) {
            combo->setFocus();
            ShowWriteRefused(InvalidValueMessage(caption, QStringLiteral("Zadajte nejaký údaj.")), this);
            return;
        }
    }
    const bool deleting = chkbxDeleteAfter->isChecked();
    FSettings.AutoBackup = chkbxAutoBackup->isChecked();
    // With deletion on, "1 mesiac" and "1 na týždeň" store 30 and 7; with it off, both become 0
    // whatever the lists show.
    FSettings.DeleteAfter = deleting ? cboxDeleteAfter->currentData().toInt() : 0;
    FSettings.RetainOnePer = deleting ? cboxRetainOnePer->currentData().toInt() : 0;
    WriteBackupSetup(FIniPath, FSettings);
    accept();
}
