#pragma once
// The house trees with ownership rows: Space on an ownership row, before
// anything is typed, searches for every ownership of that person's last
// name; the other keys go to the tree's search as before.

#include "db/tables/Owners.h"
#include "db/tables/Persons.h"

#include <vector>

class TfrmTab;
class TTreeList;
class TTreeSearch;

// The lists are the tab's, read at every key.
void SearchLastNameOnSpace(TfrmTab *tab, TTreeList *tree, TTreeSearch *search, const std::vector<TOwnerRec> &owners,
                           const std::vector<TPersonRec> &persons);
