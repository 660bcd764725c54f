/*
 * Chooses the postings of a document and their names from the rules of its purpose, and formats
 * postings as hints. JournalEntryText and JournalAccountingName walk the same rules with the same
 * TDocumentTiming, which compares the document date and the period start with the opened year.
 * Cases that cross a year boundary replace or redirect postings to accrual accounts. The two walks
 * have to stay parallel, because the journal pairs the n-th name with the n-th posting.
 */
#include "core/rules/journal/PostingRules.h"

#include "core/base/Periods.h"
#include "core/rules/AgendaTexts.h"
#include "core/rules/ListTexts.h"
#include "core/rules/MoneyLookups.h"
#include "core/rules/journal/JournalData.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "db/FixedRows.h"

namespace {
const QString KCrLf = QStringLiteral("\r\n");

QString Posting(const QString &debit, const QString &credit)
{
    return QStringLiteral("D ") + debit + QStringLiteral(" C ") + credit;
}

QString YearText(TDateTime date)
{
    return QString::number(YearOf(date)).rightJustified(4, QLatin1Char('0'));
}

// Where the document date and the period start lie against the opened year.
struct TDocumentTiming {
    bool DocInYear, DocAfter, DocBefore;
    bool PeriodAfter, PeriodBefore, PeriodInYearBeforeEnd;

    TDocumentTiming(TDateTime periodStart, TDateTime documentDate)
        : DocInYear(IsDateInOpenedYear(documentDate)), DocAfter(documentDate > YearEnd),
          DocBefore(documentDate < YearStart), PeriodAfter(periodStart > YearEnd),
          PeriodBefore(periodStart < YearStart), PeriodInYearBeforeEnd(IsDateInOpenedYearBeforeEnd(periodStart))
    {
    }
};
} // namespace

QString JournalEntryText(int32_t purposeId, int32_t voucherTypeId, int32_t bankAccountAccountId,
                         const TAccountPlanList &accountPlans, TDateTime periodStart, TDateTime documentDate)
{
    const TDocumentTiming at(periodStart, documentDate);
    const bool advance = purposeId == fpAdvancePayment;
    const bool invoice = voucherTypeId == vtReceivedInvoice;
    QString t;
    for (const TAccountPlanRec &rule : accountPlans) {
        if (rule.PurposeId != purposeId)
            continue;
        const QString debit = AccountNumberText(rule.DebitAccId, voucherTypeId, bankAccountAccountId);
        const QString credit = AccountNumberText(rule.CreditAccId, voucherTypeId, bankAccountAccountId);
        // Dividing a six-digit account by 1000 leaves its first three digits, so 325100 gives 325.
        // Other liabilities are accrued like invoices only when LiabilitiesTimeTransfer is on and
        // the rule credits that account group.
        const bool transfer = LiabilitiesTimeTransfer && voucherTypeId == vtOtherLiability &&
                              rule.CreditAccId / 1000 == saOtherLiabilities;
        // The advance cases assign t and break, so a single posting results even if the purpose
        // has several rules.
        if (advance && at.DocInYear && at.PeriodAfter) {
            t = Posting(debit, FormatAccountId(acFuturePrescriptions));
            break;
        }
        if (advance && at.DocAfter && at.PeriodInYearBeforeEnd) {
            t = Posting(FormatAccountId(acAdvancesPaidAfterYear), FormatAccountId(acAdvancePrescriptions));
            break;
        }
        if (advance && at.DocInYear && at.PeriodBefore) {
            t = Posting(debit, FormatAccountId(acAdvancesPaidAfterYear));
            break;
        }
        // Second half of an accrual over two years. Take a December 2023 invoice issued in January
        // 2024: with 2023 opened, the case below debits the cost against unbilled supplies; with
        // 2024 opened, this case clears unbilled supplies against the rule's credit account.
        if ((invoice || transfer) && at.DocInYear && at.PeriodBefore) {
            t = Posting(FormatAccountId(acUnbilledSupplies), credit);
            break;
        }
        // Only the first matching rule is redirected, which t.isEmpty() ensures. Further rules of
        // an invoice reach the plain posting at the end of the loop, so two rules give the accrual
        // followed by "D debit2 C credit2".
        if ((invoice || transfer) && t.isEmpty() && at.DocAfter && at.PeriodInYearBeforeEnd) {
            t = Posting(debit, FormatAccountId(acUnbilledSupplies));
            continue;
        }
        // The opposite direction, an expense paid for ahead. An invoice of December 2023 for
        // January 2024 is deferred here when 2023 is opened, and the next case releases the
        // deferral when 2024 is.
        if ((invoice || transfer) && at.DocInYear && at.PeriodAfter) {
            t = Posting(FormatAccountId(acDeferredExpenses), credit);
            break;
        }
        if ((invoice || transfer) && t.isEmpty() && at.DocBefore && at.PeriodInYearBeforeEnd) {
            t = Posting(debit, FormatAccountId(acDeferredExpenses));
            continue;
        }
        // Ordinary documents of the year collect one posting per rule. Apart from invoices for a
        // period in the year, a document dated outside it gets nothing here, so the result can be
        // empty.
        if (at.DocInYear || (invoice && at.PeriodInYearBeforeEnd))
            AppendEllipsis(t, Posting(debit, credit));
    }
    return t;
}

