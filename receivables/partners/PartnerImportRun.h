#pragma once
// One run of the partner import, without widgets: the source database is
// opened on the import connection, its version checked, its partners read
// and compared with the register's, the result written in one unit of work
// of the open database and committed only when the caller confirms. The
// unit of work stays open across the answers and the question; whatever
// ends the run, the import connection is closed and an uncommitted unit of
// work rolled back.

#include "core/base/DatabaseInfo.h"
#include "receivables/partners/PartnerImport.h"

#include <QString>
#include <functional>
#include <vector>

// How a run ended.
enum class TPartnerImportEnd {
    Committed,        // the partners were written
    Abandoned,        // the user cancelled a comparison: nothing written, nothing to say
    Declined,         // the user declined the question: nothing written
    ConnectionFailed, // the source could not be opened (Text)
    VersionRefused,   // the source is of another version of the program (Text)
    NothingToImport,  // no partners, or all of them here already (Text)
    DatabaseError     // an error of either database (Text, the engine's)
};

struct TPartnerImportRequest {
    QString SourceFile; // the database file taken from
    TDuplicatePolicy Policy = TDuplicatePolicy::Ask;
    const std::vector<TPartnerRec> *Existing = nullptr;   // the register's partners
    TAskDuplicate Ask;                                    // the comparison of a differing duplicate
    std::function<bool(const QString &question)> Confirm; // true commits
};

struct TPartnerImportOutcome {
    TPartnerImportEnd End = TPartnerImportEnd::DatabaseError;
    QString Text; // the message of the ends that have one
    int Created = 0;
    int Replaced = 0;
};

// Runs the import with the program's version against the source's
// MinProgVersion (a source without it counts as older).
TPartnerImportOutcome RunPartnerImport(const TPartnerImportRequest &request);

// The databases of the folder of the open database file except that file
// itself, in the order of the database chooser, with their association
// names read.
std::vector<TDatabaseInfo> ListImportSources(const QString &openDatabaseFile);
// The file of such a database: in the folder of the open database file.
QString ImportSourceFile(const QString &openDatabaseFile, const TDatabaseInfo &database);
