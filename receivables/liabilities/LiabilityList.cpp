/*
 * Picks the single or double entry table functions by the document kind, so that callers work with
 * one record type for both.
 */
#include "receivables/liabilities/LiabilityList.h"

#include "core/rules/DocumentLookups.h"

TPartnerText<TLiabilityRec> LiabilityPartnerText(const std::vector<TPartnerRec> &partners)
{
    // The partners are looked up anew at each call through the captured reference, so the vector
    // must outlive the returned function.
    return [&partners](const TLiabilityRec &liability) {
        TPartnerRec partner;
        FindPartnerById(liability.PartnerId, partners, partner);
        return partner.Name;
    };
}

void ReadLiabilitiesWithPayments(const TDocumentKind &kind, TLiabilityList &liabilities,
                                 std::vector<TBookEntryRec> &paymentEntries)
{
    GetLiabilityPaymentEntries(&paymentEntries);
    ReadLiabilitiesOfKind(liabilities, kind);
    // Has to come last, as it works from both the liabilities and the entries read above.
    SetLiabilityPaidAmounts(liabilities, paymentEntries);
}

void ReadLiabilitiesOfKind(TLiabilityList &liabilities, const TDocumentKind &kind)
{
    kind.InDoubleEntry() ? GetDLiabilities(&liabilities) : GetLiabilities(&liabilities);
}

void InsertLiabilityOfKind(TTransaction &tx, TLiabilityRec &liability, const TDocumentKind &kind)
{
    kind.InDoubleEntry() ? InsertDLiability(&tx, liability) : InsertLiability(&tx, liability);
}

void UpdateLiabilityOfKind(TTransaction &tx, const TLiabilityRec &liability, const TDocumentKind &kind)
{
    kind.InDoubleEntry() ? UpdateDLiability(&tx, liability) : UpdateLiability(&tx, liability);
}
