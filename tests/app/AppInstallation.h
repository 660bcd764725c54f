#pragma once
// An installation of the program in a temporary folder with one new
// database in its Data folder, opened as the recent file; prepare changes
// the new file (connected) before the program starts. Makes dmDBGlobal when
// there is none.

#include "core/state/Installation.h"
#include "db/DBGlobal.h"
#include "db/schema/NewDatabase.h"

#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>

class TAppInstallation {
public:
    TAppInstallation(const QString &fileName, const std::function<void(TdmDBGlobal &)> &prepare)
        : Installation(FDir.path())
    {
        if (dmDBGlobal == nullptr) {
            FOwnedDm = std::make_unique<TdmDBGlobal>();
            dmDBGlobal = FOwnedDm.get();
        }
        QDir().mkpath(Installation.DataDir());
        MakeNewDatabase(Installation.DataDir() + fileName, TBookkeeping::SingleEntry);
        TdmDBGlobal dm;
        dm.SetDatabaseName(Installation.DataDir() + fileName);
        if (!dm.Connect())
            throw std::runtime_error(dm.LastConnectError().toStdString());
        prepare(dm);
        dm.Disconnect();
        std::ofstream(Installation.IniPath().toStdString())
            << "[Settings]\nRecentFile=" << fileName.toStdString() << "\n";
    }

    ~TAppInstallation()
    {
        if (FOwnedDm && dmDBGlobal == FOwnedDm.get())
            dmDBGlobal = nullptr;
    }
    TAppInstallation(const TAppInstallation &) = delete;
    TAppInstallation &operator=(const TAppInstallation &) = delete;

private:
    QTemporaryDir FDir; // made before the installation that lies in it

public:
    const TInstallation Installation;

private:
    std::unique_ptr<TdmDBGlobal> FOwnedDm;
};
