/*
 * Runs the main window from start to end: it builds the panels, actions and module bar, finds the
 * year to open, swaps module panels in the content area and backs up at closing. The first show
 * leads through FormShow either to tmrStart or to the Open action, and both end in OpenDatabase,
 * which hands callbacks to a TDatabaseOpener. CurrentDatabase, DbSettings and dmDBGlobal are
 * shared with other code, so an operation that changes the database first closes the active
 * module, then disconnects, then reopens. CloseActiveModule may refuse, and its callers then stop.
 * IniSettings.OpenFile is written before an opening and cleared at a clean end, which is how the
 * next start recognises an interrupted run.
 */
#include "app/shell/frmMain.h"

#include "app/shell/Help.h"
#include "app/shell/Leftovers.h"
#include "app/shell/LoadSettings.h"
#include "app/shell/OpeningTexts.h"
#include "app/shell/WindowPlacement.h"
#include "app/shell/backup/dlgBackup.h"
#include "app/shell/backup/dlgRestore.h"
#include "app/shell/dlgAbout.h"
#include "app/shell/dlgOpen.h"
#include "core/base/ProgramVersion.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/DatabaseSwitch.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Panel.h"
#include "core/ui/TrackingToolTip.h"
#include "core/ui/WidgetHelpers.h"
#include "db/DBGlobal.h"
#include "db/trial/TriedFiles.h"
#include "db/upgrade/UpgradeSteps.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>
#include <utility>

namespace {
// Base of the window title; UpdateCaption builds the longer captions from it.
const QString KAppTitle = QStringLiteral("Habitra");
// The main window is never lower: the journal's list keeps a few rows.
constexpr int KMainMinimumHeight = 590;

// The module's picture from the icon theme; a plain one when the theme lacks it.
QIcon ModuleIcon(const TModuleDescriptor &module)
{
    return QIcon::fromTheme(module.IconName, QApplication::style()->standardIcon(QStyle::SP_FileIcon));
}

QAction *MakeAction(QObject *owner, const char *name, const QString &text)
{
    auto *action = new QAction(text, owner);
    action->setObjectName(QLatin1String(name));
    return action;
}
} // namespace

// The order matters: the actions take their icons and texts from FModules, and the module bar's
// buttons then take the finished actions. Both must exist before the layout is measured for the
// minimum size.
TfrmMain::TfrmMain(const TInstallation &installation, const TModuleList &modules, QWidget *parent)
    : QMainWindow(parent), FInstallation(installation), FModules(modules)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(KAppTitle);
    HelpFileName = HelpFileNameIn(QCoreApplication::applicationDirPath());
    for (size_t i = 0; i < FModules.size(); ++i) {
        TfrmPanel *panel = FModules[i].CreatePanel();
        // The window owns the panel through this parent, but the panel itself stays hidden:
        // AttachModule moves just its pnlForm into pnlContainer.
        panel->setParent(this, Qt::Widget);
        panel->hide();
        // A panel that reports a lock has the title rebuilt, because UpdateCaption adds the
        // locked-year notice from DbSettings.
        connect(panel, &TfrmPanel::LockShown, this, &TfrmMain::UpdateCaption);
        panel->SetTitlePicture(ModuleIcon(FModules[i]));
        FPanels[i] = panel;
    }
    CreateActions();
    CreateModuleBar();

    pnlContainer = new QWidget;
    pnlContainer->setObjectName(QStringLiteral("pnlContainer"));
    pnlContainer->setMinimumWidth(KModulePanelMinimumWidth);
    auto *containerLayout = new QVBoxLayout(pnlContainer);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    lbStatus = new QLabel(pnlContainer);
    lbStatus->setObjectName(QStringLiteral("lbStatus"));
    lbStatus->setAlignment(Qt::AlignCenter);
    lbStatus->hide();
    containerLayout->addWidget(lbStatus);

    auto *central = new QWidget(this);
    auto *centralLayout = new QHBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(4);
    centralLayout->addWidget(pnlModule);
    centralLayout->addWidget(pnlContainer, 1);
    setCentralWidget(central);
    // Never narrower than the module bar beside the narrowest panel.
    FWantedMinimum = QSize(minimumSizeHint().width(), KMainMinimumHeight);
    // Kept in FWantedMinimum as well, because ShowAtStart may set a smaller minimum on a small
    // screen and must work from the wanted one.
    setMinimumSize(FWantedMinimum);

    tmrStart = new QTimer(this);
    tmrStart->setObjectName(QStringLiteral("tmrStart"));
    tmrStart->setInterval(10);
    tmrStart->setSingleShot(true);
    // Started by FormShow when the recent year can be opened without asking. The short delay lets
    // the show event finish before the long work of opening begins.
    connect(tmrStart, &QTimer::timeout, this, [this] { OpenDatabase(miAccounting); });

    ChooseDatabase = [this](TDatabaseInfo *chosen) {
        TdlgOpen chooser(FInstallation.DataDir(), this);
        // The reason is taken out as it is told, so a chooser opened later from the menu shows
        // none.
        chooser.TellWhy(std::exchange(FChooserWhy, QString()));
        // On a cancelled choice *chosen is left untouched, and Open decides whether to go back to
        // the former database or to end.
        if (chooser.exec() != QDialog::Accepted)
            return false;
        *chosen = chooser.SelectedDatabase;
        return true;
    };
    OpenAnotherDatabase = [this](const TDatabaseInfo &database) {
        // Deferred to the event loop, because the request may come from a module that
        // OpenChosenDatabase is about to close. The lambda holds its own copy of the database, as
        // the caller's reference may be gone by then; with this as context the call is dropped if
        // the window is destroyed first.
        QTimer::singleShot(0, this, [this, database] { OpenChosenDatabase(database, TOpeningBackup::AtOnce); });
    };
    // The application's filter sees every event once: the keys for the shown
    // module and the presses on the menu bar.
    qApp->installEventFilter(this);
}

