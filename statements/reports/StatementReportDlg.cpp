/*
 * Turns the user's choice of one or all statements, a print date and a look into a prepared
 * report. Each preparation reads the settings afresh, builds the rows into FPrints and lays them
 * out with a short-lived TStatementReport that refers to them. Changes accepted in the setup
 * dialog therefore appear the next time the report is prepared.
 */
#include "statements/reports/StatementReportDlg.h"

#include "core/base/AddressTexts.h"
#include "core/base/Calendar.h"
#include "core/base/Currency.h"
#include "core/report/Letterhead.h"
#include "core/report/PreparedReport.h"
#include "core/rules/CurrencyTexts.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "core/ui/printsetup/dlgColorSetup.h"
#include "db/tables/Foc.h"
#include "statements/reports/StatementSetupDlg.h"

#include <QDate>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>

// A negative statementId disables the choice of a single statement and ticks all of them; 0
// already counts as a real id. The measure types are copied, so the caller's vector need not
// outlive the dialog.
TfrxStatement::TfrxStatement(TReportMode mode, int32_t statementId, const std::vector<TMeasureTypeRec> &measureTypes,
                             QWidget *parent)
    : TReportDialog(mode, QStringLiteral("Vyúčtovanie"), QString(), DbSettings.Statmnts_EntryOnNewPage, parent),
      FStatementId(statementId), FMeasureTypes(measureTypes)
{
    setObjectName(QStringLiteral("frxStatement"));
    TFormGrid grid(grpbxReport);
    rbtnAll = new QRadioButton(QStringLiteral("Všetky vyúčtovania"), grpbxReport);
    rbtnAll->setObjectName(QStringLiteral("rbtnAll"));
    grid.Place(rbtnAll, 0, 0, 3);
    rbtnSelected = new QRadioButton(QStringLiteral("Vybrané vyúčtovanie"), grpbxReport);
    rbtnSelected->setObjectName(QStringLiteral("rbtnSelected"));
    grid.Place(rbtnSelected, 1, 0, 3);
    dtPrintDate = grid.Date("dtPrintDate", QStringLiteral("Dátum tlače"), QStringLiteral("dd.MM.yyyy"), 2);
    dtPrintDate->SetDate(TodayDate());
    btnSetup = grid.Button("btnSetup", QStringLiteral("Nastavenia..."), 2, 2);
    // Without this, Enter could open the settings when the focus is on this button, instead of
    // pressing the dialog's default one.
    btnSetup->setAutoDefault(false);
    grid.Layout()->setColumnStretch(2, 1);
    FinishLayout();
    rbtnSelected->setEnabled(statementId >= 0);
    (statementId >= 0 ? rbtnSelected : rbtnAll)->setChecked(true);
    connect(btnSetup, &QPushButton::clicked, this, &TfrxStatement::btnSetupClick);
}

void TfrxStatement::btnSetupClick()
{
    TdlgStatementSetup setup(this);
    setup.exec();
}

TStatementPrintOptions TfrxStatement::OptionsFromSettings()
{
    TStatementPrintOptions options;
    options.Comment = DbSettings.Statmnt_Comment;
    // FocLogo may be null, so it is tested before its image; a logo whose image is null counts as
    // none.
    options.HasLogo = FocGlobals.FocLogo && !FocGlobals.FocLogo->Image.isNull();
    options.MeasurementsVisible = DbSettings.Statmnt_MeasurementsVisible;
    options.ConsumptionsVisible = DbSettings.Statmnt_ConsumptionsVisible;
    options.PriceDecimals = DbSettings.StatementPriceDecPlaces;
    TFocRec foc;
    GetFoc(&foc);
    options.FocZip = foc.ZIP;
    options.FocCity = foc.City;
    return options;
}

TStatementPrintLook TfrxStatement::LookFromSettings(const QDate &printDate)
{
    TStatementPrintLook look;
    look.Hue = DbSettings.Statmnt_Hue;
    look.CommentVisible = DbSettings.Statmnt_CommentVisible;
    look.Comment2Visible = DbSettings.Statmnt_Comment2Visible;
    look.Comment2 = DbSettings.Statmnt_Comment2;
    look.RenFundVisible = DbSettings.Statmnt_RenFundVisible;
    look.ScalePage1 = DbSettings.Statmnt_ScalePage1;
    look.ScalePage2 = DbSettings.Statmnt_ScalePage2;
    look.DualCurrency = IsEuroTransitionDate(YearStart);
    look.Currency = GetCurrencySymbol();
    look.OtherCurrency = GetOtherCurrencySymbol();
    look.Year = YearOf(YearStart);
    // Assigns only the TLetterhead part of look, so the statement's own fields set above keep
    // their values.
    static_cast<TLetterhead &>(look) = AssociationLetterhead(printDate);
    return look;
}

TPreparedReport TfrxStatement::PrepareReport()
{
    const bool one = rbtnSelected->isChecked();
    // The rows go into a member because the report keeps a reference to them; they must be
    // complete before it is constructed. An id of -1 asks for every statement.
    FPrints =
        BuildStatementPrints(LoadStatementPrintSource(one ? FStatementId : -1, DbSettings.Bookkeeping(), FMeasureTypes),
                             OptionsFromSettings());
    TStatementReport report(FPrints, LookFromSettings(QDateFromDate(dtPrintDate->Date())));
    TPreparedReport out = report.Prepare();
    if (one)
        out.outline.clear(); // one statement: no outline
    return out;
}

TPreparedReport TfrxStatement::Prepared()
{
    return PrepareReport();
}

// Returns true only when the colour dialog was accepted, which is when the preview has to be
// prepared again; a cancelled dialog or another tag gives false.
bool TfrxStatement::PreviewClicked(const QString &tag)
{
    if (tag != KStatementColorTag)
        return false;
    TdlgColorSetup dialog(THueTarget::Statement, this);
    return dialog.exec() == QDialog::Accepted;
}
