#pragma once
// The program looks and speaks Slovak whatever the machine says: Qt's own
// dialogs and buttons in Slovak, Slovak dates and numbers in Qt's widgets,
// the icons of an installed freedesktop theme, and the rows of lists high
// enough for the capitals with diacritics (ListRowStyle.h).

class QApplication;

// Call once, after the application object exists and before any window.
void ApplySlovakLook(QApplication &app);

// The icon theme the program asks for when the desktop names none.
inline constexpr char KIconTheme[] = "Adwaita";
