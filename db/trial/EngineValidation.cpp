/*
 * Attaches to the file in validating mode, asks that attachment for its error and warning
 * counters, and sums them into a TEngineValidation. One table drives both the request and the
 * sorting of the answers, so a counter added there is asked for and stored with only the array's
 * size to adjust. A failed attachment or request returns early with the engine's words and
 * Validated still false.
 */
#include "db/trial/EngineValidation.h"

#include "db/trial/RawAttachment.h"

#include <array>
#include <vector>

namespace {

// The counts asked of the validated attachment, and where each goes.
struct TCountItem {
    char Item;
    // A pointer to member, so that the eight warning items can share one field while each error
    // item has its own.
    int TEngineValidation::*Count;
};
const std::array<TCountItem, 16> KCountItems = {{
    {isc_info_page_errors, &TEngineValidation::PageErrors},
    {isc_info_record_errors, &TEngineValidation::RecordErrors},
    {isc_info_bpage_errors, &TEngineValidation::BlobErrors},
    {isc_info_dpage_errors, &TEngineValidation::DataPageErrors},
    {isc_info_ipage_errors, &TEngineValidation::IndexErrors},
    {isc_info_ppage_errors, &TEngineValidation::PointerPageErrors},
    {isc_info_tpage_errors, &TEngineValidation::TransactionPageErrors},
    {fb_info_pip_errors, &TEngineValidation::InventoryErrors},
    {fb_info_page_warns, &TEngineValidation::Warnings},
    {fb_info_record_warns, &TEngineValidation::Warnings},
    {fb_info_bpage_warns, &TEngineValidation::Warnings},
    {fb_info_dpage_warns, &TEngineValidation::Warnings},
    {fb_info_ipage_warns, &TEngineValidation::Warnings},
    {fb_info_ppage_warns, &TEngineValidation::Warnings},
    {fb_info_tpage_warns, &TEngineValidation::Warnings},
    {fb_info_pip_warns, &TEngineValidation::Warnings},
}};

} // namespace

TEngineValidation ValidateDatabaseFile(const QString &file, const TConnectionLogin &login)
{
    TEngineValidation found;
    TRawAttachment validated(file, login, TRawAttachment::Validating);
    if (!validated.Attached()) {
        found.EngineText = validated.EngineText();
        return found;
    }
    std::vector<char> items;
    for (const TCountItem &count : KCountItems)
        items.push_back(count.Item);
    items.push_back(isc_info_end);
    std::vector<std::pair<char, int64_t>> values;
    if (!validated.Info(items, &values)) {
        found.EngineText = validated.EngineText();
        return found;
    }
    // Adds rather than assigns, because several items feed Warnings: 2 page warnings and 3
    // inventory warnings give 5, with Errors() still 0. Codes not in the table are passed over.
    for (const auto &[item, value] : values)
        for (const TCountItem &count : KCountItems)
            if (count.Item == item)
                found.*count.Count += static_cast<int>(value);
    found.Validated = true;
    return found;
}
