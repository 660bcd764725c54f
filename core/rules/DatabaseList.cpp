#include "core/rules/DatabaseList.h"

#include "core/base/ConvertError.h"
#include "core/base/FileNameYears.h"
#include "core/rules/DbErrorTexts.h"
#include "core/rules/RecordOrders.h"
#include "db/trial/DatabaseProbe.h"

#include <QDir>

namespace {

// Why a listed file may not be opened now, in Slovak: the trial's own
// words, else the sentence of the file's cause; the engine's words belong
// to the details of the message that opening the file shows.
QString ListedCause(const TDatabaseVerdict &verdict)
{
    if (!verdict.Cause.isEmpty())
        return verdict.Cause;
    const QString cause = DbFileCauseText(verdict.FileCause);
    return cause.isEmpty() ? QStringLiteral("Súbor databázy teraz nie je možné otvoriť.") : cause;
}

} // namespace

void ListDatabases(const QString &dataDir, std::vector<TDatabaseInfo> *list, TDatabaseNames names,
                   const TConnectionLogin &login, const TTrialsProgressFn &progress)
{
    list->clear();
    const QDir dir(dataDir);
    const QStringList files = dir.entryList({QStringLiteral("*.d??")}, QDir::Files | QDir::Hidden);
    QStringList paths;
    for (const QString &file : files) {
        int year = 0;
        try {
            year = YearFromExtension(file.right(4));
        } catch (const TConvertError &) {
            continue; // the extension does not end in two digits
        }
        TDatabaseInfo info;
        info.FileName = file.left(file.size() - 4);
        info.Year = year;
        info.Extension = file.right(4); // as it is: "Dom.D12" is opened and backed up by that name
        list->push_back(info);
        paths << dir.filePath(file);
    }
    if (names == TDatabaseNames::Read) {
        const std::vector<TDatabaseVerdict> probed = ProbeDatabaseFiles(paths, login, progress);
        for (size_t i = 0; i < probed.size(); ++i) {
            TDatabaseInfo &info = (*list)[i];
            info.Name = probed[i].AssociationName.isEmpty() ? info.FileName : probed[i].AssociationName;
            info.Damaged = probed[i].Verdict == TFileVerdict::Damaged;
            if (probed[i].Verdict != TFileVerdict::Good)
                info.Cause = ListedCause(probed[i]);
        }
    }
    SortRecords(*list, CompareDatabaseInfo);
}

bool HasDatabases(const QString &dataDir)
{
    std::vector<TDatabaseInfo> list;
    ListDatabases(dataDir, &list, TDatabaseNames::Skip);
    return !list.empty();
}

int CompareDatabaseInfo(const TDatabaseInfo &a, const TDatabaseInfo &b)
{
    const int byName = a.FileName.compare(b.FileName, Qt::CaseInsensitive);
    return byName != 0 ? byName : CompareValues(b.Year, a.Year);
}

bool SelectByName(const std::vector<TDatabaseInfo> &list, const QString &name, TDatabaseInfo *selected)
{
    if (name.isEmpty())
        return false;
    for (const TDatabaseInfo &info : list) {
        if (DatabaseFileNameOf(info) == name) {
            *selected = info;
            return true;
        }
    }
    return false;
}
