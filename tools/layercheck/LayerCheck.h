#pragma once
// The layer check: every library of the program may include its own headers
// and those of the libraries it uses (directly or through another), nothing
// else of the program. The layers come from the build (one line a library:
// NAME FOLDER LIBRARY..., the libraries of the program that it links once
// the build is configured), the includes from the sources as text.
// Beside the libraries the layers file declares what else the check holds,
// one line each that starts with "@":
//   @sql FOLDER          the one folder whose code runs SQL statements
//   @engine FOLDER       a folder of code that shows nothing
//   @widgets FOLDER      a folder of widgets, which an engine may not include
//   @qtwidgets FOLDER    a folder of Qt's headers that show something: its
//                        widgets, printing dialogs and charts (QtWidgets,
//                        QtPrintSupport, QtCharts)
//   @mode FOLDER         a folder that holds, sets or follows the bookkeeping
//                        mode of the open database; elsewhere only a screen
//                        reads it
//   @clock FILE          the one file that reads the clock for today and now
//   @ownclock FOLDER     a folder of a library below that file's, which cannot
//                        ask it, that reads the clock by itself
//   @order NAME...       the libraries from the bottom up: each may use only
//                        the libraries before it
//   @program FOLDER LIBRARY LINKED...
//                        a folder of a program held to a library's rules (the
//                        trial program to db's): it links (LINKED, the
//                        libraries of the program it links) only the library
//                        and those it uses, and its sources are checked as
//                        those of a library of their own that uses only it,
//                        with the library's leave (CheckSourceTree)

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

struct TLayer {
    std::string Name;
    std::string Folder;            // relative to the source root, "/" separated
    std::vector<std::string> Uses; // the libraries of the program it links
};

// A program held to a library's rules.
struct TProgram {
    std::string Folder;             // of its sources, relative to the source root
    std::string Library;            // the library it is held to
    std::vector<std::string> Links; // the libraries of the program it links
};

struct TLayerRules {
    std::vector<TLayer> Layers;
    std::string SqlFolder;
    std::vector<std::string> EngineFolders;
    std::vector<std::string> WidgetFolders;
    std::vector<std::filesystem::path> QtWidgetFolders;
    std::vector<std::string> ModeFolders;
    std::string ClockFile;
    std::vector<std::string> OwnClockFolders;
    std::vector<std::string> Order; // the libraries' names from the bottom up
    std::vector<TProgram> Programs;
};

struct TLayerViolation {
    std::string File; // relative to the source root; empty for a library's declaration
    int Line = 0;
    std::string Included; // as written (a name, for a promise broken in the code)
    std::string Library;  // the including file's library
    std::string Owner;    // the included file's library, empty outside any
    std::string Promise;  // the promise broken; empty for an include against the layers
};

// Reads the layers file; an unreadable file gives no layers.
std::vector<TLayer> ReadLayers(const std::filesystem::path &layersFile);
// The layers with the promises declared beside them.
TLayerRules ReadLayerRules(const std::filesystem::path &layersFile);

// Every library whose declaration breaks the declared order of the layers:
// one that links a library not below it in the order (so that no two
// libraries use each other, directly or round), a library with no place or
// two places in the order, a name in the order that is no library.
std::vector<TLayerViolation> CheckLayerOrder(const TLayerRules &rules);

// Every program held to a library that links a library of the program
// other than that library and those it uses (directly or through another),
// or that is held to a name that is no library.
std::vector<TLayerViolation> CheckProgramLinks(const TLayerRules &rules);

// Every include of a library's sources (.h, .cpp) that names a file of the
// program that the library may not use: a file of a library it does not use
// (directly or through another) or a file of the tree that belongs to no
// library (tests, tools). An include in angle brackets whose first folder is
// a folder of the tree (<core/ui/Tab.h>) names a file of the program like a
// quoted one: the source root is on every include path. The checks below
// read includes the same way.
std::vector<TLayerViolation> CheckLayers(const std::filesystem::path &sourceRoot, const std::vector<TLayer> &layers);

