#pragma once
// The rules of the advance plans wizard: one plan for one month for every
// ownership valid on some day of that month, each computed by the advance
// computation from a snapshot of the whole house, checked line by line
// before anything is written, then written in the caller's unit of work
// (the month's existing plans deleted first when asked).

#include "db/tables/AdvancePlans.h"
#include "db/tables/Entries.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Owners.h"
#include "db/tables/Rooms.h"
#include "db/tables/Services.h"
#include "services/AdvanceComputation.h"

#include <QString>
#include <optional>
#include <vector>

class TAdvanceSnapshot;
class TTransaction;

// The steps of the increase of last year's consumptions, in per cent.
inline constexpr int KMinConsumptionIncrease = 5;
inline constexpr int KMaxConsumptionIncrease = 30;
inline constexpr int KConsumptionIncreaseStep = 5;

// What the wizard is asked to do.
struct TAdvancePlansWizzInput {
    TDateTime Month = NullDate; // any day of the month
    bool DeletePlans = false;   // the month's plans are deleted first
    int Mode = amFromPrevPlan;  // how consumptions are filled
    int IncreasePercent = 0;    // last year's consumptions raised by it; 0: not raised
    bool UsePrevPlanPrice = true;
};

// The computation's options: the factor 1 + N/100, the previous plan one of
// an earlier month.
TAdvanceOptions AdvancePlansWizzOptions(const TAdvancePlansWizzInput &input);

// The lists the wizard reads its ownerships and the names of its messages from.
struct TAdvancePlansWizzLists {
    std::vector<TEntryRec> Entries;
    std::vector<TRoomRec> Rooms; // by entrance name, floor, number
    std::vector<TOwnerRec> Owners;
    TServiceList Services;
    std::vector<TMeasureTypeRec> MeasureTypes;

    // Every list from the database.
    void Read();
};

// The ownerships valid on some day of the month (from on or before its last
// day, to open or on or after its first day), room by room in the order of
// the rooms.
std::vector<TOwnerRec> OwnershipsOfMonth(const std::vector<TRoomRec> &rooms, const std::vector<TOwnerRec> &owners,
                                         TDateTime month);

// One ownership's new plan and its lines.
struct TWizzPlan {
    TAdvancePlanRec Plan;
    TServiceAdvanceList Lines;
};

// Every plan of the month computed from the snapshot, in the order of
// OwnershipsOfMonth; FromDate the month's first day, Payment the lines'
// total (NullAmount while a line waits for the user).
std::vector<TWizzPlan> ComputeWizzPlans(const TAdvancePlansWizzInput &input, const TAdvancePlansWizzLists &lists,
                                        TAdvanceSnapshot &snapshot);

// A message that stops the run: a warning ("Upozornenie") or an
// information ("Informácia").
struct TWizzMessage {
    QString Text;
    bool IsWarning = true;
};

// The first line in plan order that lacks an input: a missing price names
// the service, a missing value of a room parameter the room and the
// parameter; any other missing amount gives the general message.
std::optional<TWizzMessage> FindMissingAdvanceInput(const std::vector<TWizzPlan> &plans, TDateTime month,
                                                    const TAdvancePlansWizzLists &lists);

// What a run did: the plans created, or the message that stopped it before
// anything was written.
struct TAdvancePlansWizzResult {
    int Created = 0;
    std::optional<TWizzMessage> Missing;
};

// Runs the wizard in the caller's active transaction: computes and checks
// every plan, then deletes the month's plans when asked and inserts the new
// ones with their lines. A database error (a plan of the month that is
// still there) passes to the caller, who rolls back.
TAdvancePlansWizzResult RunAdvancePlansWizz(TTransaction &tx, const TAdvancePlansWizzInput &input,
                                            const TAdvancePlansWizzLists &lists, TAdvanceSnapshot &snapshot);

// The question before the commit.
QString AdvancePlansWizzQuestion(int created);
// The notice of a run that created nothing.
QString NoAdvancePlanCreatedText();
// Whether the price list valid for the month has an individual price (-1).
bool PricelistOfMonthHasIndividualPrice(TDateTime month);
