#pragma once
// Files in the Windows-1250 code page (imports saved as CSV, SIPO files):
// their bytes and the program's texts, through Qt's ICU-backed converters.

#include <QByteArray>
#include <QString>

// The text of bytes in Windows-1250. *valid (when given) is false when a
// byte stands for no character of the code page (0x81, 0x83, 0x88, 0x90 and
// 0x98 are unassigned; they come back as the control characters of the same
// codes).
QString DecodeWin1250(const QByteArray &bytes, bool *valid = nullptr);

// The bytes of a text in Windows-1250. *ok (when given) is false when a
// character has no place in the code page; each such character is written
// as '?'.
QByteArray EncodeWin1250(const QString &text, bool *ok = nullptr);
