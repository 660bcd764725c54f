// Exports the SIPO advances of 1,000 ownerships (10 entrances of 100 flats,
// a plan for every month of the year): a third join SIPO in the collection
// month, a third pay through SIPO with a changed advance, a third leave it.
// Each round classifies every ownership, makes the IPZ file and writes it
// whole into a temporary folder; prints the milliseconds of each round and
// the best.

#include "bench/support/BestOfRounds.h"
#include "house/sipo/SipoAdvances.h"
#include "platform/files/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>

// The export of the large house, as this benchmark held it.
constexpr double KSipoLimitMs = 1000;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TSipoAdvanceLists lists;
    lists.Foc.FocCity = QStringLiteral("Žilina");
    lists.Foc.FocZip = QStringLiteral("01001");
    const TDateTime month = EncodeDate(2011, 6, 1);
    int32_t id = 0;
    for (int e = 1; e <= 10; ++e) {
        lists.Entries.push_back({e, QStringLiteral("Lipová %1").arg(e)});
        for (int n = 1; n <= 100; ++n) {
            ++id;
            TRoomRec room;
            room.RoomId = id;
            room.EntryId = e;
            room.Number = QString::number(n);
            room.Floor = (n - 1) / 10;
            lists.Rooms.push_back(room);
            TPersonRec person;
            person.PersonId = id;
            person.LastName = QStringLiteral("Vlastník%1").arg(id);
            person.FirstName = QStringLiteral("Ján");
            lists.Persons.push_back(person);
            TOwnerRec owner;
            owner.OwnerId = id;
            owner.PersonId = id;
            owner.RoomId = id;
            owner.FromDate = EncodeDate(2011, 1, 1);
            owner.SipoNumber = QStringLiteral("%1").arg(1000000000 + id);
            lists.Owners.push_back(owner);
            for (int m = 1; m <= 12; ++m)
                lists.Plans.push_back({int32_t(lists.Plans.size()) + 1, id, EncodeDate(2011, m, 1), 20.0 + m + id % 7});
            switch (id % 3) {
            case 0:
                lists.Sipos.push_back({int32_t(lists.Sipos.size()) + 1, id, month, true});
                break;
            case 1:
                lists.Sipos.push_back({int32_t(lists.Sipos.size()) + 1, id, EncodeDate(2011, 2, 1), true});
                break;
            default:
                lists.Sipos.push_back({int32_t(lists.Sipos.size()) + 1, id, EncodeDate(2011, 2, 1), true});
                lists.Sipos.push_back({int32_t(lists.Sipos.size()) + 1, id, month, false});
                break;
            }
        }
    }
    std::stable_sort(lists.Plans.begin(), lists.Plans.end(),
                     [](const TAdvancePlanRec &a, const TAdvancePlanRec &b) { return a.FromDate < b.FromDate; });
    std::stable_sort(lists.Sipos.begin(), lists.Sipos.end(),
                     [](const TSipoRec &a, const TSipoRec &b) { return a.FromDate < b.FromDate; });

    QTemporaryDir folder;
    const TSipoAdvanceChoices choices{month, false, false};
    BestOfRounds(
        5, "export of 1000 ownerships", KSipoLimitMs, [] {},
        [&] {
            const TSipoClassification result = ClassifySipoOwners(lists, choices);
            const TIpzFile file = SipoAdvancesFile(lists, choices, QStringLiteral("ECF001"),
                                                   QStringLiteral("ABCDE12345"), QDate(2011, 5, 20));
            const QByteArray bytes = IpzFileBytes(file);
            const QString error = WriteBytesWhole(
                QDir(folder.path()).filePath(IpzFileName(QStringLiteral("ABCDE12345"), file.Written)), bytes);
            return QStringLiteral("%1 lines, %2 bytes%3%4")
                .arg(file.Lines.size())
                .arg(bytes.size())
                .arg(result.Stop.isEmpty() ? QString() : QStringLiteral(", stopped"))
                .arg(error.isEmpty() ? QString() : QStringLiteral(", ") + error);
        });
    return BenchExitCode();
}
