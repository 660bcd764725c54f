#pragma once
// A statement inside an active transaction: prepared SQL with bound
// parameters, errors raised as TDbError, and field readers that turn NULL
// into the null markers.

#include "db/Nulls.h"
#include "db/SqlValues.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

class TTransaction;

class TSqlQuery {
public:
    explicit TSqlQuery(TTransaction &tx);
    // Gives a statement kept prepared back to its transaction.
    ~TSqlQuery();
    TSqlQuery(const TSqlQuery &) = delete;
    TSqlQuery &operator=(const TSqlQuery &) = delete;

    // A statement with named parameters (":Name"). The statement is prepared
    // when it runs: Qt's Firebird driver writes a NULL bound to a column
    // declared NOT NULL as zero (a key column would then store 0 instead of
    // taking its generator's value), so a parameter whose value is NULL is
    // written as the literal null instead.
    TSqlQuery &Prepare(const QString &sql);
    TSqlQuery &Bind(const QString &name, const QVariant &value);
    TSqlQuery &Bind(const TParams &params);
    void Exec();
    // The statement is one that runs many times: in a transaction that keeps
    // statements prepared it is prepared once and kept for the next query
    // of the same text.
    TSqlQuery &KeepPrepared()
    {
        FKeep = true;
        return *this;
    }
    // Prepare, bind and run in one call.
    void Exec(const QString &sql, const TParams &params = {});
    // Runs a statement that takes no parameters (DDL, literal SQL).
    void ExecDirect(const QString &sql);

    // The next row; false after the last. A row that cannot be fetched
    // throws TDbEngineError.
    bool Next();
    int ColumnCount() const { return FQuery.record().count(); }
    int FieldIndex(const QString &name) const; // throws when the column is missing
    QVariant Value(int index) const { return FQuery.value(index); }
    bool IsNull(int index) const { return FQuery.isNull(index); }

    // Field readers (of the null convention): NULL gives the marker.
    int32_t AsId(int index) const;
    int32_t AsInt(int index) const;
    double AsAmount(int index) const;
    QString AsStr(int index, int width = 0) const; // cut to width when > 0
    TDateTime AsDate(int index) const;
    bool AsBool(int index) const;

    int32_t AsId(const QString &name) const { return AsId(FieldIndex(name)); }
    int32_t AsInt(const QString &name) const { return AsInt(FieldIndex(name)); }
    double AsAmount(const QString &name) const { return AsAmount(FieldIndex(name)); }
    QString AsStr(const QString &name, int width = 0) const { return AsStr(FieldIndex(name), width); }
    TDateTime AsDate(const QString &name) const { return AsDate(FieldIndex(name)); }
    bool AsBool(const QString &name) const { return AsBool(FieldIndex(name)); }

    QSqlQuery &Raw() { return FQuery; }

private:
    [[noreturn]] void Fail() const;
    void PutBack();
    TTransaction &FTx;
    bool FKeep = false;
    QString FKept; // the text of the prepared statement to give back
    QString FSql;
    std::vector<std::pair<QString, QVariant>> FBound;
    QSqlQuery FQuery;
};

// The first column of the first row of a select, or an invalid QVariant.
QVariant SelectValue(TTransaction &tx, const QString &sql, const TParams &params = {});
