/*
 * Fills columns and tables of a newer layout from rows the database already holds: units of prices
 * and advances, tags of bank accounts, factors of measures and the first SIPO rows. A migration
 * opens one transaction on the main connection, reads its rows into vectors, works out the new
 * values in C++ and writes them back row by row through the same transaction. A unit takes two
 * lookups, the service and then its meter type, and a correction by price. The year of the
 * database decides the currency in that correction, and also the start of an ownership that has no
 * date.
 */
#include "db/upgrade/MigrationsII.h"

#include "db/DBGlobal.h"
#include "db/DbError.h"
#include "db/DecimalRound.h"
#include "db/SqlQuery.h"
#include "db/SqlValues.h"
#include "db/Transaction.h"
#include "db/upgrade/OldLayoutReaders.h"
#include "db/upgrade/UpgradeYear.h"

#include <vector>

namespace {
// Criterion 4 (last year's consumption) takes its unit from the service.
constexpr int KOwnConsumptionCriterion = 4;
// Crowns per euro at the changeover.
constexpr double KCrownsPerEuro = 30.126;
// Below this many crowns a price is per kWh, above it per GJ.
constexpr double KHeatingPriceLimit = 70.0;

// What a price or advance of a service gets at step 14.
struct TAdvanceUnit {
    int32_t Criterion = 0;
    QString Unit;
    int32_t DecimalPlaces = 0; // NullInt stays null
};

// A service that is missing, or has no criterion, counts as criterion 0; a
// criterion whose meter type is missing gives an empty unit and 0 decimals.
TAdvanceUnit AdvanceUnitOf(int32_t serviceId, double price, TDateTime validFrom,
                           const std::vector<TUpgradeServiceRec> &services,
                           const std::vector<TOldMeasureTypeRec> &measureTypes)
{
    const TUpgradeServiceRec service = FindServiceRecord(serviceId, services);
    TAdvanceUnit unit;
    unit.Criterion = service.AdvanceMeasTypeId == NullId ? 0 : service.AdvanceMeasTypeId;
    if (unit.Criterion == KOwnConsumptionCriterion) {
        unit.Unit = service.MeasuringUnit;
        unit.DecimalPlaces = service.DecimalPlaces;
    } else {
        const TOldMeasureTypeRec measureType = FindMeasureTypeRecord(unit.Criterion, measureTypes);
        unit.Unit = measureType.MeasuringUnit;
        unit.DecimalPlaces = measureType.DecimalPlaces;
    }
    // The correction comes last because it applies to the unit from either source. The decimal
    // places stay those of the source even when the unit changes.
    unit.Unit = FixHeatingUnit(unit.Unit, price, QDateFromDate(validFrom), UpgradeYear());
    return unit;
}

double RoundHalfAwayFromZero(double value, int decimals)
{
    return DecimalRound(value, decimals, rmHalfAwayFromZero);
}
} // namespace

// Decides by the price in crowns: 2.32 euros are 69.89 crowns, so GJ becomes kWh, while 2.33 euros
// are 70.19 crowns, so kWh becomes GJ. Other units pass through unchanged.
QString FixHeatingUnit(const QString &unit, double price, const QDate &validFrom, int databaseYear)
{
    // A database year from 2009 on is enough for euro; in an older database a line valid from 1
    // January 2009 counts as euro too. With an invalid date the year alone decides.
    const bool euro = databaseYear >= 2009 || (validFrom.isValid() && validFrom >= QDate(2009, 1, 1));
    const double crowns = euro ? RoundHalfAwayFromZero(price * KCrownsPerEuro, 2) : price;
    QString fixed = unit;
    // A price of zero says nothing about the unit, so GJ stays. Exactly 70 crowns changes neither
    // unit, and the two tests cannot undo each other, since one needs less than 70 and the other
    // more.
    if (fixed == QLatin1String("GJ") && crowns > 0 && crowns < KHeatingPriceLimit)
        fixed = QStringLiteral("kWh");
    if (fixed == QLatin1String("kWh") && crowns > KHeatingPriceLimit)
        fixed = QStringLiteral("GJ");
    return fixed;
}

