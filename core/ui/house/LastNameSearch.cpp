/*
 * Puts a handler in front of the tree's key handler that turns Space on an ownership row into a
 * search for that owner's last name.
 */
#include "core/ui/house/LastNameSearch.h"

#include "core/base/RecordLookups.h"
#include "core/ui/Tab.h"
#include "core/ui/TreeSearch.h"

#include <QKeyEvent>

void SearchLastNameOnSpace(TfrmTab *tab, TTreeList *tree, TTreeSearch *search, const std::vector<TOwnerRec> &owners,
                           const std::vector<TPersonRec> &persons)
{
    // The handler set so far is captured before the assignment replaces it, so the search has to
    // be attached to the tree first.
    tree->OnKeyDown = [tab, search, &owners, &persons, searchKeys = tree->OnKeyDown](QKeyEvent *event) {
        if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && search->State.Text.isEmpty() &&
            tab->SelectedKey.Kind == nkOwner && tab->CurrentKind == nkOwner) {
            const int32_t personId = owners[tab->SelectedKey.Index].PersonId;
            if (const TPersonRec *person =
                    FindFirst(persons, [personId](const TPersonRec &p) { return p.PersonId == personId; }))
                search->SetText(person->LastName);
            // Space is used up even when no person was found.
            return true;
        }
        return searchKeys ? searchKeys(event) : false;
    };
}
