/*
 * Lays out and prepares the printed summary of the services, and writes and reads the tags that
 * lead from it to a detailed report. The flat rows are divided into services, parts and
 * remainders; the services drive the master band, and the other two are looked up for the service
 * being printed. KSbColumns ties the amount columns together: the getters, the remainder's values
 * and the layout loop go through it. The bands, sums and callbacks must be in place before
 * Prepare() is called.
 */
#include "bookkeeping/reports/ServiceBalanceReport.h"

#include "core/base/Periods.h"
#include "core/report/PreparedReport.h"
#include "core/report/Report.h"
#include "core/report/ReportPageHeader.h"

#include <map>

namespace {
// The widths depend on each other: 70 for the name and five amounts of 24 make 190, so another
// column needs new widths.
constexpr double KSbWidth = 190;
constexpr double KSbName = 70;
constexpr double KSbAmount = 24;
constexpr double KSbRow = 5;

// The five columns: field of the row and caption.
struct TSbColumn {
    // The field has to end in "Calc", as the layout cuts off four characters to name the texts.
    const char *Field;
    const char *Caption;
    double TServiceSums::*Member; // none: the difference
};
constexpr TSbColumn KSbColumns[] = {{"IncomeCalc", "Príjmy", &TServiceSums::Income},
                                    {"ExpenseCalc", "Výdavky", &TServiceSums::Expense},
                                    {"BalanceCalc", "Rozdiel", nullptr},
                                    {"AdvanceCalc", "Zálohy", &TServiceSums::Advance},
                                    {"StatementCalc", "Vyúčtovania", &TServiceSums::Statement}};

// The difference is Advance + Statement + Income - Expense: advances of 100, other income of 20
// and an expense of 50 give 70.
double SbValue(const TServiceSums &sums, const TSbColumn &column)
{
    return column.Member ? sums.*column.Member : sums.Balance();
}

// Green marks the date view and beige the period view; SbSummaryColor holds the lighter shades of
// the same pair.
QColor SbTitleColor(bool dateView)
{
    return dateView ? QColor(112, 192, 112) : QColor(222, 204, 160);
}

QColor SbSummaryColor(bool dateView)
{
    return dateView ? QColor(226, 255, 226) : QColor(245, 240, 222);
}

// The text takes the full height of its band; the group and report totals replace this rect
// afterwards.
TReportText &SbAmountText(TReportBand &band, const QString &name, double left, const QString &text)
{
    return band.AddText(name, {left, 0, KSbAmount, band.height}, text)
        .FontSize(8)
        .Format(QStringLiteral("%2.2n"))
        .Align(Qt::AlignRight | Qt::AlignVCenter);
}

// The first amount starts at 70 and the last (k = 4) at 166, so it ends at 190, the full width.
double SbColumnLeft(size_t k)
{
    return KSbName + static_cast<double>(k) * KSbAmount;
}

// Services and parts share these getters, so both bands can print the same columns.
std::map<QString, TRecordDataset<TServiceBalanceRow>::TGetter> SbFields()
{
    using R = TServiceBalanceRow;
    std::map<QString, TRecordDataset<R>::TGetter> fields = {
        {QStringLiteral("ServiceGroup"), [](const R &r) { return QVariant(r.ServiceGroup); }},
        {QStringLiteral("ServiceGroupId"), [](const R &r) { return QVariant(r.ServiceGroupId); }},
        {QStringLiteral("ServiceId"), [](const R &r) { return QVariant(r.ServiceId); }},
        {QStringLiteral("ServicePartId"), [](const R &r) { return QVariant(r.ServicePartId); }},
        {QStringLiteral("Name"), [](const R &r) { return QVariant(r.Name); }},
        {QStringLiteral("Tag"), [](const R &r) { return QVariant(ServiceBalanceTag(r.ServiceId, r.ServicePartId)); }},
    };
    // The getter keeps a reference to its column, which stays valid because KSbColumns has static
    // storage.
    for (const TSbColumn &column : KSbColumns)
        fields[QString::fromLatin1(column.Field)] = [&column](const R &r) { return QVariant(SbValue(r.Sums, column)); };
    return fields;
}
} // namespace

QString ServiceReportPeriodText(const TDateRange &period, bool dateView)
{
    if (dateView)
        return QStringLiteral("Účt. obdobie:  ") + DayRangeText(period.To, period.From);
    // Equal months make one month only within the same year: March to March of the next year stays
    // a range. For a single month NullDate takes the place of the end.
    const bool oneMonth = YearOf(period.From) == YearOf(period.To) &&
                          QDateFromDate(period.From).month() == QDateFromDate(period.To).month();
    return QStringLiteral("Za obdobie:  ") + DateRangeText(false, oneMonth ? NullDate : period.To, period.From);
}

