/*
 * Lays out a printable list of meters grouped by entrance and turns it into a prepared report. The
 * constructor builds the bands once: a page header, a line band fed from data.Rows, a group around
 * it and a column footer. Prepare then runs the layout, while beforePrint callbacks adjust the
 * bands as they print. FLines and FData look at the same rows, so the dataset's row number also
 * indexes FData.Rows. The callbacks share FInEntry, which tells the column footer whether a page
 * breaks inside an entrance.
 */
#include "house/reports/MeasuresReport.h"

#include "core/report/MeterReport.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportColumn.h"
#include "core/report/ReportPageHeader.h"

namespace {

using R = TMeasureReportRow;

std::map<QString, TRecordDataset<R>::TGetter> LineFields(const TMeasureTypeRec &type)
{
    // MeterLineFields supplies the base set and four fields are added to it. insert keeps an entry
    // whose key exists already, so a name that MeterLineFields defines would win over the getter
    // given here.
    auto fields = MeterLineFields<R>(type);
    fields.insert({
        {QStringLiteral("FromDate"), [](const R &r) { return ReportDateValue(r.FromDate); }},
        {QStringLiteral("InitialReading"), [](const R &r) { return QVariant(r.InitialReading); }},
        {QStringLiteral("ToDate"), [](const R &r) { return ReportDateValue(r.ToDate); }},
        {QStringLiteral("FinalReading"), [](const R &r) { return QVariant(r.FinalReading); }},
    });
    return fields;
}

// The columns across the printable width of 190 mm; a date and the
// coefficients' titles fit their columns whole.
constexpr TReportColumn KRoom{0, 24}, KOwner{24, 30}, KProductionNr{54, 24}, KFromDate{78, 20}, KInitial{98, 20},
    KToDate{118, 20}, KFinal{138, 20}, KScale{158, 16}, KPosition{174, 16};
// Equal to the right edge of the last column, 174 + 16. The horizontal lines use this width, so a
// change to the columns has to keep the two in step.
constexpr double KMeasuresReportWidth = 190;
constexpr double KNumberGap = 1.5; // a number a little off the line at its column's right edge

} // namespace

