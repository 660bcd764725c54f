#pragma once
// Popup menus, fitted label texts, screen positions of tool buttons, the
// hourglass cursor, progress bars and balloon tips (the tracking tip is in
// TrackingToolTip.h).

#include <QPoint>
#include <QString>

class QFontMetrics;
class QLabel;
class QMenu;
class QProgressBar;
class QWidget;

// Among the visible items: no separator at the start or the end, none after another.
void TidyMenuSeparators(QMenu *menu);
// Every item is visible exactly when it is enabled; then the separators are tidied.
void PreparePopupMenu(QMenu *menu);

// The text shortened with an ellipsis to fit width pixels: at its end, or in
// the middle as for a file path.
QString FitTextToWidth(bool pathStyle, const QString &text, const QFontMetrics &metrics, int width);
void SetLabelTextFitted(QLabel *label, const QString &text);

// The control's position on the screen (to pop a menu up at a tool button).
int ToolButtonScreenLeft(const QWidget *control);
int ToolButtonScreenTop(const QWidget *control);

// The hourglass cursor for the lifetime of the object, unless one is shown
// already; Restore puts the cursor back earlier.
class THourglass {
public:
    THourglass();
    ~THourglass();
    THourglass(const THourglass &) = delete;
    THourglass &operator=(const THourglass &) = delete;
    void Restore();

private:
    bool FSetHere = false;
};

// The progress bar of a long run; both let pending events be processed.
void ProgressStart(QProgressBar *bar, int max, int height, int width, int top, int left);
void ProgressStep(QProgressBar *bar);

// A balloon tip over the widget: icon 0 none, 1 information, 2 warning, 3 error.
void AddBalloonToolTip(QWidget *panel, int icon, const QString &title, const QString &text);
