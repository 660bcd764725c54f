#pragma once
// The consumptions of one service by ownership, as the consumptions tab
// edits them: the lines of every ownership of every room (former owners
// too), their recalculation by a factor and the adding of another
// service's consumptions. Column N of a line (Consumption0 to
// Consumption3) holds the consumption of the opened year minus N.

#include "core/base/FieldRef.h"
#include "db/tables/Consumptions.h"
#include "db/tables/Entries.h"
#include "db/tables/Owners.h"
#include "db/tables/Rooms.h"
#include "db/tables/Services.h"

#include <array>
#include <optional>
#include <vector>

inline constexpr int KConsumptionYears = 4;
using TYearFlags = std::array<bool, KConsumptionYears>; // by N, the years before the opened one

// Column N of the line (0 the opened year).
double &ConsumptionOfYear(TConsumptionRec &line, int n);
double ConsumptionOfYear(const TConsumptionRec &line, int n);

// One line per ownership of the service: by entrance (list order), room
// (list order), ownership (list order); the stored row or four empty values.
TConsumptionList BuildConsumptionLines(int32_t serviceId, const std::vector<TEntryRec> &entries,
                                       const std::vector<TRoomRec> &rooms, const std::vector<TOwnerRec> &owners,
                                       const TConsumptionList &stored);

// Every present value of the ticked years multiplied by factor (a factor of
// 1 changes nothing); empty values stay empty. True when a value changed.
bool RecalcConsumptions(TConsumptionList &lines, double factor, const TYearFlags &years);
// Adds, year by year, the other service's non-zero values of the same
// ownership (an empty value counting as 0). True when a value was added.
bool JoinConsumptions(TConsumptionList &lines, const TConsumptionList &other);

// Whether the services have consumptions to keep: a measuring unit.
bool HasMeasuringUnit(const TServiceRec &service);
// The other services with the same measuring unit (exactly), in list order.
TServiceList JoinableServices(const TServiceList &services, const TServiceRec &current);

// The kinds of recalculation ("vynásobiť koeficientom" ...), their ids 1 to 4.
enum TCoeffKind : int { ckMultiply = 1, ckDivide = 2, ckGJToKWh = 3, ckGJToMWh = 4 };
QString CoeffKindName(int kind);
// The fixed coefficient text of a unit conversion ("277,7777"); empty for
// the kinds typed by the user.
QString FixedCoefficientText(int kind);

// Named fields of the recalculation's checks.
inline constexpr const char *KCoefficientField = "Coefficient";
inline constexpr const char *KYearsField = "Years";
// The factor of the typed coefficient (1 / coefficient for division), or
// the refusal: not a number above zero, equal to 1, no year ticked.
struct TRecalcChoice {
    double Factor = 1;
    TCheckResult Refusal;
};
TRecalcChoice CheckRecalc(int kind, const QString &coefficientText, const TYearFlags &years);

// A typed consumption: empty gives NullAmount; a number is rounded half
// away from zero to the decimals; std::nullopt for text that is no number.
std::optional<double> ParseConsumption(const QString &text, int decimals);
