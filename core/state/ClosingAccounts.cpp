#include "core/state/ClosingAccounts.h"

QString FundAccountNr = QStringLiteral("911000");
QString ResultAccountNr = QStringLiteral("931000");
QString OpeningAccountNr = QStringLiteral("961000");

void SetClosingAccounts(bool accountsUpdatedTo2008)
{
    FundAccountNr = accountsUpdatedTo2008 ? QStringLiteral("412000") : QStringLiteral("911000");
    ResultAccountNr = accountsUpdatedTo2008 ? QStringLiteral("431000") : QStringLiteral("931000");
    OpeningAccountNr = accountsUpdatedTo2008 ? QStringLiteral("701000") : QStringLiteral("961000");
}
