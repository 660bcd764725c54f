#pragma once
// The transition to the next year: the database of the year after the
// opened, closed one, made from it. The next year's file is made on a
// working copy as the upgrade makes its own (TWorkingCopy, db/WorkingCopy.h),
// written whole (WriteFileWhole, platform/files/WholeFile.h): the opened
// database released, its file copied into the new temporary file of the
// target, whose name the start of the program recognises as a leftover
// (IsTemporaryName), the opening balances, the statement receivables and
// the settings written to the working file in one unit of work, the closed
// year's results taken out of it, and read back, and the working file
// flushed and renamed to the target with its folder flushed.
// Any failure, an exception of any kind included, deletes the working file;
// the closed database is never written to, and is connected again when it
// was.

#include "db/Bookkeeping.h"
#include "platform/files/WholeFile.h"
#include "statements/nextyear/NextYearPrescriptions.h"
#include "statements/nextyear/NextYearReceivables.h"
#include "statements/nextyear/NextYearTarget.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

enum class TNextYearStep { Copy, Balances, Receivables, Settings, Checks };
inline constexpr int KNextYearSteps = 5;

struct TNextYearOptions {
    // Called as each step begins.
    std::function<void(TNextYearStep)> Step;
    // Called after each chunk of the copy of the closed file.
    TCopyProgress CopyProgress;
    // What the disk does to the copy once it is written (tests make it fail
    // as a full disk does, tests/support/FullDisk.h).
    TWriteFault CopyFault;
    // The issue and due dates of the statement receivables; the defaults of
    // DefaultNextYearDates for today when not valid.
    TNextYearDates Dates;
    // The statement receivables as the question before the run showed them
    // (ReadStatementReceivables of the opened database); read by the run
    // when not given.
    std::optional<TStatementReceivables> Receivables;
};

struct TNextYearResult {
    bool Done = false;
    QString Path;                 // the next year's file
    QString ErrorText;            // the Slovak message of a refusal or a failure
    QString ErrorDetail;          // the database engine's own text of a failure, for the message's detail
    int StatementReceivables = 0; // how many the next year's file got
    // From 2008 to 2009: where each rounding remainder of the conversion
    // to euro went (NextYearRounding.h), for the information after the run.
    QStringList RoundingLines;
    // Double entry: each account of money that opens otherwise than its
    // books, by how much and why (NextYearMoneyLedger.h), for the
    // information after the run.
    QStringList MoneyLedgerLines;
    // Double entry: the closed year's unpaid prescriptions carried to 315300
    // (NextYearPrescriptions.h), for the information after the run.
    TUnpaidPrescriptions UnpaidPrescriptions;
};

// The next year's file that the transition of the opened database would
// make, or why it cannot.
TNextYearTarget OpenedNextYearTarget();

// The transition of the opened database (its file, its year, its mode).
TNextYearResult RunNextYear(TBookkeeping mode, const TNextYearOptions &options = {});
