#pragma once
// TfrmAccountingPnl: the module panel "Účtovníctvo".

#include "core/ui/ModuleDescriptor.h"
#include "core/ui/Panel.h"

class TfrmAccountingPnl : public TfrmPanel {
    Q_OBJECT
public:
    explicit TfrmAccountingPnl(QWidget *parent = nullptr);

    // The module's button, menu item and key.
    static TModuleDescriptor Module();
};
