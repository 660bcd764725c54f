// habitra-trydb FILE
// Tries a database file before the program gives it to the engine of its
// own process: attaches it, reads it and writes a report to standard
// output (the login comes on standard input). Started by the program under
// a time and a memory limit; not meant to be run by hand.

#include "db/trial/DatabaseTrial.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2)
        return 2;
    return RunDatabaseTrial(arguments[1]);
}
