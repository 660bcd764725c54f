#pragma once
// The rows of the report "Sumár vyúčtovaní": one line per ownership with a
// statement, in the statements' order (entrance, floor, room, the end and
// start of the ownership), with the statement's overpayment or
// underpayment, the owner's open receivables and the balance of both.

#include "db/Bookkeeping.h"
#include "db/tables/Entries.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Receivables.h"
#include "db/tables/Rooms.h"
#include "db/tables/Statements.h"

#include <QString>
#include <vector>

struct TStatementsReportSource {
    std::vector<TEntryRec> Entries;
    std::vector<TRoomRec> Rooms;
    std::vector<TOwnerRec> Owners;
    std::vector<TPersonRec> Persons;
    TStatementList Statements; // in the order of the owners' rooms
    // The receivables of the bookkeeping mode with their paid amounts set
    // (NullAmount: nothing paid).
    TReceivableList Receivables;
};

// Reads the lists of the opened database in its bookkeeping mode.
TStatementsReportSource LoadStatementsReportSource(TBookkeeping mode);

struct TStatementsReportRow {
    QString EntryName;
    QString FloorRoom; // "P - Byt 007"
    QString FullName;
    double Difference = 0;
    double OverStatement = 0, UnderStatement = 0; // the difference when >= 0, when < 0
    double Receivable = 0;
    double OverBalance = 0, UnderBalance = 0; // the difference less the receivables, when >= 0, when < 0
};

// The open receivables of an ownership: over its receivables of a period
// before yearEnd, what is claimed less what is paid, each converted from
// its issue date's currency to the opened year's.
double OpenReceivablesOf(int32_t ownerId, const TReceivableList &receivables, TDateTime yearEnd);

std::vector<TStatementsReportRow> BuildStatementsReport(const TStatementsReportSource &source, TDateTime yearEnd);
