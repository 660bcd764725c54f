// The trial program's side of DatabaseTrial.h: the file is attached in this
// process, which may hang, crash or run out of memory on it; the program
// that started it bounds it and reads its report.
#include "db/DbError.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"
#include "db/trial/DatabaseHeader.h"
#include "db/trial/DatabaseProbe.h"
#include "db/trial/DatabaseTrial.h"
#include "db/trial/DatabaseTrialReport.h"
#include "db/trial/TriedFiles.h"

#include <QTextStream>
#include <cstdio>

namespace {

// Reads every record of every table once: a broken chain of the table's
// pages makes the engine fail, loop or take memory here, not in the program.
void ReadEveryTable(TDatabase &db)
{
    TTransaction tr(&db);
    tr.StartTransaction();
    QStringList tables;
    {
        TSqlQuery query(tr);
        query.Exec(QStringLiteral("select trim(rdb$relation_name) from rdb$relations"
                                  " where rdb$view_blr is null and coalesce(rdb$relation_type, 0) = 0"));
        while (query.Next())
            tables << query.Value(0).toString();
    }
    for (const QString &table : std::as_const(tables)) {
        TSqlQuery query(tr);
        query.Exec(
            QStringLiteral("select count(*) from \"%1\"").arg(QString(table).replace('"', QLatin1String("\"\""))));
    }
    tr.Commit();
}

TDatabaseTrial Try(const QString &file, const TConnectionLogin &login)
{
    TDatabaseTrial trial;
    if (const QString damage = DatabaseHeaderDamage(file); !damage.isEmpty()) {
        trial.Text = damage;
        return trial;
    }
    TDatabase db(QStringLiteral("trial"));
    db.SetDatabaseName(file);
    db.SetLogin(login);
    if (!db.Connect()) {
        trial.Outcome = TDatabaseTrial::Refused;
        trial.Text = db.LastError();
        return trial;
    }
    try {
        ReadEveryTable(db);
    } catch (const TDbError &e) {
        trial.Outcome = TDatabaseTrial::Refused;
        trial.Text = e.Text();
        return trial;
    }
    ReadDatabaseIdentity(db, &trial);
    db.Disconnect();
    trial.Outcome = TDatabaseTrial::Good;
    return trial;
}

} // namespace

int RunDatabaseTrial(const QString &file)
{
    TrustEveryDatabaseFile();
    QTextStream in(stdin);
    TConnectionLogin login;
    login.UserName = in.readLine();
    login.Password = in.readLine();
    const QByteArray report = EncodeTrialReport(Try(file, login));
    const bool written = std::fwrite(report.constData(), 1, static_cast<size_t>(report.size()), stdout) ==
                         static_cast<size_t>(report.size());
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}
