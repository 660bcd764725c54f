#pragma once
// Matching owners by the surname named in a text (book-entry descriptions,
// imported bank payments) and the names a row of the house tree is known by.

#include "core/base/NodeData.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"

#include <QStringList>
#include <vector>

// True when the text (without diacritics, any case) contains the owner's
// surname (cut before its first blank) or its stem without a feminine
// ending, so that a text naming NOVÁK also proposes NOVÁKOVÁ and the other
// way round. A surname of fewer than two letters never matches.
bool OwnerMatchesName(int32_t ownerId, const QString &text, const std::vector<TOwnerRec> &ownerships,
                      const std::vector<TPersonRec> &persons);

// The last names a row of a house tree is searched by: a room row those of
// all owners of the room, an owner row its person's; other rows none.
QStringList OwnerNamesOfRow(const TNodeData &row, const std::vector<TOwnerRec> &ownerships,
                            const std::vector<TPersonRec> &persons);
