#pragma once
// A label that reports a click of the left mouse button (the second-currency
// labels that open the crowns and euro calculator). Once made reachable by
// keyboard it takes the focus with Tab, shows it with a focus frame and
// reports Space, Enter and Return as a click.

#include <QLabel>

class TClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Tab stops at the label while on is set.
    void SetKeyboardReach(bool on);
signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
