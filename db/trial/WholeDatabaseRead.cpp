#include "db/trial/WholeDatabaseRead.h"

#include "db/SqlQuery.h"
#include "db/Transaction.h"

#include <QStringList>
#include <map>
#include <vector>

namespace {

QString Quoted(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// The tables that hold records in the file: no views, no virtual tables of
// the monitoring, no temporary tables; each with its blob columns.
std::map<QString, QStringList> StoredTables(TTransaction &tr)
{
    std::map<QString, QStringList> tables;
    TSqlQuery query(tr);
    query.Exec(QStringLiteral("select trim(r.rdb$relation_name), trim(rf.rdb$field_name), f.rdb$field_type"
                              " from rdb$relations r"
                              " left join rdb$relation_fields rf on rf.rdb$relation_name = r.rdb$relation_name"
                              " left join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"
                              " where r.rdb$view_blr is null and coalesce(r.rdb$relation_type, 0) = 0"
                              " and f.rdb$computed_blr is null"));
    while (query.Next()) {
        QStringList &blobs = tables[query.Value(0).toString()];
        constexpr int KBlobType = 261;
        if (query.Value(2).toInt() == KBlobType)
            blobs << query.Value(1).toString();
    }
    return tables;
}

struct TIndexWalk {
    QString Table;
    QString Index;
    bool Descending = false;
    QStringList Segments;
};

// The active indices over columns (an index over an expression has no
// segments to order by: the engine's validation walks it).
std::vector<TIndexWalk> ActiveIndices(TTransaction &tr)
{
    std::vector<TIndexWalk> indices;
    TSqlQuery query(tr);
    query.Exec(QStringLiteral("select trim(i.rdb$relation_name), trim(i.rdb$index_name), coalesce(i.rdb$index_type, 0),"
                              " trim(s.rdb$field_name)"
                              " from rdb$indices i join rdb$index_segments s on s.rdb$index_name = i.rdb$index_name"
                              " join rdb$relations r on r.rdb$relation_name = i.rdb$relation_name"
                              " where coalesce(i.rdb$index_inactive, 0) = 0 and i.rdb$expression_blr is null"
                              " and r.rdb$view_blr is null and coalesce(r.rdb$relation_type, 0) = 0"
                              " order by i.rdb$index_name, s.rdb$field_position"));
    while (query.Next()) {
        const QString index = query.Value(1).toString();
        if (indices.empty() || indices.back().Index != index)
            indices.push_back({query.Value(0).toString(), index, query.Value(2).toInt() == 1, {}});
        indices.back().Segments << query.Value(3).toString();
    }
    return indices;
}

qint64 Count(TTransaction &tr, const QString &sql)
{
    TSqlQuery query(tr);
    query.Exec(sql);
    return query.Next() ? query.Value(0).toLongLong() : 0;
}

} // namespace

TWholeDatabaseRead ReadWholeDatabase(TDatabase &db)
{
    TWholeDatabaseRead read;
    TTransaction tr(&db);
    tr.StartTransaction();
    // Every record, and each blob of it whole (its hash reads every page).
    for (const auto &[table, blobs] : StoredTables(tr)) {
        QString columns = QStringLiteral("count(*)");
        for (const QString &blob : blobs)
            columns += QStringLiteral(", count(hash(%1))").arg(Quoted(blob));
        read.Records += Count(tr, QStringLiteral("select %1 from %2").arg(columns, Quoted(table)));
        read.Blobs += static_cast<int>(blobs.size());
        ++read.Tables;
    }
    // Every index in its order: the engine walks its pages from the first
    // leaf to the last and reaches each record through it.
    for (const TIndexWalk &index : ActiveIndices(tr)) {
        QStringList order;
        for (const QString &segment : index.Segments)
            order << Quoted(segment) + (index.Descending ? QStringLiteral(" desc") : QString());
        read.IndexedRecords +=
            Count(tr, QStringLiteral("select count(*) from (select first 2147483647 1 as x from %1"
                                     " plan (%1 order %2) order by %3)")
                          .arg(Quoted(index.Table), Quoted(index.Index), order.join(QStringLiteral(", "))));
        ++read.Indices;
    }
    // Every generator's value, from the generators' pages.
    QStringList generators;
    {
        TSqlQuery query(tr);
        query.Exec(QStringLiteral("select trim(rdb$generator_name) from rdb$generators"));
        while (query.Next())
            generators << query.Value(0).toString();
    }
    for (const QString &generator : std::as_const(generators)) {
        Count(tr, QStringLiteral("select gen_id(%1, 0) from rdb$database").arg(Quoted(generator)));
        ++read.Generators;
    }
    tr.Commit();
    return read;
}
