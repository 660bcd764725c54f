#pragma once
// What the liabilities and the receivables of the two bookkeeping modes
// differ in, as settings: the object names, the list's columns, the texts
// of the tab and of a refused deletion, the two voucher types of double
// entry with their filter, action and button. The tab, the lists, the
// dialogs and the books are written once and take one of the four kinds.

#include "core/base/NodeData.h"
#include "receivables/documents/DocumentColumns.h"

#include <QString>
#include <cstdint>

// The codes of the type filter; the first four of double entry only.
enum TDocumentTypeFilter {
    dfAll = 0,
    dfReceivedInvoices = 1,
    dfOtherLiabilities = 2,
    dfIssuedInvoices = 3,
    dfOtherReceivables = 4,
    dfUnpaid = 5,
    dfOverdue = 6,
    dfPaid = 7
};

// A voucher type of double entry as the tab offers it.
struct TDocumentVoucher {
    int32_t TypeId;
    int FilterCode;         // its item in the type filter
    const char *Filter;     // and the item's text
    const char *ActionName; // the action of a new document of the type
    const char *Action;
    const char *Button;  // the push button below the list
    uint32_t NumberBack; // the number's background in the list (BGR)
};

struct TDocumentKind {
    TBookkeeping Mode;
    TNodeKind NodeKind;
    const char *TabName;    // the object names of the tab
    const char *DialogName; // and of the dialog
    const TDocumentColumns &Columns;
    const char *Title;   // the strip above the list
    const char *Plural;  // the totals' caption ("Záväzky")
    const char *New;     // the action of a new document (also the group of its buttons)
    const char *Copy;    // of a copy
    const char *Edit;    // of an edit
    const char *Delete;  // of a deletion
    const char *AllItem; // the type filter's first item
    TDocumentVoucher Invoice, Other;
    const char *ThirdFilterName;  // the filter beside the partner's
    bool ExclusiveThird;          // choosing it clears the partner's filter and the reverse
    const char *ToolBarName;      // the tab's tool bar
    const char *SortActionName;   // the re-sort by date
    const char *SortAction;       // and its caption
    const char *DeleteQuestion;   // asked before a deletion
    const char *InUseSubject;     // "Tento záväzok"
    const char *DeleteConstraint; // the rule of the book entries paying a document
    const char *JournalName;      // where those entries are
    QString (*NumberText)(int32_t voucherNr, int32_t voucherTypeId); // the document number as shown

    bool InDoubleEntry() const { return Mode == TBookkeeping::DoubleEntry; }
    // The position of the column, -1 where it is not shown.
    int ColumnOf(TDocumentColumn column) const { return Columns.ColumnOf(column); }
};

const TDocumentKind &SingleEntryLiabilities();
const TDocumentKind &DoubleEntryLiabilities();
const TDocumentKind &LiabilityKindOf(TBookkeeping mode);
const TDocumentKind &SingleEntryReceivables();
const TDocumentKind &DoubleEntryReceivables();
const TDocumentKind &ReceivableKindOf(TBookkeeping mode);
