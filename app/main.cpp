// Habitra: the agenda of an association of apartment owners.
#include "app/ProgramModules.h"
#include "app/shell/Application.h"
#include "app/shell/SingleInstanceCheck.h"
#include "app/shell/StoppedEngine.h"
#include "app/shell/frmMain.h"
#include "core/state/Installation.h"
#include "core/ui/DialogsOnScreen.h"
#include "core/ui/SlovakLook.h"
#include "db/DBGlobal.h"
#include "db/engine/BoundedExit.h"
#include "db/engine/EngineLockFolder.h"
#include "db/engine/EngineSignals.h"
#include "db/engine/EngineStop.h"
#include "db/trial/TriedFiles.h"

#include <QApplication>
#include <QStandardPaths>
#include <cfenv>

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Habitra"));
    ApplySlovakLook(app);
    KeepDialogsOnScreen(app);
    std::fesetround(FE_TONEAREST);

    const TInstallation installation = TInstallation::ForProgram();
    TSingleInstance instance(installation.LockPath());
    if (!CheckSingleInstance(instance))
        return 1;

    // The verdicts on the database files are kept for the user across runs:
    // a start tries only the files that changed.
    KeepTriedFilesIn(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                     QStringLiteral("/habitra/tried-files"));
    // An engine stopped by an internal error is said so, and the program ends.
    OnEngineStopped(EndWithStoppedEngine);

    // The engine's lock folder is set before the engine is first used. A
    // folder that cannot be used still lets the program start: opening a
    // year refuses then and says why (TDatabase::Connect).
    (void)UseOwnEngineLockFolder();

    // A stop signal (the session ends, a kill) ends the program within
    // seconds: every event loop ends, open dialogs' too (an unsaved edit is
    // rolled back), and its databases are closed on the way out.
    OnEngineStopSignal([] {
        ArmExitWatchdog();
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    });

    TdmDBGlobal dm;
    dmDBGlobal = &dm;
    int result = 0;
    {
        TfrmMain window(installation, ProgramModules());
        window.InstanceLock = &instance;
        WireOpeningRoad(window);
        window.Create();
        window.ShowAtStart();
        result = app.exec();
        ArmExitWatchdog();
    }
    dm.Disconnect();
    dmDBGlobal = nullptr;
    // Ended cleanly: the next start may open the last year again.
    ForgetOpenFile(installation.IniPath());
    // The engine is shut down here, before the exit handlers, within limits.
    ShutDownEngine();
    return result;
}
