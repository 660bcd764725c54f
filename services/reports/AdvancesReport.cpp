/*
 * Builds the report in one go: page bands first, then a cross table whose name, number format and
 * corner title follow from the settings; Prepare then runs on what the constructor has set up.
 */
#include "services/reports/AdvancesReport.h"

#include "core/base/Currency.h"
#include "services/reports/SummaryPageHeader.h"

TAdvancesReport::TAdvancesReport(const std::vector<TAdvancesCell> &cells, const TAdvancesSettings &settings)
{
    AddSummaryPageBands(Report, QStringLiteral("Podrobný sumár predpisov záloh"), settings.FocName,
                        settings.PeriodText, settings.FocAddress);
    // The first month alone picks the currency: a euro start gives the "Eur" name and two
    // decimals, otherwise "Sk" and none.
    const bool euro = IsEuroDate(settings.From);
    FTableName = QStringLiteral("DBCrossBy") + (settings.ByOwners ? QStringLiteral("Owners") : QStringLiteral("Services")) +
                 (euro ? QStringLiteral("Eur") : QStringLiteral("Sk"));
    TCrossTableLook look;
    look.numberFormat = euro ? QStringLiteral("%.2f ") : QStringLiteral("%.0f ");
    look.repeatHeaders = settings.RepeatHeaders;
    look.cornerTitle = settings.ByOwners ? QStringLiteral("Vlastník") : QStringLiteral("Služba");
    look.rowTitleWidth = 44;
    look.cellWidth = 18;
    FTable = std::make_unique<TReportCrossTable>(Report, FTableName, AdvancesCrossData(cells, settings.ByOwners),
                                                 look);
}
