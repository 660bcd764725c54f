/*
 * Puts the three statement tabs into one module panel and governs when the year closing page can
 * be seen. ShowModule decides it afresh each time, and between those calls the cost allocation tab
 * switches it through its YearClosingVisible signal.
 */
#include "statements/StatementsPnl.h"

#include "core/state/OpenedYear.h"
#include "core/ui/PageControl.h"
#include "db/tables/ServiceClosings.h"
#include "statements/CostAllocations.h"
#include "statements/Statements.h"
#include "statements/YearClosing.h"

TfrmStatementsPnl::TfrmStatementsPnl(QWidget *parent) : TfrmPanel(QStringLiteral("Vyúčtovania"), parent)
{
    setObjectName(QStringLiteral("frmStatementsPnl"));
    frmCostAllocations = new TfrmCostAllocations(this);
    frmStatements = new TfrmStatements(this);
    frmYearClosing = new TfrmYearClosing(this);
    const struct {
        const char *Name;
        QString Caption;
        TfrmTab *Tab;
    } pages[] = {{"tabshtCostAllocations", QStringLiteral("Rozúčtovanie"), frmCostAllocations},
                 {"tabshtStatements", QStringLiteral("Vyúčtovania"), frmStatements},
                 {"tabshtYearClosing", QStringLiteral("Uzávierka"), frmYearClosing}};
    for (const auto &page : pages) {
        const int index = AddTab(page.Caption, page.Tab);
        pgcPages->Page(index)->setObjectName(QLatin1String(page.Name));
        // Each pass overwrites the index, so the last page's remains. The year closing must
        // therefore stay last in the table above, or SetYearClosingVisible would hide another
        // page.
        FYearClosingPage = index;
    }
    connect(frmCostAllocations, &TfrmCostAllocations::LockClicked, this, &TfrmPanel::ToggleLock);
    connect(frmCostAllocations, &TfrmCostAllocations::LockChanged, this, &TfrmPanel::UpdateLockImage);
    connect(frmCostAllocations, &TfrmCostAllocations::YearClosingVisible, this,
            &TfrmStatementsPnl::SetYearClosingVisible);
}

void TfrmStatementsPnl::ShowModule()
{
    TfrmPanel::ShowModule();
    // Either condition is enough: closing rows for the opened year, or a year already closed.
    SetYearClosingVisible(ServiceClosingsExist(YearOf(YearStart)) || IsClosedYear);
}

void TfrmStatementsPnl::SetYearClosingVisible(bool visible)
{
    pgcPages->SetPageVisible(FYearClosingPage, visible);
}

TModuleDescriptor TfrmStatementsPnl::Module()
{
    // The ampersand marks the mnemonic letter of the menu text; the panel itself is created when
    // the function at the end is called.
    return {QStringLiteral("Statements"),        QStringLiteral("Vyúčtovania"),
            QStringLiteral("Vyúčtov&ania"),      Qt::Key_F8,
            QStringLiteral("x-office-document"), [] { return new TfrmStatementsPnl; }};
}
