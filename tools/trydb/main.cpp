// habitra-trydb FILE WORKFOLDER
// habitra-trydb --proof FILE WORKFOLDER
// Tries a database file before the program gives it to the engine of its
// own process: copies it into the private folder WORKFOLDER, attaches the
// copy, reads it and writes a report to standard output (the login comes on
// standard input); with --proof, proves that its engine works by a small
// database of its own made in WORKFOLDER, after FILE's trial found it
// refused. Started by the program under a time and a memory limit; not
// meant to be run by hand.

#include "db/trial/DatabaseTrial.h"

#include <QCoreApplication>
#include <QStringList>
#include <clocale>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The system's words of an error in English, as the engine's are: the
    // program that started it reads them.
    std::setlocale(LC_MESSAGES, "C");
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--proof"))
        return RunEngineProof(arguments[2], arguments[3]);
    if (arguments.size() != 3)
        return 2;
    return RunDatabaseTrial(arguments[1], arguments[2]);
}
