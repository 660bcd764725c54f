#pragma once
// Drives a modal dialog that a click opens: the steps run inside the
// dialog's own event loop once it is shown.
//
//   OnNextModal([](TdlgNextYear *question) { question->btnYes->click(); });
//   QTest::mouseClick(tab->btnConvertYear, Qt::LeftButton);
//
// The dialog waited for is of the type the steps take and, where given, one
// that expected accepts: a predicate of the test's own (a message box of its
// text) or one of those below, which tell the failure what they wait for:
//
//   OnNextModal([](QDialog *color) { color->reject(); }, DialogNamed("dlgColorSetup"));
//   OnNextModal([](TTabDialog *parts) { parts->reject(); }, DialogHolding<TdlgServiceParts>());
//   OnNextModal([](QFileDialog *chooser) { chooser->reject(); }, DialogTitled("Otvoriť súbor"));
//
// Steps that take a plain QDialog or QFileDialog name the one they are for
// (the compiler refuses them without), so that no other dialog gets them.
// Other modal windows shown meanwhile are left alone: the window of the
// database trials ("Skúšanie databáz"), which a listing of the databases
// shows on a slow or busy machine before the chooser that listed them
// opens, and a dialog of another type or another one of the same type. A
// dialog that does not come within KBusyMachineWait fails the test, naming
// the dialog awaited and the modal window shown instead, which is closed,
// as is the awaited one when it comes later, so that the test ends instead
// of hanging in a dialog nobody answers; one that has not come when the
// test ends fails it too.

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
#include <type_traits>
#include <utility>
#include <vector>

class QFileDialog;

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

// Which dialog of a type a test waits for, told for the failure.
struct TWhich {
    std::string Told; // "named dlgColorSetup"
    std::function<bool(const QDialog &)> Accepts;
};

// What the dialog awaited is besides its type: nothing more, a predicate of
// the test's own or one of those below.
template <class TDialog> struct TExpected {
    std::string Told;
    std::function<bool(const TDialog &)> Accepts;

    TExpected() = default;
    TExpected(TWhich which) : Told(std::move(which.Told)), Accepts(std::move(which.Accepts)) {}
    template <class TAccepts, std::enable_if_t<std::is_invocable_r_v<bool, TAccepts &, const TDialog &>, int> = 0>
    TExpected(TAccepts accepts) : Told("that the test accepts"), Accepts(std::move(accepts))
    {
    }
};

// A modal window as a failure names it: its class, object name and caption.
inline std::string Described(const QWidget *window)
{
    if (!window)
        return "none";
    return window->metaObject()->className() + std::string(" ") + window->objectName().toStdString() + " \"" +
           window->windowTitle().toStdString() + "\"";
}

// A dialog a test waits for.
struct TWait {
    std::string Dialog; // its type and which of them, for the failure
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

// The dialog of that object name.
inline ModalDialogWait::TWhich DialogNamed(const QString &name)
{
    return {"named " + name.toStdString(), [name](const QDialog &dialog) { return dialog.objectName() == name; }};
}

// The dialog of that caption.
inline ModalDialogWait::TWhich DialogTitled(const QString &caption)
{
    return {"titled \"" + caption.toStdString() + "\"",
            [caption](const QDialog &dialog) { return dialog.windowTitle() == caption; }};
}

// The dialog that holds a TChild: the tab of that class that a dialog hosts.
template <class TChild> ModalDialogWait::TWhich DialogHolding()
{
    return {std::string("holding a ") + TChild::staticMetaObject.className(),
            [](const QDialog &dialog) { return dialog.findChild<TChild *>() != nullptr; }};
}

// The next modal dialog of the type the steps take (and that expected
// accepts) gets steps; they run as soon as it is shown and must close it.
template <class TSteps>
void OnNextModal(TSteps steps, ModalDialogWait::TExpected<ModalDialogWait::TStepsDialogOf<TSteps>> expected)
{
    using TDialog = ModalDialogWait::TStepsDialogOf<TSteps>;
    using ModalDialogWait::TellsProgressOnly;
    ModalDialogWait::WatchTheEndOfEachTest();
    auto wait = std::make_shared<ModalDialogWait::TWait>();
    wait->Dialog = TDialog::staticMetaObject.className() + (expected.Told.empty() ? "" : " " + expected.Told);
    wait->Waited.start();
    auto *poll = new QTimer(QCoreApplication::instance());
    wait->Poll = poll;
    ModalDialogWait::Waits().push_back(wait);
    QObject::connect(poll, &QTimer::timeout, poll,
                     [wait, poll, steps = std::move(steps), expected = std::move(expected)]() mutable {
                         QWidget *active = QApplication::activeModalWidget();
                         auto *dialog = dynamic_cast<TDialog *>(active);
                         const bool awaited = dialog != nullptr && !TellsProgressOnly(*dialog) &&
                                              (!expected.Accepts || expected.Accepts(*dialog));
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
                                           << " s; the modal window shown: " << ModalDialogWait::Described(active);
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

// The next modal dialog of the type the steps take, a type of its own: steps
// for a plain QDialog or QFileDialog say which one they are for.
template <class TSteps> void OnNextModal(TSteps steps)
{
    using TDialog = ModalDialogWait::TStepsDialogOf<TSteps>;
    static_assert(!std::is_same_v<TDialog, QDialog> && !std::is_same_v<TDialog, QFileDialog>,
                  "steps for a plain QDialog or QFileDialog name the dialog they are for: DialogNamed, "
                  "DialogTitled, DialogHolding or a predicate of the test's own");
    OnNextModal(std::move(steps), ModalDialogWait::TExpected<TDialog>());
}
