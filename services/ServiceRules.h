#pragma once
// The rules of services: the titles of the three fixed groups (their ids
// sg... in db/FixedRows.h), a service's definition as
// its editor keeps it (the advance criterion, the allocation keys with their
// shares, the registered consumption, the months of validity), its place in
// its group and its allocation periods. The services tab checks and writes
// through them; the advance computation, the price lists, the payment
// splitting and the cost allocation read the fields with the meaning kept
// here:
//  - an allocable service has key 1 with Percentage1 (5 to 100 in steps of
//    5) and Percentage2 = 100 - Percentage1; key 2 is set exactly when
//    Percentage2 is above 0, else NULL (-1) with Percentage2 stored as 0;
//  - a service that is not allocable has both keys NULL and both
//    percentages NullInt;
//  - the unit is not empty exactly when the consumption is registered,
//    which only an allocable service does; decimals 0 without it;
//  - FromDate is the first day of a month, ToDate the last day of a month
//    or NullDate.

#include "core/base/FieldRef.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Services.h"

#include <QString>
#include <array>
#include <vector>

class TTransaction;

// The title of a group's role, shown above its name when it is renamed;
// empty for another id.
QString ServiceGroupTitle(int32_t serviceGroupId);

// The types offered as a service's advance criterion: every type but the
// meter types.
bool IsAdvanceCriterionType(const TMeasureTypeRec &type);
// The types offered as allocation keys: every type but the criteria 0 (no
// advances), 2 (an individual price) and 4 (last year's consumption).
bool IsAllocationKeyType(const TMeasureTypeRec &type);

// The advance criterion of last year's consumption.
inline constexpr int32_t KConsumptionCriterion = 4;

// The share of key 1 moves in steps of 5 from 5 to 100; key 2 takes the rest.
inline constexpr int KPercentageStep = 5;
inline constexpr int KMinPercentage1 = 5;
inline constexpr int KMaxPercentage2 = 95;
inline constexpr int SecondPercentage(int percentage1)
{
    return 100 - percentage1;
}

inline constexpr int KServiceNameWidth = 40;
inline constexpr int KMeasuringUnitWidth = 6;
inline constexpr int KMaxServiceDecimals = 4;
inline constexpr int KServiceGroupNameWidth = 30;

// A service as its editor shows and reads it.
struct TServiceInput {
    int32_t ServiceGroupId = -1;
    QString Name;
    bool IsAllocable = false;
    int32_t AdvanceMeasTypeId = -1; // -1: none chosen
    int32_t AllocMeasureTypeId1 = -1;
    int32_t Percentage1 = 100;
    int32_t AllocMeasureTypeId2 = -1;
    bool RegistersConsumption = false;
    QString MeasuringUnit;
    int32_t DecimalPlaces = 0;
    TDateTime FromDate = NullDate; // a day of the first month
    TDateTime ToDate = NullDate;   // a day of the last month; NullDate: no end
};

// Whether the editor offers key 2 (an allocable service whose key 1 leaves a
// share), and the consumption (an allocable service with the box ticked).
bool OffersSecondKey(const TServiceInput &input);
bool KeepsConsumption(const TServiceInput &input);

// A new service of the group (id and Sequence -1): allocable in group 1
// only, no criterion, no keys, no unit, from fromDate on without an end.
TServiceRec NewService(int32_t serviceGroupId, TDateTime fromDate);
// The first month of a new service: January of this calendar year, or the
// opened year's first day when that January lies beyond pickerMax.
TDateTime NewServiceFromDate(TDateTime pickerMax);

// The editor's view of a stored service: a missing or zero share of key 1
// shows as 100, any other is brought into 5 to 100.
TServiceInput ServiceInputOf(const TServiceRec &service);
// The checks before a save, in this order: a blank name, no advance
// criterion, key 1 missing, key 2 missing while it takes a share, the
// criterion of last year's consumption without the consumption registered,
// a blank unit of a registered consumption, an end before the start.
TCheckResult CheckServiceInput(const TServiceInput &input);
// The record to store: stored with the input's fields under the invariants
// above; a service moved to another group gets Sequence -1.
TServiceRec ServiceOfInput(const TServiceRec &stored, const TServiceInput &input);

// Inserts (ServiceId -1; the new id is written back) or updates the service
// and replaces its allocation periods by periods. A Sequence of -1 puts it
// after the last service of its group in services.
void WriteService(TTransaction &tx, TServiceRec &service, const TServiceList &services,
                  const TAllocPeriodList &periods);
// The two services exchange their places in their group.
void SwapServiceSequences(TTransaction &tx, TServiceRec first, TServiceRec second);

// A blank name of a group.
TCheckResult CheckServiceGroupName(const QString &name);
// Stores the group's name, trimmed and cut to its width.
void RenameServiceGroup(TTransaction &tx, int32_t serviceGroupId, const QString &name);

// The unique rule of the service's name.
const std::vector<TConstraintField> &ServiceConstraintFields();

// Allocation periods. A period ends after month N (1 to 11) when box N is
// ticked; month 12 always ends one. No rows stand for one period, the year.
using TPeriodEnds = std::array<bool, 12>; // [N - 1]: a period ends after month N

// The boxes of the stored periods: N for every period ending with month N,
// 12 always.
TPeriodEnds PeriodEndsOf(const TAllocPeriodList &periods);
// "1-3, 4-12", "1-4, 5, 6-12", "1-12" for the whole year.
QString AllocPeriodText(const TPeriodEnds &ends);
// The number of periods: the boxes ticked among 1 to 11, plus one.
int AllocPeriodCount(const TPeriodEnds &ends);
// "Rozúčtovať na 2 obdobia:".
QString AllocPeriodTitle(const TPeriodEnds &ends);
// The rows of the periods (id -1, the service's id); none for the whole year.
TAllocPeriodList AllocPeriodsOf(int32_t serviceId, const TPeriodEnds &ends);
// The stored periods as the editor lists them: "1-3, 4-12"; "1-12" for none.
QString AllocPeriodListText(const TAllocPeriodList &periods);
