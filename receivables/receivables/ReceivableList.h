#pragma once
// The list of receivables as the tab of either bookkeeping mode shows it:
// the filters, the totals at the start of the opened year, the columns of
// each mode with their texts and order, which actions a selection allows,
// and the refusals and messages of a deletion. No widgets.

#include "db/tables/Accounts.h"
#include "db/tables/Receivables.h"
#include "receivables/documents/DocumentColumns.h"
#include "receivables/documents/DocumentPayments.h"
#include "receivables/receivables/ReceivableRules.h"

#include <QString>
#include <array>
#include <vector>

class TDbError;

// The voucher types of double entry.
inline constexpr int32_t KIssuedInvoice = 9;
inline constexpr int32_t KOtherReceivable = 10;

// The codes of the type filter.
enum TReceivableTypeFilter {
    rfAll = 0,
    rfIssuedInvoices = 3,   // double entry only
    rfOtherReceivables = 4, // double entry only
    rfUnpaid = 5,
    rfOverdue = 6,
    rfPaid = 7
};

struct TReceivableFilterItem {
    int Code;
    const char *Caption;
};
// The items of the type filter of the mode, in their order.
std::vector<TReceivableFilterItem> ReceivableTypeFilterItems(TReceivableMode mode);

struct TReceivableFilter {
    int Type = rfAll;
    int32_t PartnerId = 0; // 0 every partner
    int32_t OwnerId = 0;   // 0 every owner

    // At most one of the two is chosen: choosing one clears the other.
    void ChoosePartner(int32_t partnerId);
    void ChooseOwner(int32_t ownerId);
    // Some filter is off its first item ("Zrušiť filter" enabled).
    bool IsActive() const { return Type != rfAll || PartnerId != 0 || OwnerId != 0; }
};

bool PassesReceivableFilter(const TReceivableRec &receivable, const TReceivableFilter &filter, TDateTime today);

struct TReceivableListing {
    std::vector<int> Rows; // positions in the list, in list order
    TDocumentTotals Totals;
};
TReceivableListing ListReceivables(const TReceivableList &receivables, const TReceivableFilter &filter,
                                   TDateTime today);

// The columns of the list are those of the liabilities' list.
using TReceivableColumn = TDocumentColumn;
using TReceivableColumns = TDocumentColumns;
const TReceivableColumns &ReceivableColumnsOf(TReceivableMode mode);

// The document number as the list shows it ("VF11-03", double entry also "PH…").
QString ReceivableNumberOf(const TReceivableRec &receivable, TReceivableMode mode);
// The text of a cell; the lists give the partner and the owner's room and name.
QString ReceivableCellText(const TReceivableRec &receivable, TReceivableColumn column, TReceivableMode mode,
                           const TReceivableLists &lists);
// The rows ordered by the column (ascending), equal keys by VoucherNr; in
// double entry the issued invoices come before the other receivables by number.
void SortReceivableRows(std::vector<int> &rows, const TReceivableList &receivables, TReceivableColumn column,
                        TReceivableMode mode, const TReceivableLists &lists);

// The hint over "Suma" of a document split into several receivables:
// its number and the sum of their amounts; empty when the number is unique.
QString ReceivableDocumentHint(const TReceivableRec &receivable, TReceivableMode mode,
                               const TReceivableList &receivables);

// The edit record of a new receivable (double entry: of the voucher type)
// and of a copy (its id the complement of the source's, so the dialog copies
// the breakdown).
TReceivableRec NewReceivableRecord(TReceivableMode mode, int32_t voucherTypeId, TDateTime today);
TReceivableRec CopyOfReceivable(const TReceivableRec &source, TDateTime today);

// Double entry: the postings of the receivable as the hint over its
// description; a statement of the opened year by its service groups, of
// another year none.
QString ReceivablePostingHint(const TReceivableRec &receivable, const std::vector<TAccountPlanRec> &accountPlans,
                              const TServiceList &services);

// Which actions the tab allows.
struct TReceivableActions {
    bool New = false, Copy = false, Edit = false, Delete = false, Penalizable = false, Functions = false;
};
// selected is null when no receivable is selected.
TReceivableActions ReceivableActionsFor(const TReceivableRec *selected, bool lockedYear, bool firstYear);

// The refusal of deleting a reminder's fee or a penalty; empty otherwise.
QString ReceivableDeleteRefusal(const TReceivableRec &receivable);
// The question before a deletion.
inline const QString KDeleteReceivableQuestion = QStringLiteral("Naozaj chcete vymazať túto pohľadávku?");
// The refusal of deleting a receivable a book entry pays; empty for another error.
QString ReceivableInUseMessage(const TDbError &error, TReceivableMode mode);

// The receivables of the mode and the entries paying them, each receivable
// with what they paid of it.
void ReadReceivablesWithPayments(TReceivableMode mode, TReceivableList &receivables,
                                 std::vector<TBookEntryRec> &paymentEntries);
