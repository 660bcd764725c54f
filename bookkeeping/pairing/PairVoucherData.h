#pragma once
// One candidate that an unassigned book entry may pay: a liability, a
// receivable or an owner's monthly advance, or a group of them whose sum the
// entry pays at once.

#include "db/Nulls.h"

#include <QString>
#include <cstdint>
#include <vector>

enum TPairKind : uint8_t {
    pkLiability = 0,
    pkReceivable = 1,
    pkAdvance = 2,
    pkLiabilityGroup = 3,       // liabilities of one voucher type and number
    pkReceivableGroup = 4,      // receivables without an owner of one voucher type and number
    pkOwnerReceivables = 5,     // all receivables of one owner
    pkAdvanceAndReceivables = 6 // one advance together with the receivables of its owner
};

struct TPairVoucherData {
    int32_t Index = -1; // the candidate's number from 1 within the entry; -1 a group
    TPairKind Kind = pkLiability;
    int32_t LiabilityId = -1;
    int32_t ReceivableId = -1;
    int32_t VoucherTypeId = -1;
    int32_t VoucherNr = -1;
    int32_t OwnerId = -1;
    int32_t AdvancePlanId = -1;
    TDateTime Period = NullDate; // an advance: the first day of the month it pays
    double Amount = 0;           // in the currency of the entry's date; liabilities negative
    QString Members;             // a group: the numbers of its members joined by ","

    bool IsGroup() const { return Index == -1; }
};

using TPairCandidates = std::vector<TPairVoucherData>;

// The variable symbol that a bank statement entry carries in its
// description: the text after the first "VS:" up to the first blank, without
// leading zeros; empty without one.
QString ExtractVarSymbol(const QString &description);
