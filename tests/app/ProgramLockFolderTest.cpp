// The program gives its engine the lock folder itself as it starts. Where
// no such folder can be made the program still starts: opening its year is
// refused, and the program says so and goes on.
#include "AppInstallation.h"
#include "ScopedVariable.h"
#include "StartedProgram.h"
#include "VirtualDisplay.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// What the start may take on a loaded machine.
constexpr std::chrono::milliseconds KProgramLockFolderStart = 120s;

} // namespace

TEST(ProgramLockFolder, AProgramWithoutALockFolderStartsAndSaysWhyAtItsYear)
{
    TVirtualDisplay display;
    ASSERT_FALSE(display.Name().isEmpty()) << "Xvfb did not start";
    TAppInstallation setup(QStringLiteral("Dom.d26"), [](TdmDBGlobal &) {});
    ASSERT_TRUE(TStartedProgram::Install(setup.Installation.AppDir()));
    // A file where the temporary folder should be: no folder can be made
    // in it, and no runtime folder or inherited lock folder stands in.
    const QString notAFolder = setup.Installation.AppDir() + QStringLiteral("temporary");
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const TScopedVariable temporary("TMPDIR", notAFolder);
    const TScopedVariable runtime("XDG_RUNTIME_DIR", QString());
    const TScopedVariable inherited("FIREBIRD_LOCK", QString());

    TStartedProgram program(setup.Installation.AppDir(), display.Name());
    EXPECT_FALSE(program.WaitForWindow(QStringLiteral("^Chyba$"), KProgramLockFolderStart).isEmpty());
    EXPECT_FALSE(program.WaitForWindow(QStringLiteral("^Habitra"), KProgramLockFolderStart).isEmpty());
    EXPECT_TRUE(program.IsRunning());
}
