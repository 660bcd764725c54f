/*
 * Shows how far the trials of the database files have come. The constructor builds the window
 * hidden and starts the clock; the caller then reports through Tell, which updates the text and
 * the bar, shows the window once enough time has passed and lets it repaint.
 */
#include "app/shell/TrialsProgressWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {
// A listing shorter than this shows no window.
constexpr int KShownAfterMilliseconds = 400;
} // namespace

TTrialsProgressWindow::TTrialsProgressWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("dlgTrials"));
    setWindowTitle(QStringLiteral("Skúšanie databáz"));
    setWindowModality(Qt::ApplicationModal);
    lblTrials = new QLabel(this);
    lblTrials->setObjectName(QStringLiteral("lblTrials"));
    lblTrials->setMinimumWidth(360);
    pbTrials = new QProgressBar(this);
    pbTrials->setObjectName(QStringLiteral("pbTrials"));
    pbTrials->setTextVisible(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTrials);
    layout->addWidget(pbTrials);
    // The time counts from construction, so the window should be created just before the trials
    // begin.
    FClock.start();
}

void TTrialsProgressWindow::Tell(const TTrialsProgress &progress)
{
    QString text = QStringLiteral("Skúšajú sa súbory databáz (%1 z %2)...").arg(progress.Done).arg(progress.Total);
    if (!progress.Running.isEmpty())
        text += QStringLiteral("\n") + QFileInfo(progress.Running).fileName();
    lblTrials->setText(text);
    // A range from 0 to 0 would turn the bar into a busy indicator, so the maximum is at least 1.
    pbTrials->setRange(0, std::max(progress.Total, 1));
    pbTrials->setValue(progress.Done);
    // Checked only when progress is told: calls at 100 and 300 ms leave the window hidden, one at
    // 450 ms shows it.
    if (!isVisible() && FClock.elapsed() >= KShownAfterMilliseconds)
        show();
    if (isVisible())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
