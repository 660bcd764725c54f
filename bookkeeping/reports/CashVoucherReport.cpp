/*
 * Lays out the voucher form once as a master data band and lets the report engine repeat it for
 * each line of CV_ReportLines. Values of a line reach the form by bracketed field names that the
 * dataset resolves. What depends on the direction of the entry (title, "from/to" caption,
 * background) is rewritten in a hook before the band prints. Currency symbols and the visibility
 * of the second amount follow the date of the run, so they are settled while the band is being
 * built.
 */
#include "bookkeeping/reports/CashVoucherReport.h"

#include "core/base/Currency.h"
#include "core/report/PreparedReport.h"
#include "core/report/Report.h"
#include "core/rules/CurrencyTexts.h"
#include "receivables/documents/DocumentTabLook.h"

namespace {
constexpr double KCvWidth = 190;
constexpr double KCvHeight = 112; // the voucher's frame
// The band is 12 higher than the frame (124 against 112), which keeps a gap between two vouchers
// printed one under the other.
constexpr double KCvBand = 124;   // the frame and the space below it
constexpr double KCvValueLeft = 38;
constexpr double KCvRight = 116; // the block of the kind, number and date

constexpr Qt::Alignment KCvTopLeft = Qt::AlignLeft | Qt::AlignTop;

// The dataset and the field expressions of CvField both take the set's name from here; they must
// agree or the fields would not be found.
const QString KCvSet = QStringLiteral("CV_ReportLines");

// The keys are the names that CvValue is called with below, so a key and its use in
// PrepareCashVoucher have to be renamed together. IsIncome has no key: the beforePrint hook reads
// it straight from the line.
std::map<QString, TRecordDataset<TCashVoucherLine>::TGetter> CashVoucherFields()
{
    using L = TCashVoucherLine;
    return {
        {QStringLiteral("PartnerName"), [](const L &l) { return QVariant(l.PartnerName); }},
        {QStringLiteral("PartnerAddress"), [](const L &l) { return QVariant(l.PartnerAddress); }},
        {QStringLiteral("EntryDate"), [](const L &l) { return ReportDateValue(l.EntryDate); }},
        {QStringLiteral("VoucherNr"), [](const L &l) { return QVariant(l.VoucherNr); }},
        {QStringLiteral("Description"), [](const L &l) { return QVariant(l.Description); }},
        {QStringLiteral("Payment"), [](const L &l) { return QVariant(l.Payment); }},
        {QStringLiteral("PaymentDual"), [](const L &l) { return QVariant(l.PaymentDual); }},
        {QStringLiteral("PaymentInWords"), [](const L &l) { return QVariant(l.PaymentInWords); }},
        {QStringLiteral("IssuedBy"), [](const L &l) { return QVariant(l.IssuedBy); }},
    };
}

// CvField("Payment") gives "[CV_ReportLines.Payment]". Both arguments go in with one arg call, so
// a percent sign in the first could not be taken for a placeholder of the second.
QString CvField(const char *field)
{
    return QStringLiteral("[%1.%2]").arg(KCvSet, QString::fromLatin1(field));
}

// Returns the new text by reference, so the caller can chain further settings over the default
// size of 9.
TReportText &CvCaption(TReportBand &band, const char *name, const QRectF &rect, const QString &text)
{
    return band.AddText(QString::fromLatin1(name), rect, text).FontSize(9);
}

TReportText &CvValue(TReportBand &band, const char *name, const QRectF &rect, const char *field)
{
    return band.AddText(QString::fromLatin1(name), rect, CvField(field)).FontSize(9);
}

// The kind's two words beside the title.
std::pair<QString, QString> VoucherTitleWords(TVoucherKind kind)
{
    if (kind == TVoucherKind::Cash)
        return {QStringLiteral("pokladničný"), QStringLiteral("doklad")};
    return {QStringLiteral("Interný"), QStringLiteral("doklad")};
}
} // namespace

