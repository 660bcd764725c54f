/*
 * Small helpers for widgets. PreparePopupMenu rebuilds a menu from the items it remembers and ends
 * with TidyMenuSeparators, and THourglass pairs setting and restoring the cursor. ProgressStart
 * must come before the ProgressStep calls of a run.
 */
#include "core/ui/WidgetHelpers.h"

#include "core/ui/Colors.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QToolTip>

void TidyMenuSeparators(QMenu *menu)
{
    QAction *lastVisible = nullptr;
    for (QAction *action : menu->actions()) {
        if (!action->isVisible())
            continue;
        // Hidden separators do not become lastVisible. From separator, Open, separator, separator,
        // Exit, separator, the first and fourth go here and the last one after the loop.
        if (action->isSeparator() && (!lastVisible || lastVisible->isSeparator())) {
            action->setVisible(false);
            continue;
        }
        lastVisible = action;
    }
    if (lastVisible && lastVisible->isSeparator())
        lastVisible->setVisible(false);
}

namespace {

// The items a popup menu was built with; the menu shows the enabled ones.
// (Hiding a shared action would also switch off its shortcut elsewhere.)
class TPopupItems : public QObject {
public:
    explicit TPopupItems(QMenu *menu) : QObject(menu)
    {
        // Without Q_OBJECT, findChild cannot tell this type from other QObject children; the name
        // does.
        setObjectName(QStringLiteral("popupItems"));
        for (QAction *action : menu->actions())
            Items.append(action);
    }
    QList<QPointer<QAction>> Items;
};

} // namespace

void PreparePopupMenu(QMenu *menu)
{
    // The list is taken on the first call only. An action added to the menu later is removed below
    // and not put back.
    auto *items = menu->findChild<TPopupItems *>(QStringLiteral("popupItems"), Qt::FindDirectChildrenOnly);
    if (!items)
        items = new TPopupItems(menu);
    for (QAction *action : menu->actions())
        menu->removeAction(action);
    for (const QPointer<QAction> &action : items->Items) {
        if (!action || !(action->isSeparator() || action->isEnabled()))
            continue;
        // An earlier call may have hidden this separator, while other items are enabled now.
        if (action->isSeparator())
            action->setVisible(true);
        menu->addAction(action);
    }
    TidyMenuSeparators(menu);
}

QString FitTextToWidth(bool pathStyle, const QString &text, const QFontMetrics &metrics, int width)
{
    return metrics.elidedText(text, pathStyle ? Qt::ElideMiddle : Qt::ElideRight, width);
}

void SetLabelTextFitted(QLabel *label, const QString &text)
{
    // Fits the label's width of this moment and keeps only the shortened text, so a resized label
    // needs a new call with the full text.
    label->setText(FitTextToWidth(false, text, label->fontMetrics(), label->width()));
}

int ToolButtonScreenLeft(const QWidget *control)
{
    return control->mapToGlobal(QPoint(0, 0)).x();
}

int ToolButtonScreenTop(const QWidget *control)
{
    return control->mapToGlobal(QPoint(0, 0)).y();
}

THourglass::THourglass()
{
    const QCursor *shown = QApplication::overrideCursor();
    // Only the object that set the cursor takes it off again, so a nested hourglass leaves the
    // outer one's cursor in place.
    FSetHere = !shown || shown->shape() != Qt::WaitCursor;
    if (FSetHere)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

THourglass::~THourglass()
{
    Restore();
}

void THourglass::Restore()
{
    if (FSetHere)
        QApplication::restoreOverrideCursor();
    // Makes a second call, or the destructor after Restore, leave the stack of override cursors
    // alone.
    FSetHere = false;
}

void ProgressStart(QProgressBar *bar, int max, int height, int width, int top, int left)
{
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Highlight, ProgressColor);
    bar->setPalette(palette);
    bar->setMaximum(max);
    bar->setValue(0);
    bar->setGeometry(left, top, width, height);
    bar->setVisible(true);
    // Lets the bar be painted while the caller's loop holds the thread. Other handlers can run in
    // here too, so callers must be ready for that.
    QApplication::processEvents();
}

void ProgressStep(QProgressBar *bar)
{
    // One step is one unit of max: a bar started with 10 is full after ten calls.
    bar->setValue(bar->value() + 1);
    QApplication::processEvents();
}

namespace {

QString IconText(int icon)
{
    // Only the remainder counts, so 5 shows the same sign as 1; a negative remainder shows none.
    switch (icon % 4) {
    case 1:
        return QStringLiteral("ℹ ");
    case 2:
        return QStringLiteral("⚠ ");
    case 3:
        return QStringLiteral("⛔ ");
    default:
        return {};
    }
}

} // namespace

void AddBalloonToolTip(QWidget *panel, int icon, const QString &title, const QString &text)
{
    // The tip is rich text, so both parts are escaped to show characters such as < literally.
    const QString tip =
        QStringLiteral("<b>%1%2</b><br>%3").arg(IconText(icon), title.toHtmlEscaped(), text.toHtmlEscaped());
    panel->setToolTip(tip);
    QToolTip::showText(panel->mapToGlobal(panel->rect().center()), tip, panel);
}
