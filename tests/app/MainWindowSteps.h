#pragma once
// The steps of the app-level tests through the program's main window: the
// start on the installation's recent file and the year closing tab that
// starts the transition to the next year.

#include "app/ProgramModules.h"
#include "app/shell/frmMain.h"
#include "statements/StatementsPnl.h"
#include "statements/YearClosing.h"
#include "tests/support/BusyMachineWait.h"

#include <QPushButton>
#include <QTest>

// Starts the window as the program does; true once it shows a module.
inline bool StartMainWindow(TfrmMain &window)
{
    WireOpeningRoad(window);
    window.Create(0);
    window.show();
    return QTest::qWaitFor([&] { return window.CurrentModule != miNone || !window.isVisible(); }, KBusyMachineWaitMs) &&
           window.isVisible();
}

// The statements module's year closing tab, shown, once its transition
// button is enabled; nullptr when it does not become so.
inline TfrmYearClosing *ShowYearClosing(TfrmMain &window)
{
    window.SwitchModule(miStatements);
    auto *panel = qobject_cast<TfrmStatementsPnl *>(window.Panel(miStatements));
    if (!panel)
        return nullptr;
    TfrmYearClosing *tab = panel->frmYearClosing;
    tab->Activate();
    return QTest::qWaitFor([&] { return tab->btnConvertYear->isEnabled(); }, KBusyMachineWaitMs) ? tab : nullptr;
}
