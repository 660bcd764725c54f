#pragma once
// The advance computation: fills the lines of one ownership's advance plan
// for one month. Each line (one per service the room takes, as
// GetRoomAdvanceServices gives them) gets the unit price valid for the
// month, the monthly amount by the service's advance criterion and the
// monthly payment rounded to the month's currency; the first euro plan after
// a crown plan is brought to the converted crown total.
//
// Three values of Price and EstimatedAmount mean something of their own:
// NullAmount a missing input (no price in the price list, no value of the
// room parameter), a value left to the user (KIndividualPrice, "Individ";
// KEstimateLeftToUser, an estimated consumption), anything else a real
// figure. A line's payment is 0 unless
// both are real figures.

#include "db/tables/AdvancePlans.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Owners.h"
#include "db/tables/Services.h"

#include <vector>

class TAdvanceInputs;

// The advance criteria of the fixed MeasureTypes rows; other ids are room
// parameters (or, giving no amount, meter types).
enum TAdvanceCriterion : int32_t {
    acNoAdvances = 0,
    acPerRoom = 1,         // the room's coefficient
    acIndividualPrice = 2, // a price per owner, amount 1
    acPersons = 3,         // the persons of the room × the coefficient
    acConsumption = 4,     // an estimated monthly consumption
};

// How criterion-4 amounts are filled.
enum TAdvanceAmountMode : int {
    amFromPrevPlan = 1, // the owner's previous plan
    amFromLastYear = 2, // last year's consumption × Factor / 12
    amLeftToUser = 3,   // KEstimateLeftToUser
};

struct TAdvanceOptions {
    // An individual price (-1 in the price list) is taken from the owner's
    // previous plan.
    bool UsePrevPlanPrice = true;
    int Mode = amFromPrevPlan;
    double Factor = 1.0; // multiplier of last year's consumption (1 + N/100)
    // The previous plan may be one of the plan's own month; else it is at
    // least a month older.
    bool PrevPlanUpToDate = true;
};

// The options of the plans tab (a new plan, a plan moved to another month).
inline constexpr TAdvanceOptions KPlansTabOptions{};

// Fills Price, EstimatedAmount and Payment of every line for the ownership
// (its OwnerId and RoomId) and the month (date: its first day); true when an
// input is missing (a price, a room parameter's value). serviceRooms and
// measureTypes are the caller's lists of every row. A database error while
// reading passes to the caller.
bool CalcServiceAdvances(const TAdvanceOptions &options, const TOwnerRec &owner, TDateTime date,
                         const TServiceRoomList &serviceRooms, const std::vector<TMeasureTypeRec> &measureTypes,
                         TServiceAdvanceList &lines, TAdvanceInputs &inputs);
// The same reading each input from the database.
bool CalcServiceAdvances(const TAdvanceOptions &options, const TOwnerRec &owner, TDateTime date,
                         const TServiceRoomList &serviceRooms, const std::vector<TMeasureTypeRec> &measureTypes,
                         TServiceAdvanceList &lines);

// A real figure: neither missing (NullAmount) nor left to the user
// (KIndividualPrice, KEstimateLeftToUser).
bool IsRealAdvanceFigure(double value);
