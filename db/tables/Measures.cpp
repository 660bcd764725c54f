/*
 * Reads and writes meters and the carrier rows of room parameters, which share the table Measures.
 * One table definition drives insert, update and delete by key, while the joined selects pair
 * their own SQL with column lists that reuse the same carrier columns. Edge readings are joined in
 * from Measurements for reading only. Functions that take a transaction work inside the caller's;
 * GetMetersInUse opens its own.
 */
#include "db/tables/Measures.h"

#include "db/TableAccess.h"

namespace {
using R = TMeasureRec;

// The columns of a carrier row; a meter also has its note and verification.
TColumns<R> CarrierColumns()
{
    return {IdCol(QStringLiteral("RoomId"), &R::RoomId),
            IdCol(QStringLiteral("MeasureTypeId"), &R::MeasureTypeId),
            StrCol(QStringLiteral("ProductionNr"), &R::ProductionNr, 15),
            DateCol(QStringLiteral("FromDate"), &R::FromDate),
            DateCol(QStringLiteral("ToDate"), &R::ToDate),
            AmountCol(QStringLiteral("ScaleCoeff"), &R::ScaleCoeff),
            AmountCol(QStringLiteral("PositionCoeff"), &R::PositionCoeff)};
}

const TTableDef<R> &MeasuresDef()
{
    // Built on the first call and shared from then on. The lambda lets Note and VerificationDate
    // be appended to the carrier columns before the definition becomes const.
    static const TTableDef<R> def = [] {
        TTableDef<R> d{QStringLiteral("Measures"), QStringLiteral("MeasureId"), &R::MeasureId, CarrierColumns()};
        d.Columns.push_back(StrCol(QStringLiteral("Note"), &R::Note, 100));
        d.Columns.push_back(DateCol(QStringLiteral("VerificationDate"), &R::VerificationDate));
        return d;
    }();
    return def;
}
} // namespace

void GetMeasures(std::vector<TMeasureRec> *list)
{
    TColumns<R> cols = KeyAndColumns(MeasuresDef());
    // The edge readings are results of the joins, not columns of Measures, so they are added here
    // and stay out of MeasuresDef, which insert and update work from.
    cols.push_back(ReadOnly(AmountCol(QStringLiteral("InitialReading"), &R::InitialReading)));
    cols.push_back(ReadOnly(AmountCol(QStringLiteral("FinalReading"), &R::FinalReading)));
    // A meter with FromDate 1 March takes its reading of the last day of February as initial.
    // While ToDate is null the second join matches nothing, so the meter still comes, without a
    // final reading. The limit of one reading per meter and date keeps the joins from repeating a
    // meter.
    ReadRecords(list,
                QStringLiteral("select M.MeasureId, M.RoomId, M.MeasureTypeId, M.ProductionNr, M.FromDate, M.ToDate, "
                               "M.ScaleCoeff, M.PositionCoeff, M.Note, M.VerificationDate, "
                               "MM1.Reading as InitialReading, MM2.Reading as FinalReading "
                               "from Measures M "
                               "left join Measurements MM1 on (MM1.MeasureId = M.MeasureId) "
                               "and (MM1.ReadingDate = M.FromDate - 1) "
                               "left join Measurements MM2 on (MM2.MeasureId = M.MeasureId) "
                               "and (MM2.ReadingDate = M.ToDate) "
                               "order by M.RoomId, M.MeasureTypeId, M.FromDate, M.ProductionNr"),
                cols);
}

void GetMeasuresOfCategory(std::vector<TMeasureRec> *list)
{
    TColumns<R> cols{ReadOnly(IdCol(QStringLiteral("MeasureId"), &R::MeasureId))};
    for (auto &c : CarrierColumns())
        cols.push_back(std::move(c));
    // The condition on MT.Category also drops rows whose type is not found, so the left join works
    // as an inner one here.
    ReadRecords(list,
                QStringLiteral("select M.MeasureId, M.RoomId, M.MeasureTypeId, M.ProductionNr, M.FromDate, M.ToDate, "
                               "M.ScaleCoeff, M.PositionCoeff "
                               "from Measures M left join MeasureTypes MT on MT.MeasureTypeId = M.MeasureTypeId "
                               "where MT.Category = 1 order by M.RoomId"),
                cols);
}

