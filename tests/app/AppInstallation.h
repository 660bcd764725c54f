#pragma once
// An installation of the program in a temporary folder with one database
// in its Data folder, opened as the recent file: a new one (single entry
// unless told) that prepare changes (connected) before the program starts, or a copy of a test's
// database file (not connected). Makes dmDBGlobal when there is none.

#include "core/state/Installation.h"
#include "db/DBGlobal.h"
#include "db/schema/NewDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>

class TAppInstallation {
public:
    TAppInstallation(const QString &fileName, const std::function<void(TdmDBGlobal &)> &prepare,
                     TBookkeeping mode = TBookkeeping::SingleEntry)
        : Installation(FDir.path())
    {
        MakeFolders(fileName);
        MakeNewDatabase(Installation.DataDir() + fileName, mode);
        TdmDBGlobal dm;
        dm.SetDatabaseName(Installation.DataDir() + fileName);
        if (!dm.Connect())
            throw std::runtime_error(dm.LastConnectError().toStdString());
        prepare(dm);
        dm.Disconnect();
    }
    TAppInstallation(const QString &fileName, const QString &sourceFile) : Installation(FDir.path())
    {
        MakeFolders(fileName);
        if (!QFile::copy(sourceFile, Installation.DataDir() + fileName))
            throw std::runtime_error("the database file could not be copied");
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

    void MakeFolders(const QString &fileName)
    {
        if (dmDBGlobal == nullptr) {
            FOwnedDm = std::make_unique<TdmDBGlobal>();
            dmDBGlobal = FOwnedDm.get();
        }
        QDir().mkpath(Installation.DataDir());
        std::ofstream(Installation.IniPath().toStdString())
            << "[Settings]\nRecentFile=" << fileName.toStdString() << "\n";
    }

public:
    const TInstallation Installation;

private:
    std::unique_ptr<TdmDBGlobal> FOwnedDm;
};
