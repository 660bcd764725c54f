// Start-up of the program up to the shown main window with a version-21
// database opened in the bookkeeping module: the main window and the seven
// panels are made, the INI file read, the recent database found, opened and
// its module shown. The two-second splash is left out (it is a fixed wait).
//
//   bench_startup [runs]   (the first run is the database's first opening,
//                           with its one-off writes and backup)

#include "app/ProgramModules.h"
#include "app/shell/frmMain.h"
#include "bench/support/BenchLimit.h"
#include "core/state/IniSettings.h"
#include "core/state/Installation.h"
#include "core/ui/MessageBox.h"
#include "db/DBGlobal.h"
#include "db/schema/NewDatabase.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Habitra"));
    const int runs = argc > 1 ? std::max(2, atoi(argv[1])) : 6;
    int boxes = 0;
    SetMessageHook([&](const TMessageRequest &) {
        ++boxes;
        return TMsgResult::OK;
    });

    QTemporaryDir dir;
    const TInstallation installation(dir.path());
    QDir().mkpath(installation.DataDir());
    MakeNewDatabase(installation.DataDir() + QStringLiteral("Dom.d26"), TBookkeeping::SingleEntry);
    TIniSettings ini;
    ini.RecentFile = QStringLiteral("Dom.d26");
    ini.AutoBackup = false;
    WriteRecentFile(installation.IniPath(), ini);
    WriteBackupSetup(installation.IniPath(), ini);

    TdmDBGlobal dm;
    dmDBGlobal = &dm;
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        auto *window = new TfrmMain(installation, ProgramModules());
        WireOpeningRoad(*window);
        window->Create(0);
        window->show();
        while (window->CurrentModule != miAccounting && window->isVisible())
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        times.push_back(timer.nsecsElapsed() / 1e6);
        if (!window->isVisible()) {
            std::fprintf(stderr, "the opening failed\n");
            return 1;
        }
        window->close();
        delete window;
        dm.Disconnect();
    }
    std::printf("first opening (one-off writes, backup): %8.1f ms\n", times.front());
    std::vector<double> rest(times.begin() + 1, times.end());
    std::sort(rest.begin(), rest.end());
    std::printf("later openings: median %8.1f ms, worst %8.1f ms (%zu runs)\n", rest[rest.size() / 2], rest.back(),
                rest.size());
    std::printf("messages shown: %d\n", boxes);
    PrintAgainstLimit("later openings, median", rest[rest.size() / 2], KScreenLimitMs);
    dmDBGlobal = nullptr;
    return BenchExitCode();
}