// Services and meter types are loaded once and serve both passes, first the price lists and then
// the advance plans.
void MigrateAdvanceUnits(TdmDBGlobal &dm)
{
    TTransaction tx(&dm.Main());
    InTransaction(&tx, [&] {
        std::vector<TOldMeasureTypeRec> measureTypes;
        std::vector<TUpgradeServiceRec> services;
        std::vector<TUpgradePricelistRec> pricelists;
        GetOldMeasureTypes(tx, &measureTypes);
        GetServicesForUpgrade(tx, &services);
        GetServicePricelistsForUpgrade(tx, &pricelists);

        // Every line of a price list or advance plan gets the criterion and
        // unit of its service (advances also its decimal places).
        TSqlQuery w(tx);
        // Works for both kinds of line because it uses just ServiceId and Price, which price and
        // advance records share. The validity date comes from the parent list or plan.
        const auto migrate = [&](const auto &lines, int32_t parentId, TDateTime validFrom, const QString &update,
                                 bool withDecimals) {
            for (const auto &line : lines) {
                const TAdvanceUnit unit = AdvanceUnitOf(line.ServiceId, line.Price, validFrom, services, measureTypes);
                TParams params{{QStringLiteral("C"), IdParam(unit.Criterion)},
                               {QStringLiteral("U"), StrParam(unit.Unit)},
                               {QStringLiteral("P"), IdParam(parentId)},
                               {QStringLiteral("S"), IdParam(line.ServiceId)}};
                // The flag has to agree with the statement's text: the one for advances names :D,
                // the one for prices does not.
                if (withDecimals)
                    params.emplace_back(QStringLiteral("D"), IntParam(unit.DecimalPlaces));
                w.Exec(update, params);
            }
        };

        std::vector<TUpgradePriceRec> prices;
        for (const TUpgradePricelistRec &pricelist : pricelists) {
            GetServicePricesForUpgrade(tx, pricelist.ServicePricelistId, &prices);
            migrate(prices, pricelist.ServicePricelistId, pricelist.FromDate,
                    QStringLiteral("update ServicePrices set AdvanceMeasTypeId = :C, MeasuringUnit = :U "
                                   "where ServicePricelistId = :P and ServiceId = :S"),
                    false);
        }

        std::vector<TUpgradeAdvancePlanRec> plans;
        std::vector<TUpgradeServiceAdvanceRec> advances;
        GetAdvancePlansForUpgrade(tx, &plans);
        for (const TUpgradeAdvancePlanRec &plan : plans) {
            GetServiceAdvancesForUpgrade(tx, plan.AdvancePlanId, &advances);
            migrate(advances, plan.AdvancePlanId, plan.FromDate,
                    QStringLiteral("update ServiceAdvances set AdvanceMeasTypeId = :C, MeasuringUnit = :U, "
                                   "DecimalPlaces = :D where AdvancePlanId = :P and ServiceId = :S"),
                    true);
        }
    });
}

// Numbers the accounts with a positive key in the reader's order, which goes by account number. If
// the keys arrive as 0, 5, 3, then 0 gets CASH and sequence 0, 5 gets B-1 and 1, and 3 gets B-2
// and 2.
void AssignBankAccountTags(TdmDBGlobal &dm, TBookkeeping mode)
{
    const QString table =
        mode == TBookkeeping::SingleEntry ? QStringLiteral("BankAccounts") : QStringLiteral("DBankAccounts");
    TTransaction tx(&dm.Main());
    InTransaction(&tx, [&] {
        std::vector<TBankAccountNumberRec> accounts;
        GetBankAccountNumbers(tx, mode, &accounts);
        TSqlQuery w(tx);
        int counter = 1;
        for (const TBankAccountNumberRec &account : accounts) {
            const int id = account.BankAccountId;
            QString tag;
            int sequence = 0;
            if (id > 0) {
                tag = QStringLiteral("B-%1").arg(counter);
                // The counter moves on just here, so the fixed accounts leave no hole in the
                // numbering.
                sequence = counter++;
            } else if (id == 0) {
                tag = QStringLiteral("CASH");
            } else if (id == -1) {
                tag = QStringLiteral("TRAN");
            } else if (id == -2) {
                tag = QStringLiteral("INT");
            } else {
                // Keys below -2 have no tag here, and their rows stay as they are.
                continue;
            }
            // The table name goes in as text because a parameter cannot stand for a table; it is
            // one of the two literals above.
            w.Exec(QStringLiteral("update %1 set AccountTag = :T, Sequence = :Q where BankAccountId = :I").arg(table),
                   {{QStringLiteral("T"), StrParam(tag)},
                    {QStringLiteral("Q"), IntParam(sequence)},
                    {QStringLiteral("I"), IntParam(id)}}); // -1 is an account here, not "none"
        }
    });
}

