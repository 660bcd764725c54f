/*
 * Keeps the yearly closing amounts of each service and undoes a closing. Saving looks up the row
 * of the service and year first and then builds an update or an insert from the amounts that were
 * given. The save and the delete work in the caller's transaction, whereas ReopenYear opens and
 * commits its own.
 */
#include "db/tables/ServiceClosings.h"

#include "db/TableAccess.h"
#include "db/tables/Messages.h"

#include <array>

namespace {
const TTableDef<TServiceClosingRec> &ClosingDef()
{
    using R = TServiceClosingRec;
    // FinalBalance is left out because it has no column, so reading a closing does not fill it.
    static const TTableDef<R> def{
        QStringLiteral("ServiceClosings"),
        QStringLiteral("ServiceClosingId"),
        &R::ServiceClosingId,
        {IdCol(QStringLiteral("ServiceId"), &R::ServiceId), PlainAmountCol(QStringLiteral("Income"), &R::Income),
         PlainAmountCol(QStringLiteral("Expense"), &R::Expense), PlainAmountCol(QStringLiteral("Advance"), &R::Advance),
         PlainAmountCol(QStringLiteral("Cost"), &R::Cost), PlainAmountCol(QStringLiteral("FocCost"), &R::FocCost),
         PlainAmountCol(QStringLiteral("CostDifference"), &R::CostDifference),
         PlainIntCol(QStringLiteral("ClosingYear"), &R::ClosingYear)}};
    return def;
}
} // namespace

bool ServiceClosingsExist(int32_t closingYear)
{
    // One row is enough to answer, so the select stops at the first. With no row the value is an
    // invalid QVariant, which gives false.
    return ReadValue(QStringLiteral("select first 1 ServiceClosingId from ServiceClosings where ClosingYear = :Y"),
                     {{QStringLiteral("Y"), closingYear}})
        .isValid();
}

void GetServiceClosings(TServiceClosingList *list, int32_t closingYear)
{
    ReadRecords(list, SelectSql(ClosingDef(), QStringLiteral("where ClosingYear = :Y order by ServiceClosingId")),
                KeyAndColumns(ClosingDef()), {{QStringLiteral("Y"), closingYear}});
}

void SaveServiceClosing(TTransaction *tx, int32_t serviceId, double income, double expense, double advance, double cost,
                        double focCost, double costDifference, int32_t closingYear)
{
    // Name and value stay paired so that skipping an amount drops both its column and its
    // parameter.
    const std::array<std::pair<QString, double>, 6> amounts{{{QStringLiteral("Income"), income},
                                                             {QStringLiteral("Expense"), expense},
                                                             {QStringLiteral("Advance"), advance},
                                                             {QStringLiteral("Cost"), cost},
                                                             {QStringLiteral("FocCost"), focCost},
                                                             {QStringLiteral("CostDifference"), costDifference}}};
    // Comes before the first use of tx. The lookup and the write share this transaction, so a row
    // saved earlier in it is found and updated, not inserted twice.
    RequireActive(tx);
    {
        const QVariant existing = SelectValue(*tx,
                                              QStringLiteral("select ServiceClosingId from ServiceClosings "
                                                             "where (ServiceId = :S) and (ClosingYear = :Y)"),
                                              {{QStringLiteral("S"), serviceId}, {QStringLiteral("Y"), closingYear}});
        TParams params{{QStringLiteral("ServiceId"), IdParam(serviceId)}};
        QStringList columns{QStringLiteral("ServiceId")};
        // With income 100 and the other amounts NullAmount, only ServiceId and Income remain. An
        // update then leaves the other amounts untouched, and an insert leaves them to the
        // defaults of the table. Zero is a real amount and is written.
        for (const auto &[column, value] : amounts)
            if (value != NullAmount) {
                columns << column;
                params.emplace_back(column, AmountParam(value));
            }
        QString sql;
        // An id of 0 counts as no row and leads to an insert.
        if (existing.isValid() && existing.toInt() != 0) {
            QStringList sets;
            // Both %1 markers take the same name, giving for example "Income = :Income". ServiceId
            // is among the columns too and is set to the value the row was found by.
            for (const QString &c : columns)
                sets << QStringLiteral("%1 = :%1").arg(c);
            sql = QStringLiteral("update ServiceClosings set %1 where ServiceClosingId = :Id")
                      .arg(sets.join(QStringLiteral(", ")));
            params.emplace_back(QStringLiteral("Id"), existing.toInt());
        } else {
            // Needed only for a new row; an existing one was found by this year. The example above
            // becomes "insert into ServiceClosings (ServiceId, Income, ClosingYear) values
            // (:ServiceId, :Income, :ClosingYear)".
            columns << QStringLiteral("ClosingYear");
            params.emplace_back(QStringLiteral("ClosingYear"), closingYear);
            QStringList marks;
            for (const QString &c : columns)
                marks << QLatin1Char(':') + c;
            sql = QStringLiteral("insert into ServiceClosings (%1) values (%2)")
                      .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        }
        TSqlQuery q(*tx);
        q.Exec(sql, params);
    }
}

void DeleteServiceClosings(TTransaction *tx, int32_t closingYear)
{
    ExecInTx(tx, QStringLiteral("delete from ServiceClosings where ClosingYear = :Y"),
             {{QStringLiteral("Y"), closingYear}});
}

void ReopenYear(int32_t closingYear)
{
    TTransaction tr;
    tr.StartTransaction();
    // Both deletes use the same transaction and take effect together at the commit. DeleteMessages
    // is given the protocol but no year, so the year limits the closings only.
    DeleteServiceClosings(&tr, closingYear);
    DeleteMessages(&tr, YearClosingProtocol);
    tr.Commit();
}
