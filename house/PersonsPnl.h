#pragma once
// TfrmPersonsPnl: the module panel "Vlastníci".

#include "core/ui/ModuleDescriptor.h"
#include "core/ui/Panel.h"

class TfrmPersonsPnl : public TfrmPanel {
    Q_OBJECT
public:
    explicit TfrmPersonsPnl(QWidget *parent = nullptr);

    // The module's button, menu item and key.
    static TModuleDescriptor Module();
};
