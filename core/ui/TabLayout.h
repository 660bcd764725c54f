#pragma once
// The usual face of a tab: its tool bar across the top; below it the tree
// side on the left (a search bar, the tree) and the editor side on the right
// (the editor's group boxes, then OK and Cancel, then free space).

#include <vector>

class QBoxLayout;
class QToolBar;
class QWidget;
class TfrmTab;
class TTreeList;

// The two sides of a tab and the row that holds them, with the stretch
// factors by which they share its width.
struct TTabSides {
    QBoxLayout *Row = nullptr;
    QWidget *TreeSide = nullptr;
    QWidget *EditorSide = nullptr; // the editor's scroll area
    int TreeStretch = 1;
    int EditorStretch = 1;
};

TTabSides LayOutTab(TfrmTab *tab, QToolBar *toolBar, const std::vector<QWidget *> &treeSide,
                    const std::vector<QWidget *> &editorSide, int treeStretch, int editorStretch);

// The sides share the tab's width by what their lists need to show their
// texts whole (TTreeList::NeededWidth, with what lies around each list).
// While both fit, each side gets what it needs and the width left over is
// shared by the sides' stretch factors. While they do not, the editor's
// list gets what it needs first, the tree side keeping its least width, and
// the tree side the rest, where a longer name ends with "…". Shared anew
// whenever a list showing rows is measured or the tab resized; an empty
// list leaves the sides as they are.
void ShareWidthByNeeds(const TTabSides &sides, TTreeList *treeList, TTreeList *editorList);

class QTimer;

// A one-shot timer (1 ms) that flips the visibility of the widgets and
// updates the tab's controls, which set them right again: the editor is
// painted anew after a selection carried from another tab.
QTimer *NewRepaintTimer(TfrmTab *tab, std::vector<QWidget *> widgets);