// Service 12 as a whole gives "service:12:-1". ServiceOfBalanceTag reads this form back, so the
// two must change together.
QString ServiceBalanceTag(int32_t serviceId, int32_t servicePartId)
{
    return QStringLiteral("service:%1:%2").arg(serviceId).arg(servicePartId);
}

std::optional<TServiceTagTarget> ServiceOfBalanceTag(const QString &tag)
{
    // Only three pieces, the word "service" and two integers, make a target. Whether such a
    // service exists is not checked here.
    const QStringList parts = tag.split(QLatin1Char(':'));
    bool serviceOk = false, partOk = false;
    if (parts.size() != 3 || parts[0] != QStringLiteral("service"))
        return std::nullopt;
    TServiceTagTarget target{parts[1].toInt(&serviceOk), parts[2].toInt(&partOk)};
    if (!serviceOk || !partOk)
        return std::nullopt;
    return target;
}

// The dataset callbacks and the report's callbacks refer to local variables of this function, so
// the report has to be prepared before it returns.
TPreparedReport PrepareServiceBalance(const std::vector<TServiceBalanceRow> &rows, bool dateView,
                                      const TServiceReportHeader &header, QDate printDate)
{
    // The services, and per service its remainder and parts.
    std::vector<TServiceBalanceRow> services;
    std::map<int32_t, std::vector<TServiceBalanceRow>> partsOf;
    std::map<int32_t, TServiceBalanceRow> remainderOf;
    for (const TServiceBalanceRow &row : rows) {
        if (row.Kind == TServiceRowKind::Service)
            services.push_back(row);
        else if (row.Kind == TServiceRowKind::NoPart)
            remainderOf[row.ServiceId] = row;
        else
            partsOf[row.ServiceId].push_back(row);
    }

    TReport report(QStringLiteral("Príjmy a výdavky služieb"));
    report.printDate = printDate;
    report.SetVariable(QStringLiteral("NoServicePart"), NoServicePartText());
    TRecordDataset<TServiceBalanceRow> servicesSet(QStringLiteral("SB_Services"), services, SbFields());
    // A service without parts gets a reference to this list, so it has to outlive the callbacks'
    // use of it.
    const std::vector<TServiceBalanceRow> none;
    // The parts follow the row on which servicesSet stands, so the detail's count and values
    // change with the service being printed.
    const auto currentParts = [&]() -> const std::vector<TServiceBalanceRow> & {
        const auto it = partsOf.find(services[static_cast<size_t>(servicesSet.Row())].ServiceId);
        return it == partsOf.end() ? none : it->second;
    };
    const auto fields = SbFields();
    TUserDataset partsSet(
        QStringLiteral("SB_ServiceParts"), [&] { return static_cast<int>(currentParts().size()); },
        [&](int row, const QString &field) {
            const auto it = fields.find(field);
            return it == fields.end() ? QVariant() : it->second(currentParts()[static_cast<size_t>(row)]);
        });

    auto &page = AddTitledPageHeader(report, report.name, header.FocName,
                                     {header.Period, QStringLiteral("Strana [PAGE#] / [TOTALPAGES#]")}, 24);
    if (auto *gradient = dynamic_cast<TReportGradient *>(page.Find(QStringLiteral("GradientTitle"))))
        gradient->endColor = SbTitleColor(dateView);

    auto &md = report.AddMasterData(QStringLiteral("mdServices"), KSbRow, servicesSet);
    md.AddText(QStringLiteral("MemoServiceName"), {0, 0, KSbName, KSbRow}, QStringLiteral("[SB_Services.Name]"))
        .FontSize(8)
        .Bold()
        .tag = QStringLiteral("[SB_Services.Tag]");
    // Groups break on the id and not on the name. Services of one group must arrive together, as
    // BuildServiceBalanceRows sorts them, for "SPOLU" to cover the whole group.
    auto &group = report.AddGroup(md, QStringLiteral("grphdrServiceGroup"), 12, QStringLiteral("ServiceGroupId"),
                                  QStringLiteral("grpftrServiceGroup"), 7);
    group.header
        ->AddText(QStringLiteral("MemoServiceGroup"), {0, 2, KSbName, 10}, QStringLiteral("[SB_Services.ServiceGroup]"))
        .Bold()
        .FontSize(9);
    group.footer->AddText(QStringLiteral("MemoGroupTotal"), {0, 1, KSbName, 5}, QStringLiteral("SPOLU"))
        .Bold()
        .FontSize(8)
        .Align(Qt::AlignRight | Qt::AlignVCenter);

    auto &parts = report.AddDetailData(md, QStringLiteral("mdServiceParts"), 4.5, partsSet);
    parts.AddText(QStringLiteral("MemoServicePart"), {6, 0, KSbName - 6, 4.5}, QStringLiteral("[SB_ServiceParts.Name]"))
        .FontSize(8)
        .tag = QStringLiteral("[SB_ServiceParts.Tag]");
    // The remainder is a header of the parts band and not a row of partsSet, so its tag and sums
    // come through the callbacks below.
    auto &remainder = report.AddDataHeader(parts, QStringLiteral("hdrNoServicePart"), 4.5);
    remainder.AddText(QStringLiteral("MemoNoServicePart"), {6, 0, KSbName - 6, 4.5}, QStringLiteral("[NoServicePart]"))
        .FontSize(8);
    const auto currentRemainder = [&]() -> const TServiceBalanceRow & {
        // A service without a remainder row gets one with zero sums, which operator[] adds to the
        // map.
        return remainderOf[services[static_cast<size_t>(servicesSet.Row())].ServiceId];
    };
    // Part 0 in the tag means the remainder. Both texts must exist on the band under these names;
    // MemoNoServPartBalance is added in the column loop below.
    remainder.beforePrint = [&](TReportBand &band) {
        const QString tag = ServiceBalanceTag(currentRemainder().ServiceId, 0);
        for (const char *name : {"MemoNoServicePart", "MemoNoServPartBalance"})
            band.Find(QString::fromLatin1(name))->tag = tag;
    };
    // The remainder's sums: "[NoPartIncomeCalc]" ... of the current service.
    report.getValue = [&](const QString &name) -> QVariant {
        for (const TSbColumn &column : KSbColumns)
            if (name == QStringLiteral("NoPart") + QString::fromLatin1(column.Field))
                return SbValue(currentRemainder().Sums, column);
        return {};
    };

    auto &summary = report.AddBand(TBandKind::Summary, QStringLiteral("ReportSummary1"), 8);
    summary.AddShape(QStringLiteral("ShapeTotal"), {0, 1, KSbWidth, 6}).fill = SbSummaryColor(dateView);
    summary.AddText(QStringLiteral("MemoTotal"), {0, 1, KSbName, 6}, QStringLiteral("CELKOM"))
        .Bold()
        .Align(Qt::AlignRight | Qt::AlignVCenter);

    // Each pass places one column's title, amounts and totals at the same left edge, so that they
    // line up through the bands.
    for (size_t k = 0; k < std::size(KSbColumns); ++k) {
        const TSbColumn &column = KSbColumns[k];
        const QString field = QString::fromLatin1(column.Field);
        const QString name = field.chopped(4); // without "Calc"
        const double left = SbColumnLeft(k);
        group.header
            ->AddText(QStringLiteral("Memo%1Title").arg(name), {left, 7, KSbAmount, 5},
                      QString::fromUtf8(column.Caption))
            .Bold()
            .FontSize(8)
            .Align(Qt::AlignRight | Qt::AlignVCenter);
        auto &value =
            SbAmountText(md, QStringLiteral("Memo") + name, left, QStringLiteral("[SB_Services.%1]").arg(field));
        // Of the amounts only the difference carries a tag, here and in the parts.
        if (name == QStringLiteral("Balance"))
            value.tag = QStringLiteral("[SB_Services.Tag]");
        auto &partValue = SbAmountText(parts, QStringLiteral("MemoServPart") + name, left,
                                       QStringLiteral("[SB_ServiceParts.%1]").arg(field));
        if (name == QStringLiteral("Balance"))
            partValue.tag = QStringLiteral("[SB_ServiceParts.Tag]");
        SbAmountText(remainder, QStringLiteral("MemoNoServPart") + name, left, QStringLiteral("[NoPart%1]").arg(field));
        // Both sums run over the service band alone. A service's row already includes its parts
        // and remainder, so adding those too would count the money twice.
        report.AddSum(QStringLiteral("Group") + field, md, field, &group);
        report.AddSum(QStringLiteral("Total") + field, md, field);
        // The new rect lines the amount up with "SPOLU", which starts 1 below the band's top and
        // is 5 high in a band of 7.
        SbAmountText(*group.footer, QStringLiteral("MemoGroup") + name, left, QStringLiteral("[Group%1]").arg(field))
            .Bold()
            .rect = {left, 1, KSbAmount, 5};
        SbAmountText(summary, QStringLiteral("MemoTotal") + name, left, QStringLiteral("[Total%1]").arg(field))
            .Bold()
            .rect = {left, 1, KSbAmount, 6};
    }
    auto &footer = report.AddBand(TBandKind::PageFooter, QStringLiteral("PageFooter1"), 6);
    footer.AddText(QStringLiteral("MemoDate"), {0, 1, 80, 5}, QStringLiteral("Dňa [DATE]"))
        .DateFormat(QStringLiteral("d.m.yyyy"));
    return report.Prepare();
}
