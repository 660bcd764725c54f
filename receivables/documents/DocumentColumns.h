#pragma once
// The columns of the receivables' and the liabilities' lists: what each
// shows, their order and captions in single and in double entry.

#include "db/Bookkeeping.h"

#include <array>

// What a column of the list shows (its position differs by mode).
enum class TDocumentColumn {
    Number,
    InvoiceNr,
    Partner,
    Description,
    Payment,
    IssueDate,
    MaturityDate,
    Paid,
    Remaining
};

struct TDocumentColumns {
    std::array<TDocumentColumn, 9> Shown;
    std::array<const char *, 9> Captions;
    // The position of the column, -1 where it is not shown.
    int ColumnOf(TDocumentColumn column) const;
};

const TDocumentColumns &DocumentColumnsOf(TBookkeeping mode);
