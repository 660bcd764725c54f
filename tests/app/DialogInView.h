#pragma once
// A dialog in view on the smallest screen the program is used on, 1024 x
// 768: the dialog within the screen, and every control it shows (its
// buttons, edits, boxes, lists and the columns' captions of its lists)
// whole within the dialog and the screen, none cut by an edge of the dialog
// or of what holds it. Awaiting the next modal dialog of a class, checked
// so and closed.

#include "core/ui/TabDialog.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/Screenshot.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRect>
#include <QStringList>
#include <QTextEdit>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>

inline const QSize KSmallestScreen(1024, 768);

// What lies outside the screen or is cut by the dialog or its own parents:
// one line each, empty when everything is in view.
inline QStringList OutOfView(const QWidget &dialog, const QRect &screen)
{
    QStringList out;
    const auto where = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    if (!screen.contains(dialog.frameGeometry()))
        out << QStringLiteral("the dialog at %1").arg(where(dialog.frameGeometry()));
    // The part of a widget that its parents up to the dialog and the screen
    // show, in global coordinates.
    const auto shown = [&](const QWidget &widget) {
        QRect rect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
        for (const QWidget *parent = widget.parentWidget(); parent; parent = parent->parentWidget()) {
            rect &= QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size());
            if (parent == &dialog)
                break;
        }
        return rect & screen;
    };
    const auto name = [](const QWidget &widget) {
        QString text = widget.objectName();
        if (const auto *button = qobject_cast<const QAbstractButton *>(&widget))
            text += QLatin1Char(' ') + button->text();
        return QString::fromLatin1(widget.metaObject()->className()) + QLatin1Char(' ') + text.trimmed();
    };
    for (const QWidget *widget : dialog.findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->width() <= 0 || widget->height() <= 0)
            continue;
        // The parts of a list and of a box are the list's and the box's.
        bool part = false;
        for (const QWidget *parent = widget->parentWidget(); parent && parent != &dialog;
             parent = parent->parentWidget())
            part = part || qobject_cast<const QAbstractItemView *>(parent) || qobject_cast<const QComboBox *>(parent) ||
                   qobject_cast<const QAbstractSpinBox *>(parent);
        if (part)
            continue;
        const bool control = qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget) ||
                             qobject_cast<const QComboBox *>(widget) ||
                             qobject_cast<const QAbstractSpinBox *>(widget) ||
                             qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget) ||
                             qobject_cast<const QAbstractItemView *>(widget);
        if (!control)
            continue;
        const QRect whole(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        if (shown(*widget) != whole)
            out << QStringLiteral("%1 at %2").arg(name(*widget), where(whole));
        // Each column's caption of a list within the list's view.
        const auto *tree = qobject_cast<const QTreeView *>(widget);
        const QHeaderView *header = tree ? tree->header() : nullptr;
        if (!header || header->isHidden())
            continue;
        const QRect inView = shown(*header->viewport());
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column) || header->sectionSize(column) == 0)
                continue;
            const QRect section(header->viewport()->mapToGlobal(QPoint(header->sectionViewportPosition(column), 0)),
                                QSize(header->sectionSize(column), header->height()));
            if (!inView.contains(section))
                out << QStringLiteral("%1's column %2 \"%3\" at %4")
                           .arg(name(*widget))
                           .arg(column)
                           .arg(header->model()->headerData(column, Qt::Horizontal).toString(), where(section));
        }
    }
    return out;
}

// The dialog lies within the screen with every control in view; its picture
// "<name>-on-smallest-screen.png".
inline void ExpectInView(QWidget &dialog, const QString &name)
{
    QCoreApplication::processEvents();
    const QStringList out = OutOfView(dialog, QRect(QPoint(0, 0), KSmallestScreen));
    EXPECT_TRUE(out.isEmpty()) << name.toStdString() << ":\n" << out.join(u'\n').toStdString();
    SaveScreenshot(dialog, name + QStringLiteral("-on-smallest-screen.png"));
}

// The next modal dialog of that class (or hosting a tab of that class) is
// expected in view; the steps given then run in it (awaiting a dialog it
// opens in turn) and leave it open, and it is closed.
template <class TDialog> void Await(const QString &name, std::function<void(TDialog *)> then = {})
{
    OnNextModal([name, then](TDialog *dialog) {
        ExpectInView(*dialog, name);
        if (then)
            then(dialog);
        static_cast<QDialog *>(dialog)->reject();
    });
}
template <class TTab> void AwaitTab(const QString &name, std::function<void(TTab *)> then = {})
{
    OnNextModal(
        [name, then](TTabDialog *dialog) {
            ExpectInView(*dialog, name);
            if (then)
                then(qobject_cast<TTab *>(dialog->Tab));
            dialog->reject();
        },
        [](const TTabDialog &dialog) { return qobject_cast<TTab *>(dialog.Tab) != nullptr; });
}
