#pragma once
// TfrmServicesPnl: the module panel "Služby": the services and the rooms
// that take them, one tab on each page.

#include "core/ui/ModuleDescriptor.h"
#include "core/ui/Panel.h"

class TfrmServiceRooms;
class TfrmServices;

class TfrmServicesPnl : public TfrmPanel {
    Q_OBJECT
public:
    explicit TfrmServicesPnl(QWidget *parent = nullptr);

    // The module's button, menu item and key.
    static TModuleDescriptor Module();

    TfrmServices *frmServices;
    TfrmServiceRooms *frmServiceRooms;
};
