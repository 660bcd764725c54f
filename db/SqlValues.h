#pragma once
// The system's single convention for values on their way into SQL.
//
// Two forms: parameters (QVariant, bound to a prepared statement; a marker
// becomes a typed NULL) used by every reader and writer, and literals (text
// spliced into a statement) kept only for statements that take no
// parameters, such as DDL and values the program computes itself.

#include "db/Nulls.h"
#include "db/Win1250.h" // StrParam refuses a text that does not fit

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

// The named parameters of a statement (":Name") with their values.
using TParams = std::vector<std::pair<QString, QVariant>>;

// Literal forms.
QString IdToSql(int32_t id);
QString IntToSql(int32_t value);
QString AmountToSql(double amount);
QString StrToSql(const QString &text);
QString BoolToSql(bool value);
QString DateToSql(TDateTime value);

// Parameter forms: the same rules, as values for QSqlQuery::bindValue.
QVariant IdParam(int32_t id);
QVariant IntParam(int32_t value);
QVariant AmountParam(double amount);
QVariant StrParam(const QString &text); // trimmed; empty gives NULL
QVariant BoolParam(bool value);
QVariant DateParam(TDateTime value);

// Leading and trailing characters with codes of 32 or less removed.
QString TrimSql(const QString &text);
