/*
 * Saves the global year bounds and dual-view flag on construction and writes them back on
 * destruction, so nested objects must end in reverse order.
 */
#pragma once
// The opened year (with the dual view) set for a scope and restored.

#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"

class TOpenedYear {
public:
    explicit TOpenedYear(int year, bool dualView = false)
        : FStart(YearStart), FEnd(YearEnd), FSecondStart(SecondYearStart), FSecondEnd(SecondYearEnd),
          FDualView(IsDualView)
    {
        // Both ranges get the same year, even with dualView: 2011 gives 1 January to 31 December
        // 2011 in each.
        YearStart = SecondYearStart = EncodeDate(year, 1, 1);
        YearEnd = SecondYearEnd = EncodeDate(year, 12, 31);
        IsDualView = dualView;
    }
    ~TOpenedYear()
    {
        YearStart = FStart;
        YearEnd = FEnd;
        SecondYearStart = FSecondStart;
        SecondYearEnd = FSecondEnd;
        IsDualView = FDualView;
    }
    // A copy's destructor would write the saved values back a second time.
    TOpenedYear(const TOpenedYear &) = delete;
    TOpenedYear &operator=(const TOpenedYear &) = delete;

private:
    TDateTime FStart, FEnd, FSecondStart, FSecondEnd;
    bool FDualView;
};