TfrmMain::~TfrmMain()
{
    // The function is reachable from outside the window and captures this; emptied here, it cannot
    // be called into a destroyed window.
    OpenAnotherDatabase = nullptr;
    qApp->removeEventFilter(this);
}

void TfrmMain::CreateActions()
{
    actnOpen = MakeAction(this, "actnOpen", QStringLiteral("O&tvoriť..."));
    actnBackup = MakeAction(this, "actnBackup", QStringLiteral("&Zálohovať..."));
    actnRestore = MakeAction(this, "actnRestore", QStringLiteral("&Obnoviť zo zálohy..."));
    actnUpgrade = MakeAction(this, "actnUpgrade", QStringLiteral("&Aktualizovať program..."));
    actnUpgrade->setEnabled(false);
    actnExit = MakeAction(this, "actnExit", QStringLiteral("&Koniec"));
    actnHelp = MakeAction(this, "actnHelp", QStringLiteral("&Manuál"));
    actnHelp->setShortcut(Qt::Key_F1);
    actnWhatsNew = MakeAction(this, "actnWhatsNew", QStringLiteral("Čo &je nové..."));
    actnHomepage = MakeAction(this, "actnHomepage", QStringLiteral("&Habitra na webe"));
    actnAbout = MakeAction(this, "actnAbout", QStringLiteral("&O programe Habitra"));

    connect(actnOpen, &QAction::triggered, this, &TfrmMain::Open);
    connect(actnBackup, &QAction::triggered, this, &TfrmMain::Backup);
    connect(actnRestore, &QAction::triggered, this, &TfrmMain::Restore);
    connect(actnExit, &QAction::triggered, this, &QWidget::close);
    connect(actnHelp, &QAction::triggered, this, [this] { ShowHelpContext(HelpFileName, 1); });
    connect(actnWhatsNew, &QAction::triggered, this, [this] { ShowHelpContext(HelpFileName, 100); });
    connect(actnHomepage, &QAction::triggered, this, [this] { OpenUrlInBrowser(QUrl(HomePage)); });
    connect(actnAbout, &QAction::triggered, this, [this] {
        TdlgAbout about(FInstallation.DataDir(), IniSettings.RecentFile, this);
        about.exec();
    });

    auto *group = new QActionGroup(this);
    // One module is checked at a time. Pressing an action checks it before SwitchModule has
    // decided anything, which is why SwitchModule ends with PressModuleButton.
    group->setExclusive(true);
    for (int i = 0; i < 7; ++i) {
        const TModuleDescriptor &module = FModules[i];
        auto *action = new QAction(module.MenuText, this);
        action->setObjectName(QStringLiteral("actn") + module.Name);
        action->setShortcut(module.Key);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setCheckable(true);
        action->setIcon(ModuleIcon(module));
        // The button under the icon shows this short caption, while the menu shows MenuText.
        action->setIconText(module.Caption);
        group->addAction(action);
        // The array counts from 0 and TModuleId from 1: i = 0 switches to miFoc (1), i = 6 to
        // miStatements (7). The signal is triggered, not toggled, so the setChecked calls of
        // PressModuleButton do not come back here.
        connect(action, &QAction::triggered, this, [this, i] { SwitchModule(static_cast<uint8_t>(i + 1)); });
        ModuleActions[i] = action;
    }

    QMenu *file = menuBar()->addMenu(QStringLiteral("&Súbor"));
    file->addAction(actnOpen);
    file->addSeparator();
    file->addAction(actnBackup);
    file->addAction(actnRestore);
    file->addSeparator();
    file->addAction(actnUpgrade);
    file->addSeparator();
    file->addAction(actnExit);
    QMenu *view = menuBar()->addMenu(QStringLiteral("&Zobraziť"));
    for (QAction *action : ModuleActions)
        view->addAction(action);
    QMenu *help = menuBar()->addMenu(QStringLiteral("&Pomoc"));
    help->addAction(actnHelp);
    help->addAction(actnWhatsNew);
    help->addAction(actnHomepage);
    help->addSeparator();
    help->addAction(actnAbout);
    menuBar()->setObjectName(QStringLiteral("ActionMainMenuBar"));
}

