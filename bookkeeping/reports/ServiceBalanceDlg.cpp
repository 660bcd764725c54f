/*
 * Runs the dialog for the services' income and expense and hands its choices to the report
 * builders. The constructor makes an id-ordered copy of the entries, which is passed to both
 * reports. PrepareReport chooses between the summary and one service's detailed report; a click in
 * the summary's preview reaches the detailed report through PreviewClicked and PrepareEconomy. The
 * period is read from FPeriod each time a report is prepared.
 */
#include "bookkeeping/reports/ServiceBalanceDlg.h"

#include "bookkeeping/reports/ServiceEconomyReport.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportPeriod.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "db/DBGlobal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {
const char KServEconServiceId[] = "ServEcon_ServiceId";

QRadioButton *SbRadio(QWidget *parent, const char *name, const QString &caption)
{
    // Qt makes radio buttons with a common parent exclusive, so both choices need the same group
    // box.
    auto *radio = new QRadioButton(caption, parent);
    radio->setObjectName(QString::fromLatin1(name));
    return radio;
}
} // namespace

TfrxServiceBalance::TfrxServiceBalance(TReportMode mode, bool dateView, const TServiceReportSources &sources,
                                       QWidget *parent)
    : TReportDialog(mode, QStringLiteral("Príjmy a výdavky služieb"), parent), FDateView(dateView), FSources(sources),
      FEntriesById(*sources.Entries)
{
    setObjectName(QStringLiteral("frxServiceBalance"));
    // The sums match entries and splits by ascending id in a single walk, so the order of the
    // passed list cannot be relied on. Sorting the copy leaves the caller's list as it is.
    std::stable_sort(FEntriesById.begin(), FEntriesById.end(),
                     [](const TBookEntryRec &a, const TBookEntryRec &b) { return a.BookEntryId < b.BookEntryId; });
    TFormGrid grid(grpbxReport);
    FPeriod = new TReportPeriod(grid, 0, this, *this, dateView ? TPeriodCaption::Accounting : TPeriodCaption::Month);
    rbtnServiceBalance = SbRadio(grpbxReport, "rbtnServiceBalance", QStringLiteral("Sumárny prehľad"));
    rbtnServiceEconomy = SbRadio(grpbxReport, "rbtnServiceEconomy", QStringLiteral("Podrobný prehľad pre službu"));
    grid.Place(rbtnServiceBalance, 1, 0, 4);
    grid.Place(rbtnServiceEconomy, 2, 0, 4);
    cboxService = new QComboBox(grpbxReport);
    cboxService->setObjectName(QStringLiteral("cboxService"));
    grid.Place(cboxService, 3, 1, 3);
    for (const TServiceRec &service : *FSources.Services)
        ComboAddItem(cboxService, service.Name, service.ServiceId);
    ComboSelectId(cboxService, dmDBGlobal->GetSysInteger(QString::fromLatin1(KServEconServiceId), -1), true);
    rbtnServiceBalance->setChecked(true);
    // The combo is disabled by hand because the detailed option starts unchecked, and toggled is
    // emitted only on a change.
    cboxService->setEnabled(false);
    connect(rbtnServiceEconomy, &QRadioButton::toggled, cboxService, &QWidget::setEnabled);
    grid.Layout()->setColumnStretch(3, 1);
    FinishLayout();
    FPeriod->SetWholeOpenedYear();
    dtFromPeriod->setFocus();
}

bool TfrxServiceBalance::ReadyToReport()
{
    // The service is saved only when btnPreview started the report and a service is selected,
    // whichever report is chosen. sender() gives the button only while its signal is being
    // handled.
    if (sender() == btnPreview && cboxService->currentIndex() >= 0)
        dmDBGlobal->SetSysInteger(QString::fromLatin1(KServEconServiceId), ComboSelectedId(cboxService));
    return true;
}

// The part id follows the tags: -1 for the whole service, 0 for its undivided remainder, a
// positive id for one part.
TPreparedReport TfrxServiceBalance::PrepareEconomy(int32_t serviceId, int32_t servicePartId) const
{
    const TDateRange period = FPeriod->Range();
    const TServiceEconomy economy =
        BuildServiceEconomy({serviceId, servicePartId, period, FDateView}, FSources, FEntriesById);
    return PrepareServiceEconomy(economy, {CurrentDatabase.Name, ServiceReportPeriodText(period, FDateView)});
}

TPreparedReport TfrxServiceBalance::PrepareReport()
{
    if (rbtnServiceEconomy->isChecked())
        return PrepareEconomy(ComboSelectedId(cboxService), -1);
    const TDateRange period = FPeriod->Range();
    TServiceGroupList groups;
    GetServiceGroups(&groups);
    const TServiceSumTable sums = SumServices(FSources.Mode, FEntriesById, *FSources.Splits, period, FDateView);
    return PrepareServiceBalance(BuildServiceBalanceRows(groups, *FSources.Services, *FSources.ServiceParts, sums),
                                 FDateView, {CurrentDatabase.Name, ServiceReportPeriodText(period, FDateView)});
}

bool TfrxServiceBalance::PreviewClicked(const QString &tag)
{
    // A tag of another form gives no target, and the click opens nothing.
    if (const auto target = ServiceOfBalanceTag(tag))
        ShowPreview()(PrepareEconomy(target->ServiceId, target->ServicePartId), this);
    return false;
}

void ShowServiceBalanceReport(TReportMode mode, bool dateView, const TServiceReportSources &sources, QWidget *parent)
{
    // exec() blocks until the dialog closes, so the lists behind sources have to live until then.
    TfrxServiceBalance dialog(mode, dateView, sources, parent);
    dialog.exec();
}
