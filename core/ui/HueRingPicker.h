#pragma once
// A ring of all hues from which the user picks one by clicking or dragging,
// or with the keys once it has the focus (Right and Up turn to the next hue,
// Left and Down to the previous one, Page Up and Page Down by ten); the
// chosen colour is the hue at luminance and saturation 161 (0..240 scale).

#include <QColor>
#include <QWidget>

class THRingPicker : public QWidget {
    Q_OBJECT
public:
    explicit THRingPicker(QWidget *parent = nullptr);

    QColor SelectedColor() const { return FColor; }
    // Moves the marker to the colour's hue; emits Changed when the colour differs.
    void SetSelectedColor(const QColor &color);
    // The hue under a point of the widget (0..239), -1 off the ring.
    int HueAt(const QPointF &pos) const;
    // The centre of the ring at a hue, in widget coordinates.
    QPointF PointOfHue(int hue) const;
    QSize sizeHint() const override { return QSize(150, 150); }

signals:
    void Changed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Pick(const QPointF &pos, bool onRingOnly);
    // Turns the marker by steps hues (negative: back), wrapping round.
    void Turn(int steps);
    int HueOfDirection(const QPointF &pos) const;
    double OuterRadius() const;
    double InnerRadius() const { return OuterRadius() * 0.72; }
    QColor FColor;
};
