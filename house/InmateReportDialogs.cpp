#include "house/InmateReportDialogs.h"

#include "core/base/Calendar.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "db/DBGlobal.h"
#include "house/InmateReportLines.h"
#include "house/InmateReports.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/ReportPreview.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

struct TSettingKeys {
    const char *EntryOnNewPage;
    bool TDbSettings::*EntryOnNewPageValue;
};

TSettingKeys KeysOf(bool summary)
{
    return summary ? TSettingKeys{"InmateSum_EntryOnNewPage", &TDbSettings::InmateSum_EntryOnNewPage}
                   : TSettingKeys{"Inmate_EntryOnNewPage", &TDbSettings::Inmate_EntryOnNewPage};
}

// A setting kept in memory and stored in the database's settings.
void StoreSetting(const char *key, bool TDbSettings::*value, bool flag)
{
    DbSettings.*value = flag;
    dmDBGlobal->SetSysBoolean(QLatin1String(key), flag);
}

} // namespace

TInmateReportDlg::TInmateReportDlg(bool summary, bool preview, const TInmateLists &lists, QWidget *parent)
    : QDialog(parent), FSummary(summary), FPreview(preview), FLists(lists)
{
    setObjectName(summary ? QStringLiteral("frxInmateSummary") : QStringLiteral("frxInmates"));
    grpbxReport =
        new QGroupBox(summary ? QStringLiteral("Sumár užívateľov") : QStringLiteral("Zoznam užívateľov"), this);
    grpbxReport->setObjectName(QStringLiteral("grpbxReport"));
    TFormGrid grid(grpbxReport);
    dtFromPeriod = grid.Date("dtFromPeriod", QStringLiteral("Za obdobie"), QStringLiteral("MM / yyyy"), 0);
    dtPrintDate = grid.Date("dtPrintDate", QStringLiteral("Dátum tlače"), QStringLiteral("dd.MM.yyyy"), 1);
    chkbxEntryOnNewPage = grid.Check("chkbxEntryOnNewPage", QStringLiteral("Každý vchod na novú stranu"), 2, 0, 2);
    if (!summary)
        chkbxRelationship = grid.Check("chkbxRelationship", QStringLiteral("Zobraziť aj vzťah k vlastníkovi"), 3, 0, 2);
    grid.Layout()->setColumnStretch(1, 1);

    btnPreview = new QPushButton(QStringLiteral("Náhľad"), this);
    btnPreview->setObjectName(QStringLiteral("btnPreview"));
    btnPrint = new QPushButton(QStringLiteral("Tlačiť"), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnCancel = new QPushButton(QStringLiteral("&Zrušiť"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnPreview, &QPushButton::clicked, this, &TInmateReportDlg::btnPreviewClick);
    connect(btnPrint, &QPushButton::clicked, this, &TInmateReportDlg::btnPrintClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *button : {btnPreview, btnPrint, btnCancel})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxReport);
    layout->addStretch();
    layout->addLayout(buttons);
}

void TInmateReportDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TInmateReportDlg::FormShow()
{
    const TDateTime latest = LastPickableMonth();
    dtFromPeriod->SetMinDate(YearStart);
    dtFromPeriod->SetMaxDate(latest);
    setWindowTitle(FPreview ? QStringLiteral("Náhľad") : QStringLiteral("Tlač"));
    btnPreview->setDefault(FPreview);
    btnPrint->setDefault(!FPreview);
    GetOwners(&Owners);
    const TDateTime thisMonth = StartOfMonth(DateFromQDate(QDate::currentDate()));
    dtFromPeriod->SetDate(ClampDate(latest, YearStart, thisMonth));
    dtPrintDate->SetDate(DateFromQDate(QDate::currentDate()));
    chkbxEntryOnNewPage->setChecked(DbSettings.*KeysOf(FSummary).EntryOnNewPageValue);
    if (chkbxRelationship)
        chkbxRelationship->setChecked(DbSettings.Inmate_Relationship);
    dtFromPeriod->setFocus();
}

TPreparedReport TInmateReportDlg::PrepareReport()
{
    const TSettingKeys keys = KeysOf(FSummary);
    StoreSetting(keys.EntryOnNewPage, keys.EntryOnNewPageValue, chkbxEntryOnNewPage->isChecked());
    if (chkbxRelationship)
        StoreSetting("Inmate_Relationship", &TDbSettings::Inmate_Relationship, chkbxRelationship->isChecked());

    TInmateReportSettings settings;
    settings.Summary = FSummary;
    settings.Relationship = DbSettings.Inmate_Relationship;
    settings.EntryOnNewPage = chkbxEntryOnNewPage->isChecked();
    settings.AssociationName = CurrentDatabase.Name;
    settings.Period = StartOfMonth(dtFromPeriod->Date());
    settings.PrintDate = QDateFromDate(dtPrintDate->Date());
    const TInmateReportSource source{FLists.Entries, FLists.Rooms, Owners, FLists.Inmates, FLists.Persons};
    TInmatesReport layout(
        FSummary ? InmateSummaryLines(source, settings.Period) : InmateListLines(source, settings.Period), settings);
    return layout.report.Prepare();
}

void TInmateReportDlg::btnPreviewClick()
{
    TPreparedReport prepared = PrepareReport();
    accept();
    TfrmReportPreview preview(std::move(prepared), parentWidget());
    preview.exec();
}

void TInmateReportDlg::btnPrintClick()
{
    const TPreparedReport prepared = PrepareReport();
    accept();
    PrintReportWithDialog(prepared, parentWidget());
}
