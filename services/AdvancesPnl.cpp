#include "services/AdvancesPnl.h"

TfrmAdvancesPnl::TfrmAdvancesPnl(QWidget *parent) : TfrmPanel(QStringLiteral("Predpisy"), parent)
{
    setObjectName(QStringLiteral("frmAdvancesPnl"));
}
