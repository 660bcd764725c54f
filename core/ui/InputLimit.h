#pragma once
// The input limit of a line edit: typing never makes the text longer than
// the limit, nor an amount's decimals more than it stores, while a stored
// text that is already longer is shown whole and survives showing and OK
// unchanged (the user may shorten it; it never grows). A Qt line edit would
// cut such a text to its maximum length as soon as it is shown.

#include <QString>

class QLineEdit;
class QPlainTextEdit;

void SetInputLimit(QLineEdit *edit, int limit);
// Shows text whole, whatever its length; the limit keeps holding for typing.
void ShowLimitedText(QLineEdit *edit, const QString &text);
// The limit given to the edit; 0 when it has none.
int InputLimit(const QLineEdit *edit);
// The edit at least as wide as a text of that many digits needs: a stored
// text of the field's whole width (longer than what may be typed) shows
// whole.
void WidenEditFor(QLineEdit *edit, int characters);

// The decimals of an amount edit: typing or pasting never gives more digits
// after the decimal comma than decimals (a key or a paste that would is
// refused; with 0 no decimal comma is taken), while a stored value shown
// with more is shown whole and may only lose decimals. It holds beside the
// length limit, set before or after it. A refused key or paste leaves the
// edit as it was and a tip at the edit tells why ("Číslo môže mať najviac 2
// desatinné miesta.").
void SetInputDecimals(QLineEdit *edit, int decimals);
// The decimals given to the edit; -1 when it has none.
int InputDecimals(const QLineEdit *edit);
// Why the edit refused the last key or paste, while it still shows what it
// showed then (until its text changes); empty otherwise.
QString InputRefusal(const QLineEdit *edit);
// The edit is empty because what was typed or pasted into it was refused: its
// emptiness is no value the user chose (an amount is not taken as 0 then).
bool LeftEmptyByRefusal(const QLineEdit *edit);

// The same for a memo: typing or pasting never makes its text longer than
// the limit (what goes beyond it is left out), while a longer stored text is
// shown whole and may only shrink.
void SetMemoInputLimit(QPlainTextEdit *memo, int limit);
void ShowLimitedMemoText(QPlainTextEdit *memo, const QString &text);
