#pragma once
// TfrmConsumptionsPnl: the module panel "Spotreby" with its two pages, the
// mass readings of the meters ("Odpočty meračov") and the consumptions of
// the services ("Spotreby služieb").

#include "core/ui/ModuleDescriptor.h"
#include "core/ui/Panel.h"

class TfrmConsumptions;
class TfrmMassReadings;

class TfrmConsumptionsPnl : public TfrmPanel {
    Q_OBJECT
public:
    explicit TfrmConsumptionsPnl(QWidget *parent = nullptr);

    TfrmMassReadings *frmMassReadings;
    TfrmConsumptions *frmConsumptions;

    // The module's button, menu item and key.
    static TModuleDescriptor Module();
};
