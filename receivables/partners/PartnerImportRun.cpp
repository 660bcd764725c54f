/*
 * Carries a partner import from opening the source database to the commit, and lists the databases
 * that can serve as a source. The run passes through connection, version check, reading, planning,
 * writing and confirmation, and each stage can end it with its own outcome. The import connection
 * is shared state of dmDBGlobal, while the writes go through a separate transaction that lives in
 * RunPartnerImport.
 */
#include "receivables/partners/PartnerImportRun.h"

#include "core/base/ProgramVersion.h"
#include "core/rules/DatabaseList.h"
#include "core/rules/DbErrorTexts.h"
#include "db/DBGlobal.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "receivables/partners/PartnerImportTexts.h"

#include <QFileInfo>

namespace {
// Closes the import connection however the run ends.
class TImportConnection {
public:
    explicit TImportConnection(const QString &file) { dmDBGlobal->SetImportDatabaseName(file); }
    // Also runs when Open failed or was never reached.
    ~TImportConnection() { dmDBGlobal->DisconnectImport(); }
    TImportConnection(const TImportConnection &) = delete;
    TImportConnection &operator=(const TImportConnection &) = delete;
    bool Open() { return dmDBGlobal->ConnectImport(); }
};

// Leaves both counts at 0; the committing path fills them in afterwards.
TPartnerImportOutcome Ended(TPartnerImportEnd end, const QString &text = QString())
{
    return {end, text};
}

// Every return before Commit leaves tx uncommitted. request.Existing is dereferenced and
// request.Confirm called without a test, so the caller must set both.
TPartnerImportOutcome Run(const TPartnerImportRequest &request, TTransaction &tx)
{
    tx.StartTransaction();
    TImportConnection connection(request.SourceFile);
    if (!connection.Open())
        return Ended(TPartnerImportEnd::ConnectionFailed, ImportConnectionFailedText());
    // A source without the value yields 0, which any positive program version refuses as older.
    const int sourceVersion = dmDBGlobal->GetImportSysInteger(QStringLiteral("MinProgVersion"), 0);
    if (const QString refusal = ImportVersionText(sourceVersion, ProgVersion); !refusal.isEmpty())
        return Ended(TPartnerImportEnd::VersionRefused, refusal);
    std::vector<TPartnerRec> source;
    GetImportPartners(&source);
    TPartnerImportPlan plan = PlanPartnerImport(source, *request.Existing, request.Policy, request.Ask);
    if (plan.Cancelled)
        return Ended(TPartnerImportEnd::Abandoned);
    // Written before the question is put, so a database error ends the run before the user is
    // asked to confirm.
    WritePartnerImport(tx, plan);
    TPartnerImportOutcome outcome = Ended(TPartnerImportEnd::Committed);
    outcome.Created = plan.Created();
    outcome.Replaced = plan.Replaced();
    // The counts decide the ending: 0 and 0 skips the question, while 3 and 0 asks. A declined run
    // keeps its counts, so End must be read before them.
    if (outcome.Created + outcome.Replaced == 0)
        outcome = Ended(TPartnerImportEnd::NothingToImport, NothingToImportText(source.empty()));
    else if (!request.Confirm(PartnerImportQuestion(outcome.Created, outcome.Replaced)))
        outcome.End = TPartnerImportEnd::Declined;
    else
        tx.Commit();
    return outcome;
}
} // namespace

TPartnerImportOutcome RunPartnerImport(const TPartnerImportRequest &request)
{
    // Declared outside the try block, so it outlives the import connection and is still there when
    // the handler builds its outcome. Exceptions other than TDbError pass through to the caller.
    TTransaction tx; // rolled back when it ends uncommitted
    try {
        return Run(request, tx);
    } catch (const TDbError &error) {
        return Ended(TPartnerImportEnd::DatabaseError, DbErrorText(error));
    }
}

std::vector<TDatabaseInfo> ListImportSources(const QString &openDatabaseFile)
{
    const QFileInfo open(openDatabaseFile);
    std::vector<TDatabaseInfo> all, sources;
    ListDatabases(open.absolutePath(), &all, TDatabaseNames::Read, dmDBGlobal->Main().Login());
    // Compares file locations, not path strings, to leave out the open database.
    for (const TDatabaseInfo &database : all)
        if (QFileInfo(ImportSourceFile(openDatabaseFile, database)) != open)
            sources.push_back(database);
    return sources;
}

QString ImportSourceFile(const QString &openDatabaseFile, const TDatabaseInfo &database)
{
    return DatabaseFilePath(QFileInfo(openDatabaseFile).absolutePath(), database);
}
