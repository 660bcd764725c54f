#include "app/ProgramModules.h"

#include "app/AgendaHooks.h"
#include "app/shell/OpeningRepairs.h"
#include "bookkeeping/AccountingPnl.h"
#include "core/state/SipoFolder.h"
#include "house/FocPnl.h"
#include "house/PersonsPnl.h"
#include "services/AdvancesPnl.h"
#include "services/ServicesPnl.h"
#include "statements/ConsumptionsPnl.h"
#include "statements/StatementsPnl.h"

TModuleList ProgramModules()
{
    return {TfrmFocPnl::Module(),       TfrmPersonsPnl::Module(),    TfrmServicesPnl::Module(),
            TfrmAdvancesPnl::Module(),  TfrmAccountingPnl::Module(), TfrmConsumptionsPnl::Module(),
            TfrmStatementsPnl::Module()};
}

void WireOpeningRoad(TfrmMain &window)
{
    window.Repairs = DefaultOpeningRepairs();
    WireAgendaHooks();
    // The bookkeeping pages follow the mode of each database opened.
    window.UpdateAccountingMode = [&window] {
        if (auto *panel = qobject_cast<TfrmAccountingPnl *>(window.Panel(miAccounting)))
            panel->UpdateAccountingMode();
    };
    // The SIPO export dialogs write into the folder kept in the INI file.
    LoadSipoDir(window.Installation().IniPath());
}
