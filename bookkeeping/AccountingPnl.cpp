#include "bookkeeping/AccountingPnl.h"

TfrmAccountingPnl::TfrmAccountingPnl(QWidget *parent) : TfrmPanel(QStringLiteral("Účtovníctvo"), parent)
{
    setObjectName(QStringLiteral("frmAccountingPnl"));
}

TModuleDescriptor TfrmAccountingPnl::Module()
{
    return {QStringLiteral("Accounting"),
            QStringLiteral("Účtovníctvo"),
            QStringLiteral("Úč&tovníctvo"),
            Qt::Key_F6,
            QStringLiteral("accessories-calculator"),
            [] { return new TfrmAccountingPnl; }};
}
