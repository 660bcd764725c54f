#pragma once
// TdlgAbout: the program's picture with its version and the association of
// the most recently opened database. Also the splash at start-up, shown for
// two seconds and not closable by the user.

#include <QDialog>

class QLabel;
class QTimer;

class TdlgAbout : public QDialog {
    Q_OBJECT
public:
    // dataDir and recentFile find the association of the recent database.
    TdlgAbout(const QString &dataDir, const QString &recentFile, QWidget *parent = nullptr);

    bool Closable = true;
    bool ShowTimeElapsed = false;

    QLabel *imgBackground;
    QLabel *lbFocName;
    QLabel *lbFileVersion;
    QTimer *tmrShowTime;

    // The version text: "Verzia 5.7.3".
    static QString VersionText();

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;

private:
    QString FDataDir;
    QString FRecentFile;
};

// Shows the splash modeless for its display time while the application keeps
// processing events, then releases it.
void ShowSplash(const QString &dataDir, const QString &recentFile, int displayTime = 2000);
