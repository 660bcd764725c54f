#pragma once
// A plain area whose content its owner paints (previews of colours).

#include <QPainter>
#include <QWidget>
#include <functional>

class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget *parent = nullptr) : QWidget(parent) {}
    std::function<void(QPainter &, const QRect &)> onPaint;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!onPaint)
            return;
        QPainter painter(this);
        onPaint(painter, rect());
    }
};
