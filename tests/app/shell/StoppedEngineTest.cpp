// A program whose engine stopped by an internal error says so, in Slovak,
// with what the user can do and the engine's words in the details, and
// ends at once, told from the thread of the screens or from another one.

#include "app/shell/StoppedEngine.h"
#include "core/ui/MessageBox.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/ChildRole.h"

#include <QApplication>
#include <QProcess>
#include <cstdio>
#include <gtest/gtest.h>
#include <thread>

namespace {

const char KWords[] = "can't continue after bugcheck";

// A text on one line: its line breaks as "|".
QString OneLine(QString text)
{
    return text.remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char('|'));
}

// A program told of the stopped engine: what it shows goes to its output,
// each text a line of its own (the detail after the message).
int TellStoppedEngine(const QStringList &arguments)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "role";
    char *argv[] = {name, nullptr};
    QApplication application(argc, argv);
    const TScopedMessageHook shown([](const TMessageRequest &request) {
        std::printf("%s\n%s\n%s\n", request.Caption.toUtf8().constData(), OneLine(request.Text).toUtf8().constData(),
                    request.Detail.toUtf8().constData());
        std::fflush(stdout);
        return TMsgResult::OK;
    });
    if (arguments.value(0) == QStringLiteral("thread")) {
        std::thread([] { EndWithStoppedEngine(QString::fromLatin1(KWords)); }).detach();
        return application.exec();
    }
    EndWithStoppedEngine(QString::fromLatin1(KWords));
}
const bool KTellRegistered = RegisterChildRole(QStringLiteral("tell-stopped-engine"), TellStoppedEngine);

} // namespace

TEST(StoppedEngine, TheProgramSaysSoAndEnds)
{
    for (const char *from : {"screens", "thread"}) {
        SCOPED_TRACE(from);
        QProcess child;
        ASSERT_TRUE(KTellRegistered && StartInRole(child, QStringLiteral("tell-stopped-engine"), {from}));
        ASSERT_TRUE(child.waitForFinished(KBusyMachineWaitMs));
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), KExitEngineStopped);
        const QStringList shown = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
        ASSERT_GE(shown.size(), 3);
        EXPECT_EQ(shown[0], QStringLiteral("Chyba"));
        EXPECT_EQ(shown[1], OneLine(StoppedEngineText()));
        EXPECT_EQ(shown[2], QString::fromLatin1(KWords));
    }
}
