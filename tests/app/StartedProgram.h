#pragma once
// The program itself, started from a private installation on a display as a
// user starts it (by the user of the test or the other user), and what a
// test sees of it from outside: the year file it holds open, its windows,
// the keys pressed to it, its end. Windows and keys go through xdotool.

#include "OtherUser.h"
#include "tests/support/BusyMachineWait.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QThread>
#include <chrono>
#include <csignal>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

class TStartedProgram {
public:
    // Puts the program file into the installation folder (a link of the
    // built file: the program finds its installation beside itself).
    static bool Install(const QString &folder)
    {
        const QString target = folder + QStringLiteral("/habitra");
        return ::link(HABITRA_PROGRAM_FILE, QFile::encodeName(target).constData()) == 0 ||
               QFile::copy(QStringLiteral(HABITRA_PROGRAM_FILE), target);
    }

    TStartedProgram(const QString &folder, const QString &display, bool asOtherUser = false) : FDisplay(display)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), display);
        // The verdicts on its database files are kept in the installation's
        // folder, not in the user's own cache.
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder + QStringLiteral("/cache"));
        if (asOtherUser) {
            environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            environment.insert(QStringLiteral("HOME"), folder);
            StartAsOtherUser(FProcess);
        }
        FProcess.setProcessEnvironment(environment);
        FProcess.setProgram(folder + QStringLiteral("/habitra"));
        FProcess.setProcessChannelMode(QProcess::ForwardedChannels);
        FProcess.start();
        FProcess.waitForStarted(KBusyMachineWaitMs);
    }
    ~TStartedProgram()
    {
        if (FProcess.state() != QProcess::NotRunning) {
            FProcess.kill();
            FProcess.waitForFinished(KBusyMachineWaitMs);
        }
    }
    TStartedProgram(const TStartedProgram &) = delete;
    TStartedProgram &operator=(const TStartedProgram &) = delete;

    QProcess &Process() { return FProcess; }
    bool IsRunning() const { return FProcess.state() == QProcess::Running; }

    // Waits until the program holds the database file open (the engine's
    // lock on the file, which the program's engine takes when it attaches)
    // and keeps it so a while: the opening closes the file for a moment to
    // back it up before its first write.
    bool WaitUntilOpen(const QString &file, std::chrono::milliseconds limit)
    {
        QDeadlineTimer settled;
        bool holds = false;
        return WaitFor(limit, [&] {
            if (!HoldsOpen(file)) {
                holds = false;
                return false;
            }
            if (!holds) {
                holds = true;
                settled.setRemainingTime(KOpenSettled);
            }
            return settled.hasExpired();
        });
    }

    // The first window of the program whose title matches the pattern (a
    // regular expression), waited for; empty when none showed.
    QString WaitForWindow(const QString &pattern, std::chrono::milliseconds limit)
    {
        QString window;
        WaitFor(limit, [&] {
            const QString pid = QString::number(FProcess.processId());
            window = XdoTool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), pid,
                              QStringLiteral("--name"), pattern})
                         .value_or(QString())
                         .section(QLatin1Char('\n'), 0, 0);
            return !window.isEmpty();
        });
        return window;
    }

    // Gives the window the keyboard and presses the key there.
    bool PressKey(const QString &window, const QString &key)
    {
        return XdoTool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}) &&
               XdoTool({QStringLiteral("key"), key});
    }

    void Signal(int signal) { ::kill(static_cast<pid_t>(FProcess.processId()), signal); }
    // Whether the program holds the file open now.
    bool HasOpen(const QString &file) const { return HoldsOpen(file); }
    // Waits until the condition holds, as long as the program runs.
    template <class Condition> bool WaitUntil(std::chrono::milliseconds limit, Condition condition)
    {
        return WaitFor(limit, condition);
    }

    // Waits until the program has ended; false when it still runs.
    bool WaitUntilGone(std::chrono::milliseconds limit)
    {
        return FProcess.waitForFinished(static_cast<int>(limit.count()));
    }

private:
    // How long the file must stay open to count as open for good.
    static constexpr std::chrono::milliseconds KOpenSettled{2000};

    QProcess FProcess;
    QString FDisplay;

    // Whether the program holds the engine's lock on the file now.
    bool HoldsOpen(const QString &file) const
    {
        struct stat info = {};
        if (::stat(QFile::encodeName(file).constData(), &info) != 0)
            return false;
        const QByteArray inode = ':' + QByteArray::number(static_cast<qulonglong>(info.st_ino));
        const QByteArray pid = QByteArray::number(FProcess.processId());
        QFile locks(QStringLiteral("/proc/locks"));
        if (!locks.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray &line : locks.readAll().split('\n')) {
            const QList<QByteArray> field = line.simplified().split(' ');
            if (field.size() > 5 && field[1] == "FLOCK" && field[3] == "WRITE" && field[4] == pid &&
                field[5].endsWith(inode))
                return true;
        }
        return false;
    }

    // Waits until the condition holds; false at the limit, or at once when
    // the program has ended (a program that could not start shows nothing).
    template <class Condition> bool WaitFor(std::chrono::milliseconds limit, Condition condition)
    {
        const QDeadlineTimer deadline(limit);
        while (!condition()) {
            if (deadline.hasExpired() || FProcess.state() == QProcess::NotRunning || FProcess.waitForFinished(0))
                return false;
            QThread::msleep(50);
        }
        return true;
    }

    // The output of xdotool on the program's display; none when it failed.
    std::optional<QString> XdoTool(const QStringList &arguments)
    {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), FDisplay);
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral("xdotool"), arguments);
        if (!tool.waitForFinished(KBusyMachineWaitMs) || tool.exitStatus() != QProcess::NormalExit ||
            tool.exitCode() != 0)
            return std::nullopt;
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }
};
