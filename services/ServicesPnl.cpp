#include "services/ServicesPnl.h"

TfrmServicesPnl::TfrmServicesPnl(QWidget *parent) : TfrmPanel(QStringLiteral("Služby"), parent)
{
    setObjectName(QStringLiteral("frmServicesPnl"));
}

TModuleDescriptor TfrmServicesPnl::Module()
{
    return {
        QStringLiteral("Services"),           QStringLiteral("Služby"),          QStringLiteral("S&lužby"), Qt::Key_F4,
        QStringLiteral("preferences-system"), [] { return new TfrmServicesPnl; }};
}
