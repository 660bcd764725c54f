#pragma once
// The input limit of a line edit: typing never makes the text longer than
// the limit, while a stored text that is already longer is shown whole and
// survives showing and OK unchanged (the user may shorten it; it never
// grows). A Qt line edit would cut such a text to its maximum length as soon
// as it is shown.

#include <QString>

class QLineEdit;
class QPlainTextEdit;

void SetInputLimit(QLineEdit *edit, int limit);
// Shows text whole, whatever its length; the limit keeps holding for typing.
void ShowLimitedText(QLineEdit *edit, const QString &text);
// The limit given to the edit; 0 when it has none.
int InputLimit(const QLineEdit *edit);

// The same for a memo: typing or pasting never makes its text longer than
// the limit (what goes beyond it is left out), while a longer stored text is
// shown whole and may only shrink.
void SetMemoInputLimit(QPlainTextEdit *memo, int limit);
void ShowLimitedMemoText(QPlainTextEdit *memo, const QString &text);
