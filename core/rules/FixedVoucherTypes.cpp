/*
 * Checks that the open double-entry database holds the voucher types a piece of work is about to
 * write, and words the Slovak refusal for the first one missing. The types are loaded once per
 * call and searched by number, while the built-in names only fill in the message. An empty text
 * means that the work can go on, so callers test for emptiness.
 */
#include "core/rules/FixedVoucherTypes.h"

#include "core/base/MessageTexts.h"
#include "db/tables/Accounts.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// As the scripts of a new double-entry database name them
// (db/schema/double), by number from 0.
constexpr std::array<const char *, 11> KFixedVoucherTypeNames = {"Spoločné položky",
                                                                 "Bankový doklad - príjem",
                                                                 "Bankový doklad - výdavok",
                                                                 "Pokladničný doklad - príjem",
                                                                 "Pokladničný doklad - výdavok",
                                                                 "Interný doklad - príjem",
                                                                 "Interný doklad - výdavok",
                                                                 "Prijatá faktúra",
                                                                 "Iný záväzok",
                                                                 "Vydaná faktúra",
                                                                 "Iná pohľadávka"};

} // namespace

// The id is itself the array position, as voucher types count from 0, unlike the fixed items,
// which count from 1. So 1 gives "Bankový doklad - príjem", and 11 or -1 gives an empty string.
QString FixedVoucherTypeName(int32_t id)
{
    return id >= 0 && id < static_cast<int32_t>(KFixedVoucherTypeNames.size())
               ? QString::fromUtf8(KFixedVoucherTypeNames[static_cast<size_t>(id)])
               : QString();
}

QString MissingVoucherTypeText(TBookkeeping mode, const std::vector<int32_t> &ids)
{
    // Returns before the table is read, so the ids are not looked at in this mode.
    if (mode == TBookkeeping::SingleEntry)
        return QString();
    std::vector<TVoucherTypeRec> types;
    GetVoucherTypes(&types);
    // The order of ids decides which gap is reported when several types are absent; an empty list
    // reports nothing.
    for (const int32_t id : ids) {
        const bool held = std::any_of(types.begin(), types.end(),
                                      [id](const TVoucherTypeRec &type) { return type.VoucherTypeId == id; });
        if (!held)
            return PadMessage(
                       QStringLiteral("V databáze chýba typ dokladu %1 „%2“.").arg(id).arg(FixedVoucherTypeName(id))) +
                   QStringLiteral("\r\n\n") + PadMessage(QStringLiteral("Doklady tohto typu nie je možné vytvoriť."));
    }
    return QString();
}
