/*
 * Answers for each file by the cheapest route: a kept verdict, a brief attach in this process, or
 * a trial in a separate one. Files needing a trial are collected and run as one batch, then their
 * findings are put back in the caller's order.
 */
#include "db/trial/DatabaseProbe.h"

#include "db/Database.h"
#include "db/Transaction.h"
#include "db/trial/DatabaseIdentity.h"
#include "db/trial/SelectRows.h"
#include "db/trial/TriedFiles.h"

namespace {

// A file known good, read in this process; its values are kept with its
// verdict.
TDatabaseVerdict ReadGoodFile(const QString &file, const TConnectionLogin &login)
{
    TDatabaseVerdict read;
    TDatabase db(QStringLiteral("probe"));
    db.SetDatabaseName(file);
    db.SetLogin(login);
    if (!db.Connect()) {
        read.Verdict = TFileVerdict::Refused;
        read.Detail = db.LastError();
        read.FileCause = db.LastFileCause();
        return read;
    }
    read.Verdict = TFileVerdict::Good;
    {
        // The inner scope destroys the transaction before the connection it uses is closed.
        TTransaction tr(&db);
        tr.StartTransaction();
        ReadDatabaseIdentity(SelectRowsIn(tr), &read);
        tr.Commit();
    }
    db.Disconnect();
    RememberDatabaseIdentity(file, read.DbVersion, read.AssociationName);
    return read;
}

} // namespace

std::vector<TDatabaseVerdict> ProbeDatabaseFiles(const QStringList &files, const TConnectionLogin &login,
                                                 const TTrialsProgressFn &progress)
{
    std::vector<TDatabaseVerdict> probed(static_cast<size_t>(files.size()));
    QStringList untried;
    std::vector<size_t> untriedAt;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const auto at = static_cast<size_t>(i);
        const std::optional<TDatabaseVerdict> known = KnownDatabaseVerdict(files[i]);
        // Damaged files need no values, so their verdict suffices; others must already be
        // identified.
        if (known && (known->Verdict == TFileVerdict::Damaged || known->Identified)) {
            probed[at] = *known;
        } else if (IsTriedDatabaseFile(files[i])) {
            probed[at] = ReadGoodFile(files[i], login);
        } else {
            untried << files[i];
            // Remembers the original position. With files A, B, C and only B known, untriedAt is
            // 0, 2, so trials[1] goes to probed[2].
            untriedAt.push_back(at);
        }
    }
    std::vector<TDatabaseTrial> trials = TryDatabaseFiles(untried, login, {}, progress);
    for (size_t i = 0; i < trials.size(); ++i)
        probed[untriedAt[i]] = std::move(trials[i].Found);
    return probed;
}

TDatabaseVerdict ProbeDatabaseFile(const QString &file, const TConnectionLogin &login)
{
    // One file in gives exactly one verdict out, so front() is valid.
    return ProbeDatabaseFiles({file}, login).front();
}

QString ProbeDbVersion(const QString &file, const TConnectionLogin &login)
{
    const TDatabaseVerdict probed = ProbeDatabaseFile(file, login);
    // Empty can also mean a good file that yielded no version.
    return probed.Verdict == TFileVerdict::Good ? probed.DbVersion : QString();
}
