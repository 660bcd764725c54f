/*
 * Moves rows of older database layouts into newer ones, partly by plain SQL and partly by lists
 * read into memory and compared here. The readers empty the caller's list and fill it from one
 * select; the migrations work out what is missing and write it back. Purposes are read before new
 * ones are inserted, so the renumbering walks touch the old rows and leave the new ones at their
 * fixed places. The two receivable migrations build on each other: one gives receivables their
 * payment rows, the other compares the sums of such rows with the receivable's amount, and they
 * write inside a transaction of their own.
 */
#include "db/upgrade/Migrations.h"

#include "db/DBGlobal.h"
#include "db/DecimalRound.h"
#include "db/SqlQuery.h"
#include "db/SqlValues.h"
#include "db/Transaction.h"
#include "db/upgrade/UpgradeProtocol.h"

#include <cmath>

namespace {
// TSequenceWalk restarts at a change of group, so the rows of a group have to arrive together.
// Sorting by the group's sequence first does that as long as no two groups share one. The left
// join keeps a purpose whose group is missing.
const QString KPurposeOrder = QStringLiteral("from Purposes P\n"
                                             "left join AccountGroups AG on P.AccountGroupId = AG.AccountGroupId\n"
                                             "order by AG.Sequence, P.Sequence");

void SetPurposeSequence(TdmDBGlobal &dm, int32_t purposeId, int32_t sequence)
{
    dm.ExecSQL(QStringLiteral("update Purposes set Sequence=%1 where PurposeId=%2")
                   .arg(IntToSql(sequence), IdToSql(purposeId)));
}

// Writes the link with a null service part and does not look for an existing one. A caller that
// must not create duplicates filters first, as RebuildPurposeServices does.
void InsertPurposeServiceLink(TdmDBGlobal &dm, int32_t purposeId, int32_t serviceId)
{
    dm.ExecSQL(QStringLiteral("INSERT INTO PurposeServices (PurposeId, ServiceId, ServicePartId) values (%1,%2,null)")
                   .arg(IdToSql(purposeId), IdToSql(serviceId)));
}

// The counter of a renumbering walk: restarts at the group's first free
// sequence whenever the account group changes.
class TSequenceWalk {
public:
    // start gives the first free number of a group and is asked again at a change of group, so a
    // group that came back later in the rows would be numbered from its start a second time.
    explicit TSequenceWalk(std::function<int32_t(int32_t group)> start) : FStart(std::move(start)) {}
    int32_t Next(int32_t group)
    {
        if (group != FGroup) {
            FGroup = group;
            FCounter = FStart(group);
        }
        return FCounter++;
    }

private:
    std::function<int32_t(int32_t)> FStart;
    // -2 differs from the -1 that the records hold for a missing group, so the first call of Next
    // asks FStart even for such a row.
    int32_t FGroup = -2;
    int32_t FCounter = 1;
};
} // namespace

void GetOldPurposes(TdmDBGlobal &dm, std::vector<TOldPurposeRec> *list)
{
    list->clear();
    ForEachRow(dm,
               QStringLiteral("select P.PurposeId, P.AccountGroupId, P.Name, P.IsOwnerPayment, P.Sequence\n") +
                   KPurposeOrder,
               [&](const TSqlQuery &q) {
                   // The column numbers follow the select list above, so a field added to one has
                   // to be added to the other at the same place.
                   list->push_back({q.AsId(0), q.AsId(1), q.AsStr(2, 30), q.AsBool(3), q.AsInt(4)});
               });
}

void GetPurposesForUpgrade(TdmDBGlobal &dm, std::vector<TUpgradePurposeRec> *list)
{
    list->clear();
    ForEachRow(
        dm,
        QStringLiteral("select P.PurposeId, P.AccountGroupId, P.Name, P.IsAdvancePayment, P.IsStatementPayment, "
                       "P.ServiceGroupId, P.Sequence\n") +
            KPurposeOrder,
        [&](const TSqlQuery &q) {
            list->push_back({q.AsId(0), q.AsId(1), q.AsStr(2, 30), q.AsBool(3), q.AsBool(4), q.AsId(5), q.AsInt(6)});
        });
}

void GetOldPurposeServices(TdmDBGlobal &dm, TPurposeServicePairs *list)
{
    list->clear();
    ForEachRow(dm, QStringLiteral("select PurposeServiceId, PurposeId, ServiceId, ServicePartId\nfrom PurposeServices"),
               [&](const TSqlQuery &q) {
                   list->push_back({q.AsId(0), q.AsId(1), q.AsId(2), q.AsId(3)});
               });
}

