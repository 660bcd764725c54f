#pragma once
// A window grown to show its contents whole: wider, on both sides alike,
// within the free area of its screen; never narrower than it is.

#include <QRect>

class QWidget;

// Grows the window to wanted (its width without the frame), as far as the
// available area (the screen's free area, frame included) allows.
void WidenWithin(QWidget &window, int wanted, const QRect &available);
