#include "house/reports/MeasuresReport.h"

#include "platform/report/PreparedReport.h"

namespace {

using R = TMeasureReportRow;

QVariant DateOrEmpty(TDateTime date)
{
    return date == NullDate ? QVariant() : QVariant(QDateFromDate(date));
}

std::map<QString, TRecordDataset<R>::TGetter> LineFields(const TMeasureTypeRec &type)
{
    return {
        {QStringLiteral("Entry"), [](const R &r) { return QVariant(r.Entry); }},
        {QStringLiteral("Room"), [](const R &r) { return QVariant(r.Room); }},
        {QStringLiteral("Owner"), [](const R &r) { return QVariant(r.Owner); }},
        {QStringLiteral("MeasureType"), [type](const R &) { return QVariant(type.Name); }},
        {QStringLiteral("MeasuringUnit"), [type](const R &) { return QVariant(type.MeasuringUnit); }},
        {QStringLiteral("ProductionNr"), [](const R &r) { return QVariant(r.ProductionNr); }},
        {QStringLiteral("FromDate"), [](const R &r) { return DateOrEmpty(r.FromDate); }},
        {QStringLiteral("InitialReading"), [](const R &r) { return QVariant(r.InitialReading); }},
        {QStringLiteral("ToDate"), [](const R &r) { return DateOrEmpty(r.ToDate); }},
        {QStringLiteral("FinalReading"), [](const R &r) { return QVariant(r.FinalReading); }},
        {QStringLiteral("ScaleCoeff"), [](const R &r) { return QVariant(r.ScaleCoeff); }},
        {QStringLiteral("PositionCoeff"), [](const R &r) { return QVariant(r.PositionCoeff); }},
    };
}

// The columns across the printable width of 190 mm: left edge and width.
struct TMeasuresColumn {
    double Left, Width;
};
// A date and the coefficients' titles fit their columns whole.
constexpr TMeasuresColumn KRoom{0, 24}, KOwner{24, 30}, KProductionNr{54, 24}, KFromDate{78, 20}, KInitial{98, 20},
    KToDate{118, 20}, KFinal{138, 20}, KScale{158, 16}, KPosition{174, 16};
constexpr double KMeasuresReportWidth = 190;

QRectF At(const TMeasuresColumn &column, double top, double height)
{
    return {column.Left, top, column.Width, height};
}

// A number right-aligned a little off the line at the column's right edge.
QRectF NumberAt(const TMeasuresColumn &column, double top, double height)
{
    return {column.Left, top, column.Width - 1.5, height};
}

} // namespace

