#include "bench/damagedfiles/CaseRoles.h"

#include "core/rules/DatabaseList.h"
#include "db/DBGlobal.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "db/engine/BoundedExit.h"
#include "db/engine/EngineLockFolder.h"
#include "db/tables/Entries.h"
#include "db/trial/EngineValidation.h"
#include "db/trial/WholeDatabaseRead.h"
#include "tests/support/ChildRole.h"

#include <QDir>
#include <cstdio>
#include <exception>
#include <vector>

namespace {

// A line of the role, out at once: the process may hang or crash next.
void Say(const QString &word, const QString &words = {})
{
    QString line = word;
    if (!words.isEmpty())
        line += QLatin1Char(' ') + QString(words).replace(QLatin1Char('\n'), QStringLiteral(" | "));
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// Lists the folder as the chooser does; says how the damaged year (with
// the cause the chooser gives it) and the good one were listed (a year not
// listed at all cannot be chosen either). Gives whether the damaged year
// was listed sound.
bool SayListing(const QString &folder, bool withDamaged)
{
    std::vector<TDatabaseInfo> list;
    ListDatabases(folder, &list);
    const TDatabaseInfo *damaged = nullptr;
    bool goodSound = false;
    for (const TDatabaseInfo &info : list) {
        const QString file = DatabaseFileNameOf(info);
        if (file == KDamagedYear)
            damaged = &info;
        goodSound = goodSound || (file == KGoodYear && !info.Damaged && info.Cause.isEmpty());
    }
    const bool damagedSound = damaged && !damaged->Damaged && damaged->Cause.isEmpty();
    if (withDamaged) {
        if (damagedSound)
            Say(CaseWords::ListedSound);
        else
            Say(damaged && damaged->Damaged ? CaseWords::ListedDamaged : CaseWords::ListedRefused,
                damaged ? QString(damaged->Cause).replace(QDir(folder).absolutePath(), QStringLiteral("…"))
                        : QStringLiteral("not listed"));
    }
    Say(goodSound ? CaseWords::GoodListed : CaseWords::GoodNotListed);
    return damagedSound;
}

// One unit of work as the program's edits write: a setting rewritten, and
// an entrance added from its generator and deleted again.
void WriteOnce(TdmDBGlobal &dm)
{
    const int firstYear = dm.GetSysInteger(QStringLiteral("IsFirstYear"), 1);
    TTransaction tx(&dm.Main());
    tx.StartTransaction();
    dm.SetSysIntegerTx(tx, QStringLiteral("IsFirstYear"), firstYear);
    TEntryRec entry{-1, QStringLiteral("Skúška zápisu")};
    InsertEntry(&tx, entry);
    DeleteEntry(&tx, entry);
    tx.Commit();
}

// Opens, reads whole, writes once and closes the damaged year; says what
// was read, or the engine's words of the failure.
void SayUse(TdmDBGlobal &dm, const QString &file)
{
    dm.SetDatabaseName(file);
    if (!dm.Connect()) {
        Say(CaseWords::Failed, dm.LastConnectError());
        return;
    }
    QString failure;
    TWholeDatabaseRead read;
    try {
        read = ReadWholeDatabase(dm.Main());
        WriteOnce(dm);
    } catch (const TDbError &e) {
        failure = e.Text();
    } catch (const std::exception &e) {
        failure = QString::fromLocal8Bit(e.what());
    }
    if (!dm.Disconnect() && failure.isEmpty())
        failure = QStringLiteral("the year was not closed: ") + dm.Main().LastError();
    if (!failure.isEmpty()) {
        Say(CaseWords::Failed, failure);
        return;
    }
    Say(CaseWords::Used, QStringLiteral("%1 %2 %3 %4 %5 %6")
                             .arg(read.Tables)
                             .arg(read.Records)
                             .arg(read.Blobs)
                             .arg(read.Indices)
                             .arg(read.IndexedRecords)
                             .arg(read.Generators));
}

// Opens the good year and reads a setting of it.
void SayGoodOpened(TdmDBGlobal &dm, const QString &file)
{
    dm.SetDatabaseName(file);
    if (!dm.Connect()) {
        Say(CaseWords::GoodNotOpened, dm.LastConnectError());
        return;
    }
    try {
        const QString version = dm.GetSysString(QStringLiteral("DbVersion"), QString());
        dm.Disconnect();
        Say(version.isEmpty() ? CaseWords::GoodNotOpened : CaseWords::GoodOpened, version);
    } catch (const TDbError &e) {
        dm.Disconnect();
        Say(CaseWords::GoodNotOpened, e.Text());
    }
}

int RunUse(const QStringList &arguments)
{
    const TRoleApplication app;
    const QDir folder(arguments.value(0));
    TdmDBGlobal dm;
    dmDBGlobal = &dm;
    if (SayListing(folder.path(), true))
        SayUse(dm, folder.filePath(KDamagedYear));
    // Listed again as the chooser lists after a year is closed: the good
    // year is read by this process's engine, which met the damage.
    SayListing(folder.path(), false);
    SayGoodOpened(dm, folder.filePath(KGoodYear));
    dmDBGlobal = nullptr;
    ShutDownEngine();
    return 0;
}

int RunValidation(const QStringList &arguments)
{
    const TRoleApplication app;
    if (const QString refusal = UseOwnEngineLockFolder(); !refusal.isEmpty()) {
        Say(CaseWords::Refused, refusal);
        return 0;
    }
    const TEngineValidation found = ValidateDatabaseFile(arguments.value(0), {});
    if (!found.Validated)
        Say(CaseWords::Refused, found.EngineText);
    else
        Say(CaseWords::Validated,
            QStringLiteral("%1 %2 (pages %3, records %4, blobs %5, data pages %6, indices %7, pointer pages %8,"
                           " transaction pages %9, inventory %10)")
                .arg(found.Errors())
                .arg(found.Warnings)
                .arg(found.PageErrors)
                .arg(found.RecordErrors)
                .arg(found.BlobErrors)
                .arg(found.DataPageErrors)
                .arg(found.IndexErrors)
                .arg(found.PointerPageErrors)
                .arg(found.TransactionPageErrors)
                .arg(found.InventoryErrors));
    ShutDownEngine();
    return 0;
}

const bool KRegistered = RegisterChildRole(KUseRole, RunUse) && RegisterChildRole(KValidationRole, RunValidation);

} // namespace
