#pragma once
// TfrmStatementsPnl: the module panel "Vyúčtovania" with its three pages,
// the cost allocation ("Rozúčtovanie"), the owners' statements
// ("Vyúčtovania") and the year closing ("Uzávierka"), the last shown once
// the year is closed or has its closing rows.

#include "core/ui/ModuleDescriptor.h"
#include "core/ui/Panel.h"

class TfrmCostAllocations;
class TfrmStatements;
class TfrmYearClosing;

class TfrmStatementsPnl : public TfrmPanel {
    Q_OBJECT
public:
    explicit TfrmStatementsPnl(QWidget *parent = nullptr);

    TfrmCostAllocations *frmCostAllocations;
    TfrmStatements *frmStatements;
    TfrmYearClosing *frmYearClosing;

    void ShowModule() override;
    void SetYearClosingVisible(bool visible);

    // The module's button, menu item and key.
    static TModuleDescriptor Module();

private:
    int FYearClosingPage = -1;
};
