#pragma once
// A virtual X display (Xvfb) for a test that starts the program as a user
// does, open to every user of the machine; ending it is a display lost (the
// X server ends, a remote session drops).

#include "tests/support/BusyMachineWait.h"

#include <QProcess>
#include <QString>

class TVirtualDisplay {
public:
    TVirtualDisplay()
    {
        // The server picks a free display and writes its number when ready.
        FServer.setProgram(QStringLiteral("Xvfb"));
        FServer.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp"), QStringLiteral("-ac")});
        FServer.start();
        if (!FServer.waitForStarted(KBusyMachineWaitMs))
            return;
        while (!FServer.canReadLine() && FServer.waitForReadyRead(KBusyMachineWaitMs)) {
        }
        const QByteArray number = FServer.readLine().trimmed();
        if (!number.isEmpty())
            FName = QLatin1Char(':') + QString::fromLatin1(number);
    }
    ~TVirtualDisplay() { End(); }
    TVirtualDisplay(const TVirtualDisplay &) = delete;
    TVirtualDisplay &operator=(const TVirtualDisplay &) = delete;

    // The display for DISPLAY; empty when the server did not start.
    const QString &Name() const { return FName; }

    // The server ends at once, as a display lost.
    void End()
    {
        if (FServer.state() == QProcess::NotRunning)
            return;
        FServer.kill();
        FServer.waitForFinished(KBusyMachineWaitMs);
    }

private:
    QProcess FServer;
    QString FName;
};
