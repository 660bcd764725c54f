/*
 * Lays out a printable statement for each owner in a statement set, as one master band with detail
 * bands under it, and turns it into a prepared report. The constructor builds the whole layout
 * once; the data is read later, when Prepare runs the report and calls back into the lambdas and
 * the beforePrint handlers. Bracketed names in the texts get their content in two ways: names with
 * a dataset prefix go to the field lambda of that dataset, plain names go to Value. Both read the
 * statement that Current picks from the master dataset's row. The look (hue, currency, images,
 * switches) is read partly while building and partly while printing, so both it and the set must
 * stay valid until Prepare is done.
 */
#include "statements/reports/StatementReport.h"

#include "core/base/AmountFormat.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportFlowText.h"
#include "core/report/ReportScale.h"
#include "core/ui/HlsColor.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double KPageWidth = 190; // the printable width in mm
constexpr double KRowHeight = 4.5;
constexpr double KStatementStampCentre = 147.2 - 10; // 14.72 cm from the paper's edge, within the margin
// Four slots across 190 mm give each chart 47.5 mm. The same number sets how many charts one row
// of the chart band takes, so the row count and the chart index in BuildCharts both follow it.
constexpr int KChartsPerRow = 4;
const Qt::Alignment KRightAligned = Qt::AlignRight | Qt::AlignVCenter;

// The amount columns of the first page: advances, costs, difference.
constexpr double KAmountLeft[3] = {100, 130, 160};
// The three columns touch each other and end at the page's right edge: 100 to 130, 130 to 160, 160
// to 190. A change of width needs new left edges as well.
constexpr double KAmountWidth = 30;

// Two digits with a leading zero, so month 3 gives "03" and month 12 gives "12".
QString StatementMonthText(int month)
{
    return QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
}

} // namespace

// Names of the first page's bands that take the first page's scale. They must match the names
// given to the bands in BuildFirstPage letter for letter, since the name is the sole link between
// the two. The column headers, the service group header and the comment band are not in the list.
QStringList StatementPage1Bands()
{
    return {QStringLiteral("mdServiceStatements"),
            QStringLiteral("ftrServiceStatements"),
            QStringLiteral("chldRoundedServiceBalance"),
            QStringLiteral("mdReceivables"),
            QStringLiteral("ftrReceivables"),
            QStringLiteral("mdOverUnder"),
            QStringLiteral("mdRoomParams")};
}

// The same for the second page, whose bands are spread over BuildSecondPage, BuildMonthTable,
// BuildMeters, BuildCosts, BuildCharts and BuildRepairFund. A band renamed there has to be renamed
// here too. The section headers with the titles and the outer cost group's header are not listed.
QStringList StatementPage2Bands()
{
    return {QStringLiteral("mdAdvancePayments"), QStringLiteral("ftrAdvancePayments"),
            QStringLiteral("mdsrRoomPMeasures"), QStringLiteral("mdRoomPMeasures"),
            QStringLiteral("mdInmateCount"),     QStringLiteral("mdMeasurements"),
            QStringLiteral("grphdrService"),     QStringLiteral("mdCosts"),
            QStringLiteral("grpftrService"),     QStringLiteral("mdConsumptions"),
            QStringLiteral("mdRenFundBalance"),  QStringLiteral("grpftrRenFundBalance"),
            QStringLiteral("mdComment2")};
}

// The lambdas set up from here on capture this, so the object has to stay at its address for as
// long as the report is used. The Build calls add the bands in the order in which the sections
// follow each other on paper, and the scaling comes last because it looks up bands by names that
// exist only after those calls.
TStatementReport::TStatementReport(const TStatementPrintSet &set, const TStatementPrintLook &look)
    : FSet(set), FLook(look)
{
    // The master dataset has its own member instead of a place among the detail datasets, because
    // Current needs its row to find the statement that the details belong to. An unknown field
    // gives an invalid QVariant, as in the detail datasets that check their fields.
    FStatements = std::make_unique<TUserDataset>(
        QStringLiteral("S_Statements"), [this] { return static_cast<int>(FSet.Statements.size()); },
        [this](int row, const QString &field) -> QVariant {
            const TStatementPrint &p = FSet.Statements[static_cast<size_t>(row)];
            if (field == QLatin1String("StatementId"))
                return p.StatementId;
            if (field == QLatin1String("OwnerId"))
                return p.OwnerId;
            if (field == QLatin1String("Difference"))
                return p.Difference;
            return {};
        });
    // Answers the plain names such as [FullName] or [SumCost]. It is a callback, so the value is
    // worked out when a text is printed and follows the master row at that moment.
    Report.getValue = [this](const QString &name) { return Value(name); };
    auto &statements = Report.AddMasterData(QStringLiteral("mdStatements"), 55, *FStatements);
    statements.startNewPage = true;
    statements.outlineText = QStringLiteral("[LastName]");
    BuildFirstPage(statements);
    BuildComment(statements);
    BuildSecondPage(statements);
    BuildMonthTable(statements);
    BuildMeters(statements);
    BuildCosts(statements);
    BuildCharts(statements);
    BuildRepairFund(statements);
    BuildPageFooter();
    ScaleBands(Report, StatementPage1Bands(), FLook.ScalePage1);
    ScaleBands(Report, StatementPage2Bands(), FLook.ScalePage2);
}

TStatementReport::~TStatementReport() = default;

// The statement of the master row, which each detail dataset reads from. The row is clamped into
// the set: with three statements, row -1 gives the first and row 3 gives the last. The set must
// hold at least one statement, as the upper limit would otherwise be -1; Value tests for an empty
// set before it comes here.
const TStatementPrint &TStatementReport::Current() const
{
    const int row = std::clamp(FStatements->Row(), 0, static_cast<int>(FSet.Statements.size()) - 1);
    return FSet.Statements[static_cast<size_t>(row)];
}

// Creates a detail dataset and keeps it in FDatasets, which owns it for the life of the report.
// Each one sits behind a unique_ptr, so the returned reference stays good when the vector grows;
// bands and handlers hold on to such references until printing.
TUserDataset &TStatementReport::Rows(const QString &name, std::function<int()> count,
                                     std::function<QVariant(int row, const QString &field)> value)
{
    FDatasets.push_back(std::make_unique<TUserDataset>(name, std::move(count), std::move(value)));
    return *FDatasets.back();
}

