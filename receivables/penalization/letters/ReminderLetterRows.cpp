/*
 * Turns the stored lines of a reminder into the texts and amounts of the printed letter.
 * ReminderLetterPrint leads the way: it picks the texts of the level, splits the lines into
 * advances and receivables, formats both sections and adds the totals. Amounts stay numbers until
 * the last step, where they become strings with the currency. ReminderLetterLayout gives the
 * positions for the same columns and final cells, so the two must be changed together.
 */
#include "receivables/penalization/letters/ReminderLetterRows.h"

#include "core/base/AmountFormat.h"
#include "core/rules/CurrencyTexts.h"
#include "core/state/DbSettings.h"
#include "receivables/penalization/letters/ReminderSetupRules.h"

TReminderLetterSection ReminderLetterSection(const std::vector<TReminderLineRec> &lines, bool advance)
{
    TReminderLetterSection section;
    for (const TReminderLineRec &line : lines) {
        if (line.IsAdvancePlan != advance)
            continue;
        // The balance is worked out here and not read from the line: 100 prescribed and 30 paid
        // give 70. An overpaid line gives a negative balance, which lowers the sum.
        TReminderLetterRow row{line.Description, line.EstPayment, line.Payments, line.EstPayment - line.Payments,
                               line.Penalty};
        // The sums are taken before the row is moved into the list.
        section.Sum.EstPayment += row.EstPayment;
        section.Sum.Payments += row.Payments;
        section.Sum.Balance += row.Balance;
        section.Sum.Penalties += row.Penalties;
        section.Rows.push_back(std::move(row));
    }
    return section;
}

// With a balance of 70 and a penalty of 5 in the advances, and 20 and 1 in the receivables, the
// totals are 90 and 6 and the debt is 96.
TLetterTotals ReminderLetterTotals(const TReminderLetterSection &advances, const TReminderLetterSection &receivables)
{
    TLetterTotals totals;
    for (const TReminderLetterSection *section : {&advances, &receivables}) {
        if (section->Rows.empty())
            continue;
        totals.Balance += section->Sum.Balance;
        totals.Penalty += section->Sum.Penalties;
    }
    totals.Debt = totals.Balance + totals.Penalty;
    return totals;
}

std::optional<TLetterTexts> ReminderLevelTexts(const TDbSettings &s, int level, const QString &varSymbol,
                                               bool logoShown)
{
    // This test must come before ReminderLevelOf, which treats a level it does not know as level
    // 3. Without it, level 7 would print the texts of the third reminder.
    if (level < 1 || level > KReminderLevels)
        return std::nullopt;
    const TReminderLevel l = ReminderLevelOf(s, level);
    TLetterTexts t{l.Title, l.InitVisible, l.InitComment, l.FinalVisible, l.FinalComment};
    t.Title = LetterTitleBesideLogo(t.Title, logoShown);
    // The variable symbol is worked into the final text alone; the initial text is used as stored.
    t.FinalComment = WithVarSymbol(t.FinalComment, varSymbol);
    return t;
}

TLetterLayout ReminderLetterLayout()
{
    TLetterLayout layout;
    // Each column begins where the one before it ends: 74 + 29 = 103, then 132 and 161, and the
    // last ends at 190.
    layout.Name = QStringLiteral("Upomienka");
    // Amounts of six digits and their sums fit, in crowns too.
    layout.Columns = {{0, 74, Qt::AlignLeft},
                      {74, 29, Qt::AlignRight},
                      {103, 29, Qt::AlignRight},
                      {132, 29, Qt::AlignRight},
                      {161, 29, Qt::AlignRight}};
    const Qt::Alignment right = Qt::AlignRight;
    // Seven cells in the order of FinalCells in ReminderLetterPrint. The first two stand as
    // headings above the last two and share their columns at 132 and 161. The lower row runs from
    // 6 to 11, inside the height of 12.
    layout.Final = {{{132, 1, 29, 4}, false, false, right},      {{161, 1, 29, 4}, false, false, right},
                    {{0, 6, 50, 5}, true, false, Qt::AlignLeft}, {{50, 6, 40, 5}, true, false, right},
                    {{90, 6, 42, 5}, true, false, right},        {{132, 6, 29, 5}, true, false, right},
                    {{161, 6, 29, 5}, true, false, right}};
    layout.FinalHeight = 12;
    return layout;
}

namespace {

TLetterSectionPrint ReminderSectionPrint(const TReminderLetterSection &s, const QString &title,
                                         const QString &firstHeading, const QString &currency)
{
    TLetterSectionPrint p;
    // The empty result, without title, headings or rows, is what leaves the section out of the
    // letter.
    if (s.Rows.empty())
        return p;
    p.Title = title;
    p.Headings = {QString(), firstHeading, QStringLiteral("Úhrady "), QStringLiteral("Nedoplatok "),
                  QStringLiteral("Penále ")};
    // The prescribed amount prints also when zero; the others print empty then.
    auto cells = [&currency](const TReminderLetterRow &r) {
        return QStringList{r.Description, FormatAmountN(2, r.EstPayment) + QLatin1Char(' ') + currency,
                           LetterAmount(r.Payments, currency), LetterAmount(r.Balance, currency),
                           LetterAmount(r.Penalties, currency)};
    };
    for (const TReminderLetterRow &r : s.Rows)
        p.Rows.push_back(cells(r));
    // The sum goes through the same formatting as the rows. Its description is empty, so the first
    // cell is filled in afterwards.
    p.Sum = cells(s.Sum);
    p.Sum[0] = QStringLiteral("SPOLU");
    return p;
}

} // namespace

TLetterPrint ReminderLetterPrint(const TReminderLetterSource &source, const TDbSettings &settings, TDateTime reportDate,
                                 bool logoShown)
{
    // Three dates are in play: reportDate picks the currency, CalcToDate is the day the debt is
    // stated for, and IssueDate goes into the closing line.
    const QString c = CurrencySymbolForDate(reportDate);
    TLetterPrint p;
    p.Address = source.Address;
    p.DateLine =
        QStringLiteral("Ku dňu: ") + QDateFromDate(source.Reminder.CalcToDate).toString(QStringLiteral("dd.MM.yyyy"));
    if (const auto texts = ReminderLevelTexts(settings, source.Reminder.ReminderType, source.VarSymbol, logoShown))
        p.Texts = *texts;
    const TReminderLetterSection adv = ReminderLetterSection(source.Lines, true);
    const TReminderLetterSection rec = ReminderLetterSection(source.Lines, false);
    p.Advances = ReminderSectionPrint(adv, QStringLiteral("Predpisy záloh"), QStringLiteral("Predpis "), c);
    p.Receivables = ReminderSectionPrint(rec, QStringLiteral("Pohľadávky"), QStringLiteral("Pohľadávka "), c);
    const TLetterTotals t = ReminderLetterTotals(adv, rec);
    // The order must follow the final cells of ReminderLetterLayout. The totals use FormatAmountN
    // directly, so they print also when zero, unlike the payments, balances and penalties in the
    // rows.
    p.FinalCells = {QStringLiteral("Nedoplatok "),
                    QStringLiteral("Penále "),
                    QStringLiteral("CELKOVÝ DLH"),
                    FormatAmountN(2, t.Debt) + QLatin1Char(' ') + c,
                    QStringLiteral("Z toho: "),
                    FormatAmountN(2, t.Balance) + QLatin1Char(' ') + c,
                    FormatAmountN(2, t.Penalty) + QLatin1Char(' ') + c};
    p.Printed = LetterPrintedLine(source.FocCity, QDateFromDate(source.Reminder.IssueDate));
    return p;
}
