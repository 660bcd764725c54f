/*
 * Stores two independent tables, the interest rates and the penalty stops. Rates are handled as
 * whole records through RateDef. Stops are listed through StopDef, but added and removed by owner
 * and date, so callers need no stop key.
 */
#include "db/tables/InterestRates.h"

#include "db/TableAccess.h"

namespace {
const TTableDef<TInterestRateRec> &RateDef()
{
    using R = TInterestRateRec;
    static const TTableDef<R> def{QStringLiteral("InterestRates"),
                                  QStringLiteral("InterestRateId"),
                                  &R::InterestRateId,
                                  {DateCol(QStringLiteral("FromDate"), &R::FromDate),
                                   PlainAmountCol(QStringLiteral("BaseRate"), &R::BaseRate),
                                   PlainAmountCol(QStringLiteral("InterestRate"), &R::InterestRate),
                                   BoolCol(QStringLiteral("IsEditable"), &R::IsEditable)},
                                  true};
    return def;
}

const TTableDef<TPenaltyStopRec> &StopDef()
{
    using R = TPenaltyStopRec;
    static const TTableDef<R> def{QStringLiteral("PenaltyStops"),
                                  QStringLiteral("PenaltyStopId"),
                                  &R::PenaltyStopId,
                                  {IdCol(QStringLiteral("OwnerId"), &R::OwnerId),
                                   DateCol(QStringLiteral("AdvancePlanDate"), &R::AdvancePlanDate)}};
    return def;
}

// Serves both the insert and the delete of a stop, so the two statements have to keep the
// placeholder names :OwnerId and :Date.
TParams StopParams(int32_t ownerId, TDateTime advancePlanDate)
{
    return {{QStringLiteral("OwnerId"), IdParam(ownerId)}, {QStringLiteral("Date"), DateParam(advancePlanDate)}};
}
} // namespace

// With this order the first rate whose FromDate is not after a given day is the one in force on
// that day.
void GetInterestRates(std::vector<TInterestRateRec> *list)
{
    ReadRecords(list, SelectSql(RateDef(), QStringLiteral("order by FromDate desc")), KeyAndColumns(RateDef()));
}

void InsertInterestRate(TTransaction *tx, TInterestRateRec &rate)
{
    InsertRecord(tx, RateDef(), rate);
}

void UpdateInterestRate(TTransaction *tx, const TInterestRateRec &rate)
{
    UpdateRecord(tx, RateDef(), rate);
}

void DeleteInterestRate(TTransaction *tx, const TInterestRateRec &rate)
{
    DeleteRecord(tx, RateDef(), rate);
}

void GetPenaltyStops(std::vector<TPenaltyStopRec> *list)
{
    ReadRecords(list, SelectSql(StopDef()), KeyAndColumns(StopDef()));
}

// The statement names no PenaltyStopId and hands none back; a caller that needs the key has to
// read the list again.
void InsertPenaltyStop(TTransaction *tx, int32_t ownerId, TDateTime advancePlanDate)
{
    ExecInTx(tx, QStringLiteral("insert into PenaltyStops (OwnerId, AdvancePlanDate) values (:OwnerId, :Date)"),
             StopParams(ownerId, advancePlanDate));
}

// The date has to equal the stored one: a stop kept under 1 March is not removed by passing 2
// March. When nothing matches, no row is deleted.
void DeletePenaltyStop(TTransaction *tx, int32_t ownerId, TDateTime advancePlanDate)
{
    ExecInTx(tx, QStringLiteral("delete from PenaltyStops where OwnerId = :OwnerId and AdvancePlanDate = :Date"),
             StopParams(ownerId, advancePlanDate));
}
