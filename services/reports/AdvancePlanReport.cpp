/*
 * Lays out and fills the printed advance plans. The constructor flattens the plans into one row
 * per plan line, then builds the bands once; their texts hold bracketed expressions that are
 * resolved while printing, row fields through LineValue and plan fields through PlanValue. The
 * link between the two is FCurrent: the plan header's print handler sets it from the dataset row,
 * and the plan fields and the footer's handler read it afterwards. The handlers also move and
 * resize the shared shapes to suit the plan being printed.
 */
#include "services/reports/AdvancePlanReport.h"

#include "core/base/AmountFormat.h"
#include "core/base/Currency.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportFlowText.h"
#include "core/report/ReportScale.h"
#include "core/rules/CurrencyTexts.h"
#include "core/state/YearCurrency.h"
#include "core/ui/HlsColor.h"
#include "db/tables/Pricelists.h"
#include "services/AdvanceComputation.h"

#include <QDate>
#include <cmath>
#include <vector>

namespace {

constexpr double KWidth = 190; // the printable width in mm
// Columns of the lines.
constexpr double KPriceLeft = 62, KPriceWidth = 20;
// The columns join without gaps: 62 + 20 = 82, 82 + 16 = 98, and so on up to 158 + 32 = 190, which
// is KWidth. Widening one means shifting the left edges after it and taking the space from
// another.
constexpr double KPriceUnitLeft = 82, KPriceUnitWidth = 16;
constexpr double KAmountLeft = 98, KAmountWidth = 18;
constexpr double KUnitLeft = 116, KUnitWidth = 12;
constexpr double KYearLeft = 128, KYearWidth = 14;
constexpr double KYearUnitLeft = 142, KYearUnitWidth = 16;
constexpr double KPaymentLeft = 158, KPaymentWidth = 32;
constexpr double KStampCentre = 147.2 - 10; // 14.72 cm from the paper's edge, within the margin
// Height in mm kept for the comment when no stamp is printed.
constexpr double KNoStampHeight = 25;
// Must stay below the information lines of the plan footer, which end at 33 mm when all four are
// shown.
constexpr double KCommentTop = 36;

const Qt::Alignment KRight = Qt::AlignRight | Qt::AlignVCenter;

// Builds a printf-like format: 2 decimals with 'f' give "%2.2f", and a suffix is appended after
// the conversion character.
QString NumberFormat(int decimals, QChar conversion, const QString &suffix = {})
{
    return QStringLiteral("%2.") + QString::number(decimals) + conversion + suffix;
}

} // namespace

TAdvancePlanReport::TAdvancePlanReport(const std::vector<TPlanPrint> &plans, const TPlanPrintLook &look)
    : FPlans(plans), FLook(look)
{
    // Plans with 2, 0 and 3 lines give five rows: two of plan 0 and three of plan 2. A plan
    // without lines adds no row, so it gets no header or footer. The rows of one plan stay
    // adjacent, which the grouping by AdvancePlanId depends on.
    for (size_t p = 0; p < plans.size(); ++p)
        for (size_t l = 0; l < plans[p].Lines.size(); ++l)
            FRows.push_back({p, l});
    // The callbacks here and in getValue capture this, so the report object has to stay at its
    // address as long as Report or the dataset is used.
    FLines = std::make_unique<TUserDataset>(
        QStringLiteral("AP_AdvancePlans"), [this] { return static_cast<int>(FRows.size()); },
        [this](int row, const QString &field) { return LineValue(FRows[static_cast<size_t>(row)], field); });
    Report.getValue = [this](const QString &name) { return PlanValue(name); };
    BuildPageBands();
    BuildLines();
}

