/*
 * Keeps a table of functions by name, filled before main, and restarts the program with a switch
 * and a name from which the child finds its function.
 */
#include "ChildRole.h"

#include <QCoreApplication>
#include <map>

namespace {

const char *const KRoleSwitch = "--child-role";

std::map<QString, TChildRole> &Roles()
{
    // Built on first use, since registrations run during static initialization, whose order across
    // source files is unspecified.
    static std::map<QString, TChildRole> roles;
    return roles;
}

} // namespace

bool RegisterChildRole(const QString &name, TChildRole role)
{
    Roles()[name] = std::move(role);
    return true;
}

std::optional<int> RunChildRole(int argc, char **argv)
{
    if (argc < 3 || qstrcmp(argv[1], KRoleSwitch) != 0)
        return std::nullopt;
    const auto role = Roles().find(QString::fromLocal8Bit(argv[2]));
    // An unknown name ends the child with 127; returning nothing would make it run the tests.
    if (role == Roles().end())
        return 127;
    QStringList arguments;
    for (int i = 3; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return role->second(arguments);
}

bool StartInRole(QProcess &process, const QString &name, const QStringList &arguments, int timeoutMs)
{
    process.setProgram(QCoreApplication::applicationFilePath());
    process.setArguments(QStringList{QString::fromLatin1(KRoleSwitch), name} + arguments);
    process.start();
    return process.waitForStarted(timeoutMs);
}
