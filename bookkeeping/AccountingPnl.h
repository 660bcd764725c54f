#pragma once
// TfrmAccountingPnl: the module panel "Účtovníctvo".

#include "core/ui/Panel.h"

class TfrmAccountingPnl : public TfrmPanel {
    Q_OBJECT
public:
    explicit TfrmAccountingPnl(QWidget *parent = nullptr);
};
