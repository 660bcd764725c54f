#pragma once
// TfrmMain: the main window. It holds no agenda of its own: a menu bar, the
// module bar with one button per module, and the content area where the
// shown module's panel sits. It opens the recent database at start-up,
// switches between the seven modules and backs up at closing.

#include "app/shell/DatabaseOpener.h"
#include "core/rules/DatabaseList.h"
#include "core/state/IniSettings.h"
#include "core/state/Installation.h"
#include "core/ui/ModuleDescriptor.h"

#include <QMainWindow>
#include <QSize>
#include <array>
#include <functional>

class QAction;
class QLabel;
class QTimer;
class QToolBar;
class QToolButton;
class TfrmPanel;
class TSingleInstance;
class TTrackingToolTip;

enum TModuleId : uint8_t {
    miNone = 0,
    miFoc = 1,
    miPersons = 2,
    miServices = 3,
    miAdvances = 4,
    miAccounting = 5,
    miConsumptions = 6,
    miStatements = 7,
};

// The seven modules in the order of TModuleId (miFoc first).
using TModuleList = std::array<TModuleDescriptor, 7>;

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // The window makes the modules' panels and owns them. The opening road's
    // collaborators (Repairs, UpdateAccountingMode) are the caller's to set.
    TfrmMain(const TInstallation &installation, const TModuleList &modules, QWidget *parent = nullptr);
    ~TfrmMain() override;

    // Start-up after creation: the INI file, then the splash of splashTime ms
    // (none for 0).
    void Create(int splashTime = 2000);
    // Shows the window as the program starts: maximised. Its normal place,
    // which "Obnoviť" restores and where the window stands when nothing
    // maximises it, lies whole within the screen's free area with its frame,
    // as large as most of the area; its minimum too, on a small screen.
    void ShowAtStart();

    const TInstallation &Installation() const { return FInstallation; }
    TIniSettings IniSettings;
    uint8_t CurrentModule = miNone;
    bool LockedEditMode = false;
    QString HelpFileName;
    QString HomePage = QStringLiteral("https://www.habitra.sk/");

    // Collaborators: the repairs of the opening, the accounting panel's
    // change of mode, and the chooser (shown modally unless replaced; true
    // with the database chosen).
    TOpeningRepairs Repairs;
    std::function<void()> UpdateAccountingMode;
    std::function<bool(TDatabaseInfo *chosen)> ChooseDatabase;
    // The installation's lock that this program holds; start-up deletes the
    // leftovers of interrupted work only while it is held.
    const TSingleInstance *InstanceLock = nullptr;

    TfrmPanel *Panel(uint8_t module) const;

    bool OpenDatabase(uint8_t module, TOpeningBackup backup = TOpeningBackup::BeforeFirstWrite);
    void SwitchModule(uint8_t module);
    bool CloseActiveModule();
    void AttachModule(uint8_t module);
    void PressModuleButton();
    void ResetModules();
    void UpdateCaption();
    void SetLockedEditMode(bool on);
    void ShowStatus(const QString &text);
    void LoadSettings();
    void WriteRecentFile();
    // A database that failed to open is no longer the recent one.
    void ForgetFailedRecentFile();

    // Actions.
    void Open();
    // Opens another database of the installation in place of the open one
    // (what OpenAnotherDatabase asks for: a file the program has just made,
    // backed up at once).
    void OpenChosenDatabase(const TDatabaseInfo &database, TOpeningBackup backup = TOpeningBackup::BeforeFirstWrite);
    void Backup();
    void Restore();

    QAction *actnOpen, *actnBackup, *actnRestore, *actnUpgrade, *actnExit;
    std::array<QAction *, 7> ModuleActions;
    QAction *actnHelp, *actnWhatsNew, *actnHomepage, *actnAbout;
    QWidget *pnlModule;
    QToolBar *tbarModule;
    std::array<QToolButton *, 7> ModuleButtons;
    QWidget *pnlContainer;
    QLabel *lbStatus;
    QTimer *tmrStart;
    // The window's tracking balloon tip, made by Create.
    TTrackingToolTip *TrackingToolTip = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    // A window restored from maximised whose frame would leave the screen's
    // free area is moved (and cut down) into it.
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateActions();
    void KeepWithinScreen();
    void CreateModuleBar();
    void FormShow();
    void FormClose();
    QString DatabaseFile() const;
    // The database chosen becomes the current one; the modules start anew.
    void PointAt(const TDatabaseInfo &database);

    TInstallation FInstallation;
    TModuleList FModules;
    std::array<TfrmPanel *, 7> FPanels{};
    QSize FWantedMinimum; // the module bar beside the narrowest panel
    bool FShown = false;
    bool FClosing = false;
    // Why the start lets the user choose rather than opening the last year:
    // told by the chooser the start shows, and by no other.
    QString FChooserWhy;
};
