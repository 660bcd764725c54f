#pragma once
// TfrmConsumptionsPnl: the module panel "Spotreby".

#include "core/ui/ModuleDescriptor.h"
#include "core/ui/Panel.h"

class TfrmConsumptionsPnl : public TfrmPanel {
    Q_OBJECT
public:
    explicit TfrmConsumptionsPnl(QWidget *parent = nullptr);

    // The module's button, menu item and key.
    static TModuleDescriptor Module();
};
