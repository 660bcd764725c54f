#pragma once
// The liabilities tab of either bookkeeping mode: TfrmLiabilities (single
// entry) and TfrmDLiabilities (double entry), the documents tab over the
// liabilities filtered by their service: the lists it reads, the liability
// dialog, the book of liabilities and their renumbering by date.

#include "db/tables/BookEntries.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Services.h"
#include "receivables/documents/DocumentsTab.h"

class TLiabilitiesTab : public TDocumentsTabOf<TLiabilityRec> {
    Q_OBJECT
public:
    TLiabilitiesTab(const TDocumentKind &kind, QWidget *parent = nullptr);

    std::vector<TPartnerRec> Partners;
    std::vector<TServiceRec> Services;
    std::vector<TBookEntryRec> PaymentEntries;
    TLiabilityList LiabilityList;

protected:
    HABITRA_DOCUMENTS_TAB_HOOKS(TLiabilityRec)
};

using TfrmLiabilities = TDocumentsTabOfKind<TLiabilitiesTab, SingleEntryLiabilities>;
using TfrmDLiabilities = TDocumentsTabOfKind<TLiabilitiesTab, DoubleEntryLiabilities>;

// The tab of the bookkeeping mode.
TLiabilitiesTab *NewLiabilitiesTab(TBookkeeping mode, QWidget *parent = nullptr);
