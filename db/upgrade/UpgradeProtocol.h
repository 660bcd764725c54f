#pragma once
// What every upgrade step shares: the guard that turns any error into a
// failed step with its text, the version statement that opens each step, and
// small readers that run their own unit of work on the main connection.
// The steps' own: they run statements given as text, which nothing above
// db/ may (the layer check refuses this header there); a step that reads
// rows includes db/SqlQuery.h itself.

#include "db/SqlValues.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

class TdmDBGlobal;
class TSqlQuery;
class TTransaction;

// Runs body inside the step's guard: true when it completed; otherwise
// errorText receives the error's message. Every error counts, not only the
// database's own, so a step never escapes the driver with an exception.
bool RunGuarded(QString &errorText, const std::function<void()> &body);

// The actions of a foreign key that a step adds.
inline const QString KNoAction = QStringLiteral("on update no action on delete no action");
inline const QString KCascade = QStringLiteral("on update cascade on delete cascade");
inline const QString KCascadeUpdate = QStringLiteral("on update cascade on delete no action");

// The first statement of the step to version n.
void WriteStepVersion(TdmDBGlobal &dm, int version);

// Runs each statement in its own unit of work, in order.
void ExecAll(TdmDBGlobal &dm, std::initializer_list<QString> statements);

// Reads every row of a select in one unit of work of its own.
void ForEachRow(TdmDBGlobal &dm, const QString &sql, const std::function<void(const TSqlQuery &)> &row,
                const TParams &params = {});

// The columns of a table as the engine's catalogue names them (in capitals),
// read in tx.
QStringList ColumnsOf(TTransaction &tx, const QString &table);

// Runs one statement with bound parameters in its own unit of work.
void ExecParams(TdmDBGlobal &dm, const QString &sql, const TParams &params);

// A column that is added to a table holding rows: nullable first, filled,
// then made not null (the engine refuses a not-null column on a filled table).
void AddFilledNotNullColumn(TdmDBGlobal &dm, const QString &table, const QString &column, const QString &domain,
                            const QString &fillValue);

// The key trigger of a table: fills the key from its generator when null.
QString KeyTriggerSql(const QString &table, const QString &key);

// The unique constraints of a table (name in capitals) that hold the column,
// each with its columns in index order.
std::map<QString, QStringList> UniqueRulesOn(TdmDBGlobal &dm, const QString &table, const QString &column);
