#pragma once
// TfrmPersonsPnl: the module panel "Vlastníci": the owners and the inmates,
// one tab on each page.

#include "core/ui/ModuleDescriptor.h"
#include "core/ui/Panel.h"

class TfrmInmates;
class TfrmOwners;

class TfrmPersonsPnl : public TfrmPanel {
    Q_OBJECT
public:
    explicit TfrmPersonsPnl(QWidget *parent = nullptr);

    // The module's button, menu item and key.
    static TModuleDescriptor Module();

    TfrmOwners *frmOwners;
    TfrmInmates *frmInmates;
};
