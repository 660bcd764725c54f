#pragma once
// The rules of the owners' advance plans as the plans tab keeps them: a new
// plan's month and lines computed by the advance computation, the total
// that is stored, the check before a save, and the writers of a plan with
// its lines and of all plans of a month. An owner holds one plan a month
// (UN_ADVANCEPLANS_OWNERID_FROMDATE).

#include "core/base/FieldRef.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Owners.h"
#include "db/tables/Services.h"

#include <QString>
#include <vector>

class TTransaction;

// The field that names the lines of a plan as a whole (the lines tree).
inline constexpr char KServiceAdvancesField[] = "ServiceAdvances";

// A plan's lines and whether an input of them is missing.
struct TPlanLines {
    TServiceAdvanceList Lines;
    bool HasMissingInput = false;
};

// The month of a new plan: the first day of the month after today's month,
// or of the opened year when that lies after maxDate (the picker's limit).
TDateTime NewAdvancePlanDate(TDateTime today, TDateTime maxDate);
// A new plan of the ownership (id -1, payment 0) for the month.
TAdvancePlanRec NewAdvancePlan(const TOwnerRec &owner, TDateTime month);

// The lines of the ownership's room for the month, computed as the plans tab
// computes them (the previous plan's individual prices and estimated
// amounts, the plan's own month counting as previous).
TPlanLines ComputePlanLines(const TOwnerRec &owner, TDateTime month, const TServiceRoomList &serviceRooms,
                            const std::vector<TMeasureTypeRec> &measureTypes);

// The refusal of a plan with a missing input (a price, a room parameter).
TCheckResult CheckAdvancePlan(bool hasMissingInput);

// In tx: the plan's month made its first day and its total the sum of the
// lines (NullAmount while a line is left to the user); a new plan (id -1)
// inserted with its id written back, an existing one updated and its lines
// deleted; then every line inserted with the plan's id. The caller keeps a
// copy of the plan to restore when tx fails.
void WriteAdvancePlan(TTransaction &tx, TAdvancePlanRec &plan, const TServiceAdvanceList &lines);

// In tx: every plan of every owner dated the month's first day.
void DeleteAdvancePlansOfMonth(TTransaction &tx, TDateTime month);

// The caption of the action deleting all plans of the shown plan's month.
QString DeleteAllByDateCaption(TDateTime month);
