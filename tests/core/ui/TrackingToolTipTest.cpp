// The tracking balloon tip: placed where it is told, taken down by
// tmrToolTip, and, created with subclass, following the mouse over its window.

#include "core/ui/TrackingToolTip.h"
#include "tests/support/BusyMachineWait.h"

#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST(TrackingToolTip, ShowsWhereToldAndTheTimerTakesItDown)
{
    QWidget window;
    window.resize(300, 200);
    window.show();
    TTrackingToolTip *tip = CreateTrackingToolTip(&window, false);
    EXPECT_EQ(tip->parent(), &window); // goes with its window
    EXPECT_TRUE(tip->windowFlags() & Qt::ToolTip);
    EXPECT_TRUE(tip->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_FALSE(tip->IsSubclass());

    ShowTrackingToolTip(tip, 1500, QStringLiteral("Zostatok & obrat"), QPoint(40, 60), true);
    EXPECT_TRUE(tip->IsActive());
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->text(), QStringLiteral("Zostatok & obrat")); // no accelerator prefix
    EXPECT_EQ(tip->pos(), QPoint(40, 60));
    EXPECT_TRUE(ToolTipTimer()->isActive());
    EXPECT_EQ(ToolTipTimer()->interval(), 1500);

    // No text keeps the tool's text; deactivating leaves the tip where it was.
    ShowTrackingToolTip(tip, 800, QString(), QPoint(5, 5), false);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_EQ(tip->text(), QStringLiteral("Zostatok & obrat"));
    EXPECT_EQ(tip->pos(), QPoint(40, 60));
    EXPECT_EQ(ToolTipTimer()->interval(), 800);

    ShowTrackingToolTip(tip, 20, QStringLiteral("Nový text"), QPoint(70, 80), true);
    EXPECT_TRUE(tip->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!tip->isVisible(), KBusyMachineWaitMs);
    EXPECT_FALSE(tip->IsActive());
    EXPECT_FALSE(ToolTipTimer()->isActive()); // it fires once
    EXPECT_EQ(ToolTipTimer()->interval(), 5000);
    EXPECT_EQ(tip->text(), QStringLiteral("Nový text"));
}

TEST(TrackingToolTip, WithSubclassItFollowsTheMouseWhileActive)
{
    QWidget window;
    window.resize(300, 200);
    window.show();
    TTrackingToolTip *tip = CreateTrackingToolTip(&window, true);
    EXPECT_TRUE(tip->IsSubclass());

    const auto moveMouse = [&](const QPoint &local) {
        QMouseEvent move(QEvent::MouseMove, local, window.mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&window, &move);
    };
    moveMouse(QPoint(10, 10));
    EXPECT_FALSE(tip->isVisible()); // not active: the mouse does not bring it up

    ShowTrackingToolTip(tip, 5000, QStringLiteral("Tip"), QPoint(0, 0), true);
    moveMouse(QPoint(50, 30));
    EXPECT_TRUE(tip->isVisible());
    const QPoint first = tip->pos();
    moveMouse(QPoint(90, 70));
    EXPECT_EQ(tip->pos() - first, QPoint(40, 40));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&window, &leave);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_TRUE(tip->IsActive());
    moveMouse(QPoint(20, 20)); // back over the window
    EXPECT_TRUE(tip->isVisible());

    ShowTrackingToolTip(tip, 5000, QString(), QPoint(0, 0), false);
    moveMouse(QPoint(30, 30));
    EXPECT_FALSE(tip->isVisible());
    ToolTipTimer()->stop();
}
