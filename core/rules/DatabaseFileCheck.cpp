/*
 * Tells whether a file is a database of this program, and finds and judges the database of the
 * following year. Both probe the file for its schema version, but IsProgramDatabase wants one in
 * the known range while FindNextYearFile accepts any number.
 */
#include "core/rules/DatabaseFileCheck.h"

#include "core/rules/DatabaseList.h"
#include "db/DbFileCause.h"
#include "db/trial/DatabaseProbe.h"
#include "db/upgrade/UpgradeSteps.h"

#include <QDir>
#include <algorithm>

namespace {
constexpr int KBaseSchemaVersion = 3;
}

bool IsKnownSchemaVersion(int dbVersion)
{
    return dbVersion >= KBaseSchemaVersion && dbVersion <= RequiredDbVersion;
}

bool IsProgramDatabase(const QString &file, const TConnectionLogin &login)
{
    bool isNumber = false;
    // An empty or non-numeric answer leaves isNumber false, so the file is refused.
    const int version = ProbeDbVersion(file, login).trimmed().toInt(&isNumber);
    return isNumber && IsKnownSchemaVersion(version);
}

TNextYearFile FindNextYearFile(const QString &dataDir, const QString &fileName, int year, const TConnectionLogin &login)
{
    TNextYearFile next;
    std::vector<TDatabaseInfo> list;
    ListDatabases(dataDir, &list, TDatabaseNames::Skip);
    const auto found = std::find_if(list.begin(), list.end(), [&](const TDatabaseInfo &info) {
        return info.Year == year + 1 && info.FileName.compare(fileName, Qt::CaseInsensitive) == 0;
    });
    // Without a listed match, next goes back as constructed and no file is probed.
    if (found == list.end())
        return next;
    next.FileName = DatabaseFileNameOf(*found);
    const TDatabaseVerdict probed = ProbeDatabaseFile(QDir(dataDir).filePath(next.FileName), login);
    bool isNumber = false;
    // The value is dropped; what counts is that the version is a number.
    probed.DbVersion.trimmed().toInt(&isNumber);
    // A database of any version of the program, a newer one's too, is the
    // next year (opening it tells what it needs); a file another program
    // holds attached is a database the engine knows.
    const bool database = (probed.Verdict == TFileVerdict::Good && isNumber) ||
                          (probed.Verdict == TFileVerdict::Refused && probed.FileCause == TDbFileCause::InUse);
    next.Kind = database ? TNextYearFile::Database : TNextYearFile::Other;
    // A Good verdict gets here when the version was no number; otherwise the probe's own text
    // gives the reason.
    if (!database)
        next.Damage = probed.Verdict == TFileVerdict::Good ? QStringLiteral("Súbor nie je databázou tohto programu.")
                                                           : probed.Text();
    return next;
}
