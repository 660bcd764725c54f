#include "db/upgrade/MigrationsII.h"

#include "db/DBGlobal.h"
#include "db/DbError.h"
#include "db/SqlQuery.h"
#include "db/SqlValues.h"
#include "db/Transaction.h"
#include "db/upgrade/UpgradeYear.h"

#include <cmath>
#include <map>
#include <vector>

namespace {
// Criterion 4 (last year's consumption) takes its unit from the service.
constexpr int KOwnConsumptionCriterion = 4;
// Crowns per euro at the changeover.
constexpr double KCrownsPerEuro = 30.126;
// Below this many crowns a price is per kWh, above it per GJ.
constexpr double KHeatingPriceLimit = 70.0;

struct TUnit {
    QString Unit;
    QVariant DecimalPlaces; // NULL stays NULL
};

struct TServiceCriterion {
    int Criterion = 0;
    TUnit Own;
};

// The criterion and the unit of a price or advance of the given service. A
// service that is missing, or has no criterion, counts as criterion 0.
struct TAdvanceUnits {
    std::map<int, TUnit> MeasureTypes;
    std::map<int, TServiceCriterion> Services;

    void Read(TTransaction &tx)
    {
        TSqlQuery q(tx);
        q.Exec(QStringLiteral("select MeasureTypeId, MeasuringUnit, DecimalPlaces from MeasureTypes"));
        while (q.Next())
            MeasureTypes[q.AsId(0)] = {q.AsStr(1), q.Value(2)};
        q.Exec(QStringLiteral("select ServiceId, AdvanceMeasTypeId, MeasuringUnit, DecimalPlaces from Services"));
        while (q.Next()) {
            const int criterion = q.IsNull(1) ? 0 : q.AsId(1);
            Services[q.AsId(0)] = {criterion, {q.AsStr(2), q.Value(3)}};
        }
    }

    std::pair<int, TUnit> Of(int serviceId, double price, const QDate &validFrom) const
    {
        const auto s = Services.find(serviceId);
        const int criterion = s == Services.end() ? 0 : s->second.Criterion;
        TUnit unit;
        if (criterion == KOwnConsumptionCriterion) {
            unit = s->second.Own;
        } else if (const auto m = MeasureTypes.find(criterion); m != MeasureTypes.end()) {
            unit = m->second;
        } else {
            unit.DecimalPlaces = 0;
        }
        unit.Unit = FixHeatingUnit(unit.Unit, price, validFrom, UpgradeYear());
        return {criterion, unit};
    }
};

double Round(double value, int decimals)
{
    const double factor = std::pow(10.0, decimals);
    return std::round(value * factor) / factor; // half away from zero
}
} // namespace

QString FixHeatingUnit(const QString &unit, double price, const QDate &validFrom, int databaseYear)
{
    const bool euro = databaseYear >= 2009 || (validFrom.isValid() && validFrom >= QDate(2009, 1, 1));
    const double crowns = euro ? Round(price * KCrownsPerEuro, 2) : price;
    QString fixed = unit;
    if (fixed == QLatin1String("GJ") && crowns > 0 && crowns < KHeatingPriceLimit)
        fixed = QStringLiteral("kWh");
    if (fixed == QLatin1String("kWh") && crowns > KHeatingPriceLimit)
        fixed = QStringLiteral("GJ");
    return fixed;
}

