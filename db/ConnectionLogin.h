#pragma once
// The account a connection logs in with. An embedded database needs no
// password; one on a server does.

#include <QString>

struct TConnectionLogin {
    QString UserName = QStringLiteral("SYSDBA");
    QString Password; // never logged or shown
};
