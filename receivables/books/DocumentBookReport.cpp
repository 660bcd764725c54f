/*
 * Builds the printed book as a report template in the constructor and runs it in Prepare. The
 * lines come in as a dataset whose field names BookLineFields defines; KBookColumns ties those
 * names to positions and formats, and the column titles, row cells and totals are laid out from
 * it. During preparation, callbacks on the bands read the current row and share FRowsEnded to
 * decide which rules are drawn. The free functions at the end make the filter text, the period and
 * the header that a book passes in.
 */
#include "receivables/books/DocumentBookReport.h"

#include "core/base/AddressTexts.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportPeriod.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/DatePicker.h"
#include "db/tables/Foc.h"

#include <QCheckBox>

#include <algorithm>

namespace {

using L = TDocumentBookLine;

// An invalid QVariant stands for NullDate, so the field carries no date instead of the marker's
// own value.
QVariant DateOrEmpty(TDateTime date)
{
    return date == NullDate ? QVariant() : QVariant(QDateFromDate(date));
}

// The keys are the names used in KBookColumns, in the sums and in the cells' [dataset.field]
// texts, so a renamed field must change in all of them. NewVoucher has no column: only the row's
// callback reads it.
std::map<QString, TRecordDataset<L>::TGetter> BookLineFields()
{
    return {
        {QStringLiteral("VoucherNr"), [](const L &l) { return QVariant(l.VoucherNr); }},
        {QStringLiteral("InvoiceNr"), [](const L &l) { return QVariant(l.InvoiceNr); }},
        {QStringLiteral("Partner"), [](const L &l) { return QVariant(l.Partner); }},
        {QStringLiteral("Description"), [](const L &l) { return QVariant(l.Description); }},
        {QStringLiteral("Payment"), [](const L &l) { return QVariant(l.Payment); }},
        {QStringLiteral("IssueDate"), [](const L &l) { return l.First ? DateOrEmpty(l.IssueDate) : QVariant(); }},
        {QStringLiteral("MaturityDate"), [](const L &l) { return l.First ? DateOrEmpty(l.MaturityDate) : QVariant(); }},
        {QStringLiteral("BE_EntryDate"), [](const L &l) { return DateOrEmpty(l.EntryDate); }},
        {QStringLiteral("BE_Payment"), [](const L &l) { return QVariant(l.EntryPayment); }},
        {QStringLiteral("BE_VoucherNr"), [](const L &l) { return QVariant(l.EntryVoucherNr); }},
        {QStringLiteral("Unpaid"), [](const L &l) { return QVariant(l.Unpaid); }},
        {QStringLiteral("NewVoucher"), [](const L &l) { return QVariant(l.NewVoucher); }},
    };
}

// Millimetres across the printable width of 274 (A4 landscape). The
// amount columns hold the widest amount stored (Numeric(10,2):
// "-99 999 999,99") and their sums a total past a billion, the invoice
// number its 15 characters of digits, capitals and separators on one line;
// the texts that wrap give them the room.
constexpr double KWidth = 274;
// Shared by the amount columns and by the total cells under them, which keeps both edges in line.
constexpr double KAmountWidth = 24;
struct TBookColumn {
    const char *Field;
    double Left, Width;
    Qt::Alignment Align;
    const char *Format; // number or date pattern; none for a text
};
// Each Left is the Left and Width of the column before added up, and the last column ends at 250 +
// 24 = 274, the full KWidth. Widening one column means moving all those after it and taking the
// room from another. The order also matters: the titles are matched to it by index.
const TBookColumn KBookColumns[] = {
    {"VoucherNr", 0, 20, Qt::AlignHCenter, nullptr},
    {"InvoiceNr", 20, 26, Qt::AlignHCenter, nullptr},
    {"Partner", 46, 40, Qt::AlignLeft, nullptr},
    {"Description", 86, 40, Qt::AlignLeft, nullptr},
    {"Payment", 126, KAmountWidth, Qt::AlignRight, "%2.2n"},
    {"IssueDate", 150, 22, Qt::AlignHCenter, "dd.mm.yyyy"},
    {"MaturityDate", 172, 18, Qt::AlignHCenter, "dd.mm.yyyy"},
    {"BE_EntryDate", 190, 18, Qt::AlignHCenter, "dd.mm.yyyy"},
    {"BE_Payment", 208, KAmountWidth, Qt::AlignRight, "%2.2n"},
    {"BE_VoucherNr", 232, 18, Qt::AlignHCenter, nullptr},
    {"Unpaid", 250, KAmountWidth, Qt::AlignRight, "%2.2n"},
};

// field must be a name from KBookColumns, since the search result is dereferenced without a test
// for the end.
const TBookColumn &ColumnOf(const char *field)
{
    return *std::find_if(std::begin(KBookColumns), std::end(KBookColumns),
                         [&](const TBookColumn &c) { return qstrcmp(c.Field, field) == 0; });
}

} // namespace