void InsertMeasure(TTransaction *tx, TMeasureRec &measure)
{
    InsertRecord(tx, MeasuresDef(), measure);
}

// A changed FromDate or ToDate also changes the date at which GetMeasures looks for an edge
// reading, so the edge readings must be rewritten along with the meter.
void UpdateMeasure(TTransaction *tx, const TMeasureRec &measure)
{
    UpdateRecord(tx, MeasuresDef(), measure);
}

void DeleteMeasure(TTransaction *tx, const TMeasureRec &measure)
{
    DeleteRecord(tx, MeasuresDef(), measure);
}

// Ids in conditions go as plain numbers: -1 matches no row, while a NULL
// compared with a NOT NULL column would reach the engine as 0 (row 0 of the
// fixed criteria).
void DeleteMeasuresOfType(TTransaction *tx, int32_t measureTypeId)
{
    ExecInTx(tx, QStringLiteral("delete from Measures where MeasureTypeId = :Id"),
             {{QStringLiteral("Id"), QVariant(measureTypeId)}});
}

std::vector<TMeterInUseRec> GetMetersInUse(TDateTime day, int32_t category, const std::set<int32_t> &typeIds)
{
    std::vector<TMeterInUseRec> meters;
    // Without a type the condition would read "in ()", which is not valid SQL.
    if (typeIds.empty())
        return meters;
    TParams params{{QStringLiteral("Day"), DateParam(day)}, {QStringLiteral("Category"), QVariant(category)}};
    QStringList marks;
    for (const int32_t id : typeIds) {
        // The number is taken before the mark is appended, so it starts at 0: types 3 and 7 give
        // ":Type0, :Type1", bound to 3 and 7.
        const QString name = QStringLiteral("Type%1").arg(marks.size());
        marks << QLatin1Char(':') + name;
        params.push_back({name, QVariant(id)});
    }
    TTransaction tx;
    InTransaction(&tx, [&] {
        TSqlQuery q(tx);
        // For day 1 January, a meter whose FromDate is that day is left out, one whose ToDate is
        // that day is listed, and one that ended on 31 December is not.
        q.Exec(QStringLiteral("select M.MeasureId, M.RoomId, M.MeasureTypeId, M.ProductionNr from Measures M "
                              "join MeasureTypes T on T.MeasureTypeId = M.MeasureTypeId "
                              "where M.FromDate < :Day and (M.ToDate is null or M.ToDate >= :Day) "
                              "and T.Category = :Category and M.MeasureTypeId in (") +
                   marks.join(QStringLiteral(", ")) +
                   QStringLiteral(") order by M.RoomId, M.MeasureTypeId, M.FromDate, M.ProductionNr"),
               params);
        // Values are taken by position, so the select list must keep the field order of
        // TMeterInUseRec.
        while (q.Next())
            meters.push_back({q.AsId(0), q.AsId(1), q.AsId(2), q.AsStr(3)});
    });
    return meters;
}

std::vector<TRoomParamTypeRec> GetRoomParamTypesTx(TTransaction &tx)
{
    std::vector<TRoomParamTypeRec> params;
    TSqlQuery q(tx);
    q.Exec(QStringLiteral("select M.RoomId, M.MeasureTypeId, T.Name, T.MeasuringUnit, T.DecimalPlaces "
                          "from Measures M join MeasureTypes T on T.MeasureTypeId = M.MeasureTypeId "
                          "where T.Category = 1 order by M.RoomId, T.MeasureTypeId"));
    // Also by position: the select list and the fields of TRoomParamTypeRec must change together.
    while (q.Next())
        params.push_back({q.AsId(0), q.AsId(1), q.AsStr(2), q.AsStr(3), q.AsInt(4)});
    return params;
}
