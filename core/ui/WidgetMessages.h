#pragma once
// The standard wording of messages about a field or the selected row, built
// from the widgets that show them.

#include <QString>

class QLabel;
class TTreeList;

// InvalidValueMessage with the label's caption.
QString InvalidValueMessageForLabel(const QLabel *label, const QString &reason);
// question "   " CR LF LF "    " the selected row's text of column a (and of
// column b after "  -  " when b is a column with text) "   ".
QString ConfirmWithSelection(const QString &question, const TTreeList *tree, int columnA, int columnB);
