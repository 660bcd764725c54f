#pragma once
// The period of a report dialog: "Za obdobie" (or "Účt. obdobie") with its
// first month, a box and the last month ("'až' MM / " and the first month's
// year) within the first month's year. The first month is a report's month
// (SetUpReportMonth); the box is offered only before December and is
// unticked when the last month comes to equal the first.

#include "core/ui/PickerValues.h"
#include "db/Nulls.h"

#include <QObject>

class QCheckBox;
class QLabel;
class TFormGrid;
class TDatePicker;

// The month of a report: from the first month of the opened year to the
// last month a picker reaches (LastPickableMonth), today's month moved into
// that range.
void SetUpReportMonth(TDatePicker *month);

// The last month after either month changed: kept while it lies after the
// first month within the first month's year, else the 28th of the month
// after the first month, at most December.
TDateTime AdjustedToMonth(TDateTime fromMonth, TDateTime toMonth);
// The last month when the box is ticked: December after January, else the
// month after the first month (at most December); the 28th.
TDateTime TickedToMonth(TDateTime fromMonth);

// The widgets of a period, which a report dialog exposes as its own too.
struct TReportPeriodWidgets {
    QLabel *lbFromPeriod = nullptr;
    TDatePicker *dtFromPeriod = nullptr, *dtToPeriod = nullptr;
    QCheckBox *chkbxToPeriod = nullptr;
};

// The caption of the first month: "Za obdobie" or, in the accounting
// reports, "Účt. obdobie".
enum class TPeriodCaption { Month, Accounting };
// The box's caption: "viac mesiacov" or none.
enum class TPeriodBox { Titled, Untitled };

class TReportPeriod : public QObject, public TReportPeriodWidgets {
    Q_OBJECT
public:
    // The pickers in the grid's row: the first month after its caption, the
    // box and the last month beside it. The first month starts at today's
    // month, moved into its range; the box unticked.
    TReportPeriod(TFormGrid &grid, int row, QObject *parent, TPeriodCaption caption = TPeriodCaption::Month,
                  TPeriodBox box = TPeriodBox::Titled);
    // The same, its widgets also put into a dialog's own (exposed).
    TReportPeriod(TFormGrid &grid, int row, QObject *parent, TReportPeriodWidgets &exposed,
                  TPeriodCaption caption = TPeriodCaption::Month, TPeriodBox box = TPeriodBox::Titled);

    // The whole opened year: January and, the box ticked, December.
    void SetWholeOpenedYear();

    // From the first day of the first month to the last day of the last one
    // (of the first one while the box is unticked).
    TDateRange Range() const;
    // "03 / 2010", "03 - 12 / 2010" (DateRangeTextOfPickers, long form).
    QString Text() const;

private:
    void UpdateToPeriod();
    void chkbxToPeriodClick();
};
