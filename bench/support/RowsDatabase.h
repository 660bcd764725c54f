#pragma once
// A database file of about the given size for the benchmarks of whole
// files (a backup, a trial): one table of owners' rows with texts, numbers
// and dates, as the agendas fill them, and an index over its owners.

#include "db/CreateDatabase.h"
#include "db/DBGlobal.h"

#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <cstdlib>

inline void MakeRowsDatabase(const QString &path, qint64 bytes)
{
    CreateDatabaseFile(path);
    TdmDBGlobal dm;
    dm.SetDatabaseName(path);
    if (!dm.Connect()) {
        std::fprintf(stderr, "cannot connect: %s\n", qPrintable(dm.LastConnectError()));
        std::exit(1);
    }
    dm.ExecSQL(QStringLiteral("create table Rows_ (RowId integer not null primary key, OwnerId integer, "
                              "Amount numeric(10,2), Name varchar(30) character set WIN1250, "
                              "Note varchar(60) character set WIN1250, FromDate date)"));
    dm.ExecSQL(QStringLiteral("create index Rows_Owner on Rows_ (OwnerId)"));
    constexpr int KRowsAtOnce = 20000;
    int first = 0;
    while (QFileInfo(path).size() < bytes) {
        dm.ExecSQL(QStringLiteral("execute block as declare i integer = %1; begin while (i < %2) do begin "
                                  "insert into Rows_ values (:i, mod(:i, 300), :i * 1.25, 'Vlastník č. ' || :i, "
                                  "iif(mod(:i, 3) = 0, null, 'Poznámka k riadku ' || (:i * 7919)), "
                                  "dateadd(mod(:i, 365) day to date '2012-01-01')); i = i + 1; end end")
                       .arg(first)
                       .arg(first + KRowsAtOnce));
        first += KRowsAtOnce;
    }
    dm.Disconnect();
}
