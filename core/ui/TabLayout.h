#pragma once
// The usual face of a tab: its tool bar across the top; below it the tree
// side on the left (a search bar, the tree) and the editor side on the right
// (the editor's group boxes, then OK and Cancel, then free space).

#include <vector>

class QToolBar;
class QWidget;
class TfrmTab;

void LayOutTab(TfrmTab *tab, QToolBar *toolBar, const std::vector<QWidget *> &treeSide,
               const std::vector<QWidget *> &editorSide, int treeStretch, int editorStretch);

class QTimer;

// A one-shot timer (1 ms) that flips the visibility of the widgets and
// updates the tab's controls, which set them right again: the editor is
// painted anew after a selection carried from another tab.
QTimer *NewRepaintTimer(TfrmTab *tab, std::vector<QWidget *> widgets);
