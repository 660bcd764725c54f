#pragma once
// A window grown to show its contents whole: wider and taller, on both sides
// alike, within the free area of its screen, its frame included; never
// smaller than it is. And a window kept within that area.

#include <QRect>
#include <QSize>

class QWidget;

// Grows the window to wanted (its size without the frame), as far as the
// available area (the screen's free area, frame included) allows, and moves
// it, as far as it grew, to lie within that area.
void GrowWithin(QWidget &window, const QSize &wanted, const QRect &available);
// GrowWithin to the width wanted, the height kept.
void WidenWithin(QWidget &window, int wanted, const QRect &available);
// Grows the window, within the available area, until its tool bars show
// every button, its scrolled editors show whole without scrolling and its
// lists show their columns whole (TTreeList::MissingWidth), as far as the
// area allows.
void GrowToShowWhole(QWidget &window, const QRect &available);
// The window no larger than the available area holds with its frame (nor
// smaller than its least size) and moved to lie within it.
void KeepWithin(QWidget &window, const QRect &available);
