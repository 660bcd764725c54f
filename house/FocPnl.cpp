#include "house/FocPnl.h"

TfrmFocPnl::TfrmFocPnl(QWidget *parent) : TfrmPanel(QStringLiteral("Dom"), parent)
{
    setObjectName(QStringLiteral("frmFocPnl"));
}
