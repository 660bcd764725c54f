#pragma once
// The transition to the next year: the database of the year after the
// opened, closed one, made from it. The next year's file is made like the
// upgrade's working copy: the opened database released (every connection to
// its file closed), its file copied to a working file beside the target
// (the temporary name that the start of the program deletes as a leftover),
// the opening balances, the statement receivables and the settings written
// to the working file in one unit of work, the closed year's results taken
// out of it, and read back, and the working file flushed and renamed to
// the target with its folder flushed. Any failure deletes the working file;
// the closed database is never written to, and is connected again when it
// was.

#include "db/Bookkeeping.h"
#include "statements/nextyear/NextYearReceivables.h"
#include "statements/nextyear/NextYearTarget.h"

#include <QString>
#include <functional>

enum class TNextYearStep { Copy, Balances, Receivables, Settings, Checks };
inline constexpr int KNextYearSteps = 5;

struct TNextYearOptions {
    // Called as each step begins.
    std::function<void(TNextYearStep)> Step;
    // How the closed file is copied to the working file (tests make it fail
    // as a full disk does); QFile::copy when empty.
    std::function<bool(const QString &source, const QString &target)> CopyFile;
    // The issue and due dates of the statement receivables; the defaults of
    // DefaultNextYearDates for today when not valid.
    TNextYearDates Dates;
};

struct TNextYearResult {
    bool Done = false;
    QString Path;      // the next year's file
    QString ErrorText; // the Slovak message of a refusal or a failure
    int StatementReceivables = 0; // how many the next year's file got
};

// The next year's file that the transition of the opened database would
// make, or why it cannot.
TNextYearTarget OpenedNextYearTarget();

// The transition of the opened database (its file, its year, its mode).
TNextYearResult RunNextYear(TBookkeeping mode, const TNextYearOptions &options = {});
