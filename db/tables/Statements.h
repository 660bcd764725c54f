#pragma once
// The owners' yearly statements and their lines per service.

#include "db/Nulls.h"

#include <QString>
#include <vector>

class TTransaction;

struct TStatementRec {
    int32_t StatementId = 0;
    int32_t OwnerId = 0;
    double Difference = 0; // advances minus costs; positive is an overpayment
    QString FromToPeriod;  // "03-12"; empty for the whole year
};

struct TServiceStatementRec {
    int32_t StatementId = 0;
    int32_t ServiceId = 0;
    double Advance = 0;
    double Consumption = 0;
    double Cost = 0;
};

using TStatementList = std::vector<TStatementRec>;
using TServiceStatementList = std::vector<TServiceStatementRec>;

// Every statement in the order of the owners' rooms.
void GetStatements(TStatementList *list);
void InsertStatement(TTransaction *tx, TStatementRec &statement);
void UpdateStatement(TTransaction *tx, const TStatementRec &statement);
void DeleteStatement(TTransaction *tx, const TStatementRec &statement); // its lines go with it
void DeleteAllStatements(TTransaction *tx);

void GetServiceStatements(TServiceStatementList *list);
void GetServiceStatementsOfStatement(int32_t statementId, TServiceStatementList *list);
void InsertServiceStatement(TTransaction *tx, const TServiceStatementRec &line);
// The statements to print: all (statementId < 0) or the one, of owners with
// a room, in the order of GetStatements.
void GetStatementsToPrint(int32_t statementId, TStatementList *list);
