#include "services/AdvancesPnl.h"

TfrmAdvancesPnl::TfrmAdvancesPnl(QWidget *parent) : TfrmPanel(QStringLiteral("Predpisy"), parent)
{
    setObjectName(QStringLiteral("frmAdvancesPnl"));
}

TModuleDescriptor TfrmAdvancesPnl::Module()
{
    return {QStringLiteral("Advances"),
            QStringLiteral("Predpisy"),
            QStringLiteral("&Predpisy"),
            Qt::Key_F5,
            QStringLiteral("x-office-spreadsheet"),
            [] { return new TfrmAdvancesPnl; }};
}