// Leaves PurposeServiceId and ServicePartId at -1, since the select reads just the pair.
// GetOldPurposeServices is the reader that also brings the key of the link.
void GetPurposeServicePairs(TdmDBGlobal &dm, TPurposeServicePairs *list)
{
    list->clear();
    ForEachRow(dm, QStringLiteral("select PurposeId, ServiceId\nfrom PurposeServices"), [&](const TSqlQuery &q) {
        list->push_back({-1, q.AsId(0), q.AsId(1), -1});
    });
}

// MissingPurposeServices needs this order by book entry id for its single pass;
// GetOldServicePayments sorts the same way.
void GetOldBookEntries(TdmDBGlobal &dm, std::vector<TOldBookEntryRec> *list)
{
    list->clear();
    ForEachRow(dm, QStringLiteral("select BookEntryId, PurposeId\nfrom BookEntries\norder by BookEntryId"),
               [&](const TSqlQuery &q) {
                   list->push_back({q.AsId(0), q.AsId(1)});
               });
}

void GetOldServicePayments(TdmDBGlobal &dm, std::vector<TOldServicePaymentRec> *list)
{
    list->clear();
    ForEachRow(dm, QStringLiteral("select BookEntryId, ServiceId, Payment\nfrom ServicePayments\norder by BookEntryId"),
               [&](const TSqlQuery &q) {
                   list->push_back({q.AsId(0), q.AsId(1), q.AsAmount(2)});
               });
}

// Compares just purpose and service, so links that differ in their service part count as the same
// one. An empty list gives false.
bool FindPurposeService(int32_t purposeId, int32_t serviceId, const TPurposeServicePairs &list)
{
    for (const TPurposeServicePair &p : list)
        if (p.PurposeId == purposeId && p.ServiceId == serviceId)
            return true;
    return false;
}

void InsertPurposeServicePairs(TdmDBGlobal &dm, const TPurposeServicePairs &list)
{
    for (const TPurposeServicePair &p : list)
        InsertPurposeServiceLink(dm, p.PurposeId, p.ServiceId);
}

// Replaces the old owner-payment purposes with three new ones and renumbers the remaining purposes
// of the groups above 3. The list is read before the inserts, because the new purposes carry the
// owner-payment flag too and would otherwise be deleted by the loop below.
void RebuildPurposes(TdmDBGlobal &dm)
{
    std::vector<TOldPurposeRec> purposes;
    GetOldPurposes(dm, &purposes);

    // The new owner-payment purposes come first, so that the book entries of
    // the old ones can move to the housing services before those go: an
    // upgrade never deletes money.
    dm.ExecSQL(QStringLiteral("INSERT INTO Purposes (ACCOUNTGROUPID, NAME, ISOWNERPAYMENT, SERVICEGROUPID, SEQUENCE) "
                              "VALUES (5, 'Správa', '1', 3, 1);"));
    int32_t servicesId = -1;
    {
        TTransaction tr(&dm.Main());
        tr.StartTransaction();
        TSqlQuery q(tr);
        q.Exec(QStringLiteral("INSERT INTO Purposes (ACCOUNTGROUPID, NAME, ISOWNERPAYMENT, SERVICEGROUPID, SEQUENCE) "
                              "VALUES (7, 'Služby', '1', 1, 1) RETURNING PurposeId"));
        if (q.Next())
            servicesId = q.AsId(0);
        // Committed here so that the update of BookEntries below, which runs outside this
        // transaction, finds the new purpose.
        tr.Commit();
    }
    dm.ExecSQL(QStringLiteral("INSERT INTO Purposes (ACCOUNTGROUPID, NAME, ISOWNERPAYMENT, SERVICEGROUPID, SEQUENCE) "
                              "VALUES (7, 'FOÚ', '1', 2, 2);"));

    // Walks from the back because erase shifts the later elements: when index 1 of three is
    // removed, index 2 has already been handled and index 0 keeps its place. What stays in the
    // list are the purposes to renumber.
    for (auto it = purposes.size(); it-- > 0;) {
        if (!purposes[it].IsOwnerPayment)
            continue;
        const int32_t id = purposes[it].PurposeId;
        ExecParams(dm, QStringLiteral("update BookEntries set PurposeId = :NewId where PurposeId = :OldId"),
                   {{QStringLiteral("NewId"), IdParam(servicesId)}, {QStringLiteral("OldId"), IdParam(id)}});
        dm.ExecSQL(QStringLiteral("delete from Purposes where PurposeId=%1").arg(IdToSql(id)));
        purposes.erase(purposes.begin() + static_cast<std::ptrdiff_t>(it));
    }

    // The inserts above took place 1 in group 5 and places 1 and 2 in group 7. Two remaining
    // purposes of group 5 therefore become 2 and 3, and the first one of group 7 becomes 3.
    TSequenceWalk walk([](int32_t group) { return group == 5 ? 2 : group == 7 ? 3 : 1; });
    for (const TOldPurposeRec &p : purposes)
        if (p.AccountGroupId > 3)
            SetPurposeSequence(dm, p.PurposeId, walk.Next(p.AccountGroupId));
}

