#pragma once
// TfrmAdvancesPnl: the module panel "Predpisy".

#include "core/ui/ModuleDescriptor.h"
#include "core/ui/Panel.h"

class TfrmAdvancesPnl : public TfrmPanel {
    Q_OBJECT
public:
    explicit TfrmAdvancesPnl(QWidget *parent = nullptr);

    // The module's button, menu item and key.
    static TModuleDescriptor Module();
};
