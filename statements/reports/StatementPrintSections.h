#pragma once
// The sections of a printed statement that read the room and the cost
// allocation: the room's parameters, the monthly table, the meter rows,
// the shares of the cost rows and the consumption charts.

#include "statements/reports/StatementPrintIndex.h"

void AddStatementRoomParams(TStatementPrint &print, const TStatementPrintIndex &index);
void AddStatementMonthTable(TStatementPrint &print, const TOwnerRec &owner, const TStatementPrintIndex &index);
void AddStatementMeters(TStatementPrint &print, const TOwnerRec &owner, const TStatementPrintIndex &index);
void AddStatementCosts(TStatementPrint &print, int roomKind, const TStatementPrintIndex &index,
                       const TStatementPrintOptions &options);
void AddStatementCharts(TStatementPrint &print, const TStatementPrintIndex &index);
