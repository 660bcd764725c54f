/*
 * Overpayments decides which owners get money back and how much, and both the totals and the file
 * are built from its result, so for the same lists they rest on the same selection. The lists are
 * read beforehand and passed in; the calculation itself does not touch the database.
 */
#include "statements/sipo/SipoOverpayments.h"

#include "core/base/Money.h"
#include "core/state/OpenedDatabase.h"

#include <QHash>

namespace {

// The cents returned to each reported ownership, by OwnerId.
QHash<int32_t, int64_t> Overpayments(const TSipoOverpaymentLists &lists)
{
    // Holds pointers into lists.Statements, which must stay unchanged while the map is in use.
    QHash<int32_t, const TStatementRec *> firstStatement;
    for (const TStatementRec &statement : lists.Statements) {
        // Without this test insert would replace the value, and the last statement would win
        // instead of the first.
        if (!firstStatement.contains(statement.OwnerId))
            firstStatement.insert(statement.OwnerId, &statement);
    }
    QHash<int32_t, int64_t> result;
    for (const TOwnerRec &owner : lists.Owners) {
        // Null for an owner without a statement, which the condition below tests before it reads
        // the record.
        const TStatementRec *statement = firstStatement.value(owner.OwnerId);
        if (owner.SipoNumber.trimmed().isEmpty() || !statement || statement->StatementId <= 0 ||
            !IsPositiveAmount(statement->Difference))
            continue;
        // The sign turns here: an overpayment of 12.34 becomes -1234 cents.
        result.insert(owner.OwnerId, AmountToCents(-statement->Difference));
    }
    return result;
}

} // namespace

TSipoOverpaymentLists ReadSipoOverpaymentLists()
{
    TSipoOverpaymentLists lists;
    GetEntries(&lists.Entries);
    GetRooms(&lists.Rooms);
    GetOwners(&lists.Owners);
    GetPersons(&lists.Persons);
    GetStatements(&lists.Statements);
    lists.Foc = FocGlobals;
    return lists;
}

TSipoOverpaymentTotals SipoOverpaymentTotals(const TSipoOverpaymentLists &lists)
{
    TSipoOverpaymentTotals totals;
    const QHash<int32_t, int64_t> overpayments = Overpayments(lists);
    for (const int64_t cents : overpayments) {
        ++totals.Count;
        totals.Cents += cents;
    }
    return totals;
}

TIpzFile SipoOverpaymentsFile(const TSipoOverpaymentLists &lists, const QString &ecf, const QString &ecs,
                              const QDate &written)
{
    const QHash<int32_t, int64_t> overpayments = Overpayments(lists);
    // addMonths stays within the following month when the day does not exist there: 31 January
    // gives the last day of February, and the line's month becomes 1 February.
    const QDate collected = written.addMonths(1);
    TIpzFile file;
    file.Ecf = ecf;
    file.Written = written;
    // A QHash has no dependable order, so the lines follow the owners in house order and look
    // their amounts up.
    for (size_t i : OwnersInHouseOrder(lists)) {
        const TOwnerRec &owner = lists.Owners[i];
        const auto found = overpayments.constFind(owner.OwnerId);
        if (found == overpayments.constEnd())
            continue;
        TIpzLine line = IpzLineOfOwner(lists, owner);
        line.Kind = TIpzKind::ChangedPayer;
        line.Ecs = ecs;
        line.Month = DateFromQDate(QDate(collected.year(), collected.month(), 1));
        line.AmountCents = found.value();
        file.Lines.push_back(line);
    }
    return file;
}
