// Reading 100,000 rows of a ten-column table through the reader shape,
// against the engine's own command-line tool printing the same select.
//
//   bench_reader [rows]

#include "db/CreateDatabase.h"
#include "db/DBGlobal.h"
#include "db/TableAccess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {
// A temporary database is filled with generated rows, which ReadRecords then turns into a list of
// TRowRec, five times over. After that the connection is closed and isql-fb, if installed, prints
// the same select into a file, also five times. The best time of each side is compared. The
// record, kColumns, kSelect and the table made in Fill describe the same ten columns, so a change
// to one has to be made in all four.
struct TRowRec {
    int32_t RowId = 0;
    int32_t OwnerId = 0;
    int32_t Cnt = 0;
    double Amount = 0;
    double Price = 0;
    QString Name;
    QString Note;
    TDateTime FromDate = 0;
    TDateTime ToDate = 0;
    bool Flag = false;
};

// Listed in the order of kSelect; the lengths 30 and 60 are those of the varchar columns in the
// table.
const TColumns<TRowRec> kColumns{
    IdCol(QStringLiteral("RowId"), &TRowRec::RowId),     IdCol(QStringLiteral("OwnerId"), &TRowRec::OwnerId),
    IntCol(QStringLiteral("Cnt"), &TRowRec::Cnt),        AmountCol(QStringLiteral("Amount"), &TRowRec::Amount),
    AmountCol(QStringLiteral("Price"), &TRowRec::Price), StrCol(QStringLiteral("Name"), &TRowRec::Name, 30),
    StrCol(QStringLiteral("Note"), &TRowRec::Note, 60),  DateCol(QStringLiteral("FromDate"), &TRowRec::FromDate),
    DateCol(QStringLiteral("ToDate"), &TRowRec::ToDate), BoolCol(QStringLiteral("Flag"), &TRowRec::Flag)};

const QString kSelect = QStringLiteral("select RowId, OwnerId, Cnt, Amount, Price, Name, Note, FromDate, ToDate, "
                                       "Flag from Rows_ order by RowId");

// The engine itself runs the loop that makes the rows, as one statement instead of an insert sent
// for each row. Ids go from 0 to rows - 1. Nulls are mixed in by remainder: Price in every fifth
// row, Note in every third, ToDate in the even ones. Row 15 thus has Amount 18.75, no Price, no
// Note, a ToDate and Flag 1. FromDate runs through the 365 days of 2009 and starts over.
void Fill(TdmDBGlobal &dm, int rows)
{
    dm.ExecSQL(QStringLiteral("create table Rows_ (RowId integer not null primary key, OwnerId integer, "
                              "Cnt integer, Amount numeric(10,2), Price numeric(11,3), "
                              "Name varchar(30) character set WIN1250, Note varchar(60) character set WIN1250, "
                              "FromDate date, ToDate date, Flag smallint not null)"));
    dm.ExecSQL(
        QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                       "insert into Rows_ values (:i, mod(:i, 300), mod(:i, 17), :i * 1.25, "
                       "iif(mod(:i, 5) = 0, null, :i / 7.0), 'Vlastník č. ' || :i, "
                       "iif(mod(:i, 3) = 0, null, 'Poznámka k riadku ' || :i), dateadd(mod(:i, 365) day to date "
                       "'2009-01-01'), iif(mod(:i, 2) = 0, null, date '2009-12-31'), mod(:i, 2)); i = i + 1; end end")
            .arg(rows));
}

// Seconds of the fastest run, the one least disturbed by other work on the machine. The start
// value of 1e9 only has to be larger than any real run, and it is what comes back when runs is 0.
double BestOf(int runs, const std::function<void()> &work)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        best = std::min(best, t.nsecsElapsed() / 1e9);
    }
    return best;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // An argument that is no number gives 0, and so an empty table.
    const int rows = argc > 1 ? std::atoi(argv[1]) : 100000;
    // Declared before dm and so destroyed after it: the directory is removed only once the
    // database object is gone.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.d26"));
    CreateDatabaseFile(path);
    TdmDBGlobal dm;
    // ReadRecords is given no connection, so the global has to be set before the first read.
    dmDBGlobal = &dm;
    dm.SetDatabaseName(path);
    if (!dm.Connect()) {
        std::fprintf(stderr, "%s\n", qPrintable(dm.LastConnectError()));
        return 1;
    }
    Fill(dm, rows);

    std::vector<TRowRec> list;
    const double ours = BestOf(5, [&] { ReadRecords(&list, kSelect, kColumns); });
    // All five runs read into the same list, so this also fails if a read adds to the rows of the
    // one before: 500,000 instead of 100,000.
    if (static_cast<int>(list.size()) != rows) {
        std::fprintf(stderr, "read %zu rows instead of %d\n", list.size(), rows);
        return 1;
    }
    dm.Disconnect(); // the embedded engine lets one process hold the file

    // Empty when the tool isn't on the path; theirs then stays 0 and the comparison is left out.
    const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
    double theirs = 0;
    if (!isql.isEmpty()) {
        const QString script = dir.filePath(QStringLiteral("select.sql"));
        QFile f(script);
        f.open(QIODevice::WriteOnly);
        f.write((kSelect + QStringLiteral(";\n")).toUtf8());
        // Closed before isql starts, so that the whole script is on the disk when it is read.
        f.close();
        const QString printed = dir.filePath(QStringLiteral("printed.txt"));
        theirs = BestOf(5, [&] {
            QProcess p;
            // Sent straight to a file, which each run overwrites, so the bench spends no time on
            // taking the output over a pipe.
            p.setStandardOutputFile(printed);
            p.start(isql, {QStringLiteral("-q"), QStringLiteral("-ch"), QStringLiteral("UTF8"), QStringLiteral("-u"),
                           QStringLiteral("SYSDBA"), QStringLiteral("-i"), script, path});
            // Waits without a time limit. The time includes starting the process and opening the
            // database, while ReadRecords works over an open connection.
            p.waitForFinished(-1);
        });
    }
    QFile out(dir.filePath(QStringLiteral("printed.txt")));
    qint64 lines = 0;
    if (out.open(QIODevice::ReadOnly))
        lines = out.readAll().count('\n');
    // The line count shows that isql really printed the rows; its column headings are counted too,
    // so it needn't equal the number of rows.
    std::printf("rows %d, columns 10 (isql-fb printed %lld lines)\n", rows, static_cast<long long>(lines));
    std::printf("ReadRecords: %.3f s (%.0f rows/s)\n", ours, rows / ours);
    if (theirs > 0) {
        std::printf("isql-fb:     %.3f s (%.0f rows/s)\n", theirs, rows / theirs);
        // Above 1 the reader is the faster one: 0.50 s for isql against 0.25 s gives 2.00.
        std::printf("ours / isql speed: %.2f\n", theirs / ours);
    }
    // Cleared while dm still exists, so the global never points to a destroyed object.
    dmDBGlobal = nullptr;
    return 0;
}
