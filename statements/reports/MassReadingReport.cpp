/*
 * Lays out the meter lines as a table grouped by entrance, with a total under each entrance and
 * one for the house. The constructor builds everything: page header, line band, entrance group,
 * sums and total bands. Memos take their values from named dataset fields, while a handler on the
 * line band reads the same rows directly to decide what is visible. Both go through the caller's
 * data, so it must stay alive and unchanged until the report is prepared.
 */
#include "statements/reports/MassReadingReport.h"

#include "core/report/MeterReport.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportColumn.h"
#include "core/report/ReportPageHeader.h"

namespace {

using TMassLine = TMassReadingReportRow;

// Starts from the fields shared by meter reports and adds this report's own. insert leaves an
// existing key alone, so a name already supplied by MeterLineFields keeps its getter. The memo
// expressions refer to these names as text; renaming a key means changing its memo too.
std::map<QString, TRecordDataset<TMassLine>::TGetter> LineFields(const TMeasureTypeRec &type)
{
    auto fields = MeterLineFields<TMassLine>(type);
    fields.insert({
        {QStringLiteral("Period"), [](const TMassLine &r) { return QVariant(r.Period); }},
        {QStringLiteral("ReadingDate"), [](const TMassLine &r) { return ReportDateValue(r.ReadingDate); }},
        {QStringLiteral("LastReadingDate"), [](const TMassLine &r) { return ReportDateValue(r.LastReadingDate); }},
        {QStringLiteral("Reading"), [](const TMassLine &r) { return QVariant(r.Reading); }},
        {QStringLiteral("LastReading"), [](const TMassLine &r) { return QVariant(r.LastReading); }},
        {QStringLiteral("Consumption"), [](const TMassLine &r) { return QVariant(r.Consumption); }},
        {QStringLiteral("CoeffConsum"), [](const TMassLine &r) { return QVariant(r.CoeffConsum); }},
        {QStringLiteral("SumConsumption"), [](const TMassLine &r) { return QVariant(r.SumConsumption); }},
    });
    return fields;
}

// Across the printable width of 190 mm.
constexpr TReportColumn KMassRoom{0, 22}, KOwner{22, 24}, KProductionNr{46, 18}, KPeriod{64, 16}, KLast{80, 17},
    KReading{97, 17}, KDifference{114, 15}, KScale{129, 15}, KPosition{144, 14}, KAdjusted{158, 15}, KTotal{173, 17};
// Equals the end of the last column, 173 + 17; a changed column width must shift the columns after
// it and keep this sum.
constexpr double KMassWidth = 190;
constexpr double KNumberGap = 1; // a number's distance from its column's right edge

} // namespace