TMeasuresReport::TMeasuresReport(const TMeasureReportData &data, const QString &focName, const QString &periodText,
                                 bool entryOnNewPage)
    : FData(data), FLines(QStringLiteral("MR_ReportLines"), data.Rows, LineFields(data.MeasureType))
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    auto &header = Report.AddBand(TBandKind::PageHeader, QStringLiteral("PageHeader1"), 28);
    header.AddGradient(QStringLiteral("GradientTitle"), {0, 0, KMeasuresReportWidth, 9}, QColor(255, 255, 255),
                       QColor(153, 180, 209));
    header.AddText(QStringLiteral("MemoTitle"), {0, 0, KMeasuresReportWidth, 9}, QStringLiteral("Zoznam meračov"))
        .Bold()
        .FontSize(14)
        .Align(Qt::AlignCenter);
    header.AddText(QStringLiteral("MemoFocName"), {0, 11, 120, 5}, focName).Bold();
    header.AddText(QStringLiteral("MemoPeriod"), {120, 11, 70, 5}, QStringLiteral("Za obdobie:  ") + periodText)
        .Align(right);
    header.AddText(QStringLiteral("MemoPage"), {120, 16, 70, 5}, QStringLiteral("Strana [PAGE#] / [TOTALPAGES#]"))
        .Align(right);
    header
        .AddText(QStringLiteral("MemoMeasureType"), {40, 21, 110, 6},
                 data.MeasureType.Name + QStringLiteral("  [") + data.MeasureType.MeasuringUnit + QStringLiteral("]"))
        .Bold()
        .FontSize(11)
        .Align(Qt::AlignCenter);

    auto &md = Report.AddMasterData(QStringLiteral("mdReportLines"), 5, FLines);
    md.AddText(QStringLiteral("MemoRoom"), At(KRoom, 0, 5), QStringLiteral("[MR_ReportLines.Room]")).suppressRepeated =
        true;
    md.AddText(QStringLiteral("MemoOwner"), At(KOwner, 0, 5), QStringLiteral("[MR_ReportLines.Owner]"));
    md.AddText(QStringLiteral("MemoProductionNr"), At(KProductionNr, 0, 5),
               QStringLiteral("[MR_ReportLines.ProductionNr]"));
    md.AddText(QStringLiteral("MemoFromDate"), At(KFromDate, 0, 5), QStringLiteral("[MR_ReportLines.FromDate]"))
        .DateFormat(QStringLiteral("dd.mm.yyyy"))
        .Align(Qt::AlignCenter);
    const int decimals = data.MeasureType.DecimalPlaces;
    const QString readingFormat = QStringLiteral("%") + QString::number(decimals) + QLatin1Char('.') +
                                  QString::number(decimals) + QLatin1Char('f');
    md.AddText(QStringLiteral("MemoInitialReading"), NumberAt(KInitial, 0, 5),
               QStringLiteral("[MR_ReportLines.InitialReading]"))
        .Format(readingFormat)
        .Align(right);
    md.AddText(QStringLiteral("MemoToDate"), At(KToDate, 0, 5), QStringLiteral("[MR_ReportLines.ToDate]"))
        .DateFormat(QStringLiteral("dd.mm.yyyy"))
        .Align(Qt::AlignCenter);
    md.AddText(QStringLiteral("MemoFinalReading"), NumberAt(KFinal, 0, 5),
               QStringLiteral("[MR_ReportLines.FinalReading]"))
        .Format(readingFormat)
        .Align(right);
    auto &scale =
        md.AddText(QStringLiteral("MemoScaleCoeff"), At(KScale, 0, 5), QStringLiteral("[MR_ReportLines.ScaleCoeff]"));
    scale.Format(QStringLiteral("%1.3f")).Align(Qt::AlignCenter);
    auto &position = md.AddText(QStringLiteral("MemoPositionCoeff"), At(KPosition, 0, 5),
                                QStringLiteral("[MR_ReportLines.PositionCoeff]"));
    position.Format(QStringLiteral("%1.2f")).Align(Qt::AlignCenter);
    // Thin lines between the reading columns.
    for (double x : {KFromDate.Left, KInitial.Left, KToDate.Left, KFinal.Left, KScale.Left})
        md.AddLine(QStringLiteral("LineColumn%1").arg(x), {x, 0, 0, 5}).width = 0.1;
    auto &lineOverOwner = md.AddLine(QStringLiteral("LineOverOwner"), {0, 0, KMeasuresReportWidth, 0});
    lineOverOwner.width = 0.1;
    md.beforePrint = [this, &scale, &position, &lineOverOwner](TReportBand &) {
        const TMeasureReportRow &row = FData.Rows[FLines.Row()];
        scale.visible = row.ScaleCoeff != 1;
        position.visible = row.PositionCoeff != 1;
        lineOverOwner.visible = row.LineOverOwner;
        const double left = row.LineOverRoom ? 0 : KOwner.Left;
        lineOverOwner.rect = QRectF(left, 0, KMeasuresReportWidth - left, 0);
    };

    TReportGroup &entry = Report.AddGroup(md, QStringLiteral("grphdrEntry"), 17, QStringLiteral("Entry"),
                                          QStringLiteral("grpftrEntry"), 3);
    entry.header->reprintOnNewPage = true;
    entry.header->startNewPage = entryOnNewPage;
    auto &frame = entry.header->AddShape(QStringLiteral("ShapeEntry"), {0, 2, KMeasuresReportWidth, 14});
    frame.frame.left = frame.frame.top = frame.frame.right = frame.frame.bottom = true;
    frame.fill = QColor(240, 244, 250);
    entry.header
        ->AddText(QStringLiteral("MemoEntry"), {1, 3, KProductionNr.Left - 1, 6},
                  QStringLiteral("[MR_ReportLines.Entry]"))
        .Bold()
        .FontSize(10);
    const struct {
        const char *Name;
        TMeasuresColumn Column;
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
        auto &text = entry.header->AddText(QString::fromLatin1(title.Name), At(title.Column, 4, 10), title.Title);
        text.FontSize(7).Bold().Align(Qt::AlignCenter);
    }
    entry.header->FindAs<TReportText>(QStringLiteral("MemoTitleScaleCoeff"))->visible = data.HasScaleCoeff;
    entry.header->FindAs<TReportText>(QStringLiteral("MemoTitlePositionCoeff"))->visible = data.HasPositionCoeff;
    entry.header->beforePrint = [this](TReportBand &) { FInEntry = true; };
    entry.footer->AddLine(QStringLiteral("LineEntryEnd"), {0, 0.5, KMeasuresReportWidth, 0});
    entry.footer->beforePrint = [this](TReportBand &) { FInEntry = false; };

    auto &columnFooter = Report.AddBand(TBandKind::ColumnFooter, QStringLiteral("ColumnFooter1"), 1);
    columnFooter.AddLine(QStringLiteral("LineBreak"), {0, 0.5, KMeasuresReportWidth, 0});
    columnFooter.beforePrint = [this](TReportBand &band) { band.visible = FInEntry; };
}

TPreparedReport TMeasuresReport::Prepare()
{
    FInEntry = false;
    return Report.Prepare();
}
