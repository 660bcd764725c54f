#pragma once
// Drives a modal dialog that a click opens: the steps run inside the
// dialog's own event loop once it is shown.
//
//   OnNextModal([](TdlgNextYear *question) { question->btnYes->click(); });
//   QTest::mouseClick(tab->btnConvertYear, Qt::LeftButton);
//
// The dialog waited for is of the type the steps take (any dialog for steps
// that take a QDialog) and, where given, one that expected accepts (a
// message box of its text). Other modal windows shown meanwhile are left
// alone: the window of the database trials ("Skúšanie databáz"), which a
// listing of the databases shows on a slow or busy machine before the
// chooser that listed them opens, and a dialog of another type. A dialog
// that does not come within KBusyMachineWait fails the test, and the modal
// dialog shown instead is closed, as is the awaited one when it comes
// later, so that the test ends instead of hanging in a dialog nobody
// answers; one that has not come when the test ends fails it too.

#include "BusyMachineWait.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace ModalDialogWait {

// A modal window that the program shows while it works, waiting for no
// answer: the steps of a test are never for it.
inline bool TellsProgressOnly(const QWidget &window)
{
    return window.objectName() == QLatin1String("dlgTrials");
}

// The dialog the steps take.
template <class TMember> struct TStepsDialog;
template <class TOwner, class TResult, class TDialog> struct TStepsDialog<TResult (TOwner::*)(TDialog *) const> {
    using Type = TDialog;
};
template <class TOwner, class TResult, class TDialog> struct TStepsDialog<TResult (TOwner::*)(TDialog *)> {
    using Type = TDialog;
};

template <class TSteps> using TStepsDialogOf = typename TStepsDialog<decltype(&TSteps::operator())>::Type;

// A dialog a test waits for.
struct TWait {
    std::string Dialog; // its type, for the failure
    QPointer<QTimer> Poll;
    QElapsedTimer Waited;
    bool GaveUp = false; // the test failed: the dialog is closed when it comes
};

// The waits of the running test.
inline std::vector<std::shared_ptr<TWait>> &Waits()
{
    static std::vector<std::shared_ptr<TWait>> waits;
    return waits;
}

inline void Forget(const TWait *wait)
{
    std::vector<std::shared_ptr<TWait>> &waits = Waits();
    waits.erase(
        std::remove_if(waits.begin(), waits.end(), [wait](const std::shared_ptr<TWait> &w) { return w.get() == wait; }),
        waits.end());
}

// At the end of each test a dialog still awaited fails it, and no wait
// outlives it.
class TEndOfTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo &) override
    {
        for (const std::shared_ptr<TWait> &wait : Waits()) {
            if (!wait->GaveUp)
                ADD_FAILURE() << "no " << wait->Dialog << " opened before the test ended";
            delete wait->Poll.data();
        }
        Waits().clear();
    }
};

inline void WatchTheEndOfEachTest()
{
    static const bool watching = [] {
        testing::UnitTest::GetInstance()->listeners().Append(new TEndOfTest);
        return true;
    }();
    (void)watching;
}

} // namespace ModalDialogWait

// The next modal dialog of the type the steps take (and that expected
// accepts) gets steps; they run as soon as it is shown and must close it.
template <class TSteps>
void OnNextModal(TSteps steps, std::function<bool(const ModalDialogWait::TStepsDialogOf<TSteps> &)> expected = {})
{
    using TDialog = ModalDialogWait::TStepsDialogOf<TSteps>;
    using ModalDialogWait::TellsProgressOnly;
    ModalDialogWait::WatchTheEndOfEachTest();
    auto wait = std::make_shared<ModalDialogWait::TWait>();
    wait->Dialog = TDialog::staticMetaObject.className();
    wait->Waited.start();
    auto *poll = new QTimer(QCoreApplication::instance());
    wait->Poll = poll;
    ModalDialogWait::Waits().push_back(wait);
    QObject::connect(
        poll, &QTimer::timeout, poll, [wait, poll, steps = std::move(steps), expected = std::move(expected)]() mutable {
            QWidget *active = QApplication::activeModalWidget();
            auto *dialog = dynamic_cast<TDialog *>(active);
            const bool awaited = dialog != nullptr && !TellsProgressOnly(*dialog) && (!expected || expected(*dialog));
            if (wait->GaveUp) {
                if (awaited)
                    static_cast<QDialog *>(dialog)->done(QDialog::Rejected);
                return;
            }
            if (!awaited) {
                poll->setInterval(20);
                if (wait->Waited.elapsed() < KBusyMachineWaitMs)
                    return;
                wait->GaveUp = true;
                ADD_FAILURE() << "no " << wait->Dialog << " opened within " << KBusyMachineWaitMs / 1000
                              << " s; the modal window shown: "
                              << (active ? active->metaObject()->className() + std::string(" ") +
                                               active->objectName().toStdString()
                                         : std::string("none"));
                if (auto *other = qobject_cast<QDialog *>(active); other && !TellsProgressOnly(*other))
                    other->done(QDialog::Rejected);
                return;
            }
            poll->stop();
            ModalDialogWait::Forget(wait.get());
            poll->deleteLater();
            steps(dialog);
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the steps left the dialog open";
                static_cast<QDialog *>(dialog)->done(QDialog::Rejected);
            }
        });
    poll->start(0);
}
