#include "db/trial/WholeDatabaseRead.h"

#include "db/DbError.h"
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
std::map<QString, QStringList> StoredTables(const TSelectRows &select)
{
    std::map<QString, QStringList> tables;
    const std::vector<QVariantList> rows =
        select(QStringLiteral("select trim(r.rdb$relation_name), trim(rf.rdb$field_name), f.rdb$field_type"
                              " from rdb$relations r"
                              " left join rdb$relation_fields rf on rf.rdb$relation_name = r.rdb$relation_name"
                              " left join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"
                              " where r.rdb$view_blr is null and coalesce(r.rdb$relation_type, 0) = 0"
                              " and f.rdb$computed_blr is null"));
    for (const QVariantList &row : rows) {
        QStringList &blobs = tables[row[0].toString().trimmed()];
        constexpr int KBlobType = 261;
        if (row[2].toInt() == KBlobType)
            blobs << row[1].toString().trimmed();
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
std::vector<TIndexWalk> ActiveIndices(const TSelectRows &select)
{
    std::vector<TIndexWalk> indices;
    const std::vector<QVariantList> rows =
        select(QStringLiteral("select trim(i.rdb$relation_name), trim(i.rdb$index_name), coalesce(i.rdb$index_type, 0),"
                              " trim(s.rdb$field_name)"
                              " from rdb$indices i join rdb$index_segments s on s.rdb$index_name = i.rdb$index_name"
                              " join rdb$relations r on r.rdb$relation_name = i.rdb$relation_name"
                              " where coalesce(i.rdb$index_inactive, 0) = 0 and i.rdb$expression_blr is null"
                              " and r.rdb$view_blr is null and coalesce(r.rdb$relation_type, 0) = 0"
                              " order by i.rdb$index_name, s.rdb$field_position"));
    for (const QVariantList &row : rows) {
        const QString index = row[1].toString().trimmed();
        if (indices.empty() || indices.back().Index != index)
            indices.push_back({row[0].toString().trimmed(), index, row[2].toInt() == 1, {}});
        indices.back().Segments << row[3].toString().trimmed();
    }
    return indices;
}

qint64 Count(const TSelectRows &select, const QString &sql)
{
    const std::vector<QVariantList> rows = select(sql);
    return rows.empty() || rows.front().isEmpty() ? 0 : rows.front().front().toLongLong();
}

} // namespace

TWholeDatabaseRead ReadWholeDatabase(const TSelectRows &select)
{
    TWholeDatabaseRead read;
    std::map<QString, qint64> counted;
    // Every record, and each blob of it whole (its hash reads every page).
    for (const auto &[table, blobs] : StoredTables(select)) {
        QString columns = QStringLiteral("count(*)");
        for (const QString &blob : blobs)
            columns += QStringLiteral(", count(hash(%1))").arg(Quoted(blob));
        const qint64 records = Count(select, QStringLiteral("select %1 from %2").arg(columns, Quoted(table)));
        counted[table] = records;
        read.Records += records;
        read.Blobs += static_cast<int>(blobs.size());
        ++read.Tables;
    }
    // Every index from end to end: its keys of NULL and every other key
    // from the least on, so that the engine walks its leaves from the first
    // to the last and reaches each record through it (in the order of the
    // records, each page of the table read once).
    for (const TIndexWalk &index : ActiveIndices(select)) {
        const QString first = Quoted(index.Segments.front());
        const QString bound = index.Descending ? QStringLiteral("<= (select max(%1) from %2)")
                                               : QStringLiteral(">= (select min(%1) from %2)");
        const qint64 indexed = Count(
            select, QStringLiteral("select count(*) from %1 r where r.%2 is null or r.%2 %3 plan (r index (%4, %4))")
                        .arg(Quoted(index.Table), first, bound.arg(first, Quoted(index.Table)), Quoted(index.Index)));
        // Every record of a table is in each of its indices (those of NULL
        // keys too): one that reaches fewer or more is broken.
        if (indexed != counted[index.Table])
            throw TDbError(QStringLiteral("Index %1 of table %2 reaches %3 of the %4 records of the table.")
                               .arg(index.Index, index.Table)
                               .arg(indexed)
                               .arg(counted[index.Table]));
        read.IndexedRecords += indexed;
        ++read.Indices;
    }
    // Every generator's value, from the generators' pages.
    for (const QVariantList &row : select(QStringLiteral("select trim(rdb$generator_name) from rdb$generators"))) {
        const QString generator = row[0].toString().trimmed();
        Count(select, QStringLiteral("select gen_id(%1, 0) from rdb$database").arg(Quoted(generator)));
        ++read.Generators;
    }
    return read;
}

TWholeDatabaseRead ReadWholeDatabase(TDatabase &db)
{
    TTransaction tr(&db);
    tr.StartTransaction();
    const TWholeDatabaseRead read = ReadWholeDatabase(SelectRowsIn(tr));
    tr.Commit();
    return read;
}
