#pragma once
// The line under a document's item list ("Účt. položka") while the list
// offers nothing to choose for the document: where items are made, in the
// words of the bookkeeping mode (PurposesHintText and ShowsPurposesHint,
// core/rules/BookNames.h). It starts hidden; the dialog updates it with
// UpdatePurposesHint after each filling of its list.

#include "db/Bookkeeping.h"

class QComboBox;
class QLabel;

QLabel *NewPurposesHint(TBookkeeping mode);
// Shows the hint while the list (items with their ids) offers nothing to
// choose, else hides it; when that changes, its window takes the size its
// layout asks for, the lines of the wrapped hint included.
void UpdatePurposesHint(QLabel *hint, const QComboBox *items);