// The order of construction matters: the line band must exist before the group and the sums that
// take it, and the sums are added before the total bands that name them.
TMassReadingReport::TMassReadingReport(const TMassReadingReportData &data, const QString &focName,
                                       const QString &periodText, bool entryOnNewPage)
    : FData(data), FLines(KMeterLinesDataset, data.Rows, LineFields(data.MeasureType))
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const TMeasureTypeRec &type = data.MeasureType;
    const QString number = DecimalsFormat(type.DecimalPlaces);
    auto &header = AddTitledPageHeader(
        Report, QStringLiteral("Sumár nameraných spotrieb"), focName,
        {QStringLiteral("Za obdobie:  ") + periodText, QStringLiteral("Strana [PAGE#] / [TOTALPAGES#]")}, 28);
    AddMeterTypeTitle(header, type);

    auto &md = Report.AddMasterData(QStringLiteral("mdReportLines"), 5, FLines);
    AddMeterLineHead(md, KMassRoom, KOwner, KProductionNr);
    md.AddText(QStringLiteral("MemoPeriod"), KPeriod.At(0, 5), QStringLiteral("[MR_ReportLines.Period]"))
        .FontSize(7)
        .Align(Qt::AlignCenter);
    // Both readings arrive as finished text with the type's decimals, so they get no number format
    // here, unlike the difference and the adjusted consumption, which are doubles.
    md.AddText(QStringLiteral("MemoLastReading"), KLast.NumberAt(0, 5, KNumberGap),
               QStringLiteral("[MR_ReportLines.LastReading]"))
        .Align(right);
    md.AddText(QStringLiteral("MemoReading"), KReading.NumberAt(0, 5, KNumberGap),
               QStringLiteral("[MR_ReportLines.Reading]"))
        .Align(right);
    md.AddText(QStringLiteral("MemoConsumption"), KDifference.NumberAt(0, 5, KNumberGap),
               QStringLiteral("[MR_ReportLines.Consumption]"))
        .Format(number)
        .Align(right);
    auto &scale =
        md.AddText(QStringLiteral("MemoScaleCoeff"), KScale.At(0, 5), QStringLiteral("[MR_ReportLines.ScaleCoeff]"));
    // A coefficient of 1.25 prints as "x 1.250"; the position coefficient below uses two decimals.
    scale.Format(QStringLiteral("x %2.3f")).FontSize(8).Align(Qt::AlignCenter);
    auto &position = md.AddText(QStringLiteral("MemoPositionCoeff"), KPosition.At(0, 5),
                                QStringLiteral("[MR_ReportLines.PositionCoeff]"));
    position.Format(QStringLiteral("x %2.2f")).FontSize(8).Align(Qt::AlignCenter);
    auto &adjusted = md.AddText(QStringLiteral("MemoCoeffConsum"), KAdjusted.NumberAt(0, 5, KNumberGap),
                                QStringLiteral("[MR_ReportLines.CoeffConsum]"));
    adjusted.Format(number).Align(right);
    md.AddText(QStringLiteral("MemoSumConsumption"), KTotal.NumberAt(0, 5, KNumberGap),
               QStringLiteral("[MR_ReportLines.SumConsumption]"))
        .Bold()
        .Align(right);
    auto &lineOverOwner = md.AddLine(QStringLiteral("LineOverOwner"), {0, 0, KMassWidth, 0});
    lineOverOwner.width = 0.1;
    // Runs for the line about to print, whose index in FData.Rows is FLines.Row(). The handler
    // keeps this and references to the memos, so the report object must not be copied or moved
    // once constructed.
    md.beforePrint = [this, &scale, &position, &adjusted, &lineOverOwner](TReportBand &) {
        const TMassLine &row = FData.Rows[FLines.Row()];
        scale.visible = row.ScaleCoeff != 1;
        position.visible = row.PositionCoeff != 1;
        // The adjusted figure appears only next to a coefficient that is shown; with both equal to
        // 1 it would repeat the plain difference. Hiding it does not affect the sums, which read
        // the field and not the memo.
        adjusted.visible = scale.visible || position.visible;
        lineOverOwner.visible = row.LineOverOwner;
        // A change of room draws the line from 0 over all 190 mm; a new ownership in the same room
        // starts it at the owner column, 22, leaving 168 mm and the room cell open.
        const double left = row.LineOverRoom ? 0 : KOwner.Left;
        lineOverOwner.rect = QRectF(left, 0, KMassWidth - left, 0);
    };

    TReportGroup &entry = AddMeterEntryGroup(Report, md, 16, 8, entryOnNewPage, KProductionNr.Left);
    // The flag marks the titles that make sense only when some meter has a coefficient. The
    // coefficients title spans two columns, from 129 over 15 + 14 = 29 mm.
    const struct {
        const char *Name;
        QRectF Rect;
        QString Title;
        bool Coefficients;
    } titles[] = {
        {"MemoTitleProductionNr", KProductionNr.At(9, 5), QStringLiteral("Výr. číslo"), false},
        {"MemoTitlePeriod", KPeriod.At(9, 5), QStringLiteral("Obdobie"), false},
        {"MemoTitleLast", KLast.At(9, 5), QStringLiteral("Poč.stav "), false},
        {"MemoTitleReading", KReading.At(9, 5), QStringLiteral("Kon.stav "), false},
        {"MemoTitleDifference", KDifference.At(9, 5), QStringLiteral("Rozdiel "), false},
        {"MemoTitleCoefficients", QRectF(KScale.Left, 9, KScale.Width + KPosition.Width, 5),
         QStringLiteral("Koeficienty "), true},
        {"MemoTitleAdjusted", KAdjusted.At(9, 5), QStringLiteral("Upravené "), true},
        {"MemoTitleTotal", KTotal.At(9, 5), QStringLiteral("Spotreba "), false},
    };
    for (const auto &title : titles) {
        auto &text = entry.header->AddText(QString::fromLatin1(title.Name), title.Rect, title.Title);
        text.FontSize(7).Bold().Align(Qt::AlignCenter);
        text.visible = !title.Coefficients || data.HasCoefficients;
    }
    // Both sums add the numeric CoeffConsum, since SumConsumption is text and filled only on an
    // ownership's first line. Passing the group ties the first sum to one entrance; the second,
    // without a group, covers the house.
    Report.AddSum(QStringLiteral("SumEntry"), md, QStringLiteral("CoeffConsum"), &entry);
    Report.AddSum(QStringLiteral("SumHouse"), md, QStringLiteral("CoeffConsum"));
    // Shared by the entrance footer and the report summary so that both totals line up; only the
    // name of the sum differs.
    const auto addTotal = [&](TReportBand &band, const QString &sum) {
        band.AddLine(QStringLiteral("LineTotal"), {0, 0.5, KMassWidth, 0});
        band.AddText(QStringLiteral("MemoTotalTitle"), {KDifference.Left, 1.5, KAdjusted.Left - KDifference.Left, 5},
                     QStringLiteral("SPOLU"))
            .Bold();
        // The amount runs from 158 over 15 + 17 - 10 = 22 mm and ends at 180, where the unit's 10
        // mm begin.
        band.AddText(QStringLiteral("MemoTotal"), {KAdjusted.Left, 1.5, KAdjusted.Width + KTotal.Width - 10, 5},
                     QStringLiteral("[") + sum + QStringLiteral("]"))
            .Format(number)
            .Bold()
            .Align(right);
        auto &unit = band.AddText(QStringLiteral("MemoTotalUnit"), {KMassWidth - 10, 1.5, 10, 5}, type.MeasuringUnit);
        // The unit is plain data, so expressions are switched off to keep brackets in it from
        // being evaluated.
        unit.Bold().expressions = false;
    };
    addTotal(*entry.footer, QStringLiteral("SumEntry"));
    addTotal(Report.AddBand(TBandKind::Summary, QStringLiteral("ReportSummary1"), 8), QStringLiteral("SumHouse"));
}

TPreparedReport TMassReadingReport::Prepare()
{
    return Report.Prepare();
}
