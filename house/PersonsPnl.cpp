#include "house/PersonsPnl.h"

TfrmPersonsPnl::TfrmPersonsPnl(QWidget *parent) : TfrmPanel(QStringLiteral("Vlastníci"), parent)
{
    setObjectName(QStringLiteral("frmPersonsPnl"));
}