// Looks a plain name up in stages. Names from the look and the repair fund come first, as they are
// the same for the whole set and need no statement. After them come the fields of the current
// statement and last the numbered month names. A name that matches nothing gives an invalid
// QVariant.
QVariant TStatementReport::Value(const QString &name) const
{
    if (name == QLatin1String("FocName"))
        return FLook.FocName;
    if (name == QLatin1String("FocContact"))
        return FLook.FocContact;
    if (name == QLatin1String("Printed"))
        return FLook.Printed;
    if (name == QLatin1String("ProxyName"))
        return FLook.ProxyName;
    if (name == QLatin1String("FOCRELATIONSHIP"))
        return FLook.ProxyRelationship;
    if (name == QLatin1String("Comment2"))
        return FLook.Comment2;
    if (name == QLatin1String("InmateCountYear"))
        return FLook.Year;
    // With the year 2023 the two balance dates read "k 01.01.2023" and "k 31.12.2023"; they stand
    // under the opening and closing balance headings of the repair fund.
    if (name == QLatin1String("BalanceFromDate"))
        return QStringLiteral("k 01.01.%1").arg(FLook.Year);
    if (name == QLatin1String("BalanceToDate"))
        return QStringLiteral("k 31.12.%1").arg(FLook.Year);
    const TStatementPrintFund &fund = FSet.Fund;
    if (name == QLatin1String("SumRenFundInitBalance"))
        return fund.SumInitialBalance;
    if (name == QLatin1String("SumRenFundFinalBalance"))
        return fund.SumFinalBalance;
    if (name == QLatin1String("SumRenFundIncome"))
        return fund.SumIncome;
    if (name == QLatin1String("SumRenFundExpense"))
        return fund.SumExpense;
    // Everything below reads the current statement, and Current may not be called on an empty set.
    if (FSet.Statements.empty())
        return {};
    const TStatementPrint &p = Current();
    // Maps report names to fields, and some differ: FromToPeriod is Period, SumBalance is
    // ReceivablesBalance. The amounts go out as stored, because the text that shows them brings
    // its own money format. Euro is the exception: it is finished text, as it carries the other
    // currency's name and not the one in that format.
    const std::pair<const char *, QVariant> values[] = {
        {"LastName", p.LastName},
        {"FullName", p.FullName},
        {"Proxy", p.Proxy},
        {"Street_Nr", p.StreetNr},
        {"Zip_City", p.ZipCity},
        {"EntryName", p.EntryName},
        {"RoomType", p.RoomType},
        {"Number", p.Number},
        {"VarSymbol", p.VarSymbol},
        {"FromToPeriod", p.Period},
        {"Shift", p.Shift},
        {"Difference", p.Difference},
        {"SumAdvance", p.SumAdvance},
        {"SumCost", p.SumCost},
        {"SumDifference", p.SumDifference},
        {"SumPayment", p.SumPayment},
        {"SumPaid", p.SumPaid},
        {"SumBalance", p.ReceivablesBalance},
        {"OverUnder", p.OverUnder},
        {"FinalBalance", p.FinalBalance},
        {"Euro", FormatAmountN(2, p.SecondCurrencyBalance) + QLatin1Char(' ') + FLook.OtherCurrency},
        {"Comment", p.Comment},
        {"SumAdvancePayment", p.SumAdvancePayment},
        {"InmateCountSum", p.InmateCountSum},
    };
    for (const auto &[key, value] : values)
        if (name == QLatin1String(key))
            return value;
    // Takes the month from the end of the name: "InmateCount" has 11 letters, so "InmateCount7"
    // leaves "7" and reads index 6. InmateCountYear and InmateCountSum were matched above. A tail
    // that is no number, or a month outside 1 to 12, falls through to the empty value and never
    // reaches the array.
    if (name.startsWith(QLatin1String("InmateCount"))) {
        bool ok = false;
        const int month = name.mid(11).toInt(&ok);
        if (ok && month >= 1 && month <= 12)
            return p.InmateCounts[static_cast<size_t>(month - 1)];
    }
    return {};
}

namespace {

// A section's title on the hue's light background across the page.
TReportText &SectionTitle(TReportBand &band, int number, double top, const QString &text, const QColor &fill)
{
    // The number goes into the object's name to keep the titles of the sections apart, so each
    // section passes its own, from 1 to 7. Expressions are off because the title is fixed text
    // with nothing to look up.
    auto &title = band.AddText(QStringLiteral("MemoTitle%1").arg(number), {0, top, KPageWidth, 6}, text);
    title.Bold().FontSize(10).Fill(fill);
    title.expressions = false;
    return title;
}

// A column's title, right-aligned over its amounts.
void ColumnTitle(TReportBand &band, const QString &name, const QRectF &rect, const QString &text,
                 Qt::Alignment alignment = KRightAligned)
{
    auto &title = band.AddText(name, rect, text);
    title.FontSize(8).Bold().Align(alignment);
    title.expressions = false;
}

// An amount cell on the right of its column. It returns the text object so that the caller can go
// on with Bold or FontSize for totals.
TReportText &StatementAmount(TReportBand &band, const QString &name, const QRectF &rect, const QString &text,
                             const QString &format)
{
    return band.AddText(name, rect, text).Format(format).Align(KRightAligned);
}

} // namespace

