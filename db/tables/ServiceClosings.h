#pragma once
// What the year closing records per service and year.

#include "db/Nulls.h"

#include <vector>

class TTransaction;

struct TServiceClosingRec {
    int32_t ServiceClosingId = 0;
    int32_t ServiceId = 0;
    double Income = 0;
    double Expense = 0;
    double Advance = 0;
    double Cost = 0;
    double FocCost = 0;
    double CostDifference = 0;
    int32_t ClosingYear = 0;
    double FinalBalance = 0; // working value, no column
};

using TServiceClosingList = std::vector<TServiceClosingRec>;

bool ServiceClosingsExist(int32_t closingYear);
void GetServiceClosings(TServiceClosingList *list, int32_t closingYear);
// Inserts or updates the row of a service and year; an amount given as
// NullAmount leaves its column as it is.
void SaveServiceClosing(TTransaction *tx, int32_t serviceId, double income, double expense, double advance,
                        double cost, double focCost, double costDifference, int32_t closingYear);
void DeleteServiceClosings(TTransaction *tx, int32_t closingYear);
// Deletes the closings of the year and the year-closing protocol, in one unit
// of work (nothing is deleted when any part fails).
void ReopenYear(int32_t closingYear);