QVariant TAdvancePlanReport::PlanValue(const QString &name) const
{
    // Current() would index an empty vector, so this test has to come before it.
    if (FPlans.empty())
        return {};
    const TPlanPrint &plan = Current();
    if (name == QLatin1String("FullName"))
        return plan.Address.FullName;
    if (name == QLatin1String("LastName"))
        return plan.LastName;
    if (name == QLatin1String("Street_Nr"))
        return plan.Address.StreetNr;
    if (name == QLatin1String("Zip_City"))
        return plan.Address.ZipCity;
    if (name == QLatin1String("EntryName"))
        return plan.Address.EntryName;
    if (name == QLatin1String("RoomType"))
        return plan.Address.RoomType + QStringLiteral(" číslo:");
    if (name == QLatin1String("Number"))
        return plan.Address.Number;
    if (name == QLatin1String("Proxy"))
        return plan.Address.Proxy;
    if (name == QLatin1String("VarSymbol"))
        return plan.VarSymbol;
    if (name == QLatin1String("Maturity"))
        return plan.Maturity;
    if (name == QLatin1String("Total"))
        return plan.Total;
    if (name == QLatin1String("FromDate"))
        return QDateFromDate(plan.FromDate);
    // The amount in the second currency is returned as finished text with its symbol, so the
    // MemoEuro text needs no number format.
    if (name == QLatin1String("Euro"))
        return FormatAmountN(2, SecondCurrencyAmountForDate(FLook.ReportDate, plan.Total)) + QLatin1Char(' ') +
               SecondCurrencySymbolForDate(FLook.ReportDate);
    if (name == QLatin1String("RoomParams")) {
        QStringList lines;
        for (const TPlanPrintParam &param : plan.Params)
            lines << param.Name + QStringLiteral(": ") + param.Value;
        return lines.join(QLatin1Char('\n'));
    }
    return {};
}

// Works from the row it is given and not from FCurrent, so line values do not depend on the header
// having been printed first. An unknown field gives an empty value.
QVariant TAdvancePlanReport::LineValue(const TRow &row, const QString &field) const
{
    const TPlanPrint &plan = FPlans[row.Plan];
    const TPlanPrintLine &line = plan.Lines[row.Line];
    if (field == QLatin1String("AdvancePlanId"))
        return plan.AdvancePlanId;
    if (field == QLatin1String("ServiceGroupId"))
        return line.ServiceGroupId;
    if (field == QLatin1String("ServiceGroup"))
        return line.ServiceGroup;
    if (field == QLatin1String("Service"))
        return line.Service;
    if (field == QLatin1String("Price")) {
        // Two values of Price are markers and not amounts: NullAmount leaves the cell blank and
        // KIndividualPrice prints a word. They must be caught before the price is passed on as a
        // number.
        if (line.Price == NullAmount)
            return {};
        return line.Price == KIndividualPrice ? QVariant(QStringLiteral("Individ")) : QVariant(line.Price);
    }
    if (field == QLatin1String("PriceUnit"))
        return UnitPriceCaptionForDate(line.MeasuringUnit, FLook.ReportDate);
    if (field == QLatin1String("EstimatedAmount"))
        return line.AmountText;
    if (field == QLatin1String("MeasuringUnit"))
        return line.MeasuringUnit;
    // The yearly columns are filled for consumption services alone. An estimate of 3.5 gives 42
    // for the year; a negative estimate leaves the amount blank, though the unit still prints.
    const bool consumption = line.AdvanceMeasTypeId == acConsumption;
    if (field == QLatin1String("YearAmount"))
        return consumption && line.EstimatedAmount >= 0 ? QVariant(line.EstimatedAmount * 12) : QVariant();
    if (field == QLatin1String("YearUnit"))
        return consumption ? line.MeasuringUnit + QStringLiteral("/rok") : QString();
    if (field == QLatin1String("Payment"))
        return line.Payment;
    return {};
}

