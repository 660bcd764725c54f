#pragma once
// A tree beside a tab's own tree whose rows one action edits (the price of
// a service, the coefficient of a room, a line of a plan): a double click
// or Enter on a row triggers the action when it is enabled.

class QAction;
class TTreeList;

void EditRowsWith(TTreeList *tree, QAction *action);
