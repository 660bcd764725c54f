#include "statements/reports/CostAllocationReport.h"

#include "platform/report/PreparedReport.h"
#include "platform/report/ReportPageHeader.h"

namespace {

using TCostLine = TCostAllocationReportRow;

std::map<QString, TRecordDataset<TCostLine>::TGetter> CostFields()
{
    return {
        {QStringLiteral("COSTID"), [](const TCostLine &r) { return QVariant(r.CostId); }},
        {QStringLiteral("SERVICEGROUPID"), [](const TCostLine &r) { return QVariant(r.ServiceGroupId); }},
        {QStringLiteral("SERVICEID"), [](const TCostLine &r) { return QVariant(r.ServiceId); }},
        {QStringLiteral("SERVICEGROUP"), [](const TCostLine &r) { return QVariant(r.ServiceGroup); }},
        {QStringLiteral("SERVICE"), [](const TCostLine &r) { return QVariant(r.Service); }},
        {QStringLiteral("TotalFocConsum"), [](const TCostLine &r) { return QVariant(r.TotalFocConsum); }},
        {QStringLiteral("TotalFocCost"), [](const TCostLine &r) { return QVariant(r.TotalFocCost); }},
        {QStringLiteral("Price"), [](const TCostLine &r) { return QVariant(r.Price); }},
        {QStringLiteral("TotalAllocConsum"), [](const TCostLine &r) { return QVariant(r.TotalAllocConsum); }},
        {QStringLiteral("TotalAllocCost"), [](const TCostLine &r) { return QVariant(r.TotalAllocCost); }},
        {QStringLiteral("TotalCostDifference"), [](const TCostLine &r) { return QVariant(r.TotalCostDifference); }},
        {QStringLiteral("KEY"), [](const TCostLine &r) { return QVariant(r.Key); }},
        {QStringLiteral("CONSUMPTION"), [](const TCostLine &r) { return QVariant(r.Consumption); }},
        {QStringLiteral("COST"), [](const TCostLine &r) { return QVariant(r.Cost); }},
        {QStringLiteral("FocAllocAmount"), [](const TCostLine &r) { return QVariant(r.FocAllocAmount); }},
        {QStringLiteral("AllocConsum"), [](const TCostLine &r) { return QVariant(r.AllocConsum); }},
        {QStringLiteral("AllocCost"), [](const TCostLine &r) { return QVariant(r.AllocCost); }},
        {QStringLiteral("CostDifference"), [](const TCostLine &r) { return QVariant(r.CostDifference); }},
    };
}

// The six figure columns right of the key's, across 190 mm.
constexpr double KKey = 58, KFigure = 22, KCostWidth = 190;

QRectF FigureAt(int column, double top, double height)
{
    return {KKey + KFigure * column, top, KFigure - 1, height};
}

} // namespace

TCostAllocationReport::TCostAllocationReport(const std::vector<TCostAllocationReportRow> &rows, const QString &focName,
                                             int year, const QString &currency, const QDate &printed)
    : FCosts(QStringLiteral("CA_Costs"), rows, CostFields())
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    AddTitledPageHeader(
        Report, QStringLiteral("Rozúčtovanie nákladov"), focName,
        {QStringLiteral("Za rok: ") + QString::number(year), QStringLiteral("Strana [PAGE#] / [TOTALPAGES#]")}, 22);
    auto &columns = Report.AddBand(TBandKind::ColumnHeader, QStringLiteral("ColumnHeader1"), 11);
    const QString titles[] = {
        QStringLiteral("Spotreba\ndomu"),      QStringLiteral("Náklady\ndomu"),
        QStringLiteral("Cena\nPrepočet"),      QStringLiteral("Spotreba\npriestorov"),
        QStringLiteral("Náklady\npriestorov"), QStringLiteral("Náklady\nrozdiel"),
    };
    for (int c = 0; c < 6; ++c) {
        auto &title = columns.AddText(QStringLiteral("MemoTitle%1").arg(c + 1), FigureAt(c, 0, 10), titles[c]);
        title.FontSize(8).Bold().Align(Qt::AlignRight | Qt::AlignVCenter);
        title.expressions = false;
    }
    columns.AddLine(QStringLiteral("LineColumns"), {0, 10.5, KCostWidth, 0});

    auto &md = Report.AddMasterData(QStringLiteral("mdCosts"), 5, FCosts);
    md.AddText(QStringLiteral("MemoKey"), {4, 0, KKey - 4, 5}, QStringLiteral("[CA_Costs.KEY]"));
    const QString fields[] = {QStringLiteral("CONSUMPTION"),    QStringLiteral("COST"),
                              QStringLiteral("FocAllocAmount"), QStringLiteral("AllocConsum"),
                              QStringLiteral("AllocCost"),      QStringLiteral("CostDifference")};
    for (int c = 0; c < 6; ++c) {
        auto &text = md.AddText(QStringLiteral("Memo") + fields[c], FigureAt(c, 0, 5),
                                QStringLiteral("[CA_Costs.") + fields[c] + QStringLiteral("]"));
        text.FontSize(8).Align(right);
        if (c == 1)
            text.Format(QStringLiteral("%2.2n ") + currency);
    }

    TReportGroup &group =
        Report.AddGroup(md, QStringLiteral("grphdrServiceGroup"), 8, QStringLiteral("SERVICEGROUPID"));
    group.header
        ->AddText(QStringLiteral("MemoServiceGroup"), {0, 1.5, KCostWidth, 6},
                  QStringLiteral("[CA_Costs.SERVICEGROUP]"))
        .Bold()
        .FontSize(10)
        .Fill(QColor(240, 244, 250));
    TReportGroup &service = Report.AddGroup(md, QStringLiteral("grphdrService"), 6, QStringLiteral("SERVICEID"));
    service.header->AddText(QStringLiteral("MemoService"), {2, 0.5, KKey - 2, 5}, QStringLiteral("[CA_Costs.SERVICE]"))
        .Bold();
    const QString totals[] = {QStringLiteral("TotalFocConsum"), QStringLiteral("TotalFocCost"),
                              QStringLiteral("Price"),          QStringLiteral("TotalAllocConsum"),
                              QStringLiteral("TotalAllocCost"), QStringLiteral("TotalCostDifference")};
    for (int c = 0; c < 6; ++c)
        service.header
            ->AddText(QStringLiteral("Memo") + totals[c], FigureAt(c, 0.5, 5),
                      QStringLiteral("[CA_Costs.") + totals[c] + QStringLiteral("]"))
            .FontSize(8)
            .Bold()
            .Align(right);
    service.header->AddLine(QStringLiteral("LineService"), {0, 0.2, KCostWidth, 0}).width = 0.1;

    auto &footer = Report.AddBand(TBandKind::PageFooter, QStringLiteral("PageFooter1"), 7);
    footer.AddLine(QStringLiteral("LineFooter"), {0, 0.5, KCostWidth, 0});
    auto &date = footer.AddText(QStringLiteral("MemoPrinted"), {0, 1, 60, 5},
                                QStringLiteral("Dňa ") + printed.toString(QStringLiteral("d.M.yyyy")));
    date.expressions = false;
}

TPreparedReport TCostAllocationReport::Prepare()
{
    return Report.Prepare();
}
