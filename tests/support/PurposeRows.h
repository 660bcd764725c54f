#pragma once
// A purpose of double entry for the bookkeeping tests: of the voucher type,
// first in its order, split into the services given; stored with its links
// in a unit of work of its own and returned with its id.

#include "db/Nulls.h"
#include "db/tables/Accounts.h"
#include "db/tables/Purposes.h"
#include "tests/support/TestDatabase.h"

#include <QString>
#include <vector>

inline TPurposeRec ADPurpose(int32_t voucherTypeId, const QString &name, const std::vector<int32_t> &services = {})
{
    TPurposeRec p;
    p.PurposeId = -1;
    p.VoucherTypeId = voucherTypeId;
    p.Name = name;
    p.Sequence = 1;
    TCommitted tx;
    InsertDPurpose(tx, p);
    for (int32_t serviceId : services) {
        TPurposeServiceRec link{-1, p.PurposeId, serviceId, NullId};
        InsertPurposeService(tx, link);
    }
    return p;
}
