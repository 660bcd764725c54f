/*
 * Lets the user print one selected advance plan or the plans valid from a chosen month, and turns
 * that choice into a prepared report. Prepared leads to PrepareReport, which loads the plans into
 * FPlans, combines the stored settings with the letterhead and runs TAdvancePlanReport over them.
 * Clicks on tagged parts of the preview arrive in PreviewClicked, which opens the dialog for the
 * colour or the title. The settings are read again at each preparation, so a change shows in the
 * next one.
 */
#include "services/reports/AdvancePlanReportDlg.h"

#include "core/base/AddressTexts.h"
#include "core/base/Calendar.h"
#include "core/report/Letterhead.h"
#include "core/report/PreparedReport.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "core/ui/printsetup/dlgChangeTitle.h"
#include "core/ui/printsetup/dlgColorSetup.h"
#include "db/DBGlobal.h"
#include "db/tables/Foc.h"
#include "services/reports/AdvancePlanSetupDlg.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
const QString KDefaultTitle = QStringLiteral("Predpis mesačných záloh");
}

TfrxAdvancePlan::TfrxAdvancePlan(TReportMode mode, int32_t planId, TDateTime planDate, QWidget *parent)
    : TReportDialog(mode, KDefaultTitle, QString(), DbSettings.AdvPlans_EntryOnNewPage, parent), FPlanId(planId),
      FPlanDate(planDate)
{
    setObjectName(QStringLiteral("frxAdvancePlan"));
    TFormGrid grid(grpbxReport);
    rbtnSelected = new QRadioButton(QStringLiteral("Vybraný predpis"), grpbxReport);
    rbtnSelected->setObjectName(QStringLiteral("rbtnSelected"));
    grid.Place(rbtnSelected, 0, 0, 3);
    rbtnAll = new QRadioButton(QStringLiteral("Všetky predpisy"), grpbxReport);
    rbtnAll->setObjectName(QStringLiteral("rbtnAll"));
    grid.Place(rbtnAll, 1, 0);
    cboxFromDate = grid.Combo("cboxFromDate", QStringLiteral("platné"), 1, 1);
    lbFromDate = grid.LabelOf(cboxFromDate);
    dtPrintDate = grid.Date("dtPrintDate", QStringLiteral("Dátum tlače"), QStringLiteral("dd.MM.yyyy"), 2);
    lbPrintDate = grid.LabelOf(dtPrintDate);
    dtPrintDate->SetDate(TodayDate());
    btnSetup = grid.Button("btnSetup", QStringLiteral("Nastavenia..."), 2, 2);
    btnSetup->setAutoDefault(false);
    grid.Layout()->setColumnStretch(2, 1);
    FinishLayout();

    std::vector<TDateTime> dates;
    GetAdvancePlanDates(&dates);
    for (TDateTime date : dates)
        cboxFromDate->addItem(QStringLiteral("od ") + QDateFromDate(date).toString(QStringLiteral("MM '/' yyyy")),
                              QVariant(date));
    // Filling an empty combo box selects its first item. Clearing that lets rbtnAllClick see that
    // no month has been chosen yet.
    cboxFromDate->setCurrentIndex(-1);
    rbtnSelected->setEnabled(planId >= 0);
    if (planId >= 0)
        rbtnSelected->setChecked(true);
    else {
        rbtnAll->setChecked(true);
        // setChecked does not emit clicked, so the default month has to be chosen by a direct
        // call.
        rbtnAllClick();
    }
    connect(rbtnAll, &QRadioButton::clicked, this, &TfrxAdvancePlan::rbtnAllClick);
    // toggled also comes when the other button is picked, so the month box is disabled again then.
    connect(rbtnAll, &QRadioButton::toggled, this, &TfrxAdvancePlan::UpdateControls);
    connect(btnSetup, &QPushButton::clicked, this, &TfrxAdvancePlan::btnSetupClick);
    UpdateControls();
}

void TfrxAdvancePlan::UpdateControls()
{
    cboxFromDate->setEnabled(rbtnAll->isChecked());
    lbFromDate->setEnabled(rbtnAll->isChecked());
}