void TAdvancePlanReport::BuildPageBands()
{
    const QColor light = BandLightColor(FLook.Hue);
    const QColor dark = BandDarkColor(FLook.Hue);
    auto &header = Report.AddBand(TBandKind::PageHeader, QStringLiteral("PageHeader1"), 30);
    double left = 0;
    auto &logo = header.AddPicture(QStringLiteral("PictureLogo"), {});
    logo.visible = !FLook.Logo.isNull() && FLook.LogoWidth > 0;
    // LogoWidth is in centimetres and the report in millimetres. A width of 3 with an image of 400
    // by 100 pixels gives 30 by 7.5 mm, centred on the height 23.1. The title, band and contact
    // then start at 33 and keep 157 mm; without a logo they use the whole width.
    if (logo.visible) {
        const double width = FLook.LogoWidth * 10;
        const double height = width * FLook.Logo.height() / std::max(1, FLook.Logo.width());
        logo.image = FLook.Logo;
        logo.rect = QRectF(0, 23.1 - height / 2, width, height);
        left = width + 3;
    }
    auto &title = header.AddText(QStringLiteral("MemoTitle"), {left, 0, KWidth - left, 10}, FLook.Title);
    title.Bold().FontSize(16).Align(Qt::AlignCenter);
    // The title comes from the settings, so any square brackets in it print as typed and are not
    // evaluated. The same holds for the other texts taken from the letterhead.
    title.expressions = false;
    title.tag = KPlanTitleTag;
    header.AddGradient(QStringLiteral("GradientBand"), {left, 11, KWidth - left, 8}, light, dark).tag = KPlanColorTag;
    auto &name = header.AddText(QStringLiteral("MemoFocName"), {left, 11, KWidth - left, 8}, FLook.FocName);
    name.Bold().FontSize(12).Align(Qt::AlignCenter);
    name.expressions = false;
    name.tag = KPlanColorTag;
    auto &contact = header.AddText(QStringLiteral("MemoFocContact"), {left, 20, KWidth - left, 5}, FLook.FocContact);
    contact.FontSize(8).Align(Qt::AlignCenter);
    contact.color = dark;
    contact.expressions = false;

    auto &footer = Report.AddBand(TBandKind::PageFooter, QStringLiteral("PageFooter1"), 12);
    footer.AddLine(QStringLiteral("LineFooter"), {0, 0.5, KWidth, 0});
    footer.AddText(QStringLiteral("MemoPrinted"), {0, 1, 90, 5}, FLook.Printed).expressions = false;
    auto &proxy = footer.AddText(QStringLiteral("MemoProxy"), {90, 1, 100, 5}, FLook.ProxyName);
    proxy.Align(KRight).expressions = false;
    auto &relation = footer.AddText(QStringLiteral("MemoProxyRelationship"), {90, 6, 100, 5}, FLook.ProxyRelationship);
    relation.Align(KRight).FontSize(8).expressions = false;
}

