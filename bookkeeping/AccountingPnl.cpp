#include "bookkeeping/AccountingPnl.h"

TfrmAccountingPnl::TfrmAccountingPnl(QWidget *parent) : TfrmPanel(QStringLiteral("Účtovníctvo"), parent)
{
    setObjectName(QStringLiteral("frmAccountingPnl"));
}