void TfrxAdvancePlan::rbtnAllClick()
{
    // Picks the last month of the list, index 4 of five, but keeps a month chosen earlier. With an
    // empty list the index stays -1.
    if (cboxFromDate->currentIndex() < 0 && cboxFromDate->count() > 0)
        cboxFromDate->setCurrentIndex(cboxFromDate->count() - 1);
}

TDateTime TfrxAdvancePlan::ChosenMonth() const
{
    // NullDate stands for no month; PrepareReport then loads nothing.
    return cboxFromDate->currentIndex() < 0 ? NullDate : cboxFromDate->currentData().toDouble();
}

TDateTime TfrxAdvancePlan::ReportDate() const
{
    return rbtnSelected->isChecked() ? FPlanDate : ChosenMonth();
}

void TfrxAdvancePlan::btnSetupClick()
{
    TdlgAdvancePlanSetup setup(ReportDate(), this);
    setup.exec();
}

TPlanPrintLook TfrxAdvancePlan::LookFromSettings(TDateTime reportDate, const QDate &printDate)
{
    TPlanPrintLook look;
    look.Title = DbSettings.AdvPlan_Title;
    look.Hue = DbSettings.AdvPlan_Hue;
    look.AccountNrVisible = DbSettings.AdvPlan_AccountNrVisible;
    look.AccountNr = DbSettings.AdvPlan_AccountNr;
    look.MaturityVisible = DbSettings.AdvPlan_MaturityVisible;
    look.CommentVisible = DbSettings.AdvPlan_CommentVisible;
    look.Comment = DbSettings.AdvPlan_Comment;
    // Keeps the scale between 70 and 100 per cent: a stored 40 becomes 70, and 120 becomes 100.
    look.ScalePage = std::clamp(DbSettings.AdvPlan_ScalePage, 70, 100);
    look.ReportDate = reportDate;
    // Assigns the letterhead part alone, so the plan's own choices set above survive. The name is
    // padded afterwards because this assignment overwrites it.
    static_cast<TLetterhead &>(look) = AssociationLetterhead(printDate);
    look.ProxyName = QStringLiteral("  ") + look.ProxyName + QStringLiteral("  ");
    return look;
}

TPreparedReport TfrxAdvancePlan::PrepareReport()
{
    TAdvPlanMaturityList maturities;
    GetAdvPlanMaturities(&maturities);
    TFocRec foc;
    GetFoc(&foc);
    TPlanPrintChoice choice;
    if (rbtnSelected->isChecked())
        choice.AdvancePlanId = FPlanId;
    else
        choice.Month = ChosenMonth();
    // Cleared first, so that without a plan or month the report comes out with no plans instead of
    // the previous ones.
    FPlans.clear();
    if (choice.AdvancePlanId >= 0 || choice.Month != NullDate)
        FPlans = LoadPlanPrints(choice, {foc.ZIP, foc.City}, maturities);
    // The report refers to FPlans without copying it, so the list must be complete here and stay
    // unchanged until Prepare has returned.
    TAdvancePlanReport report(FPlans, LookFromSettings(ReportDate(), QDateFromDate(dtPrintDate->Date())));
    TPreparedReport out = report.Prepare();
    if (rbtnSelected->isChecked())
        out.outline.clear(); // one plan: no outline
    return out;
}

// Returns true when a dialog was accepted, false when it was cancelled or the tag is not one of
// the two.
bool TfrxAdvancePlan::PreviewClicked(const QString &tag)
{
    if (tag == KPlanColorTag) {
        TdlgColorSetup dialog(THueTarget::AdvancePlan, this);
        return dialog.exec() == QDialog::Accepted;
    }
    if (tag == KPlanTitleTag) {
        TdlgChangeTitle dialog(this);
        dialog.SetDefaultTitle(KDefaultTitle);
        dialog.SetTitle(DbSettings.AdvPlan_Title);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // The title goes both to the database and to the settings in memory. LookFromSettings
        // reads the latter, so without the second step the next report would still carry the old
        // title.
        dmDBGlobal->SetSysString(QStringLiteral("AdvPlan_Title"), dialog.Title());
        DbSettings.AdvPlan_Title = dialog.Title();
        return true;
    }
    return false;
}

TPreparedReport TfrxAdvancePlan::Prepared()
{
    return PrepareReport();
}
