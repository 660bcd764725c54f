/*
 * Holds one replaceable picker function for receivables and one for liabilities, and forwards the
 * dialog's requests to them. Each lives in a function's static variable, created on first use, so
 * installing one does not depend on the order in which globals are initialised.
 */
#include "bookkeeping/bookentry/BookEntryPickers.h"

#include <utility>

namespace {

TReceivablePicker &ReceivablePicker()
{
    static TReceivablePicker picker;
    return picker;
}

TLiabilityPicker &LiabilityPicker()
{
    static TLiabilityPicker picker;
    return picker;
}

} // namespace

TReceivablePicker SetReceivablePicker(TReceivablePicker picker)
{
    return std::exchange(ReceivablePicker(), std::move(picker));
}

TLiabilityPicker SetLiabilityPicker(TLiabilityPicker picker)
{
    return std::exchange(LiabilityPicker(), std::move(picker));
}

TPickResult PickReceivable(QWidget *parent, TBookkeeping mode, int32_t linkedId, int hostWidth, int hostHeight,
                           TReceivableRec &out)
{
    // Calling an empty std::function throws, hence the test first; without a picker `out` stays
    // untouched.
    return ReceivablePicker() ? ReceivablePicker()(parent, mode, linkedId, hostWidth, hostHeight, out)
                              : TPickResult::Cancelled;
}

TPickResult PickLiability(QWidget *parent, TBookkeeping mode, int32_t linkedId, int hostWidth, int hostHeight,
                          TLiabilityRec &out)
{
    return LiabilityPicker() ? LiabilityPicker()(parent, mode, linkedId, hostWidth, hostHeight, out)
                             : TPickResult::Cancelled;
}
