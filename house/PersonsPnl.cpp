#include "house/PersonsPnl.h"

TfrmPersonsPnl::TfrmPersonsPnl(QWidget *parent) : TfrmPanel(QStringLiteral("Vlastníci"), parent)
{
    setObjectName(QStringLiteral("frmPersonsPnl"));
}

TModuleDescriptor TfrmPersonsPnl::Module()
{
    return {QStringLiteral("Persons"),      QStringLiteral("Vlastníci"),      QStringLiteral("&Vlastníci"), Qt::Key_F3,
            QStringLiteral("system-users"), [] { return new TfrmPersonsPnl; }};
}
