#pragma once
// TfrxServiceBalance: the income and expense of the services, opened by
// both journal tabs over their own lists in the date view ("(Dátum)": by
// entry date, "Účt. obdobie") or the period view ("(Obdobie)": by the
// period paid for, "Za obdobie"). "Sumárny prehľad" prints the summary,
// "Podrobný prehľad pre službu" the detailed report (TfrxServiceEconomy) of
// the chosen service, which is kept in ServEcon_ServiceId by "Náhľad". A
// click on a service or part in the summary's preview opens its detailed
// report over it.

#include "bookkeeping/reports/ServiceEconomyRows.h"
#include "core/report/ReportDialog.h"
#include "core/report/ReportPeriod.h"
#include "db/Bookkeeping.h"

class QComboBox;
class QLabel;
class QRadioButton;
class TDatePicker;

class TfrxServiceBalance : public TReportDialog, public TReportPeriodWidgets {
    Q_OBJECT
public:
    TfrxServiceBalance(TReportMode mode, bool dateView, const TServiceReportSources &sources,
                       QWidget *parent = nullptr);

    QRadioButton *rbtnServiceBalance, *rbtnServiceEconomy;
    QComboBox *cboxService;

    // A click on a tagged service or part: its detailed report in a preview
    // of its own; the summary stays as it is.
    bool PreviewClicked(const QString &tag) override;

protected:
    bool ReadyToReport() override;
    TPreparedReport PrepareReport() override;

private:
    TPreparedReport PrepareEconomy(int32_t serviceId, int32_t servicePartId) const;

    bool FDateView;
    TServiceReportSources FSources;
    std::vector<TBookEntryRec> FEntriesById; // the dialog's own copy
    TReportPeriod *FPeriod;
};

// The journal tab's report items "OKU - Príjmy a výdavky služieb (Obdobie)"
// and "(Dátum)".
void ShowServiceBalanceReport(TReportMode mode, bool dateView, const TServiceReportSources &sources, QWidget *parent);
