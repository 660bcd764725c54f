#pragma once
// A test may start its own program again to play another process, e.g. a
// first instance of the program that holds its installation. A role is a
// function registered under a name; the program started in a role runs it
// instead of the tests, before any application object exists, and ends
// with its result.

#include "BusyMachineWait.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <functional>
#include <optional>

using TChildRole = std::function<int(const QStringList &arguments)>;

// Registers a role; meant for a namespace-scope constant of the test file:
// `const bool KRegistered = RegisterChildRole("name", Function);`.
bool RegisterChildRole(const QString &name, TChildRole role);

// Called first by the mains: the result of the role that the command line
// names, nothing when the program was started to run its tests.
std::optional<int> RunChildRole(int argc, char **argv);

// Starts this program in the role with the arguments (the caller sets the
// process's environment before); false when it could not start.
bool StartInRole(QProcess &process, const QString &name, const QStringList &arguments,
                 int timeoutMs = KBusyMachineWaitMs);

// The core application of a role that needs one (a database connection
// loads the engine's driver as a plugin): `const TRoleApplication app;`.
class TRoleApplication {
public:
    TRoleApplication() : FApplication(FArgc, FArgv) {}

private:
    int FArgc = 1;
    char FName[5] = "role";
    char *FArgv[2] = {FName, nullptr};
    QCoreApplication FApplication;
};
