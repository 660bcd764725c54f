/*
 * Turns keys typed into a tree list into a search by name. KeyDown edits the text or steps the
 * position, Search has TreeSearchByName count and select the matches, and OnStateChanged then lets
 * the owner show State. AttachTreeSearch ties this to a search bar and its tab.
 */
#include "core/ui/TreeSearch.h"

#include "core/ui/Tab.h"
#include "core/ui/TreeHelpers.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QToolButton>

namespace {
// Whether a key typed into a list is text of its search: one printable
// character, held with no Ctrl, Alt or Meta, and the shortcut of no action
// that reaches the list (of the list, its form or its window), on or off: an
// action off, as Delete with nothing selected, leaves its key to the list.
bool TreeSearchTypesText(const QWidget *list, const QKeyEvent *event)
{
    const QString typed = event->text();
    // A character outside the basic plane takes two QChars, so it is refused here as well.
    if (typed.size() != 1 || !typed[0].isPrint())
        return false;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // The keypad flag is dropped so that a keypad digit matches a shortcut set for the plain
    // digit; Shift stays part of the key.
    const QKeySequence key(QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key())));
    // Climbs from the list through its parents and stops after the window that holds it.
    for (const QWidget *widget = list; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
        for (const QAction *action : widget->actions())
            if (action->shortcuts().contains(key))
                return false;
    return true;
}
} // namespace

TTreeSearch::TTreeSearch(TTreeList *tree, TNodeKind kind, std::function<QStringList(const TNodeData &)> namesOfRow)
    : QObject(tree), FTree(tree), FKind(kind), FNamesOfRow(std::move(namesOfRow))
{
    // The handler keeps a bare pointer to this object, which the tree owns; deleting the search
    // before the tree would leave that pointer dangling.
    tree->OnKeyDown = [this](QKeyEvent *event) { return KeyDown(event); };
    connect(tree, &TTreeList::MousePressed, this, &TTreeSearch::Clear);
}

void TTreeSearch::Search()
{
    State.Count = TreeSearchByName(FTree, FKind, State.Text, true, FNamesOfRow, State.Position);
    if (State.Count == 0 && !State.Text.isEmpty() && State.Text != QLatin1String("*"))
        QApplication::beep();
    if (OnStateChanged)
        OnStateChanged();
}

void TTreeSearch::SetText(const QString &text)
{
    State.SetText(text);
    // The old count does not belong to the new text. Listeners are told of 0 first, and again by
    // Search when there is text to look for.
    State.Count = 0;
    if (OnStateChanged)
        OnStateChanged();
    if (!State.Text.isEmpty())
        Search();
}

void TTreeSearch::Clear()
{
    if (!State.Text.isEmpty())
        SetText(QString());
}

void TTreeSearch::SearchNext()
{
    // There is no wrapping round: at match 3 of 3 this does nothing, as it does when there are no
    // matches.
    if (State.Text.isEmpty() || State.Position >= State.Count)
        return;
    ++State.Position;
    Search();
}

void TTreeSearch::SearchPrevious()
{
    // Positions count from 1, so at the first match there is nothing to step back to.
    if (State.Text.isEmpty() || State.Position < 2)
        return;
    --State.Position;
    Search();
}

bool TTreeSearch::KeyDown(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Left:
        // Without a search the arrows keep their normal work in the tree. During one they are
        // swallowed even at the last match.
        if (State.Text.isEmpty())
            return false;
        if (event->key() == Qt::Key_Right)
            SearchNext();
        else
            SearchPrevious();
        return true;
    case Qt::Key_Backspace:
        // Taken even with no text left, so Backspace does not get through to the tree.
        SetText(State.Text.left(State.Text.size() - 1));
        return true;
    case Qt::Key_Escape:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // These keys end the search and still do their own work in the tree, hence false.
        Clear();
        return false;
    default:
        break;
    }
    if (!TreeSearchTypesText(FTree, event))
        return false;
    // A space can continue a search text but not begin one, so a lone Space is left to the tree.
    if (event->text() == QLatin1String(" ") && State.Text.isEmpty())
        return false;
    SetText(State.Text + event->text());
    return true;
}

TTreeSearch *AttachTreeSearch(TfrmTab *tab, TTreeList *tree, TNodeKind kind,
                              std::function<QStringList(const TNodeData &)> namesOfRow, const TSearchBarWidgets &bar)
{
    auto *search = new TTreeSearch(tree, kind, std::move(namesOfRow));
    // The bar's widget set is captured by copy, so the caller's struct may go away, but the tab
    // and the widgets must live as long as the search.
    search->OnStateChanged = [tab, search, bar] {
        ShowTreeSearch(*search, bar);
        tab->UpdateControls();
    };
    QObject::connect(bar.btnSearchNext, &QToolButton::clicked, search, &TTreeSearch::SearchNext);
    QObject::connect(bar.btnSearchPrevious, &QToolButton::clicked, search, &TTreeSearch::SearchPrevious);
    // No state has changed yet, so the bar's first display has to be asked for.
    ShowTreeSearch(*search, bar);
    return search;
}

void ShowTreeSearch(const TTreeSearch &search, const TSearchBarWidgets &bar)
{
    ShowSearchStatus(search.State.Text, search.State.Position, search.State.Count, bar.btnSearchPrevious,
                     bar.btnSearchNext, bar.lbSearchCount, bar.lbSearch, bar.shpSearch);
}
