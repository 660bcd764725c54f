#pragma once
// The memo of a comment printed on a form (at most 1000 characters, a
// vertical scroll bar, Tab moves on) placed in a setup dialog's grid, and
// the check of its text before it is stored.

#include "core/base/FieldRef.h"

#include <QString>

class QPlainTextEdit;
class TFormGrid;

inline constexpr int KCommentLimit = 1000;

// The memo in the grid's row across two columns.
QPlainTextEdit *NewCommentMemo(TFormGrid &grid, const char *name, int row);

// A text with a character the database cannot store is refused on field.
TCheckResult CheckCommentText(const QString &text, const TFieldRef &field);