void TfrmMain::CreateModuleBar()
{
    pnlModule = new QWidget;
    pnlModule->setObjectName(QStringLiteral("pnlModule"));
    auto *layout = new QVBoxLayout(pnlModule);
    layout->setContentsMargins(0, 0, 0, 0);
    tbarModule = new QToolBar(pnlModule);
    tbarModule->setObjectName(QStringLiteral("tbarModule"));
    tbarModule->setOrientation(Qt::Vertical);
    tbarModule->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tbarModule->setAutoFillBackground(true);
    layout->addWidget(tbarModule);
    layout->addStretch();
    // 66 x 52 pixels, wider when the font needs it for the longest caption
    // ("Účtovníctvo", "Vyúčtovania"), so that no caption is cut short.
    QSize buttonSize(66, 52);
    for (int i = 0; i < 7; ++i) {
        auto *button = new QToolButton(tbarModule);
        button->setObjectName(QStringLiteral("tbtn") + FModules[i].Name);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // The button takes its text, icon, checked state and click from the action, so it must be
        // set before sizeHint is asked below.
        button->setDefaultAction(ModuleActions[i]);
        // Grows width and height separately: a hint of 74 x 50 turns 66 x 52 into 74 x 52.
        buttonSize = buttonSize.expandedTo(button->sizeHint());
        ModuleButtons[i] = button;
    }
    // A second pass, since the common size is known only after the last button has been measured.
    for (QToolButton *button : ModuleButtons) {
        button->setFixedSize(buttonSize);
        tbarModule->addWidget(button);
    }
    // Clicking the services button reminds of missing data; the menu item
    // and F4 do not.
    connect(ModuleButtons[miServices - 1], &QToolButton::clicked, this, [this] {
        AddBalloonToolTip(Panel(miServices)->pnlTitleOut, 2, QStringLiteral("? ? ?"),
                          QStringLiteral("Najprv doplňte chýbajúce údaje."));
    });
}

TfrmPanel *TfrmMain::Panel(uint8_t module) const
{
    // Gives null for miNone and for numbers above miStatements, so callers can pass CurrentModule
    // unchecked. Example: miServices is 3 and gives FPanels[2].
    return module >= miFoc && module <= miStatements ? FPanels[module - 1] : nullptr;
}

// Must run before the window is first shown: FormShow decides from IniSettings.OpenFile and
// RecentFile, which are read here. The connection may still be null at this point, but FormShow
// already needs it.
void TfrmMain::Create(int splashTime)
{
    IniSettings = ReadIniSettings(FInstallation.IniPath());
    if (dmDBGlobal) {
        // The account of the installation; embedded databases need no password.
        TConnectionLogin login;
        login.UserName = IniSettings.UserName;
        dmDBGlobal->SetLogin(login);
    }
    LockedEditMode = false;
    CurrentModule = miNone;
    if (splashTime > 0)
        ShowSplash(FInstallation.DataDir(), IniSettings.RecentFile, splashTime);
    if (!TrackingToolTip)
        TrackingToolTip = CreateTrackingToolTip(this, false);
}