// Fills the master band itself with the heading and the address, then hangs the details of the
// first page under it: room parameters, services with their total, the rounded result, receivables
// with their total, and the closing balance.
void TStatementReport::BuildFirstPage(TDataBand &statements)
{
    const QColor light = BandLightColor(FLook.Hue), dark = BandDarkColor(FLook.Hue);
    const QColor titleFill = ColorFromHls(FLook.Hue, 210, 166);
    const QString money = QStringLiteral("%2.2n ") + FLook.Currency;
    TReportBand &t = statements;
    t.AddGradient(QStringLiteral("Gradient1"), {0, 0, KPageWidth, 11}, light, dark).tag = KStatementColorTag;
    auto &name = t.AddText(QStringLiteral("MemoFocName"), {0, 0, KPageWidth, 11}, QStringLiteral("[FocName]"));
    name.Bold().FontSize(14).Align(Qt::AlignCenter);
    name.tag = KStatementColorTag;
    auto &contact = t.AddText(QStringLiteral("MemoAddress"), {0, 11.5, KPageWidth, 5}, QStringLiteral("[FocContact]"));
    contact.FontSize(8).Align(Qt::AlignCenter);
    contact.color = dark;
    // Without an image or a positive width the picture stays hidden with an empty rectangle.
    // Otherwise the width is scaled by 10 to the page's mm and the height follows the image's
    // proportions, centred on 23.1 mm. A 400 by 200 pixel logo with LogoWidth 2 becomes 20 by 10
    // mm with its top at 18.1. The max keeps the division from a zero width.
    auto &logo = t.AddPicture(QStringLiteral("PictureLogo"), {});
    logo.visible = !FLook.Logo.isNull() && FLook.LogoWidth > 0;
    if (logo.visible) {
        const double width = FLook.LogoWidth * 10;
        const double height = width * FLook.Logo.height() / std::max(1, FLook.Logo.width());
        logo.image = FLook.Logo;
        logo.rect = QRectF(0, 23.1 - height / 2, width, height);
    }
    t.AddText(QStringLiteral("MemoTitle"), {0, 17, KPageWidth, 11},
              QStringLiteral("[Shift]Vyúčtovanie za [FromToPeriod]"))
        .Bold()
        .FontSize(16)
        .Align(Qt::AlignCenter);
    t.AddText(QStringLiteral("MemoFullName"), {0, 31, 105, 6}, QStringLiteral("[FullName]")).Bold().FontSize(11);
    t.AddText(QStringLiteral("MemoProxy"), {0, 37, 105, 4.5}, QStringLiteral("[Proxy]")).FontSize(8);
    t.AddText(QStringLiteral("MemoStreetNr"), {0, 41.5, 105, 5}, QStringLiteral("[Street_Nr]"));
    t.AddText(QStringLiteral("MemoZipCity"), {0, 46.5, 105, 5}, QStringLiteral("[Zip_City]"));
    t.AddText(QStringLiteral("MemoEntryTitle"), {110, 31, 30, 5}, QStringLiteral("Vchod:")).FontSize(8);
    t.AddText(QStringLiteral("MemoEntry"), {140, 31, 50, 5}, QStringLiteral("[EntryName]")).Bold();
    t.AddText(QStringLiteral("MemoRoomType"), {110, 36, 30, 5}, QStringLiteral("[RoomType] číslo:")).FontSize(8);
    t.AddText(QStringLiteral("MemoNumber"), {140, 36, 50, 5}, QStringLiteral("[Number]")).Bold();
    // Replaces the height of 55 given when the band was created. The lowest text, the city, ends
    // at 51.5, and the room parameters follow right below at the same left edges, 110 and 140, as
    // the room type and number.
    t.height = 52;

    // The room's parameters under the room, each a line.
    TUserDataset &params = Rows(
        QStringLiteral("S_RoomParams"), [this] { return static_cast<int>(Current().RoomParams.size()); },
        [this](int row, const QString &field) -> QVariant {
            const TStatementPrintParam &param = Current().RoomParams[static_cast<size_t>(row)];
            // The name gets a colon to read as a label; a request for any other field is answered
            // with the value.
            return field == QLatin1String("Name") ? param.Name + QLatin1Char(':') : param.Value;
        });
    auto &md = Report.AddDetailData(statements, QStringLiteral("mdRoomParams"), 4, params);
    md.AddText(QStringLiteral("MemoRoomParamName"), {110, 0, 30, 4}, QStringLiteral("[S_RoomParams.Name]")).FontSize(8);
    md.AddText(QStringLiteral("MemoRoomParam"), {140, 0, 50, 4}, QStringLiteral("[S_RoomParams.Value]")).FontSize(8);

    // The statement by services.
    TUserDataset &lines = Rows(
        QStringLiteral("S_ServiceStatements"), [this] { return static_cast<int>(Current().Lines.size()); },
        [this](int row, const QString &field) -> QVariant {
            // ServiceGroupId is not printed; the group header below uses it to tell where a new
            // service group begins.
            const TStatementPrintLine &l = Current().Lines[static_cast<size_t>(row)];
            if (field == QLatin1String("ServiceGroupId"))
                return l.ServiceGroupId;
            if (field == QLatin1String("ServiceGroup"))
                return l.ServiceGroup;
            if (field == QLatin1String("Service"))
                return l.Service;
            if (field == QLatin1String("Advance"))
                return l.Advance;
            if (field == QLatin1String("Cost"))
                return l.Cost;
            if (field == QLatin1String("Difference"))
                return l.Difference;
            return {};
        });
    auto &services = Report.AddDetailData(statements, QStringLiteral("mdServiceStatements"), KRowHeight, lines);
    auto &header = Report.AddDataHeader(services, QStringLiteral("hdrServiceStatements"), 13);
    SectionTitle(header, 1, 2, QStringLiteral("Vyúčtovanie služieb"), titleFill);
    const QString heads[3] = {QStringLiteral("Zálohy  "), QStringLiteral("Náklady  "), QStringLiteral("Rozdiel  ")};
    const char *fields[3] = {"Advance", "Cost", "Difference"};
    const char *sums[3] = {"SumAdvance", "SumCost", "SumDifference"};
    // The service names are indented by 5 mm, which sets them off from the group names that start
    // at the left edge.
    services.AddText(QStringLiteral("MemoService"), {5, 0, 95, KRowHeight},
                     QStringLiteral("[S_ServiceStatements.Service]"));
    auto &footer = Report.AddDataFooter(services, QStringLiteral("ftrServiceStatements"), 6);
    footer.AddLine(QStringLiteral("LineServiceTotal"), {0, 0.5, KPageWidth, 0});
    footer.AddText(QStringLiteral("MemoServiceTotal"), {5, 1, 60, 5}, QStringLiteral("SPOLU")).Bold();
    // One pass builds a whole column: heading, row cell and total. For c = 1 that is the heading
    // "Náklady" at 130 mm, the cell [S_ServiceStatements.Cost] and the total [SumCost]. The total
    // is not added up here; Value takes it from the statement, so it must agree with the lines
    // when the statement is put together.
    for (int c = 0; c < 3; ++c) {
        const QString field = QString::fromLatin1(fields[c]);
        ColumnTitle(header, QStringLiteral("MemoHead") + field, {KAmountLeft[c], 8, KAmountWidth, 5}, heads[c]);
        StatementAmount(services, QStringLiteral("Memo") + field, {KAmountLeft[c], 0, KAmountWidth, KRowHeight},
                        QStringLiteral("[S_ServiceStatements.") + field + QLatin1Char(']'), money);
        StatementAmount(footer, QStringLiteral("Memo") + QString::fromLatin1(sums[c]),
                        {KAmountLeft[c], 1, KAmountWidth, 5},
                        QStringLiteral("[") + QString::fromLatin1(sums[c]) + QLatin1Char(']'), money)
            .Bold();
    }
    // A group header belongs to a run of rows with the same ServiceGroupId, so the lines have to
    // arrive with each group's rows together. Rows of one group that are split up would repeat its
    // header.
    TReportGroup &group =
        Report.AddGroup(services, QStringLiteral("grphdrServiceGroup"), 5, QStringLiteral("ServiceGroupId"));
    group.header
        ->AddText(QStringLiteral("MemoServiceGroup"), {0, 0.5, 100, KRowHeight},
                  QStringLiteral("[S_ServiceStatements.ServiceGroup]"))
        .Bold()
        .FontSize(8);

    // A dataset with one row and no fields, which makes its band print once for each statement.
    // The texts in the band use plain names and get their content from Value. The closing and
    // comment bands are driven in the same way.
    TUserDataset &rounded = Rows(
        QStringLiteral("S_Rounded"), [] { return 1; }, [](int, const QString &) { return QVariant(); });
    auto &roundedBand = Report.AddDetailData(statements, QStringLiteral("chldRoundedServiceBalance"), 6, rounded);
    roundedBand.AddText(QStringLiteral("MemoRoundedTitle"), {5, 0.5, 60, 5}, QStringLiteral("Zaokrúhlene")).Bold();
    // Shows [Difference], the statement's own result, while the total line above shows
    // [SumDifference]. The two are separate fields and may differ by the rounding that the title
    // names.
    StatementAmount(roundedBand, QStringLiteral("MemoRounded"), {KAmountLeft[2], 0.5, KAmountWidth, 5},
                    QStringLiteral("[Difference]"), money)
        .Bold();

    // The receivables.
    TUserDataset &receivables = Rows(
        QStringLiteral("S_Receivables"), [this] { return static_cast<int>(Current().Receivables.size()); },
        [this](int row, const QString &field) -> QVariant {
            const TStatementPrintReceivable &r = Current().Receivables[static_cast<size_t>(row)];
            if (field == QLatin1String("Description"))
                return r.Description;
            // The date is handed over as a date value and shaped by the cell's DateFormat, so a
            // receivable from March 2023 shows as "03 / 2023" without the day.
            if (field == QLatin1String("FromPeriod"))
                return ReportDateValue(r.FromPeriod);
            if (field == QLatin1String("PaymentCalc"))
                return r.Payment;
            if (field == QLatin1String("PaidCalc"))
                return r.Paid;
            if (field == QLatin1String("BalanceCalc"))
                return r.Balance;
            return {};
        });
    auto &claims = Report.AddDetailData(statements, QStringLiteral("mdReceivables"), KRowHeight, receivables);
    auto &claimsHeader = Report.AddDataHeader(claims, QStringLiteral("hdrReceivables"), 13);
    SectionTitle(claimsHeader, 2, 2, QStringLiteral("Pohľadávky"), titleFill);
    claims
        .AddText(QStringLiteral("MemoReceivablePeriod"), {5, 0, 20, KRowHeight},
                 QStringLiteral("[S_Receivables.FromPeriod]"))
        .DateFormat(QStringLiteral("mm / yyyy"));
    claims.AddText(QStringLiteral("MemoReceivable"), {25, 0, 75, KRowHeight},
                   QStringLiteral("[S_Receivables.Description]"));
    auto &claimsFooter = Report.AddDataFooter(claims, QStringLiteral("ftrReceivables"), 6);
    claimsFooter.AddLine(QStringLiteral("LineReceivablesTotal"), {0, 0.5, KPageWidth, 0});
    claimsFooter.AddText(QStringLiteral("MemoReceivablesTotal"), {5, 1, 60, 5}, QStringLiteral("SPOLU")).Bold();
    const QString claimHeads[3] = {QStringLiteral("Suma  "), QStringLiteral("Uhradené  "), QStringLiteral("Zostáva  ")};
    const char *claimFields[3] = {"PaymentCalc", "PaidCalc", "BalanceCalc"};
    const char *claimSums[3] = {"SumPayment", "SumPaid", "SumBalance"};
    // Uses the same column positions as the services, which keeps the amounts of both tables under
    // each other down the page. The sums again come from the statement through Value, with
    // SumBalance standing for the receivables' balance.
    for (int c = 0; c < 3; ++c) {
        const QString field = QString::fromLatin1(claimFields[c]);
        ColumnTitle(claimsHeader, QStringLiteral("MemoHead") + field, {KAmountLeft[c], 8, KAmountWidth, 5},
                    claimHeads[c]);
        StatementAmount(claims, QStringLiteral("Memo") + field, {KAmountLeft[c], 0, KAmountWidth, KRowHeight},
                        QStringLiteral("[S_Receivables.") + field + QLatin1Char(']'), money);
        StatementAmount(claimsFooter, QStringLiteral("Memo") + QString::fromLatin1(claimSums[c]),
                        {KAmountLeft[c], 1, KAmountWidth, 5},
                        QStringLiteral("[") + QString::fromLatin1(claimSums[c]) + "]", money)
            .Bold();
    }

    // The final overpayment or arrear.
    TUserDataset &closing = Rows(
        QStringLiteral("S_OverUnder"), [] { return 1; }, [](int, const QString &) { return QVariant(); });
    auto &over = Report.AddDetailData(statements, QStringLiteral("mdOverUnder"), 24, closing);
    over.AddLine(QStringLiteral("LineOverUnder"), {0, 2, KPageWidth, 0}).width = 0.4;
    over.AddText(QStringLiteral("MemoOverUnder"), {0, 3, 100, 8}, QStringLiteral("[OverUnder]")).Bold().FontSize(14);
    StatementAmount(over, QStringLiteral("MemoFinalBalance"), {100, 3, 90, 8}, QStringLiteral("[FinalBalance]"), money)
        .Bold()
        .FontSize(14);
    // The second currency and its rate are switched by visibility alone. The band keeps its height
    // of 24 and the variable symbol stays at 17 mm, so a single-currency statement has an empty
    // strip from 11 to 16 mm here. BuildComment relies on that when it lifts the stamp.
    auto &dual = over.AddText(QStringLiteral("MemoDualPrice"), {100, 11, 90, 5}, QStringLiteral("[Euro]"));
    dual.Align(KRightAligned).visible = FLook.DualCurrency;
    auto &rate =
        over.AddText(QStringLiteral("MemoEuroRate"), {0, 11, 100, 5}, QStringLiteral("Konverzný kurz: 30,1260"));
    rate.FontSize(8).visible = FLook.DualCurrency;
    over.AddText(QStringLiteral("MemoVarSymbolTitle"), {0, 17, 30, 5}, QStringLiteral("Var. symbol:")).FontSize(8);
    over.AddText(QStringLiteral("MemoVarSymbol"), {30, 17, 60, 5}, QStringLiteral("[VarSymbol]")).Bold();
}

