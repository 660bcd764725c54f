#pragma once
// TfrmServicesPnl: the module panel "Služby".

#include "core/ui/Panel.h"

class TfrmServicesPnl : public TfrmPanel {
    Q_OBJECT
public:
    explicit TfrmServicesPnl(QWidget *parent = nullptr);
};
