/*
 * Tells the user that the database engine has stopped and ends the process without an orderly
 * shutdown. The message is shown in the application's thread, whichever thread found the error,
 * and the process ends only after the box is closed.
 */
#include "app/shell/StoppedEngine.h"

#include "app/shell/OpeningTexts.h"
#include "core/ui/MessageBox.h"
#include "db/engine/BoundedExit.h"

#include <QCoreApplication>
#include <QThread>
#include <unistd.h>

QString StoppedEngineText()
{
    return QStringLiteral("Databázový stroj programu sa zastavil pre vnútornú chybu, pravdepodobne pri čítaní "
                          "poškodenej časti súboru databázy. S databázami už pracovať nemôže.   \r\n\n"
                          "Zmeny uložené pred touto chybou v databáze zostávajú.   \r\n\n"
                          "Pri ďalšom spustení program ponúkne zoznam databáz a rok, ktorý bol otvorený, znova "
                          "vyskúša. Ak ho označí ako poškodený, nahraďte ho jeho najnovšou zálohou z archívu "
                          "„Archiv“ (program ju pri pokuse o otvorenie roka pomenuje) alebo otvorte iný rok.   "
                          "\r\n\n") +
           KProgramWillEnd;
}

void EndWithStoppedEngine(const QString &engineText)
{
    // engineText can be captured by reference, since both ways of calling show return only after
    // the box is closed.
    const auto show = [&engineText] { ShowError(StoppedEngineText(), QString(), nullptr, engineText); };
    QCoreApplication *application = QCoreApplication::instance();
    // The application's own thread must call show directly: a blocking queued call to itself would
    // wait forever. Without an application no box can be shown, and the program just ends.
    if (application && QThread::currentThread() == application->thread())
        show();
    else if (application)
        QMetaObject::invokeMethod(application, show, Qt::BlockingQueuedConnection);
    // Nothing more is asked of the stopped engine, not even its shutdown;
    // the watchdog ends a way out that still overruns.
    ArmExitWatchdog();
    ::_exit(KExitEngineStopped);
}