QString TfrmMain::DatabaseFile() const
{
    return DatabaseFilePath(FInstallation.DataDir(), CurrentDatabase);
}

void TfrmMain::ShowAtStart()
{
    const QRect area = screen()->availableGeometry();
    // The minimum comes first, because the start geometry on the next line is computed from
    // minimumSize().
    setMinimumSize(MinimumWithinArea(FWantedMinimum, area, KFrameAllowance));
    // StartFrameGeometry counts the frame in, while setGeometry places the inside of the window;
    // hence the frame's allowance is taken off.
    setGeometry(StartFrameGeometry(area, minimumSize(), KFrameAllowance).marginsRemoved(KFrameAllowance));
    showMaximized();
}

void TfrmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Counts as restored when the old state was large and the new one is neither large nor
    // minimised. Maximised to normal qualifies; maximised to minimised, or maximised to full
    // screen, does not.
    const Qt::WindowStates large = Qt::WindowMaximized | Qt::WindowFullScreen;
    const auto *change = static_cast<QWindowStateChangeEvent *>(event);
    // Restored: once the window stands at its normal place.
    if ((change->oldState() & large) && !(windowState() & (large | Qt::WindowMinimized)))
        QTimer::singleShot(0, this, &TfrmMain::KeepWithinScreen);
}

void TfrmMain::KeepWithinScreen()
{
    // Checked again here because the call was deferred and the state may have changed since.
    if (!isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    const QRect frame = frameGeometry();
    const QRect within = FrameWithinArea(frame, screen()->availableGeometry());
    if (within == frame)
        return;
    const QRect inner = geometry();
    // The real frame widths, measured from the window as it stands. With a frame at 100,100 of 816
    // x 639 and an inside at 108,131 of 800 x 600, the margins are 8 left, 31 top, 8 right and 8
    // bottom; they are taken off the corrected frame before setGeometry.
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                           frame.bottom() - inner.bottom());
    setGeometry(within.marginsRemoved(margins));
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // A window also gets a show event when it is shown again after being hidden; the start-up work
    // must run once.
    if (FShown)
        return;
    FShown = true;
    FormShow();
}

// Decides how the program starts: the recent year is opened directly, or the Open action is
// triggered with a reason in FChooserWhy. Either way the work is posted to the event loop, so this
// returns before any database is opened.
void TfrmMain::FormShow()
{
    // Leftovers of an interrupted upgrade, restore or backup, and of replaced
    // program files; none while another instance may be writing them.
    {
        THourglass hourglass;
        DeleteLeftovers(FInstallation, InstanceLock);
    }
    // An empty name means that no database has been open yet; Open reads it to tell a cancelled
    // first choice, which ends the program, from a later one.
    dmDBGlobal->SetDatabaseName(QString());
    // The last run ended with a year open, killed, crashed or stopped by its
    // watchdog: that year may be what stopped it. The user chooses, and the
    // year is tried anew before it is listed.
    const QString leftOpen = IniSettings.OpenFile;
    const bool endedCleanly = leftOpen.isEmpty();
    if (!endedCleanly) {
        // Has to come before the chooser below is constructed, since its constructor makes the
        // list.
        ForgetDatabaseFile(QDir(FInstallation.DataDir()).filePath(IniSettings.OpenFile));
        IniSettings.OpenFile.clear();
        WriteOpenFile(FInstallation.IniPath(), IniSettings);
    }
    bool found = false;
    {
        // This chooser is not shown: it serves to look the recent file up in the list, and is gone
        // before the opening starts.
        TdlgOpen chooser(FInstallation.DataDir(), nullptr);
        // A recent year that may not be opened now (damaged, in use) lets the
        // user choose rather than end the start on its message.
        const bool listed = chooser.SelectByName(IniSettings.RecentFile);
        // All three must hold: a clean last end, the file still listed, and no cause against
        // opening it. When one fails, the branches below pick the text in that order; with no
        // recent file at all, no reason is given.
        found = endedCleanly && listed && chooser.SelectedDatabase.Cause.isEmpty();
        if (found)
            CurrentDatabase = chooser.SelectedDatabase;
        else if (!endedCleanly)
            FChooserWhy = UncleanRunChoiceText(leftOpen);
        else if (listed)
            FChooserWhy = RecentYearRefusedText(IniSettings.RecentFile, chooser.SelectedDatabase.Cause);
        else if (!IniSettings.RecentFile.isEmpty())
            FChooserWhy = RecentYearMissingText(IniSettings.RecentFile);
    }
    if (found) {
        dmDBGlobal->SetDatabaseName(DatabaseFile());
        tmrStart->start();
    } else {
        // Leads to Open, whose chooser then tells FChooserWhy.
        QTimer::singleShot(0, actnOpen, &QAction::trigger);
    }
}