// Every place of a library outside the SQL folder (and the folders of the
// programs held to its library) that opens a door to SQL: an include of
// Qt's SQL headers in any spelling (<QSqlQuery>, <qsqlquery.h>,
// <QtSql/...>, <QtSql>, <qtsqlglobal.h>, in any case) or of the database
// engine's client library (<ibase.h>, <firebird/...>), of the SQL folder's
// statements and their helpers (SqlQuery.h, SqlScript.h, TableAccess.h, the
// upgrade steps' UpgradeProtocol.h, the selects of the trials' readers
// SelectRows.h, the trial program's attachment RawAttachment.h, the
// engine's client EngineClient.h) or of a file of the SQL folder that
// includes one of these, directly or through other files of the folder; or
// a name of their classes (QSql..., TSqlQuery, TSelectRows, TRawAttachment)
// or of the calls that run a statement given as text (ExecSQL, ExecSQLWith,
// RunSqlScript, SelectRowsIn, the engine client's isc_... and fb_..., and
// the table access's ExecInTx, ReadValue, ReadRecords, ReadRecordsTx called
// as free functions: a member of the same name, such as a field binding's
// ReadValue, is not one of them).
std::vector<TLayerViolation> CheckSql(const std::filesystem::path &sourceRoot, const TLayerRules &rules);

// Every include of an engine folder's sources that names what an engine may
// not use. An engine folder of a library may include the files of the
// libraries below the widgets that its library uses (those from which no
// folder of widgets is reached: db, core/base, core/state, core/rules ...)
// and the files of the engine folders of its library or of a library it
// uses; nothing of a folder of widgets, of Qt's widgets, printing dialogs
// or charts in any spelling (<QLabel>, <qlabel.h>, <QtWidgets/QLabel>,
// <qt6/QtWidgets/QLabel>, <QtWidgets>, in any case) or of a feature folder
// (an agenda's root, its tabs, dialogs and their rules).
std::vector<TLayerViolation> CheckEngines(const std::filesystem::path &sourceRoot, const TLayerRules &rules);

// Every include of a library below the widgets (one from which no folder of
// widgets is reached: db, core/base, core/state, core/rules ...) that names
// Qt's widgets, printing dialogs or charts in any spelling, as an engine may
// not (above), or a header of the program outside the folders of widgets
// that brings one of them, directly or through other headers. An engine is
// refused such a header too.
std::vector<TLayerViolation> CheckBelowTheWidgets(const std::filesystem::path &sourceRoot, const TLayerRules &rules);

// Every place outside the mode's folders that reads the bookkeeping mode of
// the open database (DbSettings.Bookkeeping(), DbSettings.IsSingleEntry,
// dmDBGlobal->Bookkeeping()) in a source that is not a screen: neither it
// nor its header beside it (the same name, .h) includes a widget (a file of
// a folder of widgets or a header of Qt's widgets). Whatever is not a screen
// takes the mode as a TBookkeeping from its caller.
std::vector<TLayerViolation> CheckModeReads(const std::filesystem::path &sourceRoot, const TLayerRules &rules);

// Every flag of a library's sources set for a stretch by a pair of
// assignments: "Name = true;" and, later in the same block, "Name = false;"
// (which leaves the flag set when the stretch throws); TFlagScope sets it.
// So too a widget's signals held by a pair of calls, "w->blockSignals(true);"
// and later in the same block "w->blockSignals(false);" (which also releases
// signals held before); QSignalBlocker holds them.
std::vector<TLayerViolation> CheckFlagPairs(const std::filesystem::path &sourceRoot, const TLayerRules &rules);

// Every place of a library's sources outside the clock's file that reads
// the clock for the date or the time of day: QDate::currentDate,
// QTime::currentTime, QDateTime::current... (currentDateTime,
// currentDateTimeUtc, currentMSecsSinceEpoch, currentSecsSinceEpoch), now()
// of std::chrono's system_clock, high_resolution_clock (the system clock
// under another name), utc_clock, tai_clock, gps_clock and file_clock, the
// C library's time() called as a free function, gettimeofday, timespec_get
// and clock_gettime of CLOCK_REALTIME or CLOCK_TAI. A folder named to read the clock by itself may, where its
// library does not use the clock file's (it cannot ask it). Timing reads no
// date: a steady clock, QElapsedTimer, QDeadlineTimer, clock_gettime of
// CLOCK_MONOTONIC are allowed, as is the time of a date (.time()).
std::vector<TLayerViolation> CheckClockReads(const std::filesystem::path &sourceRoot, const TLayerRules &rules);

// The checks above, in that order. The sources of a program held to a
// library are checked as those of a library of their own, named by their
// folder, that uses only that library: they include the files of their
// folder and what the library may, and keep its promises (no widget below
// the widgets, the clock read only by its file ...) with its leave: a
// program held to the SQL folder's library runs SQL, one held to a library
// of a folder of the mode reads the mode, one held to a library named to
// read the clock by itself reads it.
std::vector<TLayerViolation> CheckSourceTree(const std::filesystem::path &sourceRoot, const TLayerRules &rules);

// One line for a violation: "file:line: ... ", for a library's declaration
// "library links used: ..." or "library: ...".
std::string DescribeViolation(const TLayerViolation &violation);