// Prints the comment and the stamp in one band. Two text fields share the comment: the first runs
// across the full width above the stamp, the second takes the remainder to the left of the stamp.
// How the text is divided depends on the space left on the page, so the sizes are worked out just
// before printing.
void TStatementReport::BuildComment(TDataBand &statements)
{
    TUserDataset &data = Rows(
        QStringLiteral("S_Comment"), [] { return 1; }, [](int, const QString &) { return QVariant(); });
    auto &band = Report.AddDetailData(statements, QStringLiteral("mdComment"), 5, data);
    auto &comment = band.AddText(QStringLiteral("MemoComment"), {0, 0, KPageWidth, 5});
    // The comment is free text, so brackets in it are to be printed and not looked up as names.
    // The same goes for the second field.
    comment.expressions = false;
    comment.alignment = Qt::AlignLeft | Qt::AlignTop;
    auto &flow = band.AddText(QStringLiteral("MemoCommentFlowTo"), {0, 0, KPageWidth, 5});
    flow.expressions = false;
    flow.alignment = Qt::AlignLeft | Qt::AlignTop;
    flow.Stretch();
    auto &stamp = band.AddPicture(QStringLiteral("PictureStamp"), {});
    // Sized like the logo: StampWidth 3 with a 600 by 300 pixel image gives 30 by 15 mm. Centred
    // on 137.2 mm it starts at 122.2 mm from the left.
    const bool stamped = !FLook.Stamp.isNull() && FLook.StampWidth > 0;
    stamp.visible = stamped;
    if (stamped) {
        const double width = FLook.StampWidth * 10;
        stamp.image = FLook.Stamp;
        stamp.rect = QRectF(KStatementStampCentre - width / 2, 0, width,
                            width * FLook.Stamp.height() / std::max(1, FLook.Stamp.width()));
    }
    // Runs for each statement on the same band and objects, so every property that a former
    // statement may have changed is set again here. The captured references point to objects owned
    // by the band, which live as long as the report.
    band.beforePrint = [this, &comment, &flow, &stamp, stamped](TReportBand &b) {
        const QString text = FLook.CommentVisible ? Current().Comment : QString();
        comment.visible = flow.visible = !text.isEmpty();
        if (!stamped) {
            // All of the comment in one field that grows with it.
            comment.visible = false;
            flow.text = text;
            flow.rect = QRectF(0, 0, KPageWidth, 5);
            // With no comment the band takes no room at all. With one it starts at 5 mm and the
            // stretching field makes it grow.
            b.height = text.isEmpty() ? 0 : 5;
            b.visible = !text.isEmpty();
            return;
        }
        // With a stamp the band prints even when there is no comment, because the stamp itself
        // must appear.
        b.visible = true;
        // The stamp at the foot of the page when it fits there.
        double top = Report.freeSpace - stamp.rect.height() - 1;
        // A slightly negative top is kept and lifts the stamp into the closing band above. In the
        // unscaled layout that band is blank on the right below 11 mm of its 24, or below 16 mm
        // with the second currency, so a lift of less than 12 or less than 4 mm stays clear of the
        // amounts. Where more would be needed, the stamp starts at the top of this band instead.
        if (top <= (FLook.DualCurrency ? -4.0 : -12.0))
            top = 0;
        stamp.rect.moveTop(top);
        // The full-width part ends 5 mm above the stamp: a top of 64 leaves 59 mm for text, and a
        // top of 5 or less leaves none. The split measures with the field's own font, so a font
        // change has to be made before this point.
        const double height = std::max(0.0, top - 5);
        const TFlowSplit split = SplitFlowingText(text, comment.font, KPageWidth, height);
        comment.text = split.First;
        comment.rect = QRectF(0, 0, KPageWidth, height);
        flow.text = split.Rest;
        flow.visible = !split.Rest.isEmpty();
        // The remainder starts where the first part really ended and stops 5 mm short of the
        // stamp, so a stamp that starts at 122.2 leaves 117.2 mm. The lower limit of 20 mm keeps
        // the field usable beside a very wide stamp.
        flow.rect = QRectF(0, split.UsedHeight, std::max(20.0, stamp.rect.left() - 5), 5);
        // The band reaches to the foot of the stamp. In the example 64 + 15 = 79 mm, which fits
        // the 80 mm that are free; a negative top adds nothing to the height.
        b.height = std::max(0.0, top) + stamp.rect.height();
    };
}

