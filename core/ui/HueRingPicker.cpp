/*
 * Holds just the selected colour and works out the hue from it whenever it paints or turns. Hue 0
 * points right and hues run anticlockwise, in the gradient, PointOfHue and HueOfDirection alike,
 * so these three must change together. Clicks, drags and keys end in SetSelectedColor, which
 * repaints and emits Changed.
 */
#include "core/ui/HueRingPicker.h"

#include "core/ui/HlsColor.h"

#include <QConicalGradient>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace {

constexpr int PickedLuminance = 161;
constexpr int PickedSaturation = 161;

} // namespace

THRingPicker::THRingPicker(QWidget *parent) : QWidget(parent)
{
    FColor = ColorFromHls(0, PickedLuminance, PickedSaturation);
    setMinimumSize(100, 100);
    setFocusPolicy(Qt::StrongFocus);
}

double THRingPicker::OuterRadius() const
{
    return std::min(width(), height()) / 2.0 - 2;
}

void THRingPicker::SetSelectedColor(const QColor &color)
{
    // An unchanged colour stops here, so a slot of Changed that sets the same colour back starts
    // no loop.
    if (color == FColor)
        return;
    FColor = color;
    update();
    emit Changed();
}

int THRingPicker::HueOfDirection(const QPointF &pos) const
{
    const QPointF d = pos - QPointF(width() / 2.0, height() / 2.0);
    // Widget y grows downwards, so it is negated: a point straight above the centre gives 90
    // degrees and hue 60.
    double degrees = std::atan2(-d.y(), d.x()) * 180.0 / std::numbers::pi;
    if (degrees < 0)
        degrees += 360.0;
    // Just under a full turn rounds up to 240, which the remainder brings back to 0.
    return static_cast<int>(std::lround(degrees / 360.0 * HlsMax)) % HlsMax;
}

int THRingPicker::HueAt(const QPointF &pos) const
{
    const QPointF d = pos - QPointF(width() / 2.0, height() / 2.0);
    const double r = std::hypot(d.x(), d.y());
    // In a widget of 100 by 100 the ring lies between the radii 34.56 and 48.
    return r < InnerRadius() || r > OuterRadius() ? -1 : HueOfDirection(pos);
}

QPointF THRingPicker::PointOfHue(int hue) const
{
    const double radians = hue * 2.0 * std::numbers::pi / HlsMax;
    const double r = (OuterRadius() + InnerRadius()) / 2.0;
    return QPointF(width() / 2.0 + r * std::cos(radians), height() / 2.0 - r * std::sin(radians));
}

void THRingPicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(width() / 2.0, height() / 2.0);
    QConicalGradient gradient(centre, 0);
    // The last stop, at 240, takes the colour of hue 0, so the ring closes without a seam.
    for (int hue = 0; hue <= HlsMax; hue += 10)
        gradient.setColorAt(static_cast<double>(hue) / HlsMax, ColorFromHls(hue % HlsMax, 120, 240));
    // The path's odd-even fill leaves the inner circle empty.
    QPainterPath ring;
    ring.addEllipse(centre, OuterRadius(), OuterRadius());
    ring.addEllipse(centre, InnerRadius(), InnerRadius());
    painter.fillPath(ring, gradient);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawPath(ring);

    const QPointF marker = PointOfHue(HueOfColor(FColor));
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(FColor);
    painter.drawEllipse(marker, 5, 5);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        // The brush still holds the colour and would paint over the marker's outline.
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(marker, 8, 8);
    }
}

void THRingPicker::Pick(const QPointF &pos, bool onRingOnly)
{
    // A click must hit the ring; while dragging the direction alone decides.
    const int hue = onRingOnly ? HueAt(pos) : HueOfDirection(pos);
    // Only HueAt gives -1, so a drag is never refused.
    if (hue < 0)
        return;
    SetSelectedColor(ColorFromHls(hue, PickedLuminance, PickedSaturation));
}

void THRingPicker::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Pick(event->position(), true);
}

void THRingPicker::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        Pick(event->position(), false);
}

// Up to two further hues are tried in the same direction: Turn(1) tries 1, 2 and 3, and leaves the
// colour alone if each reads back as the old hue.
void THRingPicker::Turn(int steps)
{
    const int hue = HueOfColor(FColor);
    // The colour of a hue may read back as its neighbour: turn on until the
    // hue read back moves.
    for (int step = steps; std::abs(step) <= std::abs(steps) + 2; step += steps < 0 ? -1 : 1) {
        // The double remainder keeps a negative sum in range: hue 0 and step -1 give 239.
        const QColor color = ColorFromHls(((hue + step) % HlsMax + HlsMax) % HlsMax, PickedLuminance, PickedSaturation);
        if (HueOfColor(color) != hue) {
            SetSelectedColor(color);
            return;
        }
    }
}

void THRingPicker::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        Turn(1);
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        Turn(-1);
        break;
    case Qt::Key_PageUp:
        Turn(10);
        break;
    case Qt::Key_PageDown:
        Turn(-10);
        break;
    default:
        // The base class ignores the key so that the parent gets it; accepting it below would undo
        // that.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}
