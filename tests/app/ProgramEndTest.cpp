// Whatever ends the program ends it within seconds and leaves its year to
// the next program at once: the display lost, SIGTERM, SIGHUP, SIGINT, also
// while a modal dialog is open. The program runs as a user starts it, on a
// virtual display, from an installation of its own with a year open.
#include "AppInstallation.h"
#include "StartedProgram.h"
#include "VirtualDisplay.h"
#include "YearOpener.h"

#include "core/state/IniSettings.h"
#include "db/engine/BoundedExit.h"

#include <csignal>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace std::chrono_literals;

// What an end may take: the program's own limit and a minute for a machine
// whose every core is busy to run it, still short of a program that never
// ends.
constexpr std::chrono::milliseconds KProgramEndGone = KExitLimit + 60s;
// What the start with its year may take on a loaded machine.
constexpr std::chrono::milliseconds KProgramEndStart = 120s;

class ProgramEnd : public testing::Test {
protected:
    TVirtualDisplay Display;
    TAppInstallation Setup{QStringLiteral("Dom.d26"), [](TdmDBGlobal &) {}};
    const QString Year = Setup.Installation.DataDir() + QStringLiteral("Dom.d26");
    std::unique_ptr<TStartedProgram> Program;

    void SetUp() override
    {
        ASSERT_FALSE(Display.Name().isEmpty()) << "Xvfb did not start";
        ASSERT_TRUE(TStartedProgram::Install(Setup.Installation.AppDir()));
    }

    // Starts the program and waits until its year is open and shown.
    void StartWithYearOpen()
    {
        Program = std::make_unique<TStartedProgram>(Setup.Installation.AppDir(), Display.Name());
        ASSERT_TRUE(Program->IsRunning());
        ASSERT_FALSE(Program->WaitForWindow(QStringLiteral("^Habitra .*2026"), KProgramEndStart).isEmpty());
        ASSERT_TRUE(Program->WaitUntilOpen(Year, KProgramEndStart));
    }

    // The program is gone within seconds, by its own way out, and another
    // program opens its year at once.
    void ExpectGoneAndYearFree()
    {
        ASSERT_TRUE(Program->WaitUntilGone(KProgramEndGone)) << "the program still runs";
        EXPECT_EQ(Program->Process().exitStatus(), QProcess::NormalExit);
        const TYearOpening next = OpenYearInAnotherProgram(Year);
        EXPECT_TRUE(next.Finished);
        EXPECT_EQ(next.ExitCode, 0) << next.Refusal.toStdString();
    }
};

} // namespace

TEST_F(ProgramEnd, TheDisplayLostEndsTheProgram)
{
    ASSERT_NO_FATAL_FAILURE(StartWithYearOpen());
    Display.End();
    ExpectGoneAndYearFree();
}

TEST_F(ProgramEnd, AStopSignalEndsTheProgram)
{
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        ASSERT_NO_FATAL_FAILURE(StartWithYearOpen());
        Program->Signal(signal);
        ExpectGoneAndYearFree();
    }
}

TEST_F(ProgramEnd, AStopSignalEndsTheProgramWhileAModalDialogIsOpen)
{
    ASSERT_NO_FATAL_FAILURE(StartWithYearOpen());
    // The manual is not installed: F1 says so in a modal box.
    const QString window = Program->WaitForWindow(QStringLiteral("^Habitra .*2026"), KProgramEndStart);
    ASSERT_TRUE(Program->PressKey(window, QStringLiteral("F1")));
    ASSERT_FALSE(Program->WaitForWindow(QStringLiteral("^Informácia$"), KProgramEndStart).isEmpty());
    Program->Signal(SIGTERM);
    ExpectGoneAndYearFree();
}

// A run that ends cleanly lets the next start open its year again; one
// killed with its year open leaves the next start to the chooser, which is
// shown and the year not opened.
TEST_F(ProgramEnd, AKilledRunLetsTheNextStartChooseACleanEndDoesNot)
{
    const QString ini = Setup.Installation.IniPath();
    ASSERT_NO_FATAL_FAILURE(StartWithYearOpen());
    EXPECT_EQ(ReadIniSettings(ini).OpenFile, QStringLiteral("Dom.d26"));
    Program->Signal(SIGTERM);
    ExpectGoneAndYearFree();
    EXPECT_TRUE(ReadIniSettings(ini).OpenFile.isEmpty());

    ASSERT_NO_FATAL_FAILURE(StartWithYearOpen());
    Program->Signal(SIGKILL);
    ASSERT_TRUE(Program->WaitUntilGone(KProgramEndGone));
    EXPECT_EQ(ReadIniSettings(ini).OpenFile, QStringLiteral("Dom.d26"));

    // The start takes note of the run that did not end (after its splash)
    // and shows the chooser, the year not opened.
    Program = std::make_unique<TStartedProgram>(Setup.Installation.AppDir(), Display.Name());
    ASSERT_TRUE(Program->IsRunning());
    EXPECT_TRUE(Program->WaitUntil(KProgramEndStart, [&] { return ReadIniSettings(ini).OpenFile.isEmpty(); }));
    EXPECT_FALSE(Program->WaitForWindow(QStringLiteral("^Otvoriť$"), KProgramEndStart).isEmpty());
    EXPECT_FALSE(Program->HasOpen(Year));
}
