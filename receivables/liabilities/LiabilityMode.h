#pragma once
// What the liabilities of the two bookkeeping modes differ in: the table and
// its writers, the number's prefix, the columns of the list, the texts of a
// refused deletion. The tab and the dialog are written once and take one of
// the two modes.

#include "db/tables/Liabilities.h"
#include "receivables/documents/DocumentColumns.h"

#include <QString>
#include <array>

// The columns of the list are those of the receivables' list.
using TLiabilityColumn = TDocumentColumn;

// The voucher types of double entry.
inline constexpr int32_t KReceivedInvoice = 7;
inline constexpr int32_t KOtherLiability = 8;

struct TLiabilityMode {
    bool DoubleEntry = false;
    const char *TabName;    // the object name of the tab
    const char *DialogName; // and of the dialog
    const std::array<TLiabilityColumn, 9> &Columns;
    const std::array<const char *, 9> &Captions;
    const char *DeleteConstraint; // the rule of the book entries paying a liability
    const char *JournalName;      // where those entries are
    int ConfirmColumn;            // the column shown after the number in the delete question

    int ColumnOf(TLiabilityColumn column) const;
    // The document number as the list and the dialog show it.
    QString NumberText(const TLiabilityRec &liability) const;
    void Insert(TTransaction &tx, TLiabilityRec &liability) const;
    void Update(TTransaction &tx, const TLiabilityRec &liability) const;
    void Read(TLiabilityList &list) const;
};

const TLiabilityMode &SingleEntryLiabilities();
const TLiabilityMode &DoubleEntryLiabilities();
const TLiabilityMode &LiabilityModeOf(bool isSingleEntry);
