#include "statements/ConsumptionsPnl.h"

TfrmConsumptionsPnl::TfrmConsumptionsPnl(QWidget *parent) : TfrmPanel(QStringLiteral("Spotreby"), parent)
{
    setObjectName(QStringLiteral("frmConsumptionsPnl"));
}
