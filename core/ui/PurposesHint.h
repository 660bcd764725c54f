#pragma once
// The line under a document's item list ("Účt. položka") while the list
// offers none of the user's items: where they are made, in the words of the
// bookkeeping mode (PurposesHintText, core/rules/BookNames.h). It starts
// hidden; the dialog shows it with ShowPurposesHint while its list offers
// none.

#include "db/Bookkeeping.h"

class QLabel;

QLabel *NewPurposesHint(TBookkeeping mode);
// Shows or hides the hint; when that changes, its window takes the size its
// layout asks for, the lines of the wrapped hint included.
void ShowPurposesHint(QLabel *hint, bool shown);
