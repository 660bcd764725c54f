#include "db/trial/DatabaseProbe.h"

#include "db/DbError.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"
#include "db/trial/TriedFiles.h"

namespace {

QString ReadProbedValue(TDatabase &db, const QString &sql)
{
    try {
        TTransaction tr(&db);
        tr.StartTransaction();
        const QString value = SelectValue(tr, sql).toString();
        tr.Commit();
        return value;
    } catch (const TDbError &) {
        return QString();
    }
}

// A tried file, read in this process.
TDatabaseTrial ReadTriedFile(const QString &file, const TConnectionLogin &login)
{
    TDatabaseTrial read;
    TDatabase db(QStringLiteral("probe"));
    db.SetDatabaseName(file);
    db.SetLogin(login);
    if (!db.Connect()) {
        read.Outcome = TDatabaseTrial::Refused;
        read.Text = db.LastError();
        return read;
    }
    read.Outcome = TDatabaseTrial::Good;
    ReadDatabaseIdentity(db, &read);
    db.Disconnect();
    return read;
}

} // namespace

void ReadDatabaseIdentity(TDatabase &db, TDatabaseTrial *read)
{
    read->DbVersion = ReadProbedValue(db, QStringLiteral("select Data from SysData where KeyName = 'DbVersion'"));
    read->AssociationName =
        ReadProbedValue(db, QStringLiteral("select first 1 Name from Foc order by FocId")).trimmed();
}

std::vector<TDatabaseTrial> ProbeDatabaseFiles(const QStringList &files, const TConnectionLogin &login)
{
    std::vector<TDatabaseTrial> probed(static_cast<size_t>(files.size()));
    QStringList untried;
    std::vector<size_t> untriedAt;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (IsTriedDatabaseFile(files[i])) {
            probed[static_cast<size_t>(i)] = ReadTriedFile(files[i], login);
        } else {
            untried << files[i];
            untriedAt.push_back(static_cast<size_t>(i));
        }
    }
    std::vector<TDatabaseTrial> trials = TryDatabaseFiles(untried, login);
    for (size_t i = 0; i < trials.size(); ++i)
        probed[untriedAt[i]] = std::move(trials[i]);
    return probed;
}

TDatabaseTrial ProbeDatabaseFile(const QString &file, const TConnectionLogin &login)
{
    return ProbeDatabaseFiles({file}, login).front();
}

QString ProbeDbVersion(const QString &file, const TConnectionLogin &login)
{
    const TDatabaseTrial probed = ProbeDatabaseFile(file, login);
    return probed.Outcome == TDatabaseTrial::Good ? probed.DbVersion : QString();
}