QString VoucherReportTitle(TVoucherKind kind)
{
    return kind == TVoucherKind::Cash ? QStringLiteral("Pokladničný doklad") : QStringLiteral("Interný doklad");
}

// The internal kind is tested first, so isIncome has no effect on its colour.
QColor VoucherBackground(TVoucherKind kind, bool isIncome)
{
    const QColor base = kind == TVoucherKind::Internal ? QColor(226, 238, 255)
                        : isIncome                     ? QColor(228, 255, 229)
                                                       : QColor(255, 232, 226);
    return ShadedColor(base, 5);
}

// Row values are expressions evaluated during Prepare, while the association's name, the kind's
// words and the currency symbols are fixed in the layout. An empty lines vector gives the hook
// nothing to read, since it runs per printed row.
TPreparedReport PrepareCashVoucher(TVoucherKind kind, const std::vector<TCashVoucherLine> &lines,
                                   const TCashVoucherHeader &header, TDateTime currencyDate, QDate printDate)
{
    TReport report(VoucherReportTitle(kind));
    report.printDate = printDate;
    TRecordDataset<TCashVoucherLine> rows(KCvSet, lines, CashVoucherFields());
    report.SetVariable(QStringLiteral("FocAddress"), header.FocAddress);
    auto &md = report.AddMasterData(QStringLiteral("mdReportLines"), KCvBand, rows);

    auto &frame = md.AddShape(QStringLiteral("ShapeVoucher"), {0, 0, KCvWidth, KCvHeight});
    frame.frame.left = frame.frame.top = frame.frame.right = frame.frame.bottom = true;
    // Placed ahead of the title and number texts that share its area. It spans 116 to 189.5 across
    // and 0.5 to 29.5 down, so its fill stays half a unit clear of the frame and of LineTop at 30.
    auto &background = md.AddText(QStringLiteral("MemoBackground"), {KCvRight, 0.5, KCvWidth - KCvRight - 0.5, 29});
    md.AddText(QStringLiteral("MemoFocName"), {3, 3, KCvRight - 6, 6}, header.FocName).Bold().FontSize(11);
    md.AddText(QStringLiteral("MemoFocAddress"), {3, 10, KCvRight - 6, 14}, QStringLiteral("[FocAddress]"))
        .FontSize(8)
        .alignment = Qt::AlignLeft | Qt::AlignTop;
    // Created without text; the hook fills it for each voucher, as it does the caption in
    // paidFromTo.
    auto &title = md.AddText(QStringLiteral("MemoTitle"), {KCvRight + 2, 3, 38, 10}).Bold().FontSize(14);
    const auto [word1, word2] = VoucherTitleWords(kind);
    md.AddText(QStringLiteral("MemoTitleWord1"), {KCvRight + 41, 3, 31, 5}, word1).Bold().FontSize(10);
    md.AddText(QStringLiteral("MemoTitleWord2"), {KCvRight + 41, 8, 31, 5}, word2).Bold().FontSize(10);
    CvCaption(md, "MemoNrTitle", {KCvRight + 2, 16, 18, 6}, QStringLiteral("Číslo:"));
    CvValue(md, "MemoVoucherNr", {KCvRight + 20, 16, 52, 6}, "VoucherNr").Bold();
    CvCaption(md, "MemoDateTitle", {KCvRight + 2, 22, 18, 6}, QStringLiteral("Zo dňa:"));
    CvValue(md, "MemoEntryDate", {KCvRight + 20, 22, 52, 6}, "EntryDate").DateFormat(QStringLiteral("dd.mm.yyyy"));
    md.AddLine(QStringLiteral("LineTop"), {0, 30, KCvWidth, 0});

    auto &paidFromTo = CvCaption(md, "MemoPaidFromTo", {3, 33, KCvValueLeft - 4, 6}, {});
    CvValue(md, "MemoPartnerName", {KCvValueLeft, 33, 148, 6}, "PartnerName").Bold();
    CvValue(md, "MemoPartnerAddress", {KCvValueLeft, 39, 148, 14}, "PartnerAddress").FontSize(8).alignment =
        Qt::AlignLeft | Qt::AlignTop;
    CvCaption(md, "MemoDescriptionTitle", {3, 55, KCvValueLeft - 4, 6}, QStringLiteral("Účel:"));
    CvValue(md, "MemoDescription", {KCvValueLeft, 55, 148, 6}, "Description");
    CvCaption(md, "MemoPaymentTitle", {3, 63, KCvValueLeft - 4, 7}, QStringLiteral("  Suma:")).Bold().FontSize(10);
    // The symbol is part of the number format and comes from the run's date, not from the row's
    // EntryDate, so the vouchers of one run show the same currency.
    CvValue(md, "MemoPayment", {KCvValueLeft, 63, 42, 7}, "Payment")
        .Bold()
        .FontSize(11)
        .Format(QStringLiteral("%2.2n ") + CurrencySymbolForDate(currencyDate))
        .Align(Qt::AlignRight | Qt::AlignVCenter);
    // The second amount and the rate are added to the band in either case and just hidden outside
    // the transition dates, so the layout keeps the same elements for every date.
    const bool dual = IsEuroTransitionDate(currencyDate);
    auto &paymentDual = CvValue(md, "MemoPaymentDual", {KCvValueLeft + 44, 63, 40, 7}, "PaymentDual")
                            .Format(QStringLiteral("%2.2n ") + SecondCurrencySymbolForDate(currencyDate))
                            .Align(Qt::AlignRight | Qt::AlignVCenter);
    paymentDual.visible = dual;
    auto &rate = md.AddText(QStringLiteral("MemoEuroRate"), {KCvValueLeft + 90, 63, 58, 7},
                            QStringLiteral("Konverzný kurz: 30,1260"));
    rate.FontSize(8).visible = dual;
    CvCaption(md, "MemoInWordsTitle", {3, 72, KCvValueLeft - 4, 6}, QStringLiteral("Slovom: "));
    CvValue(md, "MemoPaymentInWords", {KCvValueLeft, 72, 148, 6}, "PaymentInWords").FontSize(8);
    md.AddLine(QStringLiteral("LineBottom"), {0, 81, KCvWidth, 0});

    CvCaption(md, "MemoIssuedByTitle", {3, 84, 20, 5}, QStringLiteral("Vystavil:")).alignment = KCvTopLeft;
    // The issuer may take two lines above the signature line.
    CvValue(md, "MemoIssuedBy", {23, 84, 50, 10}, "IssuedBy").alignment = KCvTopLeft;
    CvCaption(md, "MemoApprovedTitle", {75, 84, 50, 5}, QStringLiteral("Schválil:")).alignment = KCvTopLeft;
    CvCaption(md, "MemoSignatureTitle", {130, 84, 57, 5}, QStringLiteral("Podpis príjemcu:")).alignment = KCvTopLeft;
    // The left edge also makes the name unique: LineSignature3, LineSignature75 and
    // LineSignature130. At 105 the lines lie between the captions at 84 and the frame's lower edge
    // at 112.
    for (const double left : {3.0, 75.0, 130.0})
        md.AddLine(QStringLiteral("LineSignature%1").arg(static_cast<int>(left)), {left, 105, 45, 0});

    // Runs before each voucher, when rows.Row() is the index of its line; at() throws if the index
    // is out of range. The hook holds references to locals, to the caller's lines and to elements
    // of the band, so Prepare has to run inside this function, and the elements must not move when
    // later ones are added.
    md.beforePrint = [&rows, &lines, kind, &title, &paidFromTo, &background](TReportBand &) {
        const bool income = lines.at(static_cast<size_t>(rows.Row())).IsIncome;
        title.text = VoucherTitle(income);
        paidFromTo.text = VoucherPaidFromTo(income);
        background.fill = VoucherBackground(kind, income);
    };
    return report.Prepare();
}
