#pragma once
// SQL scripts in the form isql reads: statements end with the terminator
// (";" unless "SET TERM" changes it), "--" and "/* */" comments, quoted
// texts. Used to build databases from the schema scripts.

#include <QString>
#include <QStringList>

class TDatabase;

// The statements of a script, without terminators, comments kept inside
// statements but blank statements and SET TERM lines dropped.
QStringList SplitSqlScript(const QString &script);

// Runs every statement of the script on the database: each schema change
// committed on its own (DDL must be committed before the next statement uses
// it), consecutive data statements in one unit of work. Throws TDbError
// naming the statement that failed; its unit of work is rolled back.
void RunSqlScript(TDatabase &database, const QString &script);