TMeasuresReport::TMeasuresReport(const TMeasureReportData &data, const QString &focName, const QString &periodText,
                                 bool entryOnNewPage)
    : FData(data), FLines(KMeterLinesDataset, data.Rows, LineFields(data.MeasureType))
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    auto &header = AddTitledPageHeader(
        Report, QStringLiteral("Zoznam meračov"), focName,
        {QStringLiteral("Za obdobie:  ") + periodText, QStringLiteral("Strana [PAGE#] / [TOTALPAGES#]")}, 28, 70);
    AddMeterTypeTitle(header, data.MeasureType);

    auto &md = Report.AddMasterData(QStringLiteral("mdReportLines"), 5, FLines);
    AddMeterLineHead(md, KRoom, KOwner, KProductionNr);
    md.AddText(QStringLiteral("MemoFromDate"), KFromDate.At(0, 5), QStringLiteral("[MR_ReportLines.FromDate]"))
        .DateFormat(QStringLiteral("dd.mm.yyyy"))
        .Align(Qt::AlignCenter);
    const QString readingFormat = DecimalsFormat(data.MeasureType.DecimalPlaces);
    md.AddText(QStringLiteral("MemoInitialReading"), KInitial.NumberAt(0, 5, KNumberGap),
               QStringLiteral("[MR_ReportLines.InitialReading]"))
        .Format(readingFormat)
        .Align(right);
    md.AddText(QStringLiteral("MemoToDate"), KToDate.At(0, 5), QStringLiteral("[MR_ReportLines.ToDate]"))
        .DateFormat(QStringLiteral("dd.mm.yyyy"))
        .Align(Qt::AlignCenter);
    md.AddText(QStringLiteral("MemoFinalReading"), KFinal.NumberAt(0, 5, KNumberGap),
               QStringLiteral("[MR_ReportLines.FinalReading]"))
        .Format(readingFormat)
        .Align(right);
    auto &scale =
        md.AddText(QStringLiteral("MemoScaleCoeff"), KScale.At(0, 5), QStringLiteral("[MR_ReportLines.ScaleCoeff]"));
    scale.Format(QStringLiteral("%1.3f")).Align(Qt::AlignCenter);
    auto &position = md.AddText(QStringLiteral("MemoPositionCoeff"), KPosition.At(0, 5),
                                QStringLiteral("[MR_ReportLines.PositionCoeff]"));
    position.Format(QStringLiteral("%1.2f")).Align(Qt::AlignCenter);
    // Thin lines between the reading columns.
    for (double x : {KFromDate.Left, KInitial.Left, KToDate.Left, KFinal.Left, KScale.Left})
        md.AddLine(QStringLiteral("LineColumn%1").arg(x), {x, 0, 0, 5}).width = 0.1;
    auto &lineOverOwner = md.AddLine(QStringLiteral("LineOverOwner"), {0, 0, KMeasuresReportWidth, 0});
    lineOverOwner.width = 0.1;
    // The callback holds references to objects of this band and to the report itself, so the
    // report has to stay where it was built while Prepare runs.
    md.beforePrint = [this, &scale, &position, &lineOverOwner](TReportBand &) {
        const TMeasureReportRow &row = FData.Rows[FLines.Row()];
        // A coefficient of 1 changes nothing and stays blank; a meter without one arrives here as
        // 1 as well.
        scale.visible = row.ScaleCoeff != 1;
        position.visible = row.PositionCoeff != 1;
        lineOverOwner.visible = row.LineOverOwner;
        // With LineOverRoom the line runs from 0 to 190; otherwise it starts at the owner column,
        // at 24, and is 190 - 24 = 166 wide.
        const double left = row.LineOverRoom ? 0 : KOwner.Left;
        lineOverOwner.rect = QRectF(left, 0, KMeasuresReportWidth - left, 0);
    };

    TReportGroup &entry = AddMeterEntryGroup(Report, md, 17, 3, entryOnNewPage, KProductionNr.Left);
    const struct {
        const char *Name;
        TReportColumn Column;
        QString Title;
    } titles[] = {
        {"MemoTitleProductionNr", KProductionNr, QStringLiteral("Výrob. číslo")},
        {"MemoTitleFromDate", KFromDate, QStringLiteral("Evidov. od")},
        {"MemoTitleInitialReading", KInitial, QStringLiteral("Poč. stav ")},
        {"MemoTitleToDate", KToDate, QStringLiteral("Evidov. do")},
        {"MemoTitleFinalReading", KFinal, QStringLiteral("Kon. stav ")},
        {"MemoTitleScaleCoeff", KScale, QStringLiteral("Koeficient\nmerača")},
        {"MemoTitlePositionCoeff", KPosition, QStringLiteral("Koeficient\npolohy")},
    };
    for (const auto &title : titles) {
        auto &text = entry.header->AddText(QString::fromLatin1(title.Name), title.Column.At(4, 10), title.Title);
        text.FontSize(7).Bold().Align(Qt::AlignCenter);
    }
    // Found by name, so this has to follow the loop that adds the titles. The flags hold for the
    // whole report: one meter with a coefficient is enough to show the title, even above rows that
    // leave the cell blank.
    entry.header->FindAs<TReportText>(QStringLiteral("MemoTitleScaleCoeff"))->visible = data.HasScaleCoeff;
    entry.header->FindAs<TReportText>(QStringLiteral("MemoTitlePositionCoeff"))->visible = data.HasPositionCoeff;
    entry.header->beforePrint = [this](TReportBand &) { FInEntry = true; };
    entry.footer->AddLine(QStringLiteral("LineEntryEnd"), {0, 0.5, KMeasuresReportWidth, 0});
    entry.footer->beforePrint = [this](TReportBand &) { FInEntry = false; };

    auto &columnFooter = Report.AddBand(TBandKind::ColumnFooter, QStringLiteral("ColumnFooter1"), 1);
    columnFooter.AddLine(QStringLiteral("LineBreak"), {0, 0.5, KMeasuresReportWidth, 0});
    // Once the group footer has run, FInEntry is false and the band is hidden, as the entrance
    // already has its closing line.
    columnFooter.beforePrint = [this](TReportBand &band) { band.visible = FInEntry; };
}

TPreparedReport TMeasuresReport::Prepare()
{
    // A new run starts outside an entrance, whatever an earlier run left in the flag.
    FInEntry = false;
    return Report.Prepare();
}
