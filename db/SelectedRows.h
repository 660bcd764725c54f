#pragma once
// The rows of a select read whole in a unit of work of its own, for what
// runs a statement it is given (the report engine's datasets).

#include "db/SqlValues.h"

#include <QString>
#include <QVariant>
#include <map>
#include <vector>

class TDatabase;

struct TSelectedRows {
    std::map<QString, int> Columns;          // upper-case column name -> index
    std::vector<std::vector<QVariant>> Rows; // NULL as an invalid QVariant
};

// Without a database the statement reads the open database.
TSelectedRows SelectRows(TDatabase *db, const QString &sql, const TParams &params);
