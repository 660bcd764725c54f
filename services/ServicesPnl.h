#pragma once
// TfrmServicesPnl: the module panel "Služby".

#include "core/ui/ModuleDescriptor.h"
#include "core/ui/Panel.h"

class TfrmServicesPnl : public TfrmPanel {
    Q_OBJECT
public:
    explicit TfrmServicesPnl(QWidget *parent = nullptr);

    // The module's button, menu item and key.
    static TModuleDescriptor Module();
};