// Adds the links that booked payments already use and leaves the existing ones alone. The entries
// are read with the purpose they have at this moment, so after RebuildPurposes the moved ones
// count for their new purpose.
void RebuildPurposeServices(TdmDBGlobal &dm)
{
    TPurposeServicePairs pairs;
    std::vector<TOldBookEntryRec> entries;
    std::vector<TOldServicePaymentRec> payments;
    GetOldPurposeServices(dm, &pairs);
    GetOldBookEntries(dm, &entries);
    GetOldServicePayments(dm, &payments);

    for (const TPurposeServicePair &p : MissingPurposeServices(entries, payments, pairs))
        InsertPurposeServiceLink(dm, p.PurposeId, p.ServiceId);
}

TPurposeServicePairs MissingPurposeServices(const std::vector<TOldBookEntryRec> &entries,
                                            const std::vector<TOldServicePaymentRec> &payments,
                                            const TPurposeServicePairs &pairs)
{
    // Both lists run by book entry id. A payment whose book entry is not in
    // the list is passed over instead of ending the walk.
    TPurposeServicePairs known = pairs;
    TPurposeServicePairs missing;
    // The position in payments is shared by the entries and just moves forward. With entries 10
    // and 12 and payments of 10, 11 and 12, the payment of 11 is stepped over when entry 12 comes
    // up.
    size_t next = 0;
    for (const TOldBookEntryRec &entry : entries) {
        while (next < payments.size() && payments[next].BookEntryId < entry.BookEntryId)
            ++next;
        for (; next < payments.size() && payments[next].BookEntryId == entry.BookEntryId; ++next) {
            const int32_t service = payments[next].ServiceId;
            // The continue still runs ++next, so the payments of these entries are used up and the
            // next entry starts at its own.
            if (entry.PurposeId >= 1 && entry.PurposeId <= 3)
                continue;
            if (FindPurposeService(entry.PurposeId, service, known))
                continue;
            // Remembered in known as well, so the pair is not added twice: two entries of purpose
            // 9 that both pay service 4 give one pair (9, 4).
            known.push_back({-1, entry.PurposeId, service, -1});
            missing.push_back(known.back());
        }
    }
    return missing;
}

// The purposes are read before the inserts, so the three new statement purposes escape the
// renumbering below and keep places 2, 3 and 4.
void SeedStatementPurposes(TdmDBGlobal &dm)
{
    std::vector<TUpgradePurposeRec> purposes;
    GetPurposesForUpgrade(dm, &purposes);
    ExecAll(dm, {QStringLiteral("INSERT INTO Purposes (ACCOUNTGROUPID, NAME, ISADVANCEPAYMENT, ISSTATEMENTPAYMENT, "
                                "SERVICEGROUPID, SEQUENCE) VALUES (6, 'Správa', '0', '1', 3, 2);"),
                 QStringLiteral("INSERT INTO Purposes (ACCOUNTGROUPID, NAME, ISADVANCEPAYMENT, ISSTATEMENTPAYMENT, "
                                "SERVICEGROUPID, SEQUENCE) VALUES (8, 'Služby', '0', '1', 1, 3);"),
                 QStringLiteral("INSERT INTO Purposes (ACCOUNTGROUPID, NAME, ISADVANCEPAYMENT, ISSTATEMENTPAYMENT, "
                                "SERVICEGROUPID, SEQUENCE) VALUES (8, 'FOÚ', '0', '1', 2, 4);"),
                 QStringLiteral("update Purposes set Sequence=1 where Name='Správa' and ISADVANCEPAYMENT='1'"),
                 QStringLiteral("update Purposes set Sequence=1 where Name='Služby' and ISADVANCEPAYMENT='1'"),
                 QStringLiteral("update Purposes set Sequence=2 where Name='FOÚ' and ISADVANCEPAYMENT='1'")});
    // Group 6 goes on at 3 and group 8 at 5, behind the purposes inserted above at 2 and at 3 and
    // 4. Advance purposes are left out of the walk, so the numbers the updates by name gave them
    // stay.
    TSequenceWalk walk([](int32_t group) { return group == 6 ? 3 : group == 8 ? 5 : 1; });
    for (const TUpgradePurposeRec &p : purposes)
        if (p.AccountGroupId > 4 && !p.IsAdvancePayment)
            SetPurposeSequence(dm, p.PurposeId, walk.Next(p.AccountGroupId));
}