// Opens CurrentDatabase and shows the given module. The caller must have closed the active module
// and set the connection's database name. The result tells whether a connection was made; on
// failure the window has also been asked to close.
bool TfrmMain::OpenDatabase(uint8_t module, TOpeningBackup backup)
{
    TOpeningShell shell;
    shell.ShowStatus = [this](const QString &text) { ShowStatus(text); };
    shell.AutoBackup = [this](const QString &file, const QString &description) {
        TdlgBackup::AutoBackup(FInstallation, file, false, description, this);
    };
    shell.LoadSettings = [this] { LoadSettings(); };
    shell.WriteRecentFile = [this] { WriteRecentFile(); };
    shell.UpdateCaption = [this] { UpdateCaption(); };
    shell.SwitchModule = [this](int m) {
        // The opener's request must attach the panel even if the same module was current before.
        // Without this reset SwitchModule would find the number unchanged and do nothing.
        CurrentModule = miNone;
        SwitchModule(static_cast<uint8_t>(m));
    };
    shell.ArchiveDir = FInstallation.ArchiveDir();
    TDatabaseOpener opener(*dmDBGlobal, ProgVersion, RequiredDbVersion, shell, Repairs);
    // Until the program ends cleanly, the next start knows this year was open.
    IniSettings.OpenFile = DatabaseFileNameOf(CurrentDatabase);
    // Written before the opening, not after: if the opening itself crashes or hangs, the next
    // start already finds the name.
    WriteOpenFile(FInstallation.IniPath(), IniSettings);
    const bool connected = opener.Open(module, backup);
    if (opener.Failed()) {
        // Before close, so the INI file no longer names the failed year when the program ends.
        ForgetFailedRecentFile();
        close();
    }
    return connected;
}

void TfrmMain::ForgetFailedRecentFile()
{
    // The next start lets the user choose rather than end on this file again.
    if (IniSettings.RecentFile != DatabaseFileNameOf(CurrentDatabase))
        return;
    IniSettings.RecentFile.clear();
    ::WriteRecentFile(FInstallation.IniPath(), IniSettings);
}

void TfrmMain::LoadSettings()
{
    // The hidden edit mode ends before the year flags are read: switching it
    // off resets IsFirstYear in memory.
    SetLockedEditMode(false);
    // The callback tests UpdateAccountingMode when it runs, so the collaborator may be left unset.
    LoadDatabaseSettings(*dmDBGlobal, FInstallation.DataDir(), CurrentDatabase, [this] {
        if (UpdateAccountingMode)
            UpdateAccountingMode();
    });
}

void TfrmMain::WriteRecentFile()
{
    IniSettings.RecentFile = DatabaseFileNameOf(CurrentDatabase);
    ::WriteRecentFile(FInstallation.IniPath(), IniSettings);
}

void TfrmMain::SwitchModule(uint8_t module)
{
    // Changes module only if the shown one agrees to close. If it refuses, CurrentModule stays,
    // and PressModuleButton moves the check mark back: with module 3 shown and 5 pressed,
    // ModuleActions[2] is checked again.
    if (module != CurrentModule && CloseActiveModule()) {
        AttachModule(module);
        CurrentModule = module;
    }
    PressModuleButton();
}

bool TfrmMain::CloseActiveModule()
{
    // The hidden edit mode lasts no longer than the module it was switched on in, and ends even if
    // the panel then refuses to close.
    SetLockedEditMode(false);
    TfrmPanel *panel = Panel(CurrentModule);
    if (panel == nullptr)
        return true;
    // Painting is held back so that the half-removed panel is not seen; it must be switched on
    // again on both outcomes.
    setUpdatesEnabled(false);
    const bool closed = panel->CloseModule();
    setUpdatesEnabled(true);
    if (closed)
        CurrentModule = miNone;
    update();
    return closed;
}

