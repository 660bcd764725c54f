/*
 * Answers whether the open database holds the fixed accounting items that a piece of work needs,
 * and words the Slovak refusal when it does not. The check loads the item list of the given
 * bookkeeping mode and searches it by number. The built-in names serve the message alone, because
 * a missing row has no name to read. Both name tables are therefore tied to the database by
 * position, and reordering one would misname items.
 */
#include "core/rules/FixedPurposes.h"

#include "core/base/MessageTexts.h"
#include "db/tables/Accounts.h"
#include "db/tables/Purposes.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// As the scripts of a new database name them (db/schema/current and
// db/schema/double), by number from 1.
constexpr std::array<const char *, 5> KSingleEntryFixedPurposes = {
    "Nezaúčtované", "Zálohy od vlastníkov", "Vyúčtovanie", "Prevod z iného účtu", "Prevod na iný účet"};
// The first five names equal the single-entry ones, so numbers 1 to 5 mean the same in both modes.
constexpr std::array<const char *, 10> KDoubleEntryFixedPurposes = {"Nezaúčtované",
                                                                    "Zálohy od vlastníkov",
                                                                    "Vyúčtovanie",
                                                                    "Prevod z iného účtu",
                                                                    "Prevod na iný účet",
                                                                    "Pohľadávky z vyúčtovania",
                                                                    "Storno neuhrad. predpisov - Služby",
                                                                    "Storno neuhrad. predpisov - FOÚ",
                                                                    "Storno neuhrad. predpisov - Správa",
                                                                    "Vyúčtovanie - centové vyrovnanie"};

// Numbers count from 1 and array positions from 0: id 2 reads names[1], "Zálohy od vlastníkov". An
// id of 0, a negative one or one above N gives an empty string instead of a read outside the
// array.
template <size_t N> QString NameOf(const std::array<const char *, N> &names, int32_t id)
{
    return id >= 1 && id <= static_cast<int32_t>(N) ? QString::fromUtf8(names[static_cast<size_t>(id - 1)]) : QString();
}

} // namespace

QString FixedPurposeName(TBookkeeping mode, int32_t id)
{
    return mode == TBookkeeping::SingleEntry ? NameOf(KSingleEntryFixedPurposes, id)
                                             : NameOf(KDoubleEntryFixedPurposes, id);
}

QString MissingFixedPurposeText(TBookkeeping mode, std::initializer_list<int32_t> ids)
{
    std::vector<TPurposeRec> purposes;
    // Both calls fill the same record type, so the search below needs no case for the mode.
    if (mode == TBookkeeping::SingleEntry)
        GetPurposes(&purposes);
    else
        GetDPurposes(&purposes);
    for (const int32_t id : ids) {
        // Numbers alone are compared: an item renamed in the database still counts as held.
        const bool held = std::any_of(purposes.begin(), purposes.end(),
                                      [id](const TPurposeRec &purpose) { return purpose.PurposeId == id; });
        // The first gap ends the search: with ids {1, 2} and both rows absent, the text names item
        // 1.
        if (!held)
            return PadMessage(QStringLiteral("V databáze chýba účtovná položka %1 „%2“.")
                                  .arg(id)
                                  .arg(FixedPurposeName(mode, id))) +
                   QStringLiteral("\r\n\n") + PadMessage(QStringLiteral("Doklady s ňou nie je možné vytvoriť."));
    }
    return QString();
}