// The overview of payments, which opens the second page. The later Build methods add their
// sections behind it.
void TStatementReport::BuildSecondPage(TDataBand &statements)
{
    const QColor titleFill = ColorFromHls(FLook.Hue, 210, 166);
    const QString money = QStringLiteral("%2.2n ") + FLook.Currency;
    TUserDataset &payments = Rows(
        QStringLiteral("S_AdvancePayments"), [this] { return static_cast<int>(Current().Payments.size()); },
        [this](int row, const QString &field) -> QVariant {
            const TStatementPrintPayment &p = Current().Payments[static_cast<size_t>(row)];
            if (field == QLatin1String("EntryDate"))
                return ReportDateValue(p.EntryDate);
            if (field == QLatin1String("AdvancePayment"))
                return p.Payment;
            if (field == QLatin1String("AdvFromToPeriod"))
                return p.Period;
            return {};
        });
    auto &md = Report.AddDetailData(statements, QStringLiteral("mdAdvancePayments"), KRowHeight, payments);
    auto &header = Report.AddDataHeader(md, QStringLiteral("hdrAdvancePayments"), 20);
    // The page break of the second page hangs on this header, so the payments have to stay the
    // first section after the comment. The line with the room and the owner's name is part of the
    // same header for that reason.
    header.startNewPage = true;
    header
        .AddText(QStringLiteral("MemoPage2"), {0, 0, KPageWidth, 5},
                 QStringLiteral("[RoomType] číslo: [Number] - [FullName] / Strana 2"))
        .FontSize(8)
        .Align(KRightAligned);
    SectionTitle(header, 3, 6, QStringLiteral("Prehľad platieb"), titleFill);
    ColumnTitle(header, QStringLiteral("MemoHeadEntryDate"), {5, 14, 25, 5}, QStringLiteral("Dňa"),
                Qt::AlignLeft | Qt::AlignVCenter);
    ColumnTitle(header, QStringLiteral("MemoHeadAdvancePayment"), {30, 14, 30, 5}, QStringLiteral("Úhrada"));
    ColumnTitle(header, QStringLiteral("MemoHeadAdvPeriod"), {70, 14, 50, 5}, QStringLiteral("Za obdobie"),
                Qt::AlignLeft | Qt::AlignVCenter);
    md.AddText(QStringLiteral("MemoEntryDate"), {5, 0, 25, KRowHeight}, QStringLiteral("[S_AdvancePayments.EntryDate]"))
        .DateFormat(QStringLiteral("dd.mm.yyyy"));
    StatementAmount(md, QStringLiteral("MemoAdvancePayment"), {30, 0, 30, KRowHeight},
                    QStringLiteral("[S_AdvancePayments.AdvancePayment]"), money);
    md.AddText(QStringLiteral("MemoAdvFromToPeriod"), {70, 0, 50, KRowHeight},
               QStringLiteral("[S_AdvancePayments.AdvFromToPeriod]"));
    auto &footer = Report.AddDataFooter(md, QStringLiteral("ftrAdvancePayments"), 7);
    footer.AddLine(QStringLiteral("LinePaymentsTotal"), {0, 0.5, 120, 0});
    footer.AddText(QStringLiteral("MemoPaymentsTotal"), {5, 1, 25, 5}, QStringLiteral("SPOLU")).Bold();
    // The total comes from the statement through Value and is not summed from the rows printed
    // above it.
    StatementAmount(footer, QStringLiteral("MemoSumAdvancePayment"), {30, 1, 30, 5},
                    QStringLiteral("[SumAdvancePayment]"), money)
        .Bold();
}

