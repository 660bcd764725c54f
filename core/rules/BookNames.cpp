/*
 * Chooses names and hints by the bookkeeping mode, and decides from the offered items whether the
 * hint is needed.
 */
#include "core/rules/BookNames.h"

#include "core/base/StringTable.h"
#include "db/FixedRows.h"

#include <algorithm>

QString VoucherBookName(TBookkeeping mode)
{
    return mode == TBookkeeping::SingleEntry ? SSingleEntryBook : SDoubleEntryBook;
}

QString TransitItemName(TBookkeeping mode)
{
    return mode == TBookkeeping::SingleEntry ? QStringLiteral("Priebežné položky") : QStringLiteral("Peniaze na ceste");
}

QString PurposesHintText(TBookkeeping mode)
{
    // This sentence is left without its full stop so that each mode can end it: single entry with
    // the stop, double entry with the clause about the accounts.
    const QString where = QStringLiteral("Pre tento doklad zatiaľ nie je žiadna vlastná účtovná položka. "
                                         "Vytvoríte ju v „Účtovné položky“ (tlačidlo „Účt. položky“ na strane „%1“)")
                              .arg(VoucherBookName(mode));
    if (mode == TBookkeeping::SingleEntry)
        return where + QLatin1Char('.');
    return where + QStringLiteral(", jej účty v „Účtový rozvrh“ („Ďalšie funkcie...“ na tej istej strane).");
}

bool ShowsPurposesHint(const std::vector<int32_t> &offeredPurposeIds)
{
    // all_of is true for an empty list, so a list without items shows the hint too; a single other
    // id hides it.
    return std::all_of(offeredPurposeIds.begin(), offeredPurposeIds.end(),
                       [](int32_t id) { return id == fpTransferIn || id == fpTransferOut; });
}
