#pragma once
// How the book entry dialog lets the user pick the receivable an income
// pays or the liability an expense pays. The pickers belong to the
// receivables and liabilities agendas; until one is installed the dialog's
// button offers nothing (as a picker closed with Cancel).

#include "db/Bookkeeping.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Receivables.h"

#include <functional>

class QWidget;

enum class TPickResult { Cancelled, Chosen, NoneChosen };

// The picker gets the bookkeeping mode of the documents, the linked id (-1
// none) and the size of the journal's panel; Chosen fills the record, with
// its PaidAmount.
using TReceivablePicker = std::function<TPickResult(QWidget *parent, TBookkeeping mode, int32_t linkedId, int hostWidth,
                                                    int hostHeight, TReceivableRec &)>;
using TLiabilityPicker = std::function<TPickResult(QWidget *parent, TBookkeeping mode, int32_t linkedId, int hostWidth,
                                                   int hostHeight, TLiabilityRec &)>;

// Install a picker (an empty function removes it); each gives the one it replaced.
TReceivablePicker SetReceivablePicker(TReceivablePicker picker);
TLiabilityPicker SetLiabilityPicker(TLiabilityPicker picker);

TPickResult PickReceivable(QWidget *parent, TBookkeeping mode, int32_t linkedId, int hostWidth, int hostHeight,
                           TReceivableRec &out);
TPickResult PickLiability(QWidget *parent, TBookkeeping mode, int32_t linkedId, int hostWidth, int hostHeight,
                          TLiabilityRec &out);
