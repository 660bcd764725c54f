#pragma once
// TdlgReceivables "Pohľadávky": the receivable picker of the book-entry
// dialogs. It hosts the receivables tab of the given mode at the
// caller's size, opens on the unpaid receivables (on all of them with the
// caller's receivable selected), and gives the receivable chosen with what
// has been paid of it.

#include "db/Bookkeeping.h"
#include "db/tables/Receivables.h"

#include "receivables/documents/DocumentPicker.h"

class TReceivablesTab;

class TdlgReceivables : public TDocumentPicker {
    Q_OBJECT
public:
    explicit TdlgReceivables(TBookkeeping mode, QWidget *parent = nullptr);

    // After OK: the chosen receivable with its PaidAmount; ReceivableId -1
    // when no receivable was selected.
    TReceivableRec ChosenReceivable;

    TReceivablesTab *Tab;

private:
    void ShowDocuments() override;
    void ChooseSelected() override;
};
