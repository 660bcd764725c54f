// The main of the test programs with widgets: a QApplication (widget tests need one) on
// the offscreen platform unless another is asked for, its dialogs kept on
// the screen as the program keeps them, and GoogleTest. The shell's tests
// run under the program's own application object.
#ifdef HABITRA_SHELL_APPLICATION
#include "app/shell/Application.h"
using TTestApplication = TApplication;
#else
#include <QApplication>
using TTestApplication = QApplication;
#endif
#include "ChildRole.h"
#include "core/ui/DialogsOnScreen.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (const std::optional<int> result = RunChildRole(argc, argv))
        return *result;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    TTestApplication app(argc, argv);
    KeepDialogsOnScreen(app);
    return RUN_ALL_TESTS();
}
