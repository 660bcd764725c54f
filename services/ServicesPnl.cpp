#include "services/ServicesPnl.h"

TfrmServicesPnl::TfrmServicesPnl(QWidget *parent) : TfrmPanel(QStringLiteral("Služby"), parent)
{
    setObjectName(QStringLiteral("frmServicesPnl"));
}
