#pragma once
// The list of liabilities as the tab shows it: what is paid of each, the
// three filters, the totals at the start of the opened year, the order of
// each column and the texts of the amounts.

#include "db/tables/Liabilities.h"
#include "db/tables/Partners.h"
#include "receivables/documents/DocumentPayments.h"
#include "receivables/liabilities/LiabilityMode.h"

#include <vector>

// The codes of the type filter.
enum TLiabilityTypeFilter {
    lfAll = 0,
    lfReceivedInvoices = 1, // double entry only
    lfOtherLiabilities = 2, // double entry only
    lfUnpaid = 5,
    lfOverdue = 6,
    lfPaid = 7
};

struct TLiabilityFilter {
    int Type = lfAll;
    int32_t PartnerId = 0; // 0 every partner
    int32_t ServiceId = 0; // 0 every service
};

// Paid exactly when what the entries paid equals the amount within 1e-9.
bool IsLiabilityPaid(const TLiabilityRec &liability);
// Unpaid and today after its maturity.
bool IsLiabilityOverdue(const TLiabilityRec &liability, TDateTime today);
bool PassesLiabilityFilter(const TLiabilityRec &liability, const TLiabilityFilter &filter, TDateTime today);

// The sums of the listed liabilities, in the currency of YearStart.
using TLiabilityTotals = TDocumentTotals;

struct TLiabilityListing {
    std::vector<int> Rows; // positions in the list, in list order
    TLiabilityTotals Totals;
};
TLiabilityListing ListLiabilities(const TLiabilityList &liabilities, const TLiabilityFilter &filter, TDateTime today);

// The rows ordered by the column (ascending), equal keys by VoucherNr.
void SortLiabilityRows(std::vector<int> &rows, const TLiabilityList &liabilities, TLiabilityColumn column,
                       const TLiabilityMode &mode, const std::vector<TPartnerRec> &partners);

// What is left to pay; NullAmount when the liability is paid.
double LiabilityRemainder(const TLiabilityRec &liability);
// The text of a cell of the list.
QString LiabilityCellText(const TLiabilityRec &liability, TLiabilityColumn column, const TLiabilityMode &mode,
                          const std::vector<TPartnerRec> &partners);

struct TBookEntryRec;
// The liabilities of the mode and the entries that pay them, each
// liability with what they paid of it.
void ReadLiabilitiesWithPayments(const TLiabilityMode &mode, TLiabilityList &liabilities,
                                 std::vector<TBookEntryRec> &paymentEntries);
