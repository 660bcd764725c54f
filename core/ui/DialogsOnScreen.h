#pragma once
// Every dialog of the program opens within the free area of its screen:
// once shown (and laid out by its own showing), it is made no larger than
// the area holds, frame included, moved to lie within it, and grown within
// it until its tool bars, scrolled editors and lists show whole
// (WindowWidth.h). What a dialog's least size asks beyond the area its own
// layout must give up.

class QApplication;

// Call once, after the application object exists and before any window.
void KeepDialogsOnScreen(QApplication &app);
