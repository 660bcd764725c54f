#include "statements/ConsumptionsPnl.h"

TfrmConsumptionsPnl::TfrmConsumptionsPnl(QWidget *parent) : TfrmPanel(QStringLiteral("Spotreby"), parent)
{
    setObjectName(QStringLiteral("frmConsumptionsPnl"));
}

TModuleDescriptor TfrmConsumptionsPnl::Module()
{
    return {QStringLiteral("Consumptions"),
            QStringLiteral("Spotreby"),
            QStringLiteral("Sp&otreby"),
            Qt::Key_F7,
            QStringLiteral("applications-engineering"),
            [] { return new TfrmConsumptionsPnl; }};
}
