#include "house/reports/MeasuresReportDlg.h"

#include "core/base/Calendar.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "core/ui/PickerValues.h"
#include "house/reports/MeasuresReport.h"
#include "platform/report/PreparedReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

TfrxMeasures::TfrxMeasures(TReportMode mode, const TMeasuresReportSource &source, int32_t measureTypeId,
                           QWidget *parent)
    : TReportDialog(mode, QStringLiteral("Zoznam meračov"), QStringLiteral("Measure_EntryOnNewPage"),
                    DbSettings.Measure_EntryOnNewPage, parent),
      FSource(source)
{
    setObjectName(QStringLiteral("frxMeasures"));
    TFormGrid grid(grpbxReport);
    dtFromPeriod = grid.Date("dtFromPeriod", QStringLiteral("Za obdobie"), QStringLiteral("MM / yyyy"), 0);
    lbFromPeriod = grid.LabelOf(dtFromPeriod);
    chkbxToPeriod = grid.Check("chkbxToPeriod", QString(), 0, 2);
    dtToPeriod = new TDatePicker(QStringLiteral("MM / yyyy"), grpbxReport);
    dtToPeriod->setObjectName(QStringLiteral("dtToPeriod"));
    grid.Place(dtToPeriod, 0, 3);
    cboxMeasureType = grid.Combo("cboxMeasureType", QStringLiteral("Typ merača"), 1, 0, 3);
    lbMeasureType = grid.LabelOf(cboxMeasureType);
    grid.Layout()->setColumnStretch(4, 1);
    FinishLayout();

    // The months reach the first month of the year after the opened one.
    const TDateTime bound = DateFromQDate(QDateFromDate(YearEnd).addYears(1));
    dtFromPeriod->SetMinDate(YearStart);
    dtFromPeriod->SetMaxDate(StartOfMonth(bound));
    dtToPeriod->SetMaxDate(Day28OfMonth(bound));
    dtFromPeriod->SetDate(ClampDate(StartOfMonth(bound), YearStart, StartOfMonth(DateFromQDate(QDate::currentDate()))));
    chkbxToPeriod->setChecked(false);
    dtToPeriod->SetDate(Day28OfMonth(dtFromPeriod->Date()));
    dtToPeriod->setVisible(false);
    FillMeasureTypeComboOfCategory2(cboxMeasureType, measureTypeId, FSource.MeasureTypes);
    UpdateToPeriod();
    connect(dtFromPeriod, &QDateEdit::dateChanged, this, &TfrxMeasures::UpdateToPeriod);
    connect(dtToPeriod, &QDateEdit::dateChanged, this, &TfrxMeasures::UpdateToPeriod);
    connect(chkbxToPeriod, &QCheckBox::clicked, this, &TfrxMeasures::chkbxToPeriodClick);
    dtFromPeriod->setFocus();
}

void TfrxMeasures::UpdateToPeriod()
{
    const TDateTime from = dtFromPeriod->Date();
    dtToPeriod->SetFormat(QStringLiteral("'až' MM / ") + QString::number(YearOf(from)));
    const TDateTime to = AdjustedToMonth(from, dtToPeriod->Date());
    if (to != dtToPeriod->Date()) {
        const QSignalBlocker blocker(dtToPeriod);
        dtToPeriod->SetDate(to);
    }
    if (MonthOf(dtToPeriod->Date()) == MonthOf(from) && chkbxToPeriod->isChecked()) {
        chkbxToPeriod->setChecked(false);
        dtToPeriod->setVisible(false);
    }
    chkbxToPeriod->setEnabled(MonthOf(from) != 12);
}

void TfrxMeasures::chkbxToPeriodClick()
{
    const bool ticked = chkbxToPeriod->isChecked();
    dtToPeriod->setVisible(ticked);
    if (!ticked)
        return;
    {
        const QSignalBlocker blocker(dtToPeriod);
        dtToPeriod->SetDate(TickedToMonth(dtFromPeriod->Date()));
    }
    const bool focused = chkbxToPeriod->hasFocus();
    UpdateToPeriod();
    if (focused && dtToPeriod->isVisible())
        dtToPeriod->setFocus();
}

TPreparedReport TfrxMeasures::PrepareReport()
{
    const TDateRange period = ReadDateRangePickers(*dtFromPeriod, *dtToPeriod, *chkbxToPeriod);
    FData = BuildMeasureReport(FSource, ComboSelectedId(cboxMeasureType), period.From, period.To);
    TMeasuresReport report(FData, CurrentDatabase.Name,
                           DateRangeTextOfPickers(false, *dtFromPeriod, *dtToPeriod, *chkbxToPeriod),
                           chkbxEntryOnNewPage->isChecked());
    return report.Prepare();
}
