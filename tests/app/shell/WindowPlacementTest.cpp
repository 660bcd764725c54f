// Where the main window stands on screens of several sizes: its first place
// lies whole within the screen's free area with its frame, as large as most
// of the area and at least as its minimum; a frame that would leave the area
// (its title bar above the screen) is moved back into it.

#include "app/shell/WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

std::string Text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

} // namespace

TEST(WindowPlacement, TheFirstPlaceLiesWholeWithinTheFreeArea)
{
    const QSize wanted(955, 590);
    const struct {
        const char *Screen;
        QRect Available;
        QSize Minimum; // what the window may shrink to there
    } screens[] = {
        {"1024 x 768, a task bar below", {0, 0, 1024, 728}, wanted},
        {"1366 x 768, a panel above", {0, 32, 1366, 736}, wanted},
        {"1920 x 1080 right of another", {1920, 0, 1920, 1040}, wanted},
        {"1280 x 1024 below another", {0, 1080, 1280, 984}, wanted},
        {"800 x 600, smaller than the window", {0, 0, 800, 600}, {784, 552}},
    };
    for (const auto &s : screens) {
        SCOPED_TRACE(s.Screen);
        const QSize minimum = MinimumWithinArea(wanted, s.Available, KFrameAllowance);
        EXPECT_EQ(minimum, s.Minimum);
        const QRect frame = StartFrameGeometry(s.Available, minimum, KFrameAllowance);
        EXPECT_TRUE(s.Available.contains(frame)) << Text(frame) << " in " << Text(s.Available);
        const QRect window = frame.marginsRemoved(KFrameAllowance);
        EXPECT_GE(window.width(), minimum.width());
        EXPECT_GE(window.height(), minimum.height());
        // Most of the area, in its middle.
        EXPECT_GE(frame.width(), s.Available.width() * 9 / 10);
        EXPECT_GE(frame.height(), s.Available.height() * 9 / 10);
        EXPECT_LE((frame.center() - s.Available.center()).manhattanLength(), 2) << Text(frame);
    }
}

TEST(WindowPlacement, AFrameLeavingTheFreeAreaIsMovedBackIntoIt)
{
    const QRect area(0, 32, 1366, 736);
    const struct {
        const char *Case;
        QRect Frame, Within;
    } cases[] = {
        {"within", {100, 100, 900, 600}, {100, 100, 900, 600}},
        {"the title bar above the screen", {5, -25, 856, 630}, {5, 32, 856, 630}},
        {"left of the screen", {-40, 100, 900, 600}, {0, 100, 900, 600}},
        {"past the right and lower edges", {800, 400, 900, 600}, {466, 168, 900, 600}},
        {"larger than the area", {-10, 0, 1400, 800}, {0, 32, 1366, 736}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Case);
        EXPECT_EQ(Text(FrameWithinArea(c.Frame, area)), Text(c.Within));
    }
}
