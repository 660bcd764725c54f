#pragma once
// The receivables tab of either bookkeeping mode: TfrmReceivables (single
// entry) and TfrmDReceivables (double entry), the documents tab over the
// receivables filtered by their owner: the lists it reads, the receivable
// dialog, the book of receivables, their renumbering by date, the refused
// deletion of a reminder's or a penalty's receivable, the exclusion from
// penalization and the penalization itself.

#include "receivables/documents/DocumentsTab.h"
#include "receivables/receivables/ReceivableRules.h"

class TReceivablesTab : public TDocumentsTabOf<TReceivableRec> {
    Q_OBJECT
public:
    TReceivablesTab(const TDocumentKind &kind, QWidget *parent = nullptr);

    QAction *actnPenalizable, *actnPenalization;
    TReceivableLists Lists; // Lists.Receivables is the tab's list, in list order

    const TReceivableList &ReceivableList() const { return Lists.Receivables; }

    void UpdateControls() override;
    bool ConfirmDelete() override;
    void TogglePenalizable();
    void ExecutePenalization();

protected:
    HABITRA_DOCUMENTS_TAB_HOOKS(TReceivableRec)
};

using TfrmReceivables = TDocumentsTabOfKind<TReceivablesTab, SingleEntryReceivables>;
using TfrmDReceivables = TDocumentsTabOfKind<TReceivablesTab, DoubleEntryReceivables>;

// The tab of the bookkeeping mode.
TReceivablesTab *NewReceivablesTab(TBookkeeping mode, QWidget *parent = nullptr);
