#pragma once
// Combo boxes whose items carry a record id (as the item's data).

#include "db/tables/BankAccounts.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"

#include <QComboBox>
#include <vector>

// The id of the selected item; -1 when none is selected.
int ComboSelectedId(const QComboBox *combo);
// Selects the item carrying id; when none does, the first item if
// fallbackToFirst, else no item.
void ComboSelectId(QComboBox *combo, int id, bool fallbackToFirst);
// Selects the only item of a one-item combo, else clears the selection.
void ComboSelectSingle(QComboBox *combo);
bool ComboLacksId(int id, const QComboBox *combo);
void ComboAddItem(QComboBox *combo, const QString &text, int id);

// One item per record: its name with its id.
template <class TRec, class TId, class TName>
void FillComboIdName(QComboBox *combo, const std::vector<TRec> &records, TId TRec::*id, TName TRec::*name)
{
    combo->clear();
    for (const TRec &record : records)
        ComboAddItem(combo, record.*name, static_cast<int>(record.*id));
}

// The meter types (category 2) by name and id; selects id, else the first.
void FillMeasureTypeComboOfCategory2(QComboBox *combo, int id, const std::vector<TMeasureTypeRec> &meterTypes);

// The bank accounts proper (id > 0; not the cash desk, transit or internal
// books) as "name   number / bank code" (at most 50 characters) with their
// ids; selects id, else the first.
void FillBankAccountCombo(QComboBox *combo, const std::vector<TBankAccountRec> &bankAccounts, int id);

// An owner's item: "floor - room    surname".
QString OwnerComboItemText(int floor, int roomType, const QString &number, const QString &lastName);

// Every ownership, former ones included, in the order of entrance, floor and
// room, each as its owner's item with its OwnerId; first, when withAll, the
// item "Všetci vlastníci" with 0. A missing combo does nothing.
void FillOwnersCombo(QComboBox *combo, bool withAll);

// Proposes the owners whose surname the text names (a book entry's
// description): each such ownership, in list order, goes to the top as
// "floor - room    surname" with its OwnerId, then a dashed separator item.
void FillOwnerComboFiltered(QComboBox *combo, const QString &text, const std::vector<TRoomRec> &rooms,
                            const std::vector<TPersonRec> &persons, const std::vector<TOwnerRec> &ownerships);
