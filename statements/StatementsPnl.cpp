#include "statements/StatementsPnl.h"

TfrmStatementsPnl::TfrmStatementsPnl(QWidget *parent) : TfrmPanel(QStringLiteral("Vyúčtovania"), parent)
{
    setObjectName(QStringLiteral("frmStatementsPnl"));
}