// The band callbacks set here hold this and references to lines inside Report, so the object must
// stay at its address for as long as it is prepared.
TDocumentBookReport::TDocumentBookReport(const std::vector<TDocumentBookLine> &lines, const TDocumentBookHeader &header,
                                         const TDocumentBookForm &form)
    : Report(form.Title), FLines(form.Dataset, lines, BookLineFields())
{
    // A4 landscape is 297 wide: 274 of columns and 13 at the right leave 10 for the left side.
    Report.page.landscape = true;
    Report.page.rightMargin = 13;
    Report.page.bottomMargin = 10;
    Report.SetVariable(QStringLiteral("FocAddress"), header.FocAddress);
    Report.SetVariable(QStringLiteral("Filter"), header.Filter);

    auto &page = Report.AddBand(TBandKind::PageHeader, QStringLiteral("PageHeader1"), 38);
    page.AddText(QStringLiteral("MemoFocName"), {0, 0, 150, 5}, header.FocName).Bold();
    page.AddText(QStringLiteral("MemoPeriod"), {150, 0, KWidth - 150, 5}, header.Period)
        .Bold()
        .Align(Qt::AlignRight | Qt::AlignVCenter);
    // With a filter the title takes 6 to 16, the filter text 17 to 27 and the page number starts
    // at 28, so none overlap. Without one the filter cell is hidden and the form places the title.
    const bool filtered = !header.Filter.isEmpty();
    const double titleTop = filtered ? 6.0 : form.TitleTopWithoutFilter;
    page.AddGradient(QStringLiteral("GradientTitle"), {60, titleTop, KWidth - 120, 10}, QColor(255, 255, 255),
                     QColor(153, 180, 209));
    page.AddText(QStringLiteral("MemoTitle"), {60, titleTop, KWidth - 120, 10}, form.Title)
        .Bold()
        .FontSize(16)
        .Align(Qt::AlignCenter);
    page.AddText(QStringLiteral("MemoFocAddress"), {0, 7, 60, 20}, QStringLiteral("[FocAddress]")).FontSize(8);
    TReportText &filter =
        page.AddText(QStringLiteral("MemoFilter"), {60, 17, KWidth - 120, 10}, QStringLiteral("[Filter]"));
    filter.Align(Qt::AlignHCenter | Qt::AlignTop).FontSize(8);
    filter.visible = filtered;
    page.AddText(QStringLiteral("MemoPage"), {KWidth - 60, 28, 60, 5}, QStringLiteral("Strana [PAGE#] / [TOTALPAGES#]"))
        .Align(Qt::AlignRight | Qt::AlignVCenter);

    auto &columns = Report.AddBand(TBandKind::ColumnHeader, QStringLiteral("ColumnHeader1"), 12);
    // The mode changes just two captions, those of InvoiceNr and IssueDate; the fields and
    // positions below them stay the same.
    const bool doubleEntry = header.Mode == TBookkeeping::DoubleEntry;
    const QString invoiceTitle = doubleEntry ? QStringLiteral("Variabilný\nsymbol") : QStringLiteral("Číslo\nfaktúry");
    const QString issueTitle = doubleEntry ? QStringLiteral("Dátum\nzaúčtovania") : QStringLiteral("Dátum\nvystavenia");
    const QString titles[] = {QStringLiteral("Číslo\ndokladu"),
                              invoiceTitle,
                              QStringLiteral("Partner"),
                              QStringLiteral("Predmet fakturácie"),
                              QStringLiteral("   Suma"),
                              issueTitle,
                              QStringLiteral("Dátum\nsplatnosti"),
                              QStringLiteral("Dátum"),
                              QStringLiteral("   Suma"),
                              QStringLiteral("Doklad"),
                              QStringLiteral("  Zostáva\n  uhradiť")};
    // Like titles, these run parallel to KBookColumns. The loop takes its count from that table,
    // so a new column needs an entry in all three arrays at the same index.
    const char *titleNames[] = {"MemoVoucherNrTitle",      "MemoInvoiceNrTitle", "MemoPartnerTitle",
                                "MemoDescriptionTitle",    "MemoPaymentTitle",   "MemoIssueDateTitle",
                                "MemoMaturityDateTitle",   "MemoEntryDateTitle", "MemoEntryPaymentTitle",
                                "MemoEntryVoucherNrTitle", "MemoUnpaidTitle"};
    for (size_t i = 0; i < std::size(KBookColumns); ++i) {
        const TBookColumn &c = KBookColumns[i];
        // Indexes 7 to 9 are the payment's date, amount and voucher. Their titles are half height,
        // from 6 to 12, to leave room for the common title above; the others run from 1 to 12, so
        // all end at the band's bottom.
        const bool payments = i >= 7 && i <= 9;
        columns
            .AddText(QString::fromLatin1(titleNames[i]), {c.Left, payments ? 6.0 : 1.0, c.Width, payments ? 6.0 : 11.0},
                     titles[i])
            .Bold()
            .FontSize(8)
            .Align(Qt::AlignHCenter | Qt::AlignVCenter)
            .Fill(QColor(0xF0, 0xF0, 0xF0))
            .Framed();
    }
    // The common title spans from the first payment column to the end of the last: 190 to 232 + 18
    // = 250, thus 60 wide. It fills 1 to 6, right above the three half-height titles.
    const double paymentsLeft = ColumnOf("BE_EntryDate").Left;
    const TBookColumn &lastOfPayments = ColumnOf("BE_VoucherNr");
    columns
        .AddText(QStringLiteral("MemoPaymentsTitle"),
                 {paymentsLeft, 1, lastOfPayments.Left + lastOfPayments.Width - paymentsLeft, 5},
                 QStringLiteral("Úhrady"))
        .Bold()
        .FontSize(8)
        .Align(Qt::AlignCenter)
        .Fill(QColor(0xF0, 0xF0, 0xF0))
        .Framed();

    auto &md = Report.AddMasterData(QStringLiteral("mdReportLines"), 5, FLines);
    TReportLine &rule = md.AddLine(QStringLiteral("LineNewVoucher"), {0, 0, KWidth, 0});
    // Sets the rule from the current row, so it separates document numbers: further payments of a
    // document, and a following document with the same number, get none above them.
    md.beforePrint = [this, &rule](TReportBand &) {
        rule.visible = FLines.Value(QStringLiteral("NewVoucher")).toBool();
    };
    for (const TBookColumn &c : KBookColumns) {
        TReportText &text =
            md.AddText(QStringLiteral("Memo") + QString::fromLatin1(c.Field), {c.Left, 0.3, c.Width, 4.5},
                       QStringLiteral("[%1.%2]").arg(form.Dataset, QString::fromLatin1(c.Field)));
        text.FontSize(8).Align(c.Align | Qt::AlignTop); // the lines of a grown row side by side
        // A document's number stands on its first line (and at the top of a
        // page its payments run onto), not on each of its payments' lines.
        text.suppressRepeated = qstrcmp(c.Field, "VoucherNr") == 0;
        // Every stored character prints: a long text grows its row.
        if (!c.Format)
            text.Stretch().BreakWords();
        // A leading percent sign tells a number pattern from a date pattern. Hidden zeros leave
        // the amount blank on a document's further lines, the payment blank where there is none,
        // and the unpaid rest blank once it is zero.
        if (c.Format && c.Format[0] == '%') {
            text.Format(QString::fromLatin1(c.Format));
            text.hideZeros = true;
        } else if (c.Format)
            text.DateFormat(QString::fromLatin1(c.Format));
    }
    // A wrapped text makes a row taller than 5, so the side rules follow the band's bottom instead
    // of keeping their own height.
    md.AddLine(QStringLiteral("LineLeft"), {0, 0, 0, 5}).toBandBottom = true;
    md.AddLine(QStringLiteral("LineRight"), {KWidth, 0, 0, 5}).toBandBottom = true;
    // The last row's bottom rule, right below it; the column footer's closes
    // the rows of the other pages.
    auto &end = Report.AddDataFooter(md, QStringLiteral("DataFooterLines"), 0);
    end.AddLine(QStringLiteral("LineLastRow"), {0, 0, KWidth, 0});
    // From here on the column footer leaves out its rule, as this band has already closed the
    // rows.
    end.beforePrint = [this](TReportBand &) { FRowsEnded = true; };

    // Plain sums over the rows count each document once, because its further lines have 0 in
    // Payment and Unpaid. A document of 100 paid by 60 and 30 gives the rows 100, 60, 10 and 0,
    // 30, 0, and so the totals 100, 90 and 10.
    Report.AddSum(QStringLiteral("SumPayment"), md, QStringLiteral("Payment"));
    Report.AddSum(QStringLiteral("SumEntryPayment"), md, QStringLiteral("BE_Payment"));
    Report.AddSum(QStringLiteral("SumUnpaid"), md, QStringLiteral("Unpaid"));
    auto &summary = Report.AddBand(TBandKind::Summary, QStringLiteral("ReportSummary1"), 7);
    summary.AddText(QStringLiteral("MemoTotal"), {0, 1, ColumnOf("Payment").Left, 5}, QStringLiteral("CELKOM"))
        .Bold()
        .Fill(QColor(0xE8, 0xF6, 0xE8))
        .Framed();
    // Each total is placed by the column it sums, so it stays below that column when the table's
    // positions change.
    const struct {
        const char *Name, *Sum, *Column;
    } sums[] = {{"MemoSumPayment", "[SumPayment]", "Payment"},
                {"MemoSumEntryPayment", "[SumEntryPayment]", "BE_Payment"},
                {"MemoSumUnpaid", "[SumUnpaid]", "Unpaid"}};
    for (const auto &s : sums)
        summary
            .AddText(QString::fromLatin1(s.Name), {ColumnOf(s.Column).Left, 1, KAmountWidth, 5},
                     QString::fromLatin1(s.Sum))
            .Bold()
            .FontSize(8)
            .Format(QStringLiteral("%2.2n"))
            .Align(Qt::AlignRight | Qt::AlignVCenter)
            .Fill(QColor(0xE8, 0xF6, 0xE8))
            .Framed();

    auto &footer = Report.AddBand(TBandKind::ColumnFooter, QStringLiteral("ColumnFooter1"), 1);
    TReportLine &pageRule = footer.AddLine(QStringLiteral("LineColumnFooter"), {0, 0, KWidth, 0});
    // Decided when the footer is printed, not when it is built: on pages where rows still follow
    // the flag is false and the rule closes them.
    footer.beforePrint = [this, &pageRule](TReportBand &) { pageRule.visible = !FRowsEnded; };
}

