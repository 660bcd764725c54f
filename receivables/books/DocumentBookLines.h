#pragma once
// The lines of the printed books of liabilities and receivables: each
// document issued in the period that passes the filters gets a first line
// with its amount, its first payment and what is left unpaid, and one
// further line for each further payment; amounts in the currency of the
// period's first month. Written once over any list of documents; the book
// decides through TDocumentBook what it prints of a document.

#include "core/state/YearCurrency.h"
#include "db/Nulls.h"

#include <QString>
#include <functional>
#include <vector>

struct TDocumentBookLine {
    bool First = false;      // the document's first line
    bool NewVoucher = false; // starts a new document number: a rule above it
    QString VoucherNr, InvoiceNr, Partner, Description;
    double Payment = 0; // the document's amount (first line), else 0
    TDateTime IssueDate = NullDate, MaturityDate = NullDate;
    TDateTime EntryDate = NullDate; // the payment on this line; NullDate none
    double EntryPayment = 0;
    QString EntryVoucherNr;
    double Unpaid = 0; // first line: the amount less the payments counted
};

struct TDocumentBookPeriod {
    TDateTime FromMonth = NullDate; // the first day of the first month
    TDateTime End = NullDate;       // the last day of the last month
    bool IncludeLaterPayments = false;
};

// What a book reads of its documents and payments.
template <class TDoc, class TEntry> struct TDocumentBook {
    std::function<bool(const TDoc &)> Taken; // the type, partner and service filters
    std::function<QString(const TDoc &)> NumberText, PartnerText;
    std::function<bool(const TEntry &, const TDoc &)> Pays;
    std::function<QString(const TEntry &)> EntryNumberText;
    // Further lines of a document that starts a new number repeat its
    // number, invoice number and partner.
    bool FurtherLinesCarryHeader = false;
};

// entries: the paying entries by date.
template <class TDoc, class TEntry>
std::vector<TDocumentBookLine> DocumentBookLines(const std::vector<TDoc> &docs, const std::vector<TEntry> &entries,
                                                 const TDocumentBookPeriod &period,
                                                 const TDocumentBook<TDoc, TEntry> &book)
{
    std::vector<TDocumentBookLine> lines;
    QString previous;
    const auto counts = [&](const TEntry &e) { return period.IncludeLaterPayments || e.EntryDate <= period.End; };
    const auto converted = [&](TDateTime date, double amount) {
        return ConvertAmountBetweenDates(date, amount, period.FromMonth);
    };
    for (const TDoc &doc : docs) {
        if (doc.IssueDate < period.FromMonth || doc.IssueDate >= period.End + 1 || !book.Taken(doc))
            continue;
        std::vector<const TEntry *> payments;
        double paid = 0;
        for (const TEntry &e : entries)
            if (book.Pays(e, doc) && counts(e)) {
                payments.push_back(&e);
                paid += converted(e.EntryDate, e.Payment);
            }
        TDocumentBookLine first;
        first.First = true;
        const QString number = book.NumberText(doc);
        first.NewVoucher = number != previous;
        previous = number;
        if (first.NewVoucher) {
            first.VoucherNr = number;
            first.InvoiceNr = doc.InvoiceNr;
            first.Partner = book.PartnerText(doc);
        }
        first.Description = doc.Description;
        first.Payment = converted(doc.IssueDate, doc.Payment);
        first.IssueDate = doc.IssueDate;
        first.MaturityDate = doc.MaturityDate;
        first.Unpaid = first.Payment - paid;
        for (size_t i = 0; i < std::max<size_t>(1, payments.size()); ++i) {
            TDocumentBookLine line;
            if (i == 0)
                line = first;
            else if (book.FurtherLinesCarryHeader && first.NewVoucher) {
                line.VoucherNr = first.VoucherNr;
                line.InvoiceNr = first.InvoiceNr;
                line.Partner = first.Partner;
            }
            if (i < payments.size()) {
                line.EntryDate = payments[i]->EntryDate;
                line.EntryPayment = converted(payments[i]->EntryDate, payments[i]->Payment);
                line.EntryVoucherNr = book.EntryNumberText(*payments[i]);
            }
            lines.push_back(line);
        }
    }
    return lines;
}
