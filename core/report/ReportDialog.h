#pragma once
// The base of the report dialogs: opened for a preview or for printing
// (the caption "Náhľad" or "Tlač" and the matching default button), the
// report's choices in a group box, "Každý vchod na novú stranu" kept as a
// setting of the database, and the buttons "Náhľad", "Tlačiť" and
// "&Zrušiť". Both first buttons prepare the same report, store the setting,
// show the preview or print, and close the dialog.

#include <QDialog>
#include <functional>

class QCheckBox;
class QGroupBox;
class QPushButton;
struct TPreparedReport;

enum class TReportMode { Preview, Print };

class TReportDialog : public QDialog {
    Q_OBJECT
public:
    // title: the report's ("Zoznam priestorov"), the group box's caption;
    // settingKey and setting: the SysData key and the program-wide value of
    // "Každý vchod na novú stranu" (an empty key: a report without
    // entrances, whose dialog hides the box).
    TReportDialog(TReportMode mode, const QString &title, const QString &settingKey, bool &setting,
                  QWidget *parent = nullptr);
    // A report without entrances: the box is hidden.
    TReportDialog(TReportMode mode, const QString &title, QWidget *parent = nullptr);

    TReportMode Mode;
    QGroupBox *grpbxReport;
    QCheckBox *chkbxEntryOnNewPage;
    QPushButton *btnPreview, *btnPrint, *btnCancel;

    // Where a prepared report goes: the preview window, the printer after
    // the print dialog. Tests put their own in for a while.
    using TShowPreview = std::function<void(TPreparedReport, QWidget *)>;
    using TPrint = std::function<bool(const TPreparedReport &, QWidget *)>;
    static TShowPreview &ShowPreview();
    static TPrint &Print();

    // A click in the preview on an object tagged tag: true when the dialog
    // changed what the report shows, which the preview then shows prepared
    // again.
    virtual bool PreviewClicked(const QString &tag);

protected:
    // Asked first by "Náhľad" and "Tlačiť": false keeps the dialog open with
    // nothing stored or shown (the dialog has told the user why).
    virtual bool ReadyToReport();
    // The report as the dialog's choices ask for it.
    virtual TPreparedReport PrepareReport() = 0;
    // Lays the group box, the check box and the buttons out; the dialog's
    // own choices go into grpbxReport before.
    void FinishLayout();

private:
    void Run(bool preview);

    QString FSettingKey;
    bool *FSetting; // none for a report without entrances
};
