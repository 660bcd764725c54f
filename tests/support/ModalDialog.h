#pragma once
// Drives a modal dialog that a click opens: the steps run inside the
// dialog's own event loop once it is shown.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// The next modal dialog that opens gets steps; they run as soon as it is
// shown and must close it.
inline void OnNextModal(std::function<void(QDialog *)> steps)
{
    QTimer::singleShot(0, [steps = std::move(steps)] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no modal dialog opened";
            return;
        }
        steps(dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the steps left the dialog open";
            dialog->done(QDialog::Rejected);
        }
    });
}
