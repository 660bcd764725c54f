#pragma once
// A label that reports a click of the left mouse button (the second-currency
// labels that open the crowns and euro calculator).

#include <QLabel>

class TClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
