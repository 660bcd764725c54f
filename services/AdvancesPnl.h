#pragma once
// TfrmAdvancesPnl: the module panel "Predpisy": the price lists of the
// services and the owners' advance plans, one tab on each page. In 2008 and
// 2009 the picture imgIsDualView in the title strip switches the amounts of
// the changeover between their own and the other currency.

#include "core/ui/DualViewImage.h"
#include "core/ui/ModuleDescriptor.h"
#include "core/ui/Panel.h"

class TfrmAdvancePlans;
class TfrmServicePricelists;

class TfrmAdvancesPnl : public TfrmPanel {
    Q_OBJECT
public:
    explicit TfrmAdvancesPnl(QWidget *parent = nullptr);

    // The module's button, menu item and key.
    static TModuleDescriptor Module();

    TfrmServicePricelists *frmServicePricelists;
    TfrmAdvancePlans *frmAdvancePlans;
    TDualViewImage *imgIsDualView;

    void ShowModule() override;
    // Flips IsDualView, shows it and repaints the active tab's trees.
    void imgIsDualViewMouseDown();
    void UpdateDualViewImage();
};
