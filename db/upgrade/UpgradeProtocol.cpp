/*
 * Building blocks for the upgrade steps. RunGuarded turns what its body throws into false and a
 * text, so the other functions can report failure by throwing. ForEachRow and ExecParams each open
 * and commit a transaction on the main connection, while ColumnsOf works in the caller's.
 */
#include "db/upgrade/UpgradeProtocol.h"

#include "db/DBGlobal.h"
#include "db/DbError.h"
#include "db/SqlQuery.h"
#include "db/SqlValues.h"
#include "db/Transaction.h"

#include <exception>

// The text is cleared first, so it is empty after a success.
bool RunGuarded(QString &errorText, const std::function<void()> &body)
{
    errorText.clear();
    try {
        body();
        return true;
    } catch (const TDbError &e) {
        errorText = e.Text();
    } catch (const std::exception &e) {
        errorText = QString::fromUtf8(e.what());
    } catch (...) {
        errorText = QStringLiteral("Neznáma chyba.");
    }
    return false;
}

void WriteStepVersion(TdmDBGlobal &dm, int version)
{
    dm.ExecSQL(QStringLiteral("update SysData set Data='%1' where KeyName='DbVersion';").arg(version));
}

// Runs in the given order; the first statement that throws keeps the rest from running.
void ExecAll(TdmDBGlobal &dm, std::initializer_list<QString> statements)
{
    for (const QString &sql : statements)
        dm.ExecSQL(sql);
}

// The callback runs while the transaction is open, and an exception from it skips the commit.
void ForEachRow(TdmDBGlobal &dm, const QString &sql, const std::function<void(const TSqlQuery &)> &row,
                const TParams &params)
{
    TTransaction tr(&dm.Main());
    tr.StartTransaction();
    TSqlQuery q(tr);
    q.Exec(sql, params);
    while (q.Next())
        row(q);
    tr.Commit();
}

// Firebird stores unquoted names in upper case, hence the conversion of the table name; callers
// must look up columns in upper case too. An unknown table gives an empty list.
QStringList ColumnsOf(TTransaction &tx, const QString &table)
{
    QStringList columns;
    TSqlQuery q(tx);
    q.Exec(QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS\nwhere RDB$RELATION_NAME = :Table"),
           {{QStringLiteral("Table"), table.toUpper()}});
    while (q.Next())
        columns << q.AsStr(0).toUpper();
    return columns;
}

void ExecParams(TdmDBGlobal &dm, const QString &sql, const TParams &params)
{
    TTransaction tr(&dm.Main());
    tr.StartTransaction();
    TSqlQuery q(tr);
    q.Exec(sql, params);
    tr.Commit();
}

// The order matters: existing rows hold null in the new column until the update fills them, and
// only then can NOT NULL be set. The fill value enters the statement as it stands, so a text needs
// its own quotes.
void AddFilledNotNullColumn(TdmDBGlobal &dm, const QString &table, const QString &column, const QString &domain,
                            const QString &fillValue)
{
    ExecAll(dm, {QStringLiteral("ALTER TABLE %1 ADD %2 %3;").arg(table, column, domain),
                 QStringLiteral("update %1 set %2 = %3;").arg(table, column, fillValue),
                 QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 SET NOT NULL;").arg(table, column)});
}

// For table Rooms and key RoomId this makes trigger BI_ROOMS drawing from ROOMID_GEN. A key given
// by the insert is kept.
QString KeyTriggerSql(const QString &table, const QString &key)
{
    return QStringLiteral("CREATE TRIGGER BI_%1 FOR %2 ACTIVE BEFORE INSERT POSITION 0 AS\n"
                          "begin\n"
                          "  if (new.%3 is null) then new.%3 = gen_id(%4_GEN, 1);\n"
                          "end")
        .arg(table.toUpper(), table, key, key.toUpper());
}

// Maps each unique constraint that includes the column to all its columns in index order. Names
// are compared as given, so they must be spelled as in the catalogue.
std::map<QString, QStringList> UniqueRulesOn(TdmDBGlobal &dm, const QString &table, const QString &column)
{
    std::map<QString, QStringList> rules;
    ForEachRow(dm,
               QStringLiteral("select trim(rc.RDB$CONSTRAINT_NAME), trim(s.RDB$FIELD_NAME)\n"
                              "from RDB$RELATION_CONSTRAINTS rc\n"
                              "join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = rc.RDB$INDEX_NAME\n"
                              "where rc.RDB$RELATION_NAME = :T and rc.RDB$CONSTRAINT_TYPE = 'UNIQUE'\n"
                              "order by 1, s.RDB$FIELD_POSITION"),
               [&](const TSqlQuery &q) { rules[q.AsStr(0)] << q.AsStr(1); }, {{QStringLiteral("T"), StrParam(table)}});
    // Filtering waits until the lists are complete; a condition in the query would lose the other
    // columns of a rule.
    std::erase_if(rules, [&](const auto &rule) { return !rule.second.contains(column); });
    return rules;
}
