/*
 * Turns a penalty notice and its computation lines into the texts and cells of a printed letter.
 * PenaltyLetterPrint drives it: PenaltyLetterSection filters the lines twice, once for advances
 * and once for receivables, and computes rows and sums as numbers; PenaltySectionPrint then
 * formats them as text. The cells of a row, the headings, the sum line and the columns of
 * PenaltyLetterLayout match by position only, so a column must be added or moved in all four
 * places.
 */
#include "receivables/penalization/letters/PenaltyLetterRows.h"

#include "core/base/AmountFormat.h"
#include "core/base/Rounding.h"
#include "core/rules/CurrencyTexts.h"
#include "core/state/DbSettings.h"

namespace {

QString LetterDateText(TDateTime date)
{
    return date == NullDate ? QString() : QDateFromDate(date).toString(QStringLiteral("dd.MM.yyyy"));
}

bool IsAdvanceDebt(int32_t receivId)
{
    // An id of exactly -1 counts as a receivable, not as an advance.
    return receivId < -1;
}

} // namespace

TPenaltyLetterSection PenaltyLetterSection(const std::vector<TPenaltyLineRec> &lines, TDateTime calcToDate,
                                           bool advance)
{
    TPenaltyLetterSection section;
    bool first = true;
    int32_t previousDebt = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const TPenaltyLineRec &line = lines[i];
        // Each line belongs to exactly one of the two sections, so calling this once with true and
        // once with false covers them all.
        if (IsAdvanceDebt(line.ReceivId) != advance)
            continue;
        TPenaltyLetterRow row;
        row.Description = line.Description;
        row.MaturityDate = LetterDateText(line.MaturityDate);
        row.EstPayment = line.EstPayment;
        row.Payment = line.Payment;
        row.Balance = NullAmountToZero(line.Balance);
        row.EntryDate = LetterDateText(line.EntryDate);
        // A receivable line entered on the calculation date itself with a negative balance is an
        // overpayment, so the label takes the place of the date. Advance lines keep their date.
        if (!advance && line.EntryDate != NullDate && line.EntryDate == calcToDate && row.Balance < 0)
            row.EntryDate = QStringLiteral("   Preplatok:");
        row.DelayDays = NullIntToZero(line.DelayDays);
        row.DayInterest = NullAmountToZero(line.DayInterest);
        // A stored daily penalty wins. Otherwise it is worked out from the rate in percent: a
        // balance of 200 at 0.05 gives 200 * 0.05 / 100 = 0.1. With neither stored it stays 0 and
        // prints empty.
        if (line.DayPenalty != NullAmount)
            row.DayPenalty = line.DayPenalty;
        else if (line.DayInterest != NullAmount)
            row.DayPenalty = RoundAmount(4, row.Balance * line.DayInterest / 100);
        row.DayPenaltyDecimals = row.DayInterest == 0 ? 2 : 4;
        row.Penalty = NullAmountToZero(line.Penalty);
        // The comparison is with the previous line of this section, as lines of the other one were
        // skipped above. The flag first is needed because previousDebt starts at 0, which could
        // equal a real id.
        row.RuleAbove = first || line.ReceivId != previousDebt;
        bool debtGoesOn = false;
        // Looks through all later lines, not just the next one, for the same debt of the same
        // notice.
        for (size_t j = i + 1; j < lines.size() && !debtGoesOn; ++j)
            debtGoesOn = lines[j].PenaltyId == line.PenaltyId && lines[j].ReceivId == line.ReceivId;
        // The last line of a debt is higher, which leaves a gap before the next debt;
        // PenaltySectionPrint turns 0.4 and 0.5 into 4 and 5.
        row.HeightCm = debtGoesOn ? 0.4 : 0.5;
        first = false;
        previousDebt = line.ReceivId;
        section.SumEstPayment += row.EstPayment;
        section.SumPayment += row.Payment;
        section.SumPenalty += row.Penalty;
        section.Rows.push_back(std::move(row));
    }
    // Taken from the two sums, not from the row balances: 300 prescribed and 120 paid give 180.
    section.SumBalance = section.SumEstPayment - section.SumPayment;
    return section;
}