void TfrmMain::AttachModule(uint8_t module)
{
    TfrmPanel *panel = Panel(module);
    if (panel == nullptr)
        return;
    setUpdatesEnabled(false);
    // The form has to sit in the container's layout before ShowModule runs, so that it is shown in
    // its place rather than inside the hidden panel.
    panel->pnlForm->setParent(pnlContainer);
    pnlContainer->layout()->addWidget(panel->pnlForm);
    panel->ShowModule();
    setUpdatesEnabled(true);
    update();
}

void TfrmMain::PressModuleButton()
{
    if (CurrentModule != miNone)
        ModuleActions[CurrentModule - 1]->setChecked(true);
    else
        for (QAction *action : ModuleActions)
            if (action->isChecked()) {
                // With no module current no action may stay checked, a state an exclusive group is
                // not meant for. Exclusivity is lifted for the moment and put back, so that the
                // next press again releases the others.
                action->actionGroup()->setExclusive(false);
                action->setChecked(false);
                action->actionGroup()->setExclusive(true);
            }
}

void TfrmMain::ResetModules()
{
    for (TfrmPanel *panel : FPanels)
        panel->Reset();
}

void TfrmMain::UpdateCaption()
{
    // Gives for example "Habitra  (Lipová - 2011)"; the notices of a locked year and of the edit
    // mode follow it.
    QString caption = KAppTitle + QStringLiteral("  (") + CurrentDatabase.Name + QStringLiteral(" - ") +
                      QString::number(CurrentDatabase.Year) + QStringLiteral(")");
    if (DbSettings.IsLockedYear)
        caption += QStringLiteral(" - DATABÁZA JE UZAMKNUTÁ");
    if (LockedEditMode)
        caption += QStringLiteral(" - !!! POZOR - Povolená editácia uzamknutých dokladov !!!");
    setWindowTitle(caption);
}

void TfrmMain::SetLockedEditMode(bool on)
{
    // More than a shortcut: switching off writes false into DbSettings.IsFirstYear, so a call with
    // false while the mode is off must not get that far, or it would wipe the flag of a real first
    // year.
    if (on == LockedEditMode)
        return;
    // The mode works by posing as a first year. It is refused where the flag is already true, and
    // so setting it to false at the end restores the value it had.
    if (on && (DbSettings.IsLockedYear || DbSettings.IsFirstYear))
        return;
    DbSettings.IsFirstYear = on;
    LockedEditMode = on;
    UpdateCaption();
    // The module bar turns red while locked documents may be edited.
    tbarModule->setStyleSheet(on ? QStringLiteral("QToolBar#tbarModule { background: red; }") : QString());
}

