/*
 * Gathers everything the penalization reads from the open database into one structure, taking book
 * entries and receivables from the tables of the bookkeeping mode.
 */
#include "receivables/penalization/PenalizationInputs.h"

#include "core/rules/RecordOrders.h"

void LoadPenalInputs(TBookkeeping mode, TPenalInputs &in)
{
    in = TPenalInputs{};
    GetOwners(&in.Owners);
    GetRooms(&in.Rooms);
    GetPersons(&in.Persons);
    GetAdvancePlans(&in.AdvancePlans);
    GetAdvPlanMaturities(&in.Maturities);
    if (mode == TBookkeeping::SingleEntry) {
        GetBookEntries(&in.BookEntries);
        GetReceivables(&in.Receivables);
    } else {
        GetDBookEntries(&in.BookEntries);
        GetDReceivables(&in.Receivables);
    }
    // Both branches fill the same list, so one sort by date serves either mode.
    SortRecords(in.BookEntries, CompareBookEntriesByDate);
    GetInterestRates(&in.InterestRates);
    GetPenaltyStops(&in.PenaltyStops);
    GetPenalties(&in.Penalties);
}
