#pragma once
// TfrmFocPnl: the module panel "Dom": the association's data, the rooms and
// the meters, one tab on each page.

#include "core/ui/ModuleDescriptor.h"
#include "core/ui/Panel.h"

class TfrmFocData;
class TfrmMeasures;
class TfrmRooms;

class TfrmFocPnl : public TfrmPanel {
    Q_OBJECT
public:
    explicit TfrmFocPnl(QWidget *parent = nullptr);

    // The module's button, menu item and key.
    static TModuleDescriptor Module();

    TfrmFocData *frmFocData;
    TfrmRooms *frmRooms;
    TfrmMeasures *frmMeasures;
};