// Divides the percentages of meters by 100, so 85.5 becomes 0.855. Nothing in a row shows that it
// has been converted, so a second run would divide it again.
void MigrateMeasureCoefficients(TdmDBGlobal &dm)
{
    constexpr int KRoomParameter = 1;
    constexpr int KMeter = 2;
    TTransaction tx(&dm.Main());
    InTransaction(&tx, [&] {
        struct TRow {
            int Id, Category;
            // QVariant keeps a null apart from a zero: a meter's null coefficient stays null,
            // while a zero is written back as zero.
            QVariant Scale, Position;
        };
        std::vector<TRow> rows;
        {
            // The inner block ends the select before the first update, because the updates change
            // the table it reads.
            TSqlQuery q(tx);
            q.Exec(QStringLiteral("select M.MeasureId, MT.Category, M.ScaleCoeff, M.PositionCoeff from Measures M "
                                  "left join MeasureTypes MT on MT.MeasureTypeId = M.MeasureTypeId"));
            while (q.Next())
                rows.push_back({q.AsId(0), q.AsInt(1), q.IsNull(2) ? QVariant() : q.Value(2),
                                q.IsNull(3) ? QVariant() : q.Value(3)});
        }
        TSqlQuery w(tx);
        for (const TRow &r : rows) {
            if (r.Category == KMeter) {
                // Percentages become factors, kept to the four decimals of the column.
                for (const auto &[column, value] : {std::pair{QStringLiteral("ScaleCoeff"), r.Scale},
                                                    std::pair{QStringLiteral("PositionCoeff"), r.Position}}) {
                    if (value.isNull())
                        continue;
                    w.Exec(QStringLiteral("update Measures set %1 = :V where MeasureId = :I").arg(column),
                           {{QStringLiteral("V"), RoundHalfAwayFromZero(value.toDouble() / 100.0, 4)},
                            {QStringLiteral("I"), IdParam(r.Id)}});
                }
            } else if (r.Category == KRoomParameter && (!r.Scale.isNull() || !r.Position.isNull())) {
                // Sent just when there is a coefficient to clear.
                w.Exec(
                    QStringLiteral("update Measures set ScaleCoeff = null, PositionCoeff = null where MeasureId = :I"),
                    {{QStringLiteral("I"), IdParam(r.Id)}});
            }
        }
    });
}

// A database of 2010 gives 1 December 2009. Negative years count as unknown, like zero.
QDate SipoStartOfUndatedOwnership(int databaseYear)
{
    if (databaseYear <= 0)
        throw TDbError(QStringLiteral("Vlastník so SIPO číslom nemá dátum začiatku vlastníctva a rok databázy "
                                      "nie je známy: nie je isté, odkedy je zaradený do SIPO."));
    return QDate(databaseYear - 1, 12, 1);
}

void MigrateOwnerSipos(TdmDBGlobal &dm)
{
    TTransaction tx(&dm.Main());
    InTransaction(&tx, [&] {
        // The owners are gathered before the inserts begin; a number that is blank after trimming
        // counts as none. The date stays a QVariant so that a missing one can be recognised below.
        std::vector<std::pair<int, QVariant>> owners;
        {
            TSqlQuery q(tx);
            q.Exec(QStringLiteral("select OwnerId, FromDate, SipoNumber from Owners order by OwnerId"));
            while (q.Next())
                if (!q.AsStr(2).trimmed().isEmpty())
                    owners.emplace_back(q.AsId(0), q.Value(1));
        }
        TSqlQuery w(tx);
        for (auto &[owner, fromDate] : owners) {
            // The year is asked for here and not before the loop, so an unknown year stops the
            // step just when an owner without a start date needs it.
            if (fromDate.isNull())
                fromDate = SipoStartOfUndatedOwnership(UpgradeYear());
            w.Exec(QStringLiteral("insert into Sipos (OwnerId, FromDate, IsSipo) values (:O, :F, 1)"),
                   {{QStringLiteral("O"), IdParam(owner)}, {QStringLiteral("F"), fromDate}});
        }
    });
}