TPreparedReport TDocumentBookReport::Prepare()
{
    // A run leaves the flag set, so without this reset a second Prepare would print its pages
    // without their closing rules.
    FRowsEnded = false;
    return Report.Prepare();
}

// With nothing chosen and the box not ticked the result is empty, which the report takes as having
// no filter line.
QString DocumentBookFilterText(const QStringList &comboTexts, const QCheckBox &includeLater)
{
    QStringList lines;
    if (!comboTexts.isEmpty())
        lines << comboTexts.join(QStringLiteral("  -  "));
    if (includeLater.isChecked())
        lines << includeLater.text();
    return lines.join(QStringLiteral("\r\n"));
}

void SetUpDocumentBookPeriod(TReportPeriod &period)
{
    // The step back goes through QDate to count calendar years: from 1 January 2011 it reaches 1
    // January 2006, while 5 times 365 days would stop at 2 January because of the leap year 2008.
    period.dtFromPeriod->SetMinDate(DateFromQDate(QDateFromDate(YearStart).addYears(-5)));
    period.SetWholeOpenedYear();
}

// The values follow the order of the fields in TDocumentBookHeader, where the first four are all
// QString, so a swapped pair would still compile. The name comes from the open database, the
// address and the identification numbers from the record that GetFoc fills.
TDocumentBookHeader DocumentBookHeader(const TReportPeriod &period, const QString &filter, TBookkeeping mode)
{
    TFocRec foc;
    GetFoc(&foc);
    return {CurrentDatabase.Name, AddressBlockWithIds(foc.Street, foc.StreetNr, foc.ZIP, foc.City, foc.ICO, foc.DIC),
            QStringLiteral("Účt. obdobie:  ") +
                DayRangeTextOfPickers(*period.dtFromPeriod, *period.dtToPeriod, *period.chkbxToPeriod),
            filter, mode};
}
