// The program put together: seven modules in the main window's order, each
// with its key, its names and a picture of the icon theme; the hooks through
// which one agenda opens another's dialogs.
#include "app/ProgramModules.h"

#include "bookkeeping/bookentry/BookEntryPickers.h"
#include "bookkeeping/journal/JournalHooks.h"
#include "core/state/Installation.h"
#include "core/ui/Panel.h"
#include "core/ui/SlovakLook.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

// Builds one real main window from the module list and compares each entry, by position, with a
// table of expected values, so a changed order fails as surely as a changed key or caption.
TEST(ProgramModules, SevenModulesInOrderWithTheirKeysNamesAndPictures)
{
    // The cast gives null unless the running application object is a QApplication, and the result
    // is dereferenced at once.
    ApplySlovakLook(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    const struct {
        const char *Name, *Caption;
        Qt::Key Key;
    } expected[7] = {
        {"Foc", "Dom", Qt::Key_F2},
        {"Persons", "Vlastníci", Qt::Key_F3},
        {"Services", "Služby", Qt::Key_F4},
        {"Advances", "Predpisy", Qt::Key_F5},
        {"Accounting", "Účtovníctvo", Qt::Key_F6},
        {"Consumptions", "Spotreby", Qt::Key_F7},
        {"Statements", "Vyúčtovania", Qt::Key_F8},
    };
    const TModuleList modules = ProgramModules();
    QTemporaryDir dir;
    TfrmMain window(TInstallation(dir.path()), modules);
    WireOpeningRoad(window);
    EXPECT_TRUE(static_cast<bool>(window.Repairs.UpgradeTo9a));
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(expected[i].Name);
        EXPECT_EQ(modules[i].Name, QString::fromLatin1(expected[i].Name));
        EXPECT_EQ(modules[i].Caption, QString::fromUtf8(expected[i].Caption));
        EXPECT_EQ(modules[i].Key, expected[i].Key);
        // A theme without a picture of that name gives a null icon rather than an error, so a
        // misspelt name shows up only here.
        EXPECT_FALSE(QIcon::fromTheme(modules[i].IconName).isNull()) << modules[i].IconName.toStdString();
        EXPECT_EQ(window.ModuleButtons[i]->objectName(), QStringLiteral("tbtn") + modules[i].Name);
        EXPECT_EQ(window.ModuleActions[i]->shortcut(), QKeySequence(expected[i].Key));
        // Panels are numbered from 1 while the list starts at 0: index 0 (Foc) asks for panel 1,
        // index 6 (Statements) for panel 7.
        TfrmPanel *panel = window.Panel(static_cast<uint8_t>(i + 1));
        // Stops the test here, as the checks below dereference the panel.
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->lbTitle->text().startsWith(QString::fromUtf8(expected[i].Caption)));
        EXPECT_FALSE(panel->imgTitle->pixmap().isNull());
    }
}

// Checks only that each hook holds a function; none of them is called, so no dialog opens.
TEST(ProgramModules, TheAgendasOpenEachOthersDialogsThroughTheirHooks)
{
    QTemporaryDir dir;
    TfrmMain window(TInstallation(dir.path()), ProgramModules());
    WireOpeningRoad(window);
    EXPECT_TRUE(static_cast<bool>(JournalHooks().EditBookEntry));
    EXPECT_TRUE(static_cast<bool>(JournalHooks().ExecutePenalization));
    // The pickers are installed: taking it out gives it back.
    const TLiabilityPicker picker = SetLiabilityPicker({});
    // A failed check does not leave the test, so the line that puts the picker back still runs.
    EXPECT_TRUE(static_cast<bool>(picker));
    SetLiabilityPicker(picker);
    const TReceivablePicker receivables = SetReceivablePicker({});
    EXPECT_TRUE(static_cast<bool>(receivables));
    // The picker is set through a free function, not through the window, so leaving it empty would
    // carry over to whatever runs later in this process.
    SetReceivablePicker(receivables);
}
