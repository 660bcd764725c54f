#pragma once
// TfrmStatementsPnl: the module panel "Vyúčtovania".

#include "core/ui/ModuleDescriptor.h"
#include "core/ui/Panel.h"

class TfrmStatementsPnl : public TfrmPanel {
    Q_OBJECT
public:
    explicit TfrmStatementsPnl(QWidget *parent = nullptr);

    // The module's button, menu item and key.
    static TModuleDescriptor Module();
};
