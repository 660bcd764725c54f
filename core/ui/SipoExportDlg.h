#pragma once
// What the two SIPO export dialogs share: the group "Súbor typu IPZ" with
// the EČF, the dialog's EČS and the folder, the buttons "Exportovať" and
// "Zrušiť", and the export itself. "Exportovať" checks the codes, has the
// dialog make its file again from its data (it may stop with a message),
// refuses a file whose texts would break it, and writes it whole into the
// folder: an existing file of the same name is replaced only after the user
// agrees, and a failed write leaves no file behind. A temporary IPZ file
// that an export killed on the way left in the folder is removed first.
// The codes are stored after every export whose codes passed; the folder
// when the dialog is hidden.

#include "core/rules/sipo/IpzFile.h"
#include "core/state/DbSettings.h"
#include "platform/files/WholeFile.h"

#include <QDate>
#include <QDialog>
#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class TFormGrid;

// Which EČS a dialog exports under: its edit, caption and setting.
struct TSipoEcsField {
    const char *EditName;          // "edAdvancesECS"
    QString Caption;               // "EČS pre zálohy"
    QString Key;                   // "Sipo_AdvancesECS"
    QString TDbSettings::*Setting; // &TDbSettings::Sipo_AdvancesECS
};

class TSipoExportDialog : public QDialog {
    Q_OBJECT
public:
    QGroupBox *grpbxFile;
    QLineEdit *edECF;
    QLineEdit *edECS;
    QLineEdit *edSipoDir;
    QToolButton *btnSipoDir;
    QPushButton *btnExportSipo;
    QPushButton *btnClose;

    // What the disk does to the written file; tests put in one that fails.
    TWriteFault WriteFault;

    // Writes the file into the folder; true when it is in place.
    bool WriteSipoFile(const QString &ecf, const QString &ecs);

protected:
    TSipoExportDialog(const QString &title, TSipoEcsField ecs, QWidget *parent);

    // The layout between the file group and the buttons, for the dialog's
    // own groups.
    QVBoxLayout *Body() const { return FBody; }
    // A count or sum of the dialog's groups, right-aligned, in the grid's
    // row with its caption.
    static QLabel *ValueLabel(TFormGrid &grid, const char *name, const QString &caption, int row);
    // The file of the dialog's data as it is now; empty after the dialog
    // showed why it cannot be made.
    virtual std::optional<TIpzFile> MakeFile(const QString &ecf, const QString &ecs, const QDate &written) = 0;

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TSipoEcsField FEcs;
    QVBoxLayout *FBody;

    void btnExportSipoClick();
    // Checks a code; false after focusing its edit and refusing it.
    bool CheckCode(QLineEdit *edit, bool valid, const QString &caption, int length);
    void SaveSipoCodes(const QString &ecf, const QString &ecs);
};
