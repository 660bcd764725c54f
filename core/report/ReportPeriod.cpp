/*
 * Keeps a first-month picker, a tick box and a last-month picker consistent with each other. A
 * date change in either picker runs UpdateToPeriod, which corrects the last month through
 * AdjustedToMonth and unticks the box when both months coincide. A click on the box first puts in
 * the month from TickedToMonth and then runs the same update. The widgets themselves hold the
 * state, so Range and Text read it from them when asked.
 */
#include "core/report/ReportPeriod.h"

#include "core/base/Calendar.h"
#include "core/state/OpenedYear.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "core/ui/WindowWidth.h"

#include <QCheckBox>
#include <QDate>
#include <QLayout>
#include <QScreen>
#include <QSignalBlocker>

namespace {

// The 28th of the month months after the date's month, at most of December
// of the date's year.
TDateTime Day28After(TDateTime date, int months)
{
    const QDate day = QDateFromDate(date);
    // Day 28 exists in every month, February included. November plus 2 months is cut from 13 to 12
    // and gives 28 December.
    return EncodeDate(day.year(), std::min(12, day.month() + months), 28);
}

// The window of the shown last month grown to show it and every other
// picker whole, within its screen.
void GrowToShowLastMonth(QWidget *month)
{
    QWidget *window = month->window();
    if (!window->isVisible())
        return;
    // The picker has only just been shown; activating the layouts from the innermost parent up to
    // the window makes the size hint below count it.
    for (QWidget *w = month->parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (QLayout *layout = w->layout())
            layout->activate();
    const QScreen *screen = window->screen();
    GrowWithin(*window, window->sizeHint(), screen ? screen->availableGeometry() : QRect(QPoint(), window->sizeHint()));
}

} // namespace

void SetUpReportMonth(TDatePicker *month)
{
    const TDateTime bound = LastPickableMonth();
    month->SetMinDate(YearStart);
    month->SetMaxDate(bound);
    month->SetDate(ClampDate(bound, YearStart, StartOfMonth(TodayDate())));
}

TDateTime AdjustedToMonth(TDateTime fromMonth, TDateTime toMonth)
{
    const QDate from = QDateFromDate(fromMonth), to = QDateFromDate(toMonth);
    // From March, a last month of July stays; from July, a last month of March becomes 28 August;
    // from December it becomes 28 December.
    if (to.year() == from.year() && to.month() > from.month())
        return toMonth;
    return Day28After(fromMonth, 1);
}

TDateTime TickedToMonth(TDateTime fromMonth)
{
    return Day28After(fromMonth, MonthOf(fromMonth) == 1 ? 11 : 1);
}

TReportPeriod::TReportPeriod(TFormGrid &grid, int row, QObject *parent, TPeriodCaption caption, TPeriodBox box)
    : QObject(parent)
{
    dtFromPeriod =
        grid.Date("dtFromPeriod",
                  caption == TPeriodCaption::Accounting ? QStringLiteral("Účt. obdobie") : QStringLiteral("Za obdobie"),
                  QStringLiteral("MM / yyyy"), row);
    lbFromPeriod = grid.LabelOf(dtFromPeriod);
    chkbxToPeriod =
        grid.Check("chkbxToPeriod", box == TPeriodBox::Titled ? QStringLiteral("viac mesiacov") : QString(), row, 2);
    dtToPeriod = new TDatePicker(QStringLiteral("MM / yyyy"), grid.Box());
    dtToPeriod->setObjectName(QStringLiteral("dtToPeriod"));
    grid.Place(dtToPeriod, row, 3);

    SetUpReportMonth(dtFromPeriod);
    // The limit is a 28th too, so that the 28th of the last pickable month still lies within it.
    dtToPeriod->SetMaxDate(Day28OfMonth(dtFromPeriod->MaxDate()));
    chkbxToPeriod->setChecked(false);
    dtToPeriod->SetDate(Day28OfMonth(dtFromPeriod->Date()));
    dtToPeriod->setVisible(false);
    UpdateToPeriod();
    // Connected after the first values are set, hence the direct UpdateToPeriod call above. The
    // box uses clicked, which setChecked does not emit, so ticking it from code does not run
    // chkbxToPeriodClick.
    connect(dtFromPeriod, &QDateEdit::dateChanged, this, &TReportPeriod::UpdateToPeriod);
    connect(dtToPeriod, &QDateEdit::dateChanged, this, &TReportPeriod::UpdateToPeriod);
    connect(chkbxToPeriod, &QCheckBox::clicked, this, &TReportPeriod::chkbxToPeriodClick);
}

TReportPeriod::TReportPeriod(TFormGrid &grid, int row, QObject *parent, TReportPeriodWidgets &exposed,
                             TPeriodCaption caption, TPeriodBox box)
    : TReportPeriod(grid, row, parent, caption, box)
{
    // Copies only the widget pointers: both structures refer to the same widgets.
    exposed = *this;
}

void TReportPeriod::SetWholeOpenedYear()
{
    dtFromPeriod->SetDate(YearStart);
    chkbxToPeriod->setChecked(true);
    dtToPeriod->setVisible(true);
    dtToPeriod->SetDate(EncodeDate(YearOf(YearStart), 12, 28));
}

TDateRange TReportPeriod::Range() const
{
    return ReadDateRangePickers(*dtFromPeriod, *dtToPeriod, *chkbxToPeriod);
}

QString TReportPeriod::Text() const
{
    return DateRangeTextOfPickers(false, *dtFromPeriod, *dtToPeriod, *chkbxToPeriod);
}

void TReportPeriod::UpdateToPeriod()
{
    const TDateTime from = dtFromPeriod->Date();
    // The year stands in the format as plain digits, so only the month can be edited. The word is
    // quoted because Qt reads a bare "a" as an am/pm field.
    dtToPeriod->SetFormat(QStringLiteral("'až' MM / ") + QString::number(YearOf(from)));
    const TDateTime to = AdjustedToMonth(from, dtToPeriod->Date());
    if (to != dtToPeriod->Date()) {
        // Without the blocker this SetDate would re-enter UpdateToPeriod through dateChanged.
        const QSignalBlocker blocker(dtToPeriod);
        dtToPeriod->SetDate(to);
    }
    if (MonthOf(dtToPeriod->Date()) == MonthOf(from) && chkbxToPeriod->isChecked()) {
        chkbxToPeriod->setChecked(false);
        dtToPeriod->setVisible(false);
    }
    chkbxToPeriod->setEnabled(MonthOf(from) != 12);
}

void TReportPeriod::chkbxToPeriodClick()
{
    const bool ticked = chkbxToPeriod->isChecked();
    dtToPeriod->setVisible(ticked);
    if (!ticked)
        return;
    GrowToShowLastMonth(dtToPeriod);
    {
        const QSignalBlocker blocker(dtToPeriod);
        dtToPeriod->SetDate(TickedToMonth(dtFromPeriod->Date()));
    }
    // Read before UpdateToPeriod, which can disable the box and so take its focus, or hide the
    // picker again.
    const bool focused = chkbxToPeriod->hasFocus();
    UpdateToPeriod();
    if (focused && dtToPeriod->isVisible())
        dtToPeriod->setFocus();
}
