#include "statements/reports/MassReadingReport.h"

#include "platform/report/PreparedReport.h"
#include "statements/reports/ReportPageHeader.h"

namespace {

using TMassLine = TMassReadingReportRow;

QVariant DateOrEmpty(TDateTime date)
{
    return date == NullDate ? QVariant() : QVariant(QDateFromDate(date));
}

std::map<QString, TRecordDataset<TMassLine>::TGetter> LineFields(const TMeasureTypeRec &type)
{
    return {
        {QStringLiteral("Entry"), [](const TMassLine &r) { return QVariant(r.Entry); }},
        {QStringLiteral("Room"), [](const TMassLine &r) { return QVariant(r.Room); }},
        {QStringLiteral("Owner"), [](const TMassLine &r) { return QVariant(r.Owner); }},
        {QStringLiteral("MeasureType"), [type](const TMassLine &) { return QVariant(type.Name); }},
        {QStringLiteral("MeasuringUnit"), [type](const TMassLine &) { return QVariant(type.MeasuringUnit); }},
        {QStringLiteral("ProductionNr"), [](const TMassLine &r) { return QVariant(r.ProductionNr); }},
        {QStringLiteral("Period"), [](const TMassLine &r) { return QVariant(r.Period); }},
        {QStringLiteral("ReadingDate"), [](const TMassLine &r) { return DateOrEmpty(r.ReadingDate); }},
        {QStringLiteral("LastReadingDate"), [](const TMassLine &r) { return DateOrEmpty(r.LastReadingDate); }},
        {QStringLiteral("Reading"), [](const TMassLine &r) { return QVariant(r.Reading); }},
        {QStringLiteral("LastReading"), [](const TMassLine &r) { return QVariant(r.LastReading); }},
        {QStringLiteral("Consumption"), [](const TMassLine &r) { return QVariant(r.Consumption); }},
        {QStringLiteral("ScaleCoeff"), [](const TMassLine &r) { return QVariant(r.ScaleCoeff); }},
        {QStringLiteral("PositionCoeff"), [](const TMassLine &r) { return QVariant(r.PositionCoeff); }},
        {QStringLiteral("CoeffConsum"), [](const TMassLine &r) { return QVariant(r.CoeffConsum); }},
        {QStringLiteral("SumConsumption"), [](const TMassLine &r) { return QVariant(r.SumConsumption); }},
    };
}

struct TColumn {
    double Left, Width;
};
// Across the printable width of 190 mm.
constexpr TColumn KMassRoom{0, 22}, KOwner{22, 24}, KProductionNr{46, 18}, KPeriod{64, 16}, KLast{80, 17},
    KReading{97, 17}, KDifference{114, 15}, KScale{129, 15}, KPosition{144, 14}, KAdjusted{158, 15}, KTotal{173, 17};
constexpr double KMassWidth = 190;

QRectF At(const TColumn &column, double top, double height)
{
    return {column.Left, top, column.Width, height};
}

QRectF NumberAt(const TColumn &column, double top, double height)
{
    return {column.Left, top, column.Width - 1, height};
}

} // namespace

