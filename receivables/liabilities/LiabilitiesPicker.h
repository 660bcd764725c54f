#pragma once
// TdlgLiabilities "Záväzky": the liability picker of the book-entry
// dialogs. It hosts the liabilities tab of the given mode at the
// caller's size, opens on the unpaid liabilities (on all of them with the
// caller's liability selected), and gives the liability chosen with what
// has been paid of it.

#include "db/Bookkeeping.h"
#include "db/tables/Liabilities.h"

#include "receivables/documents/DocumentPicker.h"

class TLiabilitiesTab;

class TdlgLiabilities : public TDocumentPicker {
    Q_OBJECT
public:
    explicit TdlgLiabilities(TBookkeeping mode, QWidget *parent = nullptr);

    // After OK: the chosen liability with its PaidAmount; LiabilityId -1
    // when no liability was selected.
    TLiabilityRec ChosenLiability;

    TLiabilitiesTab *Tab;

private:
    void ShowDocuments() override;
    void ChooseSelected() override;
};