TLetterTotals PenaltyLetterTotals(const TPenaltyLetterSection &advances, const TPenaltyLetterSection &receivables,
                                  double noticePenalty)
{
    TLetterTotals totals;
    for (const TPenaltyLetterSection *section : {&advances, &receivables})
        if (!section->Rows.empty())
            totals.Balance += section->SumBalance;
    // The section sums of the penalty are not used here. With a balance of 180 and a notice
    // penalty of 12.5 the debt is 192.5.
    totals.Penalty = noticePenalty;
    totals.Debt = totals.Balance + totals.Penalty;
    return totals;
}

TPenaltyHeadings PenaltyHeadingsFor(int periodicity, const QString &currency, bool advance)
{
    // Periodicity 0 is a one-off penalty, 1 a daily and 30 a monthly one. For other values the
    // section decides: advances get the headings for days, receivables those for months.
    switch (periodicity) {
    case 0:
        return {QStringLiteral("Počet dní"), QStringLiteral("Jednoráz. p.\n") + currency};
    case 1:
        return {QStringLiteral("Počet dní"), QStringLiteral("Denné penále\n") + currency};
    case 30:
        return {QStringLiteral("Počet mesiacov"), QStringLiteral("Mesač. penále\n") + currency};
    default:
        return advance ? TPenaltyHeadings{QStringLiteral("Omeškané\ndni"), QStringLiteral("Denné penále\n€")}
                       : TPenaltyHeadings{QStringLiteral("Omeškané\nmesiace"), QStringLiteral("Mesač. penále\n€")};
    }
}

TLetterTexts PenaltyLetterTexts(const TDbSettings &s, const QString &varSymbol, bool logoShown)
{
    // The values follow the member order of TLetterTexts. Only the final text has its "<VS>"
    // replaced; the initial text goes out as stored.
    return {LetterTitleBesideLogo(s.Penalty_Title, logoShown), s.Penalty_InitCommentVisible, s.Penalty_InitComment,
            s.Penalty_FinalCommentVisible, WithVarSymbol(s.Penalty_FinalComment, varSymbol)};
}

TLetterLayout PenaltyLetterLayout()
{
    TLetterLayout layout;
    layout.Name = QStringLiteral("Penále");
    // Each column gives its left edge, width and alignment, and starts where the one before ends:
    // 0 + 46 = 46, and so on up to 170 + 20 = 190. A changed width therefore shifts the left edges
    // of all columns after it.
    const Qt::Alignment l = Qt::AlignLeft, r = Qt::AlignRight, c = Qt::AlignHCenter;
    // Amounts of six digits and their sums fit, in crowns too.
    layout.Columns = {{0, 46, l},   {46, 15, c},  {61, 17, r},  {78, 17, r},  {95, 16, c},
                      {111, 17, r}, {128, 14, c}, {142, 10, c}, {152, 18, c}, {170, 20, r}};
    layout.HeadingHeight = 8;
    layout.CellFontSize = 6.5;
    // Two cells, for the label and the amount in FinalCells; the second ends at 158 + 32 = 190,
    // level with the last column.
    layout.Final = {{{100, 1, 58, 6}, true, true, l}, {{158, 1, 32, 6}, true, true, r}};
    layout.FinalHeight = 9;
    return layout;
}