// Turns the one service and amount of a receivable into a row of ReceivablePayments and copies its
// owner to the book entries that refer to it. Receivables must still have its OwnerId, ServiceId
// and Payment columns.
void MigrateReceivablePayments(TdmDBGlobal &dm)
{
    TTransaction tr(&dm.Main());
    InTransaction(&tr, [&] {
        TSqlQuery read(tr);
        // A second query of the same transaction, because read still has its rows open. The writes
        // go to other tables than the one being read.
        TSqlQuery write(tr);
        read.Exec(QStringLiteral("select ReceivableId, OwnerId, ServiceId, Payment\nfrom Receivables"));
        while (read.Next()) {
            const int32_t receivable = read.AsId(0);
            const int32_t owner = read.AsId(1);
            // -1 means a receivable without an owner; its book entries keep the owner they have.
            if (owner != -1)
                write.Exec(QStringLiteral("update BookEntries set OwnerId = :OwnerId where ReceivableId = :Id"),
                           {{QStringLiteral("OwnerId"), IdParam(owner)}, {QStringLiteral("Id"), IdParam(receivable)}});
            write.Exec(QStringLiteral("insert into ReceivablePayments\n"
                                      "       (ReceivableId, ServiceId, Payment)\n"
                                      "values (:Id, :ServiceId, :Payment)"),
                       {{QStringLiteral("Id"), IdParam(receivable)},
                        {QStringLiteral("ServiceId"), read.Value(2)},
                        {QStringLiteral("Payment"), read.Value(3)}});
        }
    });
}

// Closes a gap of less than 1 between the amount of a statement receivable and the sum of its
// payment rows with one more row. An amount of 100.00 with rows adding up to 99.99 gets a row of
// 0.01 on the service set as CostDiffServiceId; without that setting nothing is done.
void MigrateStatementReceivables(TdmDBGlobal &dm)
{
    const int32_t costDiffService = dm.GetSysInteger(QStringLiteral("CostDiffServiceId"), -1);
    if (costDiffService == -1)
        return;
    // Holds one element per payment row, not per receivable; the loop below adds up those with the
    // same id. It is read before the inserts, so the new rows do not enter the sums.
    std::vector<std::pair<int32_t, double>> sums;
    ForEachRow(dm, QStringLiteral("select ReceivableId, Payment\nfrom ReceivablePayments"),
               [&](const TSqlQuery &q) { sums.emplace_back(q.AsId(0), q.AsAmount(1)); });

    TTransaction tr(&dm.Main());
    InTransaction(&tr, [&] {
        TSqlQuery read(tr);
        TSqlQuery write(tr);
        read.Exec(QStringLiteral("select ReceivableId, Payment\nfrom Receivables\nwhere IsStatement='1'"));
        while (read.Next()) {
            const int32_t receivable = read.AsId(0);
            double paid = 0;
            for (const auto &[id, payment] : sums)
                if (id == receivable)
                    paid += payment;
            const double difference = DecimalRound(read.AsAmount(1) - paid, 2, rmHalfAwayFromZero);
            // The rounded difference is a multiple of 0.01, and the tolerance covers its inexact
            // double. From 0.01 to 0.99 in either direction goes on; 0 and 1.00 do not.
            if (std::fabs(difference) < 1e-9 || std::fabs(difference) >= 1 - 1e-9)
                continue;
            const TParams id = {{QStringLiteral("Id"), IdParam(receivable)}};
            write.Exec(QStringLiteral("insert into ReceivablePayments\n"
                                      "       (ReceivableId, ServiceId, Payment)\n"
                                      "values (:Id, :ServiceId, :Payment)"),
                       {id[0],
                        {QStringLiteral("ServiceId"), IdParam(costDiffService)},
                        {QStringLiteral("Payment"), AmountParam(difference)}});
            write.Exec(QStringLiteral("update BookEntries set PurposeId=1\nwhere ReceivableId = :Id"), id);
        }
    });
}
