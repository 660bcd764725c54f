/*
 * Compares two records of one type, each function looking only at the fields it names. A lambda
 * ties those fields of a record into a tuple of references, and the tuples of both records are
 * compared with ==. One lambda serves both sides, so the field order cannot differ between them. A
 * field left out of the tie has no effect on the result: two records that differ only there count
 * as the same.
 */
#include "core/rules/RecordComparisons.h"

#include "db/tables/AdvancePlans.h"
#include "db/tables/Consumptions.h"
#include "db/tables/Measurements.h"
#include "db/tables/Partners.h"
#include "db/tables/Pricelists.h"
#include "db/tables/Services.h"

#include <tuple>

// Each compares the tie of its fields; std::tie keeps the list in one place.

bool SameServiceRoom(const TServiceRoomRec &a, const TServiceRoomRec &b)
{
    // std::tie keeps references, so the record must come in by reference; a by-value r would be
    // gone before the comparison.
    const auto fields = [](const TServiceRoomRec &r) { return std::tie(r.ServiceId, r.RoomId, r.Coefficient); };
    return fields(a) == fields(b);
}

bool SameServicePrice(const TServicePriceRec &a, const TServicePriceRec &b)
{
    const auto fields = [](const TServicePriceRec &r) { return std::tie(r.ServicePricelistId, r.ServiceId, r.Price); };
    return fields(a) == fields(b);
}

bool SameServiceAdvance(const TServiceAdvanceRec &a, const TServiceAdvanceRec &b)
{
    const auto fields = [](const TServiceAdvanceRec &r) {
        return std::tie(r.AdvancePlanId, r.ServiceId, r.Price, r.EstimatedAmount, r.Payment);
    };
    return fields(a) == fields(b);
}

bool SameMassReadingRow(const TMeasurementRec &a, const TMeasurementRec &b)
{
    const auto fields = [](const TMeasurementRec &r) {
        // The previous reading counts as well, so rows with equal Reading but different
        // PrevReading are not the same.
        return std::tie(r.MeasurementId, r.MeasureId, r.MassReadingId, r.ReadingDate, r.Reading, r.ReadingType,
                        r.IsEstimated, r.PrevReadingDate, r.PrevReading, r.PrevReadingType, r.OwnerId);
    };
    return fields(a) == fields(b);
}

bool SamePartner(const TPartnerRec &a, const TPartnerRec &b)
{
    const auto fields = [](const TPartnerRec &r) {
        return std::tie(r.Name, r.ICO, r.DIC, r.Street, r.StreetNr, r.City, r.ZIP, r.AccountNr, r.BankCode, r.Proxy,
                        r.Phone, r.Mobile, r.Email, r.Note);
    };
    return fields(a) == fields(b);
}

bool SameConsumption(const TConsumptionRec &a, const TConsumptionRec &b)
{
    const auto fields = [](const TConsumptionRec &r) {
        return std::tie(r.ServiceId, r.OwnerId, r.Consumption0, r.Consumption1, r.Consumption2, r.Consumption3);
    };
    return fields(a) == fields(b);
}
