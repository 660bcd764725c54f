#pragma once
// The face of the statements' two run tabs (the cost allocation and the
// year closing): a bold title, the read-only tree of service groups with
// its two-line headers (a note under the title while it has no rows), and
// below them the state of the run protocol on the
// left and the tab's buttons on the right; a tool bar, when given, above
// the title. Nothing is edited there: OK and
// Cancel stay hidden.

#include "core/ui/TreeList.h"

#include <QString>
#include <vector>

class QLabel;
class QWidget;
class TfrmTab;
class TProtocolStatus;

struct TRunTabWidgets {
    QLabel *Title;
    QLabel *Note; // under the title, hidden: what the tab says while it has nothing to show
    TTreeList *Tree; // "vst", watched by the tab
    TProtocolStatus *Protocol;
};

TRunTabWidgets LayOutRunTab(TfrmTab *tab, const QString &titleName, int32_t category,
                            const std::vector<TTreeColumn> &columns, const std::vector<QWidget *> &buttons,
                            QWidget *toolBar = nullptr);
