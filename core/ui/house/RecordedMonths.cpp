/*
 * Bounds a pair of month pickers and fills an empty end; the limits come first, because the
 * proposal reads the end picker's MaxDate.
 */
#include "core/ui/house/RecordedMonths.h"

#include "core/base/Calendar.h"
#include "core/state/OpenedYear.h"
#include "core/ui/DatePicker.h"

void LimitRecordedMonths(TDatePicker *from, TDatePicker *to)
{
    from->SetMaxDate(LastPickableMonth());
    to->SetMaxDate(Day28OfMonth(LastPickableMonth()));
}

void ProposeRecordedEnd(const TDatePicker *from, TDatePicker *to)
{
    if (to->IsNull())
        to->SetDate(ProposedEndMonth(TodayDate(), to->MaxDate(), from->Date()));
}