// Three bands that share one grid: the month headings, the number of persons and the monthly
// parameters. They are added in this order so that the headings stand above whichever of the two
// tables is shown.
void TStatementReport::BuildMonthTable(TDataBand &statements)
{
    // The grid fills the page exactly: 34 + 12 * 11.5 = 172, where the sum column starts, and 172
    // + 18 = 190. A change to one width has to be made up for in another.
    constexpr double KNameWidth = 34, KMonthLeft = 34, KMonthWidth = 11.5, KSumLeft = 172, KSumWidth = 18;
    const QColor titleFill = ColorFromHls(FLook.Hue, 210, 166);
    // Months count from 1, so January starts at 34 mm and March at 34 + 2 * 11.5 = 57 mm. The top
    // is 0; the heading moves its cells down itself.
    const auto monthRect = [&](int month, double height) {
        return QRectF(KMonthLeft + (month - 1) * KMonthWidth, 0, KMonthWidth, height);
    };
    // The month headers, shown over the inmates or the parameters.
    TUserDataset &table = Rows(
        QStringLiteral("S_MonthTable"),
        [this] { return Current().InmatesShown || (Current().ParamsShown && !Current().MonthRows.empty()) ? 1 : 0; },
        [](int, const QString &) { return QVariant(); });
    // The dataset has one row when the persons are shown, or when the parameters are shown and
    // there are some; otherwise it has none and no headings stand over an empty table.
    auto &months = Report.AddDetailData(statements, QStringLiteral("mdsrRoomPMeasures"), 9, table);
    auto &year =
        months.AddText(QStringLiteral("MemoMonthYear"), {0, 3, KNameWidth, 5}, QStringLiteral("[InmateCountYear]"));
    year.Bold().FontSize(8).Fill(titleFill);
    for (int m = 1; m <= 12; ++m) {
        auto &head = months.AddText(QStringLiteral("MemoMonth%1").arg(m), monthRect(m, 5).translated(0, 3),
                                    StatementMonthText(m));
        head.Bold().FontSize(8).Fill(titleFill).Align(Qt::AlignCenter);
        head.expressions = false;
    }
    // An empty cell with the same fill, which carries the coloured strip on over the sum column.
    months.AddText(QStringLiteral("MemoMonthSum"), {KSumLeft, 3, KSumWidth, 5}, QString()).Fill(titleFill);

    TUserDataset &inmates = Rows(
        QStringLiteral("S_InmateCount"), [this] { return Current().InmatesShown ? 1 : 0; },
        [](int, const QString &) { return QVariant(); });
    auto &persons = Report.AddDetailData(statements, QStringLiteral("mdInmateCount"), KRowHeight, inmates);
    persons.AddText(QStringLiteral("MemoInmateTitle"), {0, 0, KNameWidth, KRowHeight}, QStringLiteral("Počet osôb"))
        .FontSize(8);
    // Makes the names [InmateCount1] to [InmateCount12], which Value takes apart again to find the
    // month.
    for (int m = 1; m <= 12; ++m)
        persons
            .AddText(QStringLiteral("MemoInmateCount%1").arg(m), monthRect(m, KRowHeight),
                     QStringLiteral("[InmateCount%1]").arg(m))
            .FontSize(8)
            .Align(Qt::AlignCenter);
    persons
        .AddText(QStringLiteral("MemoInmateCountSum"), {KSumLeft, 0, KSumWidth, KRowHeight},
                 QStringLiteral("[InmateCountSum]"))
        .FontSize(8)
        .Align(KRightAligned);

    TUserDataset &values = Rows(
        QStringLiteral("S_RoomPMeasures"),
        [this] { return Current().ParamsShown ? static_cast<int>(Current().MonthRows.size()) : 0; },
        [this](int row, const QString &field) -> QVariant {
            const TStatementPrintMonthRow &r = Current().MonthRows[static_cast<size_t>(row)];
            if (field == QLatin1String("MeasureType"))
                return r.MeasureType;
            if (field == QLatin1String("MeasValueSum"))
                return r.Sum;
            // MeasValueSum starts with the same letters, so it has to be tested before this.
            // "MeasValue" has 9 letters, so "MeasValue12" leaves 12 and reads index 11. A tail
            // that is no number turns into 0 and is turned away by the range check.
            if (field.startsWith(QLatin1String("MeasValue"))) {
                const int month = field.mid(9).toInt();
                if (month >= 1 && month <= 12)
                    return r.Values[static_cast<size_t>(month - 1)];
            }
            return {};
        });
    auto &params = Report.AddDetailData(statements, QStringLiteral("mdRoomPMeasures"), KRowHeight, values);
    params
        .AddText(QStringLiteral("MemoMeasureType"), {0, 0, KNameWidth, KRowHeight},
                 QStringLiteral("[S_RoomPMeasures.MeasureType]"))
        .FontSize(8);
    for (int m = 1; m <= 12; ++m)
        params
            .AddText(QStringLiteral("MemoMeasValue%1").arg(m), monthRect(m, KRowHeight),
                     QStringLiteral("[S_RoomPMeasures.MeasValue%1]").arg(m))
            .FontSize(7)
            .Align(Qt::AlignCenter);
    params
        .AddText(QStringLiteral("MemoMeasValueSum"), {KSumLeft, 0, KSumWidth, KRowHeight},
                 QStringLiteral("[S_RoomPMeasures.MeasValueSum]"))
        .FontSize(7)
        .Align(KRightAligned);
}

// The meter readings. The dataset hands out texts that were prepared beforehand, so the cells have
// no number format and are just aligned.
void TStatementReport::BuildMeters(TDataBand &statements)
{
    const QColor titleFill = ColorFromHls(FLook.Hue, 210, 166);
    TUserDataset &meters = Rows(
        QStringLiteral("S_Measurements"), [this] { return static_cast<int>(Current().Meters.size()); },
        [this](int row, const QString &field) -> QVariant {
            const TStatementPrintMeter &m = Current().Meters[static_cast<size_t>(row)];
            // The two coefficients share one column, joined by a space. Trimming removes the space
            // when one of them is empty, so a lone "0,5" stays "0,5" and two empty texts give an
            // empty cell.
            const std::pair<const char *, QString> texts[] = {
                {"MeasureType", m.MeasureType},
                {"MeasuringUnit", m.MeasuringUnit},
                {"ProductionNr", m.ProductionNr},
                {"Period", m.Period},
                {"LastReading", m.LastReadingText},
                {"Reading", m.ReadingText},
                {"Consumption", m.ConsumptionText},
                {"Coefficients", (m.ScaleText + QLatin1Char(' ') + m.PositionText).trimmed()},
                {"CoeffConsum", m.CoeffConsumText},
                {"SumConsumption", m.SumConsumption},
            };
            for (const auto &[key, text] : texts)
                if (field == QLatin1String(key))
                    return text;
            return {};
        });
    auto &md = Report.AddDetailData(statements, QStringLiteral("mdMeasurements"), KRowHeight, meters);
    auto &header = Report.AddDataHeader(md, QStringLiteral("hdrMeasurements"), 14);
    SectionTitle(header, 4, 2, QStringLiteral("Stavy meračov"), titleFill);
    // Each row describes one column for both the heading and the cell. The columns follow on
    // without gaps, from 0 + 28 = 28 up to 165 + 25 = 190, so a wider column needs the left edges
    // after it moved. Number sets right alignment for the heading and the cell alike.
    const struct {
        const char *Field, *Title;
        double Left, Width;
        bool Number;
    } columns[] = {{"MeasureType", "", 0, 28, false},
                   {"ProductionNr", "Výr. číslo", 28, 20, false},
                   {"Period", "Obdobie", 48, 20, false},
                   {"LastReading", "Poč.stav ", 68, 19, true},
                   {"Reading", "Kon.stav ", 87, 19, true},
                   {"Consumption", "Rozdiel ", 106, 18, true},
                   {"Coefficients", "Koeficienty ", 124, 22, true},
                   {"CoeffConsum", "Upravené ", 146, 19, true},
                   {"SumConsumption", "Spotreba ", 165, 25, true}};
    for (const auto &c : columns) {
        const QString field = QString::fromLatin1(c.Field);
        // The meter type has an empty title and gets no heading. Titles are read as UTF-8 because
        // of their accents, while the field names are plain ASCII.
        if (c.Title[0])
            ColumnTitle(header, QStringLiteral("MemoHead") + field, {c.Left, 9, c.Width, 5}, QString::fromUtf8(c.Title),
                        c.Number ? KRightAligned : Qt::AlignLeft | Qt::AlignVCenter);
        auto &text = md.AddText(QStringLiteral("Memo") + field, {c.Left, 0, c.Width, KRowHeight},
                                QStringLiteral("[S_Measurements.") + field + QLatin1Char(']'));
        text.FontSize(8).Align(c.Number ? KRightAligned : Qt::AlignLeft | Qt::AlignVCenter);
        if (field == QLatin1String("MeasureType") || field == QLatin1String("SumConsumption"))
            text.Bold();
    }
}

