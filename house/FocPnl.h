#pragma once
// TfrmFocPnl: the module panel "Dom".

#include "core/ui/Panel.h"

class TfrmFocPnl : public TfrmPanel {
    Q_OBJECT
public:
    explicit TfrmFocPnl(QWidget *parent = nullptr);
};