void TAdvancePlanReport::BuildLines()
{
    // Decimals and currency symbol follow the month of the report and not today's date, so an
    // older plan prints in the currency of its own time.
    const int priceDecimals = PriceDecimalsForDate(FLook.ReportDate);
    const int amountDecimals = AmountDecimalsForDate(FLook.ReportDate);
    const QString paymentFormat =
        NumberFormat(amountDecimals, QLatin1Char('n'), QStringLiteral(" ") + CurrencySymbolForDate(FLook.ReportDate));

    auto &md = Report.AddMasterData(QStringLiteral("mdLines"), 5, *FLines);
    md.AddText(QStringLiteral("MemoService"), {3, 0, KPriceLeft - 3, 5}, QStringLiteral("[AP_AdvancePlans.Service]"));
    md.AddText(QStringLiteral("MemoPrice"), {KPriceLeft, 0, KPriceWidth, 5}, QStringLiteral("[AP_AdvancePlans.Price]"))
        .Format(NumberFormat(priceDecimals, QLatin1Char('f')))
        .Align(KRight);
    md.AddText(QStringLiteral("MemoPriceUnit"), {KPriceUnitLeft, 0, KPriceUnitWidth, 5},
               QStringLiteral("[AP_AdvancePlans.PriceUnit]"))
        .FontSize(8);
    md.AddText(QStringLiteral("MemoAmount"), {KAmountLeft, 0, KAmountWidth, 5},
               QStringLiteral("[AP_AdvancePlans.EstimatedAmount]"))
        .Align(KRight);
    md.AddText(QStringLiteral("MemoUnit"), {KUnitLeft, 0, KUnitWidth, 5},
               QStringLiteral("[AP_AdvancePlans.MeasuringUnit]"))
        .FontSize(8);
    md.AddText(QStringLiteral("MemoYearAmount"), {KYearLeft, 0, KYearWidth, 5},
               QStringLiteral("[AP_AdvancePlans.YearAmount]"))
        .Format(QStringLiteral("%2.0f"))
        .Align(KRight);
    md.AddText(QStringLiteral("MemoYearUnit"), {KYearUnitLeft, 0, KYearUnitWidth, 5},
               QStringLiteral("[AP_AdvancePlans.YearUnit]"))
        .FontSize(8);
    md.AddText(QStringLiteral("MemoPayment"), {KPaymentLeft, 0, KPaymentWidth, 5},
               QStringLiteral("[AP_AdvancePlans.Payment]"))
        .Format(paymentFormat)
        .Align(KRight);

    // The footer height given here is provisional; it is set again below, once the size of the
    // stamp is known.
    TReportGroup &plan = Report.AddGroup(md, QStringLiteral("grphdrPlan"), 48, QStringLiteral("AdvancePlanId"),
                                         QStringLiteral("grpftrPlan"), KCommentTop + KNoStampHeight);
    FCurrent = 0;
    plan.header->startNewPage = true;
    plan.header->outlineText = QStringLiteral("[LastName]");
    TReportBand &h = *plan.header;
    h.AddText(QStringLiteral("MemoFullName"), {0, 2, 105, 6}, QStringLiteral("[FullName]")).Bold().FontSize(11);
    h.AddText(QStringLiteral("MemoStreetNr"), {0, 8, 105, 5}, QStringLiteral("[Street_Nr]"));
    h.AddText(QStringLiteral("MemoZipCity"), {0, 13, 105, 5}, QStringLiteral("[Zip_City]"));
    h.AddText(QStringLiteral("MemoProxy"), {0, 19, 105, 5}, QStringLiteral("[Proxy]")).FontSize(8);
    h.AddText(QStringLiteral("MemoEntryTitle"), {110, 2, 28, 5}, QStringLiteral("Vchod:")).FontSize(8);
    h.AddText(QStringLiteral("MemoEntry"), {138, 2, 52, 5}, QStringLiteral("[EntryName]")).Bold();
    h.AddText(QStringLiteral("MemoRoomType"), {110, 7, 28, 5}, QStringLiteral("[RoomType]")).FontSize(8);
    h.AddText(QStringLiteral("MemoNumber"), {138, 7, 52, 5}, QStringLiteral("[Number]")).Bold();
    auto &params = h.AddText(QStringLiteral("MemoRoomParams"), {110, 12, 80, 5}, QStringLiteral("[RoomParams]"));
    params.FontSize(8).Stretch();
    // The title band of the lines, moved below the room's parameters.
    const QColor fill = ColorFromHls(FLook.Hue, 210, 166);
    TReportShape &band = h.AddShape(QStringLiteral("ShapeLinesTitle"), {0, 41, KWidth, 6});
    band.fill = fill;
    const struct {
        const char *name;
        double left, width;
        const char *text;
    } heads[] = {{"MemoPriceTitle", KPriceLeft, KPriceWidth + KPriceUnitWidth, "Cena"},
                 {"MemoAmountTitle", KAmountLeft, KAmountWidth + KUnitWidth, "Množstvo"},
                 {"MemoPaymentTitle", KPaymentLeft, KPaymentWidth, "Platba"}};
    // These pointers, like the references the handlers capture, are used long after this method
    // returns. The texts must therefore stay where they are inside the band until printing is
    // over.
    std::vector<TReportText *> headTexts;
    for (const auto &head : heads) {
        auto &text =
            h.AddText(QString::fromLatin1(head.name), {head.left, 41, head.width, 6}, QString::fromUtf8(head.text));
        text.Bold().Align(Qt::AlignCenter);
        headTexts.push_back(&text);
    }
    // Runs before a plan's header prints and makes that plan the current one. Without it the
    // header and footer would go on showing the previous plan's values.
    h.beforePrint = [this, &params, &band, headTexts](TReportBand &header) {
        FCurrent = FRows[static_cast<size_t>(FLines->Row())].Plan;
        // At least four parameter lines are reserved, at 3.6 mm a line. Ten parameters put the
        // title band at 12 + 36 + 1 = 49, make the parameter box 36 high and the header 56; four
        // or fewer give 27.4, 14.4 and 34.4. The positions are set absolutely, so nothing carries
        // over from the plan before.
        const double paramLines = std::max<double>(4, static_cast<double>(Current().Params.size()));
        const double top = std::max(26.0, 12 + paramLines * 3.6 + 1);
        params.rect.setHeight(top - 13);
        band.rect.moveTop(top);
        for (TReportText *text : headTexts)
            text->rect.moveTop(top);
        header.height = top + 7;
    };

    // A new heading starts where ServiceGroupId changes, so the lines of a plan have to come
    // ordered by service group; otherwise a group's heading would print more than once.
    TReportGroup &group =
        Report.AddGroup(md, QStringLiteral("grphdrServiceGroup"), 7, QStringLiteral("ServiceGroupId"));
    group.header->AddLine(QStringLiteral("LineServiceGroup"), {0, 1, KWidth, 0});
    group.header
        ->AddText(QStringLiteral("MemoServiceGroup"), {0, 1.5, 100, 5},
                  QStringLiteral("[AP_AdvancePlans.ServiceGroup]"))
        .Bold();

    TReportBand &f = *plan.footer;
    f.AddLine(QStringLiteral("LineTotal"), {0, 0.5, KWidth, 0}).width = 0.4;
    f.AddText(QStringLiteral("MemoTotalTitle"), {0, 1, 100, 6}, QStringLiteral("SPOLU")).Bold().FontSize(10);
    f.AddText(QStringLiteral("MemoTotal"), {KPaymentLeft - 20, 1, KPaymentWidth + 20, 6}, QStringLiteral("[Total]"))
        .Format(paymentFormat)
        .Bold()
        .FontSize(10)
        .Align(KRight);
    // Outside the changeover both texts of this row are hidden, but its space stays: the
    // information lines start at 13 mm either way.
    const bool dual = IsEuroTransitionDate(FLook.ReportDate);
    auto &euro =
        f.AddText(QStringLiteral("MemoEuro"), {KPaymentLeft - 20, 7, KPaymentWidth + 20, 5}, QStringLiteral("[Euro]"));
    euro.Align(KRight).visible = dual;
    f.AddText(QStringLiteral("MemoRate"), {0, 7, 100, 5}, QStringLiteral("Konverzný kurz: 30,1260"))
        .FontSize(8)
        .visible = dual;
    // A null value stands for the account number, which is not an expression but text from the
    // settings. It is printed literally, with expressions switched off.
    const struct {
        const char *title, *value, *name;
        bool visible;
    } infos[] = {{"Platný od:", "[FromDate]", "FromDate", true},
                 {"Číslo účtu:", nullptr, "AccountNr", FLook.AccountNrVisible},
                 {"Var. symbol:", "[VarSymbol]", "VarSymbol", true},
                 {"Splatnosť:", "[Maturity]", "Maturity", FLook.MaturityVisible}};
    double top = 13;                     // the shown ones one below the other
    std::vector<TReportText *> maturity; // the label and the due date
    for (const auto &info : infos) {
        const QString name = QString::fromLatin1(info.name);
        auto &title = f.AddText(QStringLiteral("Memo") + name + QStringLiteral("Title"), {0, top, 30, 5},
                                QString::fromUtf8(info.title));
        title.FontSize(8).visible = info.visible;
        auto &value = f.AddText(QStringLiteral("Memo") + name, {30, top, 90, 5},
                                info.value ? QString::fromLatin1(info.value) : FLook.AccountNr);
        value.Bold().visible = info.visible;
        value.expressions = info.value != nullptr;
        if (name == QLatin1String("FromDate"))
            value.DateFormat(QStringLiteral("mm / yyyy"));
        if (name == QLatin1String("Maturity"))
            maturity = {&title, &value};
        // A hidden pair does not advance top, so the next one takes its place. With all four shown
        // the tops are 13, 18, 23 and 28; without the account number the symbol moves up to 18 and
        // the due date to 23.
        if (info.visible)
            top += 5;
    }
    // The stamp and the comment: what does not fit beside the stamp flows below it.
    auto &stamp = f.AddPicture(QStringLiteral("PictureStamp"), {KStampCentre - 20, KCommentTop, 40, KNoStampHeight});
    stamp.visible = !FLook.Stamp.isNull() && FLook.StampWidth > 0;
    if (stamp.visible) {
        // Centimetres to millimetres again, with the height following the image's proportions. A
        // stamp 4 cm wide from 300 by 150 pixels becomes 40 by 20 mm with its left edge at 137.2 -
        // 20 = 117.2.
        const double width = FLook.StampWidth * 10;
        stamp.image = FLook.Stamp;
        stamp.rect = QRectF(KStampCentre - width / 2, KCommentTop, width,
                            width * FLook.Stamp.height() / std::max(1, FLook.Stamp.width()));
    }
    // The first part of the comment ends 5 mm before the stamp, at 112.2 for a left edge of 117.2,
    // and is as high as the stamp. Without a stamp it takes the full width, and the unused
    // picture's default rectangle supplies the height of 25.
    const double commentWidth = stamp.visible ? stamp.rect.left() - 5 : KWidth;
    auto &comment1 = f.AddText(QStringLiteral("MemoComment1"), {0, KCommentTop, commentWidth, stamp.rect.height()});
    comment1.expressions = false;
    comment1.alignment = Qt::AlignLeft | Qt::AlignTop;
    comment1.visible = FLook.CommentVisible;
    auto &comment2 = f.AddText(QStringLiteral("MemoComment2"), {0, KCommentTop, KWidth, 5});
    comment2.expressions = false;
    comment2.alignment = Qt::AlignLeft | Qt::AlignTop;
    comment2.Stretch();
    comment2.visible = FLook.CommentVisible;
    // A stamp 20 mm high gives a footer of 56 mm, no stamp gives 61.
    f.height = KCommentTop + stamp.rect.height();

    const double scale = FLook.ScalePage / 100.0;
    // Scaling comes last because it works on finished bands. The plan header is left out: its
    // print handler sets positions in unscaled millimetres and would undo part of the change.
    if (FLook.ScalePage != 100) {
        ScaleBand(md, scale);
        ScaleBand(*group.header, scale);
        ScaleBand(f, scale);
    }
    // Relies on the plan header's handler having set FCurrent. The texts are shared by all plans,
    // so visibility is assigned in both directions; a plan without a due date must not hide it for
    // the next one.
    f.beforePrint = [this, &comment1, &comment2, maturity](TReportBand &) {
        const TPlanPrint &plan = Current();
        // A plan without a due-date rule at its date has no due date: neither
        // the label nor the date prints (the last of the lines, it moves none).
        for (TReportText *text : maturity)
            text->visible = FLook.MaturityVisible && !plan.Maturity.isEmpty();
        if (!FLook.CommentVisible)
            return;
        // The text depends on the plan's two sums and may differ in length, so it is split anew
        // for each plan.
        const QString text = PlanPrintComment(FLook.Comment, plan.FundSum, plan.ServicesSum);
        // Measured with the font and rectangle comment1 has at print time, which already include
        // the scaling.
        const TFlowSplit split = SplitFlowingText(text, comment1.font, comment1.rect.width(), comment1.rect.height());
        comment1.text = split.First;
        comment2.text = split.Rest;
        comment2.visible = !split.Rest.isEmpty();
        // The rest continues directly under the last line used in comment1, across comment2's
        // wider box, which stretches to fit.
        comment2.rect.moveTop(comment1.rect.top() + split.UsedHeight);
    };
}

TPreparedReport TAdvancePlanReport::Prepare()
{
    // Plan fields read before the first plan header refer to the first plan, also when the report
    // is prepared a second time.
    FCurrent = 0;
    return Report.Prepare();
}
