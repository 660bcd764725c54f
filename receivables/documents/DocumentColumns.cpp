/*
 * Holds one fixed column layout for each bookkeeping mode and finds a column's position in it, so
 * that lists can ask for a column by meaning instead of by number.
 */
#include "receivables/documents/DocumentColumns.h"

#include <algorithm>

int TDocumentColumns::ColumnOf(TDocumentColumn column) const
{
    const auto found = std::find(Shown.begin(), Shown.end(), column);
    return found == Shown.end() ? -1 : static_cast<int>(found - Shown.begin());
}

const TDocumentColumns &DocumentColumnsOf(TBookkeeping mode)
{
    using C = TDocumentColumn;
    // Captions run parallel to Shown, so both change together.
    static const TDocumentColumns single{{C::Number, C::InvoiceNr, C::Partner, C::Description, C::Payment, C::IssueDate,
                                          C::MaturityDate, C::Paid, C::Remaining},
                                         {"Číslo dokladu", "Číslo faktúry", "Partner", "Predmet fakturácie", "Suma",
                                          "Dátum vystavenia", "Dátum splatnosti", "Uhradené", "Zostáva uhradiť"}};
    // The date comes second here: ColumnOf(IssueDate) gives 1, against 5 in single entry.
    static const TDocumentColumns twin{{C::Number, C::IssueDate, C::InvoiceNr, C::Partner, C::Description, C::Payment,
                                        C::MaturityDate, C::Paid, C::Remaining},
                                       {"Číslo dokladu", "Dátum", "Variabilný symbol", "Partner", "Predmet fakturácie",
                                        "Suma", "Dátum splatnosti", "Uhradené", "Zostáva uhradiť"}};
    // Both layouts are static, so the reference stays valid after the call.
    return mode == TBookkeeping::DoubleEntry ? twin : single;
}