TMassReadingReport::TMassReadingReport(const TMassReadingReportData &data, const QString &focName,
                                       const QString &periodText, bool entryOnNewPage)
    : FData(data), FLines(QStringLiteral("MR_ReportLines"), data.Rows, LineFields(data.MeasureType))
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const TMeasureTypeRec &type = data.MeasureType;
    const QString number = DecimalsFormat(type.DecimalPlaces);
    auto &header = AddTitledPageHeader(
        Report, QStringLiteral("Sumár nameraných spotrieb"), focName,
        {QStringLiteral("Za obdobie:  ") + periodText, QStringLiteral("Strana [PAGE#] / [TOTALPAGES#]")}, 28);
    auto &typeText = header.AddText(QStringLiteral("MemoMeasureType"), {40, 21, 110, 6},
                                    type.Name + QStringLiteral("  [") + type.MeasuringUnit + QStringLiteral("]"));
    typeText.Bold().FontSize(11).Align(Qt::AlignCenter);
    typeText.expressions = false;

    auto &md = Report.AddMasterData(QStringLiteral("mdReportLines"), 5, FLines);
    md.AddText(QStringLiteral("MemoRoom"), At(KMassRoom, 0, 5), QStringLiteral("[MR_ReportLines.Room]"))
        .suppressRepeated = true;
    md.AddText(QStringLiteral("MemoOwner"), At(KOwner, 0, 5), QStringLiteral("[MR_ReportLines.Owner]"));
    md.AddText(QStringLiteral("MemoProductionNr"), At(KProductionNr, 0, 5),
               QStringLiteral("[MR_ReportLines.ProductionNr]"));
    md.AddText(QStringLiteral("MemoPeriod"), At(KPeriod, 0, 5), QStringLiteral("[MR_ReportLines.Period]"))
        .FontSize(7)
        .Align(Qt::AlignCenter);
    md.AddText(QStringLiteral("MemoLastReading"), NumberAt(KLast, 0, 5), QStringLiteral("[MR_ReportLines.LastReading]"))
        .Align(right);
    md.AddText(QStringLiteral("MemoReading"), NumberAt(KReading, 0, 5), QStringLiteral("[MR_ReportLines.Reading]"))
        .Align(right);
    md.AddText(QStringLiteral("MemoConsumption"), NumberAt(KDifference, 0, 5),
               QStringLiteral("[MR_ReportLines.Consumption]"))
        .Format(number)
        .Align(right);
    auto &scale =
        md.AddText(QStringLiteral("MemoScaleCoeff"), At(KScale, 0, 5), QStringLiteral("[MR_ReportLines.ScaleCoeff]"));
    scale.Format(QStringLiteral("x %2.3f")).FontSize(8).Align(Qt::AlignCenter);
    auto &position = md.AddText(QStringLiteral("MemoPositionCoeff"), At(KPosition, 0, 5),
                                QStringLiteral("[MR_ReportLines.PositionCoeff]"));
    position.Format(QStringLiteral("x %2.2f")).FontSize(8).Align(Qt::AlignCenter);
    auto &adjusted = md.AddText(QStringLiteral("MemoCoeffConsum"), NumberAt(KAdjusted, 0, 5),
                                QStringLiteral("[MR_ReportLines.CoeffConsum]"));
    adjusted.Format(number).Align(right);
    md.AddText(QStringLiteral("MemoSumConsumption"), NumberAt(KTotal, 0, 5),
               QStringLiteral("[MR_ReportLines.SumConsumption]"))
        .Bold()
        .Align(right);
    auto &lineOverOwner = md.AddLine(QStringLiteral("LineOverOwner"), {0, 0, KMassWidth, 0});
    lineOverOwner.width = 0.1;
    md.beforePrint = [this, &scale, &position, &adjusted, &lineOverOwner](TReportBand &) {
        const TMassLine &row = FData.Rows[FLines.Row()];
        scale.visible = row.ScaleCoeff != 1;
        position.visible = row.PositionCoeff != 1;
        adjusted.visible = scale.visible || position.visible;
        lineOverOwner.visible = row.LineOverOwner;
        const double left = row.LineOverRoom ? 0 : KOwner.Left;
        lineOverOwner.rect = QRectF(left, 0, KMassWidth - left, 0);
    };

    TReportGroup &entry = Report.AddGroup(md, QStringLiteral("grphdrEntry"), 16, QStringLiteral("Entry"),
                                          QStringLiteral("grpftrEntry"), 8);
    entry.header->reprintOnNewPage = true;
    entry.header->startNewPage = entryOnNewPage;
    auto &frame = entry.header->AddShape(QStringLiteral("ShapeEntry"), {0, 2, KMassWidth, 13});
    frame.frame.left = frame.frame.top = frame.frame.right = frame.frame.bottom = true;
    frame.fill = QColor(240, 244, 250);
    entry.header
        ->AddText(QStringLiteral("MemoEntry"), {1, 3, KProductionNr.Left - 1, 6},
                  QStringLiteral("[MR_ReportLines.Entry]"))
        .Bold()
        .FontSize(10);
    const struct {
        const char *Name;
        QRectF Rect;
        QString Title;
        bool Coefficients;
    } titles[] = {
        {"MemoTitleProductionNr", At(KProductionNr, 9, 5), QStringLiteral("Výr. číslo"), false},
        {"MemoTitlePeriod", At(KPeriod, 9, 5), QStringLiteral("Obdobie"), false},
        {"MemoTitleLast", At(KLast, 9, 5), QStringLiteral("Poč.stav "), false},
        {"MemoTitleReading", At(KReading, 9, 5), QStringLiteral("Kon.stav "), false},
        {"MemoTitleDifference", At(KDifference, 9, 5), QStringLiteral("Rozdiel "), false},
        {"MemoTitleCoefficients", QRectF(KScale.Left, 9, KScale.Width + KPosition.Width, 5),
         QStringLiteral("Koeficienty "), true},
        {"MemoTitleAdjusted", At(KAdjusted, 9, 5), QStringLiteral("Upravené "), true},
        {"MemoTitleTotal", At(KTotal, 9, 5), QStringLiteral("Spotreba "), false},
    };
    for (const auto &title : titles) {
        auto &text = entry.header->AddText(QString::fromLatin1(title.Name), title.Rect, title.Title);
        text.FontSize(7).Bold().Align(Qt::AlignCenter);
        text.visible = !title.Coefficients || data.HasCoefficients;
    }
    Report.AddSum(QStringLiteral("SumEntry"), md, QStringLiteral("CoeffConsum"), &entry);
    Report.AddSum(QStringLiteral("SumHouse"), md, QStringLiteral("CoeffConsum"));
    const auto addTotal = [&](TReportBand &band, const QString &sum) {
        band.AddLine(QStringLiteral("LineTotal"), {0, 0.5, KMassWidth, 0});
        band.AddText(QStringLiteral("MemoTotalTitle"), {KDifference.Left, 1.5, KAdjusted.Left - KDifference.Left, 5},
                     QStringLiteral("SPOLU"))
            .Bold();
        band.AddText(QStringLiteral("MemoTotal"), {KAdjusted.Left, 1.5, KAdjusted.Width + KTotal.Width - 10, 5},
                     QStringLiteral("[") + sum + QStringLiteral("]"))
            .Format(number)
            .Bold()
            .Align(right);
        auto &unit = band.AddText(QStringLiteral("MemoTotalUnit"), {KMassWidth - 10, 1.5, 10, 5}, type.MeasuringUnit);
        unit.Bold().expressions = false;
    };
    addTotal(*entry.footer, QStringLiteral("SumEntry"));
    addTotal(Report.AddBand(TBandKind::Summary, QStringLiteral("ReportSummary1"), 8), QStringLiteral("SumHouse"));
}

TPreparedReport TMassReadingReport::Prepare()
{
    return Report.Prepare();
}
