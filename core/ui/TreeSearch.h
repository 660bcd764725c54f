#pragma once
// The incremental search of the house trees, driven by the keys typed into
// the tree: letters extend the search text and select the first match, Right
// and Left step through the matches, Backspace shortens the text; Esc, the
// paging and arrow keys and a mouse click end the search. A key of an action
// (Delete, Enter, a key held with Ctrl or Alt, an action's shortcut) never
// starts a search, whether its action is on or off.

#include "core/ui/SearchBar.h"
#include "core/ui/TreeList.h"

#include <QObject>
#include <QStringList>
#include <functional>

class QKeyEvent;

class TTreeSearch : public QObject {
    Q_OBJECT
public:
    // Rows of kind are searched by the names namesOfRow gives for them.
    TTreeSearch(TTreeList *tree, TNodeKind kind, std::function<QStringList(const TNodeData &)> namesOfRow);

    TIncrementalSearch State;
    // After every change of the text or the match: the form shows the state
    // (its UpdateControls with ShowSearchStatus).
    std::function<void()> OnStateChanged;

    // A key typed into the tree; true when the key must not reach the tree.
    bool KeyDown(QKeyEvent *event);
    void SetText(const QString &text); // a new text, searched at once
    void SearchNext();                 // btnSearchNext, Right arrow
    void SearchPrevious();             // btnSearchPrevious, Left arrow
    void Clear();

private:
    void Search();

    TTreeList *FTree;
    TNodeKind FKind;
    std::function<QStringList(const TNodeData &)> FNamesOfRow;
};

class TfrmTab;

// A search of the tab's tree wired to its bar: the bar's buttons step
// through the matches and every change of the state shows itself on the bar
// and updates the tab's controls.
TTreeSearch *AttachTreeSearch(TfrmTab *tab, TTreeList *tree, TNodeKind kind,
                              std::function<QStringList(const TNodeData &)> namesOfRow, const TSearchBarWidgets &bar);
void ShowTreeSearch(const TTreeSearch &search, const TSearchBarWidgets &bar);