void TfrmMain::ShowStatus(const QString &text)
{
    lbStatus->setText(text);
    lbStatus->setVisible(!text.isEmpty());
    // Long blocking work follows a status text, so the label is painted now. User input is left
    // out, so that no click or key starts another action in the middle.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Also the way on after a start without a usable recent year. A cancelled choice falls through to
// OpenDatabase and reopens the former database, because it was disconnected for the chooser.
void TfrmMain::Open()
{
    if (!CloseActiveModule())
        return;
    dmDBGlobal->Disconnect();
    TDatabaseInfo chosen;
    if (ChooseDatabase && ChooseDatabase(&chosen)) {
        // The chooser leaves the screen at once: the window it covered is
        // painted now, not only when the connection and the checks of the
        // database are done; till then the closed chooser would stay to be
        // seen, and clicked again in vain.
        repaint();
        // Must precede OpenDatabase, which opens whatever CurrentDatabase and the connection's
        // name point at.
        PointAt(chosen);
    } else if (dmDBGlobal->DatabaseName().isEmpty()) {
        // Nothing was open: the program ends. With nothing to choose it says
        // where the databases are expected; a choice cancelled needs no word.
        if (!HasDatabases(FInstallation.DataDir()))
            ShowError(NoDatabaseText(FInstallation.DataDir()));
        close();
        return;
    }
    OpenDatabase(miAccounting);
}

void TfrmMain::OpenChosenDatabase(const TDatabaseInfo &database, TOpeningBackup backup)
{
    if (!CloseActiveModule())
        return;
    dmDBGlobal->Disconnect();
    PointAt(database);
    OpenDatabase(miAccounting, backup);
}

void TfrmMain::PointAt(const TDatabaseInfo &database)
{
    // Set first, since DatabaseFile derives the path from it. The active module must be closed and
    // the connection ended before this is called.
    CurrentDatabase = database;
    dmDBGlobal->SetDatabaseName(DatabaseFile());
    ResetModules();
}

void TfrmMain::Backup()
{
    // Read before CloseActiveModule, which sets CurrentModule to miNone.
    const uint8_t remembered = CurrentModule;
    if (!CloseActiveModule())
        return;
    // The dialog works with the database file itself, so the program's own connection is ended
    // first; OpenDatabase below makes it anew, also when the dialog was cancelled.
    dmDBGlobal->Disconnect();
    {
        TdlgBackup dialog(FInstallation, IniSettings, CurrentDatabase, DatabaseFile(), this);
        if (dialog.exec() == QDialog::Accepted)
            ShowInformation(IniSettings.BackupAll ? QStringLiteral("Záložné kópie boli vytvorené.   ")
                                                  : QStringLiteral("Záložná kópia bola vytvorená.   "));
    }
    OpenDatabase(remembered != miNone ? remembered : static_cast<uint8_t>(miAccounting));
}

void TfrmMain::Restore()
{
    const uint8_t remembered = CurrentModule;
    if (!CloseActiveModule())
        return;
    dmDBGlobal->Disconnect();
    {
        TdlgRestore dialog(FInstallation, IniSettings, CurrentDatabase, DatabaseFile(), this);
        if (dialog.exec() == QDialog::Accepted) {
            ShowInformation(QStringLiteral("Obnova zo záložnej kópie bola úspešná.   "));
            // The file under the same name now holds other data, so the panels must drop what they
            // keep of the old.
            ResetModules();
        }
    }
    // Reached after a cancelled dialog too; with no module shown before, accounting is opened.
    OpenDatabase(remembered != miNone ? remembered : static_cast<uint8_t>(miAccounting));
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // A module that refuses to close keeps the whole program open.
    if (!CloseActiveModule()) {
        PressModuleButton();
        event->ignore();
        return;
    }
    // A window can receive more than one close event; the backup and the deleting of old backups
    // must run once.
    if (!FClosing) {
        FClosing = true;
        FormClose();
    }
    event->accept();
}

void TfrmMain::FormClose()
{
    // Asked before Disconnect, which would make the answer false. After a failed opening without a
    // connection, no closing backup is made.
    if (IniSettings.AutoBackup && dmDBGlobal->IsConnected()) {
        ShowStatus(KAutoBackupStatus);
        dmDBGlobal->Disconnect();
        TdlgBackup::AutoBackup(FInstallation, DatabaseFile(), true, QString(), this);
        ShowStatus(QString());
    }
    // Zero keeps the old backups.
    if (IniSettings.DeleteAfter > 0) {
        ShowStatus(QStringLiteral("Vymazávanie starých záloh..."));
        TdlgRestore::DeleteOldBackups(FInstallation, IniSettings);
        ShowStatus(QString());
    }
    // The program ends cleanly: the next start may open the last year again
    // (an end by a stop signal, which closes no window, clears it in main).
    IniSettings.OpenFile.clear();
    ForgetOpenFile(FInstallation.IniPath());
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == menuBar() && event->type() == QEvent::MouseButtonPress) {
        const auto mods = static_cast<QMouseEvent *>(event)->modifiers();
        // Ctrl, Shift and Alt held together with a press on the menu bar toggle the hidden edit
        // mode. The press is not consumed, so the menu bar still gets it.
        if ((mods & Qt::ShiftModifier) && (mods & Qt::AltModifier) && (mods & Qt::ControlModifier))
            SetLockedEditMode(!LockedEditMode);
    }
    // A current module guarantees that Panel below does not return null.
    if (event->type() == QEvent::KeyPress && CurrentModule != miNone) {
        auto *widget = qobject_cast<QWidget *>(watched);
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : this;
        // Qt offers an unhandled key to the parents in turn, and the application's filter sees
        // each delivery. Taking just the one to the focus widget, or to the window when nothing
        // has focus, gives the module each key once; the window check leaves out keys typed in
        // dialogs.
        if (widget == target && widget->window() == this) {
            // A key the module has used stops here; others go on to the focused widget.
            if (Panel(CurrentModule)->FormKeyDown(static_cast<QKeyEvent *>(event)))
                return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
