// Habitra: the agenda of an association of apartment owners.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Habitra"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Habitra"));
    window.setCentralWidget(new QLabel(QStringLiteral("Habitra"), &window));
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
