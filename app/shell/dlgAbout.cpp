/*
 * Shows a painted picture with the name of the recent database and the program version, either as
 * a closable box or as a timed splash. Closable decides whether a click, Escape or a close request
 * has any effect. Showing the dialog looks up the recent database, may change the shared
 * CurrentDatabase, and starts the timer that sets ShowTimeElapsed, for which ShowSplash waits.
 */
#include "app/shell/dlgAbout.h"

#include "app/shell/dlgOpen.h"
#include "core/state/OpenedDatabase.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

namespace {
// Painted at run time, so the QApplication must exist and have its name set before a TdlgAbout is
// created.
QPixmap BackgroundPicture()
{
    QPixmap picture(420, 260);
    QPainter p(&picture);
    QLinearGradient gradient(0, 0, 0, picture.height());
    gradient.setColorAt(0, QColor(70, 130, 180));
    gradient.setColorAt(1, QColor(25, 60, 110));
    p.fillRect(picture.rect(), gradient);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPointSize(28);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(0, 40, picture.width(), 60), Qt::AlignCenter, QApplication::applicationName());
    font.setPointSize(10);
    font.setBold(false);
    p.setFont(font);
    p.drawText(QRect(0, 100, picture.width(), 30), Qt::AlignCenter,
               QStringLiteral("Správa spoločenstva vlastníkov bytov"));
    return picture;
}
} // namespace

TdlgAbout::TdlgAbout(const QString &dataDir, const QString &recentFile, QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog), FDataDir(dataDir), FRecentFile(recentFile)
{
    setObjectName(QStringLiteral("dlgAbout"));
    setWindowTitle(QApplication::applicationName());
    imgBackground = new QLabel(this);
    imgBackground->setObjectName(QStringLiteral("imgBackground"));
    imgBackground->setPixmap(BackgroundPicture());
    imgBackground->adjustSize();
    // The size must be fixed first, because the labels are placed from width() and height(). With
    // the 420 x 260 picture the version label starts at y = 260 - 34 = 226 and is 400 wide.
    setFixedSize(imgBackground->size());

    lbFocName = new QLabel(this);
    lbFocName->setObjectName(QStringLiteral("lbFocName"));
    lbFocName->setStyleSheet(QStringLiteral("color: white;"));
    lbFocName->setAlignment(Qt::AlignCenter);
    lbFocName->setGeometry(10, 170, width() - 20, 24);
    lbFileVersion = new QLabel(this);
    lbFileVersion->setObjectName(QStringLiteral("lbFileVersion"));
    lbFileVersion->setStyleSheet(QStringLiteral("color: white;"));
    lbFileVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbFileVersion->setGeometry(10, height() - 34, width() - 20, 24);
    // Clicks on the labels go to the dialog beneath, whose mousePressEvent closes it.
    for (QLabel *label : {imgBackground, lbFocName, lbFileVersion})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

    tmrShowTime = new QTimer(this);
    tmrShowTime->setObjectName(QStringLiteral("tmrShowTime"));
    tmrShowTime->setInterval(2000);
    connect(tmrShowTime, &QTimer::timeout, this, [this] { ShowTimeElapsed = true; });
}

QString TdlgAbout::VersionText()
{
    return QStringLiteral("Verzia %1.%2.%3")
        .arg(HABITRA_VERSION_MAJOR)
        .arg(HABITRA_VERSION_MINOR)
        .arg(HABITRA_VERSION_PATCH);
}

void TdlgAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    {
        // The chooser is never shown here; it only lists the databases and finds the recent one.
        // If the name isn't found, CurrentDatabase keeps its value and the label shows that name.
        TdlgOpen chooser(FDataDir, nullptr, TDatabaseNames::Read);
        if (chooser.SelectByName(FRecentFile))
            CurrentDatabase = chooser.SelectedDatabase;
    }
    lbFocName->setText(CurrentDatabase.Name);
    lbFileVersion->setText(VersionText());
    // Reset at each showing, so the display time is counted anew.
    ShowTimeElapsed = false;
    tmrShowTime->start();
}

void TdlgAbout::mousePressEvent(QMouseEvent *event)
{
    QDialog::mousePressEvent(event);
    if (Closable)
        accept();
}

void TdlgAbout::keyPressEvent(QKeyEvent *event)
{
    // Escape is handled here in both cases, so QDialog never sees it; while Closable is false it
    // does nothing.
    if (event->key() == Qt::Key_Escape) {
        if (Closable)
            accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// QDialog also sends a window close request through reject, so ignoring it here keeps the splash
// open.
void TdlgAbout::reject()
{
    if (Closable)
        QDialog::reject();
}

void ShowSplash(const QString &dataDir, const QString &recentFile, int displayTime)
{
    TdlgAbout splash(dataDir, recentFile);
    // Both values must be set before show(), because showEvent starts the timer with the interval
    // it finds.
    splash.Closable = false;
    splash.tmrShowTime->setInterval(displayTime);
    splash.show();
    // The timer can fire only while events are processed, so this loop both paints the splash and
    // lets its own end condition come true. The caller is held until then.
    while (!splash.ShowTimeElapsed)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 50);
}
