#pragma once
// TApplication: the program's application object. An error that escapes a
// handler of a menu, a button, a tab or a timer never leaves the event loop:
// it is shown as the program shows errors (a database error with the
// engine's text or the Slovak text of its rule, any other under "Chyba"),
// and the program goes on. The handler's unit of work was rolled back as the
// error left it, so the data stay as they were.

#include <QApplication>

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

// The text shown for an error that tells nothing of itself.
inline const QString KUnknownError = QStringLiteral("Nastala neočakávaná chyba.   ");
