#pragma once
// What the setup dialogs of the letters share: the title edit (42
// characters) and the text memos (1000 characters), the texts shown and
// read with the line breaks the settings keep ("\r\n"), the question before
// the default texts replace the typed ones, and the posting settings opened
// from "Zaúčtovanie...".

#include "receivables/penalization/PenaltyAccountingRules.h"

#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

QLineEdit *NewLetterTitleEdit(QWidget *parent, const char *name);
QPlainTextEdit *NewLetterTextMemo(QWidget *parent, const char *name);
void ShowLetterText(QPlainTextEdit *memo, const QString &text);
QString LetterTextOf(const QPlainTextEdit *memo);
// "Naozaj chcete nahradiť všetky texty predvolenými?"; true for Yes.
bool AskResetLetterTexts(QWidget *parent);
// The posting of the kind in the dialog of the database's bookkeeping mode.
void OpenLetterPosting(TPostingKind kind, QWidget *parent);