QString JournalAccountingName(int32_t purposeId, int32_t voucherTypeId, const TAccountPlanList &accountPlans,
                              TDateTime periodStart, TDateTime documentDate)
{
    const TDocumentTiming at(periodStart, documentDate);
    const bool advance = purposeId == fpAdvancePayment;
    const bool invoice = voucherTypeId == vtReceivedInvoice;
    const QString ofPeriod = QStringLiteral(" (") + YearText(periodStart) + QStringLiteral(")");
    const QString fromDocument = QStringLiteral(" (z ") + YearText(documentDate) + QStringLiteral(")");
    QString n;
    for (const TAccountPlanRec &rule : accountPlans) {
        if (rule.PurposeId != purposeId)
            continue;
        const QString name = rule.Name.left(35);
        // Returns at the first rule, matching the cases in JournalEntryText that break after a
        // single posting. The suffix is the year of the period, for example " (2023)".
        if ((advance && at.DocInYear && at.PeriodAfter) || (advance && at.DocInYear && at.PeriodBefore) ||
            (invoice && at.DocInYear && (at.PeriodBefore || at.PeriodAfter)))
            return name + ofPeriod;
        if (advance && at.DocAfter && at.PeriodInYearBeforeEnd)
            return name + fromDocument;
        // Marks only the first name with the document's year, as only the first posting is
        // redirected; later names are added plain. For transfers the name is assigned, not
        // appended, so the last rule's text stands.
        if (invoice && n.isEmpty() && (at.DocBefore || at.DocAfter) && at.PeriodInYearBeforeEnd)
            n = name + fromDocument;
        else if (purposeId == fpTransferIn || purposeId == fpTransferOut)
            n = TransferPurposeText(name, purposeId, voucherTypeId);
        else
            AppendWithSeparator(n, KCrLf, name);
    }
    return n;
}

QString JournalLineCaption(const QString &debitCredit, TDateTime date)
{
    if (debitCredit.isEmpty())
        return QString();
    QString rows = debitCredit;
    // "D 221100 C 324100...D 221100 C 384100" becomes the rows "221100  324100" and "221100
    // 384100". The marks have to match the layout that Posting writes.
    rows.remove(QStringLiteral("D "));
    rows.replace(QStringLiteral(" C "), QStringLiteral("  "));
    rows.replace(QStringLiteral("..."), KCrLf);
    QString caption = QStringLiteral("    MD        Dal") + KCrLf + rows;
    if (!IsDateInOpenedYear(date))
        caption = QStringLiteral(" Interný doklad:") + KCrLf + caption;
    return caption;
}

QString JournalSummaryText(int32_t purposeId, int32_t voucherTypeId, const TAccountPlanList &accountPlans)
{
    QString text;
    for (const TAccountPlanRec &rule : accountPlans) {
        if (rule.PurposeId != purposeId)
            continue;
        // Reaching a second rule of the purpose is enough to add the mark and stop; its accounts
        // are not shown.
        if (!text.isEmpty())
            return text + QStringLiteral(" ~");
        text = AccountNumberText(rule.DebitAccId, voucherTypeId, 0) + QStringLiteral("   ") +
               AccountNumberText(rule.CreditAccId, voucherTypeId, 0);
    }
    return text;
}
