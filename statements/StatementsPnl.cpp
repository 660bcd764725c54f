#include "statements/StatementsPnl.h"

TfrmStatementsPnl::TfrmStatementsPnl(QWidget *parent) : TfrmPanel(QStringLiteral("Vyúčtovania"), parent)
{
    setObjectName(QStringLiteral("frmStatementsPnl"));
}

TModuleDescriptor TfrmStatementsPnl::Module()
{
    return {QStringLiteral("Statements"),        QStringLiteral("Vyúčtovania"),
            QStringLiteral("Vyúčtov&ania"),      Qt::Key_F8,
            QStringLiteral("x-office-document"), [] { return new TfrmStatementsPnl; }};
}
