/*
 * Fills combo boxes whose items carry a record id as data, and selects or reads items by that id
 * rather than by position. The fillers that take an id clear the combo, add the items and select
 * last, since clearing drops the earlier selection. The owner fillers select no id themselves.
 */
#include "core/ui/ComboHelpers.h"

#include "core/base/Formatting.h"
#include "core/base/RoomKinds.h"
#include "core/rules/HouseLookups.h"
#include "core/rules/OwnerNames.h"
#include "db/tables/OwnerChoices.h"

int ComboSelectedId(const QComboBox *combo)
{
    const int index = combo->currentIndex();
    if (index < 0)
        return -1;
    // An item without a number as its data, such as the dashed line of FillOwnerComboFiltered,
    // also counts as no selection.
    bool ok = false;
    const int id = combo->itemData(index).toInt(&ok);
    return ok ? id : -1;
}

void ComboSelectId(QComboBox *combo, int id, bool fallbackToFirst)
{
    // When several items carry the same id, the first one is selected.
    const int index = combo->findData(id);
    if (index >= 0)
        combo->setCurrentIndex(index);
    else
        combo->setCurrentIndex(fallbackToFirst && combo->count() > 0 ? 0 : -1);
}

void ComboSelectSingle(QComboBox *combo)
{
    // With two or more items nothing is preselected, so the user has to choose.
    combo->setCurrentIndex(combo->count() == 1 ? 0 : -1);
}

bool ComboLacksId(int id, const QComboBox *combo)
{
    return combo->findData(id) < 0;
}

void ComboAddItem(QComboBox *combo, const QString &text, int id)
{
    combo->addItem(text, id);
}

void FillMeasureTypeComboOfCategory2(QComboBox *combo, int id, const std::vector<TMeasureTypeRec> &meterTypes)
{
    combo->clear();
    for (const TMeasureTypeRec &type : meterTypes)
        if (type.Category == 2)
            ComboAddItem(combo, type.Name, type.MeasureTypeId);
    ComboSelectId(combo, id, true);
}

void FillBankAccountCombo(QComboBox *combo, const std::vector<TBankAccountRec> &bankAccounts, int id)
{
    combo->clear();
    for (const TBankAccountRec &account : bankAccounts)
        if (account.BankAccountId > 0)
            ComboAddItem(combo,
                         (account.AccountName + QStringLiteral("   ") + account.AccountNr + QStringLiteral(" / ") +
                          account.BankCode)
                             .left(50),
                         account.BankAccountId);
    ComboSelectId(combo, id, true);
}

QString OwnerComboItemText(int floor, int roomType, const QString &number, const QString &lastName)
{
    return FloorCode(floor) + QStringLiteral(" - ") + RoomKindAbbrevWithNumber(roomType, number) +
           QStringLiteral("    ") + lastName;
}

void FillOwnersCombo(QComboBox *combo, bool withAll)
{
    if (!combo)
        return;
    combo->clear();
    if (withAll)
        ComboAddItem(combo, QStringLiteral("Všetci vlastníci"), 0);
    std::vector<TOwnerChoiceRec> owners;
    GetOwnerChoices(&owners);
    for (const TOwnerChoiceRec &o : owners)
        ComboAddItem(combo, OwnerComboItemText(o.Floor, o.RoomType, o.Number, o.OwnerName), o.OwnerId);
}

void FillOwnerComboFiltered(QComboBox *combo, const QString &text, const std::vector<TRoomRec> &rooms,
                            const std::vector<TPersonRec> &persons, const std::vector<TOwnerRec> &ownerships)
{
    if (!combo)
        return;
    int inserted = 0;
    for (const TOwnerRec &owner : ownerships) {
        if (!OwnerMatchesName(owner.OwnerId, text, ownerships, persons))
            continue;
        // Room and person are declared anew for each owner, so nothing of the previous owner can
        // remain when a lookup finds no record.
        TRoomRec room;
        FindRoomById(owner.RoomId, rooms, room);
        TPersonRec person;
        FindPersonById(owner.PersonId, persons, person);
        const QString item = OwnerComboItemText(room.Floor, room.RoomType, room.Number, person.LastName);
        // The combo is not cleared: matches are put above what it holds. With ten items and two
        // matches, the matches take 0 and 1, the dashes 2, and the old items start at 3. A second
        // call adds its block above the first, so refill the combo before proposing for a new
        // text.
        combo->insertItem(inserted++, item, owner.OwnerId);
    }
    // The dashes carry no id, and without a match no separator is added.
    if (inserted > 0)
        combo->insertItem(inserted, QString(53, QLatin1Char('-')));
}