namespace {

QString LineAmount(double amount)
{
    // Unlike LetterAmount this leaves out the currency, which the headings carry; the trailing
    // blank keeps the digits off the edge of the right-aligned columns.
    return amount == 0 ? QString() : FormatAmountN(2, amount) + QLatin1Char(' ');
}

TLetterSectionPrint PenaltySectionPrint(const TPenaltyLetterSection &s, const QString &title,
                                        const TPenaltyHeadings &headings, const QString &currency)
{
    TLetterSectionPrint p;
    // Without rows the result has no title or headings either, and the report leaves the section
    // out.
    if (s.Rows.empty())
        return p;
    p.Title = title;
    p.Headings = {QString(),
                  QStringLiteral("Dátum\nsplatnosti"),
                  QStringLiteral("Predpis\n") + currency,
                  QStringLiteral("Úhrada\n") + currency,
                  QStringLiteral("Dátum\núhrady"),
                  QStringLiteral("Omeškaná\nsuma"),
                  headings.Delay,
                  QStringLiteral("Úrok\n%"),
                  headings.DayPenalty,
                  QStringLiteral("Penále\n") + currency};
    for (const TPenaltyLetterRow &r : s.Rows) {
        // Zero delay, interest and daily penalty print as empty cells, like zero amounts, so the
        // cell count stays at that of the columns.
        p.Rows.push_back({r.Description, r.MaturityDate, LineAmount(r.EstPayment), LineAmount(r.Payment), r.EntryDate,
                          LineAmount(r.Balance), r.DelayDays == 0 ? QString() : QString::number(r.DelayDays),
                          r.DayInterest == 0 ? QString() : FormatAmountN(3, r.DayInterest),
                          r.DayPenalty == 0 ? QString() : FormatAmountN(r.DayPenaltyDecimals, r.DayPenalty),
                          LineAmount(r.Penalty)});
        // One height and one rule flag go with each row, so the three lists must grow together.
        p.RowHeights.push_back(r.HeightCm * 10);
        p.RuleAbove.push_back(r.RuleAbove);
    }
    // The blank cells hold the places of columns that have no sum. Only the penalty sum carries
    // the currency.
    p.Sum = {QStringLiteral("SPOLU"),
             QString(),
             LineAmount(s.SumEstPayment),
             LineAmount(s.SumPayment),
             QString(),
             LineAmount(s.SumBalance),
             QString(),
             QString(),
             QString(),
             LetterAmount(s.SumPenalty, currency)};
    return p;
}

QString PeriodText(TDateTime from, TDateTime to)
{
    const QString f = QStringLiteral("dd.MM.yyyy");
    return QDateFromDate(from).toString(f) + QStringLiteral(" - ") + QDateFromDate(to).toString(f);
}

} // namespace

TLetterPrint PenaltyLetterPrint(const TPenaltyLetterSource &source, const TDbSettings &settings, TDateTime reportDate,
                                bool logoShown)
{
    // One symbol serves the headings, the penalty sums and the total. The dialog passes the
    // notice's CalcToDate, so an older notice prints in the currency of its own time.
    const QString c = CurrencySymbolForDate(reportDate);
    const TPenaltyRec &n = source.Penalty;
    TLetterPrint p;
    p.Address = source.Address;
    p.DateLine = QStringLiteral("Za obd.:  ") + PeriodText(n.CalcFromDate, n.CalcToDate);
    p.SubTitle = n.IsForgiven ? QStringLiteral("(odpustené)") : QString();
    p.Texts = PenaltyLetterTexts(settings, source.VarSymbol, logoShown);
    // Both sections are computed before printing because the totals need their numbers, not the
    // formatted cells.
    const TPenaltyLetterSection adv = PenaltyLetterSection(source.Lines, n.CalcToDate, true);
    const TPenaltyLetterSection rec = PenaltyLetterSection(source.Lines, n.CalcToDate, false);
    p.Advances =
        PenaltySectionPrint(adv, QStringLiteral("Predpisy záloh"), PenaltyHeadingsFor(n.AdvPeriodicity, c, true), c);
    p.Receivables =
        PenaltySectionPrint(rec, QStringLiteral("Pohľadávky"), PenaltyHeadingsFor(n.RecPeriodicity, c, false), c);
    const TLetterTotals t = PenaltyLetterTotals(adv, rec, n.Penalty);
    // Formatted directly and not through LetterAmount, so a penalty of zero still prints as an
    // amount.
    p.FinalCells = {QStringLiteral("PENÁLE CELKOM"), FormatAmountN(2, t.Penalty) + QLatin1Char(' ') + c};
    // The printed day is the notice's issue date, not the day of printing.
    p.Printed = LetterPrintedLine(source.FocCity, QDateFromDate(n.IssueDate));
    return p;
}