// The allocation of costs, grouped twice: by service group and within it by service. Each service
// closes with a footer of its sums.
void TStatementReport::BuildCosts(TDataBand &statements)
{
    const QColor titleFill = ColorFromHls(FLook.Hue, 210, 166);
    const QString money = QStringLiteral("%2.2n ") + FLook.Currency;
    TUserDataset &costs = Rows(
        QStringLiteral("S_Costs"), [this] { return static_cast<int>(Current().Costs.size()); },
        [this](int row, const QString &field) -> QVariant {
            const TStatementPrintCost &c = Current().Costs[static_cast<size_t>(row)];
            // Consumptions become text here with the number of decimals that belongs to the row,
            // as one fixed format on the column could not serve services with different precision.
            const auto consumption = [&](double value) { return FormatAmountF(c.ConsumDecPlaces, value); };
            // The names cross over, so take care with them: Consumption and Cost are the Foc
            // fields, shown under the headings for the whole house, while the plain fields
            // Consumption and Cost go out as AllocConsumption and AllocCost for the flat. The sums
            // follow the same pattern, with SumCost giving SumFocCost and SumAllocCost giving
            // SumCost.
            const std::pair<const char *, QVariant> values[] = {
                {"ServiceGroupId", c.ServiceGroupId},
                {"ServiceGroup", c.ServiceGroup},
                {"ServiceId", c.ServiceId},
                {"Service", c.Service},
                {"AllocMeasType", c.Key},
                {"Consumption", consumption(c.FocConsumption)},
                {"Cost", c.FocCost},
                {"FocAllocAmount", c.FocAllocAmount},
                {"AllocAmount", c.AllocAmount},
                {"AllocConsumption", consumption(c.Consumption)},
                {"AllocCost", c.Cost},
                {"SumConsumption", consumption(c.SumFocConsumption)},
                {"SumCost", c.SumFocCost},
                {"SumAllocConsumption", consumption(c.SumConsumption)},
                {"SumAllocCost", c.SumCost},
                {"Price", c.Price},
                {"Coeff", c.Coeff},
            };
            for (const auto &[key, value] : values)
                if (field == QLatin1String(key))
                    return value;
            return {};
        });
    auto &md = Report.AddDetailData(statements, QStringLiteral("mdCosts"), KRowHeight, costs);
    auto &header = Report.AddDataHeader(md, QStringLiteral("hdrCosts"), 18);
    SectionTitle(header, 5, 2, QStringLiteral("Rozúčtovanie nákladov"), titleFill);
    // Row and Footer name the fields of a column in the cost rows and in the service footer. Two
    // columns change their meaning in the footer: under the allocated amounts it shows the price
    // and the coefficient, not sums.
    const struct {
        const char *Row, *Footer, *Title;
        double Left, Width;
        bool Money;
    } columns[] = {{"Consumption", "SumConsumption", "Spotreba\ndomu", 50, 20, false},
                   {"Cost", "SumCost", "Náklady\ndomu", 70, 24, true},
                   {"FocAllocAmount", "Price", "Cena\nPrepočet", 94, 28, false},
                   {"AllocAmount", "Coeff", "Podiel", 122, 22, false},
                   {"AllocConsumption", "SumAllocConsumption", "Spotreba\nbytu", 144, 22, false},
                   {"AllocCost", "SumAllocCost", "Náklady\nbytu", 166, 24, true}};
    md.AddText(QStringLiteral("MemoAllocMeasType"), {5, 0, 45, KRowHeight}, QStringLiteral("[S_Costs.AllocMeasType]"))
        .FontSize(7);
    // The outer group is added before the inner one. The cost rows must come ordered by service
    // group and then by service, or headers and footers would be repeated in the middle of a
    // service.
    TReportGroup &group = Report.AddGroup(md, QStringLiteral("grphdrCostGroup"), 5, QStringLiteral("ServiceGroupId"));
    group.header
        ->AddText(QStringLiteral("MemoCostGroup"), {0, 0.5, 100, KRowHeight}, QStringLiteral("[S_Costs.ServiceGroup]"))
        .Bold()
        .FontSize(8);
    TReportGroup &service = Report.AddGroup(md, QStringLiteral("grphdrService"), KRowHeight,
                                            QStringLiteral("ServiceId"), QStringLiteral("grpftrService"), 5.5);
    service.header
        ->AddText(QStringLiteral("MemoCostService"), {2, 0, 120, KRowHeight}, QStringLiteral("[S_Costs.Service]"))
        .Bold()
        .FontSize(8);
    service.footer->AddLine(QStringLiteral("LineServiceSums"), {50, 0.3, 140, 0});
    for (const auto &c : columns) {
        const QString row = QString::fromLatin1(c.Row), foot = QString::fromLatin1(c.Footer);
        ColumnTitle(header, QStringLiteral("MemoHead") + row, {c.Left, 9, c.Width, 8}, QString::fromUtf8(c.Title));
        auto &cell = md.AddText(QStringLiteral("Memo") + row, {c.Left, 0, c.Width, KRowHeight},
                                QStringLiteral("[S_Costs.") + row + QLatin1Char(']'));
        cell.FontSize(7).Align(KRightAligned);
        // The footer takes its sums from fields of the cost rows and adds nothing up, so the rows
        // of a service need to carry that service's sums.
        auto &sum = service.footer->AddText(QStringLiteral("Memo") + foot, {c.Left, 0.5, c.Width, 5},
                                            QStringLiteral("[S_Costs.") + foot + QLatin1Char(']'));
        sum.FontSize(7).Bold().Align(KRightAligned);
        // Money columns get the currency format in both places. The others print as delivered,
        // which for the consumptions is the text already rounded for the row.
        if (c.Money) {
            cell.Format(money);
            sum.Format(money);
        }
    }
}

// Bar charts of the consumption over four years, four beside each other. One band with four chart
// objects is printed again for each row and filled anew by its beforePrint handler. The row count
// is rounded up: 5 charts give (5 + 3) / 4 = 2 rows, 4 give 1 and none gives 0.
void TStatementReport::BuildCharts(TDataBand &statements)
{
    const QColor titleFill = ColorFromHls(FLook.Hue, 210, 166);
    TUserDataset &rows = Rows(
        QStringLiteral("S_Consumptions"),
        [this] { return (static_cast<int>(Current().Charts.size()) + KChartsPerRow - 1) / KChartsPerRow; },
        [](int row, const QString &) { return QVariant(row); });
    auto &md = Report.AddDetailData(statements, QStringLiteral("mdConsumptions"), 46, rows);
    auto &header = Report.AddDataHeader(md, QStringLiteral("mdsrConsumptions"), 9);
    SectionTitle(header, 6, 2, QStringLiteral("Grafy spotrieb"), titleFill);
    std::vector<TReportChart *> charts;
    const double width = KPageWidth / KChartsPerRow;
    for (int i = 0; i < KChartsPerRow; ++i) {
        // One millimetre is left free on each side of a slot, so the second chart starts at 48.5
        // mm and is 45.5 mm wide.
        auto &chart = md.AddChart(QStringLiteral("Chart%1").arg(i + 1), {i * width + 1, 1, width - 2, 44});
        chart.data.kind = TChartData::TKind::Bar;
        chart.data.showValues = true;
        chart.data.showLegend = false;
        chart.data.showValueAxis = false;
        chart.data.color = BandDarkColor(FLook.Hue);
        // The oldest year comes first: for 2023 the categories are 2020, 2021, 2022 and 2023. The
        // values of each chart have to be in the same order.
        for (int y = 3; y >= 0; --y)
            chart.data.categories << QString::number(FLook.Year - y);
        charts.push_back(&chart);
    }
    // The chart pointers are copied into the handler, since the local vector is gone by the time
    // of printing; the charts themselves belong to the band. The dataset reference stays good
    // because FDatasets owns it.
    md.beforePrint = [this, charts, &rows](TReportBand &) {
        const size_t first = static_cast<size_t>(rows.Row()) * KChartsPerRow;
        for (size_t i = 0; i < charts.size(); ++i) {
            TReportChart &chart = *charts[i];
            // Set in both directions, as a chart hidden in the last row of one statement is needed
            // again for the next. With 5 charts the second row starts at index 4, shows one chart
            // and hides three, and skipping those keeps the index below within the list.
            chart.visible = first + i < Current().Charts.size();
            if (!chart.visible)
                continue;
            const TStatementPrintChart &data = Current().Charts[first + i];
            chart.data.title = data.Service;
            chart.data.footer = data.Unit;
            chart.data.values.assign(data.Values.begin(), data.Values.end());
        }
    };
}

