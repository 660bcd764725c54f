#pragma once
// TfrxPurposeBalance: income and expense of the purposes for a period
// ("Účt. obdobie", the first month without a lower limit), opened by the
// single-entry journal tab over its own lists.

#include "bookkeeping/reports/ServiceEconomyRows.h"
#include "core/report/ReportDialog.h"
#include "core/report/ReportPeriod.h"

class QLabel;
class TDatePicker;

class TfrxPurposeBalance : public TReportDialog, public TReportPeriodWidgets {
    Q_OBJECT
public:
    // Of the sources the services, the entries and the splits are read.
    TfrxPurposeBalance(TReportMode mode, const TServiceReportSources &sources, QWidget *parent = nullptr);

protected:
    TPreparedReport PrepareReport() override;

private:
    TServiceReportSources FSources;
    std::vector<TBookEntryRec> FEntriesById;
    TReportPeriod *FPeriod;
};

// The single-entry journal tab's item "ÚČT - Príjmy a výdavky účtovných položiek".
void ShowPurposeBalanceReport(TReportMode mode, const TServiceReportSources &sources, QWidget *parent);
