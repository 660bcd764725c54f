// habitra-trydb FILE WORKFOLDER
// Tries a database file before the program gives it to the engine of its
// own process: copies it into the private folder WORKFOLDER, attaches the
// copy, reads it and writes a report to standard output (the login comes on
// standard input). Started by the program under a time and a memory limit;
// not meant to be run by hand.

#include "db/trial/DatabaseTrial.h"

#include <QCoreApplication>
#include <QStringList>
#include <clocale>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    // The system's words of an error in English, as the engine's are: the
    // program that started it reads them.
    std::setlocale(LC_MESSAGES, "C");
    return RunDatabaseTrial(arguments[1], arguments[2]);
}
