#pragma once
// What the receivables' list has of its own, beside the documents' list
// (DocumentList.h): the receivables read with their payments, the edit
// records of a new receivable and of a copy, the postings hint of double
// entry and the refusal of deleting a reminder's or a penalty's receivable.
// No widgets.

#include "db/tables/Accounts.h"
#include "db/tables/Receivables.h"
#include "receivables/documents/DocumentList.h"
#include "receivables/receivables/ReceivableRules.h"

#include <QString>
#include <array>
#include <vector>

// The partner's cell of the list: the partner's name, or the owner's room
// and name, of the lists (which the text keeps referring to).
TPartnerText<TReceivableRec> ReceivablePartnerText(const TReceivableLists &lists);

// The edit record of a new receivable (double entry: of the voucher type)
// and of a copy (its id the complement of the source's, so the dialog copies
// the breakdown).
TReceivableRec NewReceivableRecord(const TDocumentKind &kind, int32_t voucherTypeId, TDateTime today);
TReceivableRec CopyOfReceivable(const TReceivableRec &source, TDateTime today);

// Double entry: the postings of the receivable as the hint over its
// description; a statement of the opened year by its service groups, of
// another year none.
QString ReceivablePostingHint(const TReceivableRec &receivable, const std::vector<TAccountPlanRec> &accountPlans,
                              const TServiceList &services);

// The refusal of deleting a reminder's fee or a penalty; empty otherwise.
QString ReceivableDeleteRefusal(const TReceivableRec &receivable);
// The receivables of the kind and the entries paying them, each receivable
// with what they paid of it.
void ReadReceivablesWithPayments(const TDocumentKind &kind, TReceivableList &receivables,
                                 std::vector<TBookEntryRec> &paymentEntries);