void MigrateAdvanceUnits(TdmDBGlobal &dm)
{
    TTransaction tx(&dm.Main());
    InTransaction(&tx, [&] {
        TAdvanceUnits units;
        units.Read(tx);

        struct TRow {
            int Parent, ServiceId; // the price list or advance plan
            double Price;
            QDate ValidFrom;
        };
        const auto readRows = [&](const QString &sql) {
            std::vector<TRow> rows;
            TSqlQuery q(tx);
            q.Exec(sql);
            while (q.Next())
                rows.push_back({q.AsId(0), q.AsId(1), q.IsNull(2) ? 0.0 : q.Value(2).toDouble(), q.Value(3).toDate()});
            return rows;
        };

        // Each row of a price list or advance plan gets its criterion and unit
        // (advances also their decimal places).
        const auto migrate = [&](const QString &select, const QString &update, bool withDecimals) {
            TSqlQuery w(tx);
            for (const TRow &r : readRows(select)) {
                const auto [criterion, unit] = units.Of(r.ServiceId, r.Price, r.ValidFrom);
                TParams params{{QStringLiteral("C"), IdParam(criterion)},
                               {QStringLiteral("U"), StrParam(unit.Unit)},
                               {QStringLiteral("P"), IdParam(r.Parent)},
                               {QStringLiteral("S"), IdParam(r.ServiceId)}};
                if (withDecimals)
                    params.emplace_back(QStringLiteral("D"), unit.DecimalPlaces);
                w.Exec(update, params);
            }
        };
        migrate(QStringLiteral("select SP.ServicePricelistId, SP.ServiceId, SP.Price, PL.FromDate "
                               "from ServicePrices SP "
                               "join ServicePricelists PL on PL.ServicePricelistId = SP.ServicePricelistId"),
                QStringLiteral("update ServicePrices set AdvanceMeasTypeId = :C, MeasuringUnit = :U "
                               "where ServicePricelistId = :P and ServiceId = :S"),
                false);
        migrate(QStringLiteral("select SA.AdvancePlanId, SA.ServiceId, SA.Price, AP.FromDate "
                               "from ServiceAdvances SA "
                               "join AdvancePlans AP on AP.AdvancePlanId = SA.AdvancePlanId"),
                QStringLiteral("update ServiceAdvances set AdvanceMeasTypeId = :C, MeasuringUnit = :U, "
                               "DecimalPlaces = :D where AdvancePlanId = :P and ServiceId = :S"),
                true);
    });
}

void AssignBankAccountTags(TdmDBGlobal &dm, bool singleEntry)
{
    const QString table = singleEntry ? QStringLiteral("BankAccounts") : QStringLiteral("DBankAccounts");
    TTransaction tx(&dm.Main());
    InTransaction(&tx, [&] {
        std::vector<int> ids;
        {
            TSqlQuery q(tx);
            q.Exec(QStringLiteral("select BankAccountId from %1 order by AccountNr, BankAccountId").arg(table));
            while (q.Next())
                ids.push_back(q.AsId(0));
        }
        TSqlQuery w(tx);
        int counter = 1;
        for (const int id : ids) {
            QString tag;
            int sequence = 0;
            if (id > 0) {
                tag = QStringLiteral("B-%1").arg(counter);
                sequence = counter++;
            } else if (id == 0) {
                tag = QStringLiteral("CASH");
            } else if (id == -1) {
                tag = QStringLiteral("TRAN");
            } else if (id == -2) {
                tag = QStringLiteral("INT");
            } else {
                continue;
            }
            w.Exec(QStringLiteral("update %1 set AccountTag = :T, Sequence = :Q where BankAccountId = :I").arg(table),
                   {{QStringLiteral("T"), StrParam(tag)},
                    {QStringLiteral("Q"), IntParam(sequence)},
                    {QStringLiteral("I"), IntParam(id)}}); // -1 is an account here, not "none"
        }
    });
}

void MigrateMeasureCoefficients(TdmDBGlobal &dm)
{
    constexpr int KRoomParameter = 1;
    constexpr int KMeter = 2;
    TTransaction tx(&dm.Main());
    InTransaction(&tx, [&] {
        struct TRow {
            int Id, Category;
            QVariant Scale, Position;
        };
        std::vector<TRow> rows;
        {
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
                           {{QStringLiteral("V"), Round(value.toDouble() / 100.0, 4)},
                            {QStringLiteral("I"), IdParam(r.Id)}});
                }
            } else if (r.Category == KRoomParameter && (!r.Scale.isNull() || !r.Position.isNull())) {
                w.Exec(
                    QStringLiteral("update Measures set ScaleCoeff = null, PositionCoeff = null where MeasureId = :I"),
                    {{QStringLiteral("I"), IdParam(r.Id)}});
            }
        }
    });
}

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
            if (fromDate.isNull())
                fromDate = SipoStartOfUndatedOwnership(UpgradeYear());
            w.Exec(QStringLiteral("insert into Sipos (OwnerId, FromDate, IsSipo) values (:O, :F, 1)"),
                   {{QStringLiteral("O"), IdParam(owner)}, {QStringLiteral("F"), fromDate}});
        }
    });
}