// The repair fund table and the second comment. The fund belongs to the whole set and not to a
// statement, so the same rows and sums are printed for each owner. With the fund switched off the
// dataset has no rows.
void TStatementReport::BuildRepairFund(TDataBand &statements)
{
    const QColor titleFill = ColorFromHls(FLook.Hue, 210, 166);
    const QString money = QStringLiteral("%2.2n ") + FLook.Currency;
    TUserDataset &fund = Rows(
        QStringLiteral("S_RenFundBalance"),
        [this] { return FLook.RenFundVisible ? static_cast<int>(FSet.Fund.Rows.size()) : 0; },
        [this](int row, const QString &field) -> QVariant {
            const TStatementPrintFundRow &r = FSet.Fund.Rows[static_cast<size_t>(row)];
            if (field == QLatin1String("Name"))
                return r.Name;
            if (field == QLatin1String("RenFundInitBalance"))
                return r.InitialBalance;
            if (field == QLatin1String("IncomeCalc"))
                return r.Income;
            if (field == QLatin1String("ExpenseCalc"))
                return r.Expense;
            if (field == QLatin1String("RenFundFinalBalance"))
                return r.FinalBalance;
            return {};
        });
    auto &md = Report.AddDetailData(statements, QStringLiteral("mdRenFundBalance"), KRowHeight, fund);
    auto &header = Report.AddDataHeader(md, QStringLiteral("hdrRenFundBalance"), 19);
    SectionTitle(header, 7, 2, QStringLiteral("Hospodárenie s FOÚ"), titleFill);
    // Date is set for the two balances and null for income and expense, which have no second
    // heading line. Sum is the plain name that Value answers from the fund for the footer.
    const struct {
        const char *Field, *Sum, *Title, *Date;
        double Left;
    } columns[] = {{"RenFundInitBalance", "SumRenFundInitBalance", "Zač. zostatok ", "[BalanceFromDate]", 70},
                   {"IncomeCalc", "SumRenFundIncome", "Príjmy     ", nullptr, 100},
                   {"ExpenseCalc", "SumRenFundExpense", "Výdavky    ", nullptr, 130},
                   {"RenFundFinalBalance", "SumRenFundFinalBalance", "Kon. zostatok ", "[BalanceToDate]", 160}};
    md.AddText(QStringLiteral("MemoRenFundName"), {5, 0, 65, KRowHeight}, QStringLiteral("[S_RenFundBalance.Name]"));
    auto &footer = Report.AddDataFooter(md, QStringLiteral("grpftrRenFundBalance"), 6);
    footer.AddLine(QStringLiteral("LineRenFundTotal"), {0, 0.5, KPageWidth, 0});
    footer.AddText(QStringLiteral("MemoRenFundTotal"), {5, 1, 60, 5}, QStringLiteral("SPOLU")).Bold();
    for (const auto &c : columns) {
        const QString field = QString::fromLatin1(c.Field), sum = QString::fromLatin1(c.Sum);
        ColumnTitle(header, QStringLiteral("MemoHead") + field, {c.Left, 9, 30, 5}, QString::fromUtf8(c.Title));
        // A null Date must be passed over, or the column would get an empty text below its title.
        if (c.Date)
            header.AddText(QStringLiteral("MemoDate") + field, {c.Left, 14, 30, 4.5}, QString::fromLatin1(c.Date))
                .FontSize(7)
                .Align(KRightAligned);
        StatementAmount(md, QStringLiteral("Memo") + field, {c.Left, 0, 30, KRowHeight},
                        QStringLiteral("[S_RenFundBalance.") + field + QLatin1Char(']'), money);
        StatementAmount(footer, QStringLiteral("Memo") + sum, {c.Left, 1, 30, 5}, QStringLiteral("[") + sum + "]",
                        money)
            .Bold();
    }

    TUserDataset &second = Rows(
        QStringLiteral("S_Comment2"), [this] { return FLook.Comment2Visible && !FLook.Comment2.isEmpty() ? 1 : 0; },
        [](int, const QString &) { return QVariant(); });
    // The dataset gives a row when the comment is switched on and not empty, so otherwise the band
    // leaves no gap. The text is put in directly with expressions off, which keeps brackets in it
    // as they are, and the field stretches for longer comments.
    auto &comment = Report.AddDetailData(statements, QStringLiteral("mdComment2"), 8, second);
    auto &text = comment.AddText(QStringLiteral("MemoComment2"), {0, 3, KPageWidth, 5}, FLook.Comment2);
    text.expressions = false;
    text.alignment = Qt::AlignLeft | Qt::AlignTop;
    text.Stretch();
}

// A page footer band, added to the report itself and not under the statements, so it belongs to
// the page and not to a section. Its texts come from the look through Value, where FOCRELATIONSHIP
// stands for ProxyRelationship, and need no statement.
void TStatementReport::BuildPageFooter()
{
    auto &footer = Report.AddBand(TBandKind::PageFooter, QStringLiteral("PageFooter1"), 12);
    footer.AddLine(QStringLiteral("LineFooter"), {0, 0.5, KPageWidth, 0});
    footer.AddText(QStringLiteral("MemoPrinted"), {0, 1, 90, 5}, QStringLiteral("[Printed]"));
    footer.AddText(QStringLiteral("MemoProxyName"), {90, 1, 100, 5}, QStringLiteral("[ProxyName]"))
        .Align(KRightAligned);
    footer.AddText(QStringLiteral("MemoFocRelationship"), {90, 6, 100, 5}, QStringLiteral("[FOCRELATIONSHIP]"))
        .FontSize(8)
        .Align(KRightAligned);
}

// Runs the layout over the data. The datasets, Value and the beforePrint handlers are called from
// here, so this object has to be alive for the whole call.
TPreparedReport TStatementReport::Prepare()
{
    return Report.Prepare();
}
