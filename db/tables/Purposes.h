#pragma once
// What a money movement is booked as. Single entry: the account groups
// (categories), the purposes (accounting items) and the services into which
// a purpose's payments are split. The purpose record serves the double-entry
// items too (db/tables/Accounts.h), and the service links have a
// double-entry twin that the link operations pick by the bookkeeping mode.

#include <QString>
#include <cstdint>
#include <vector>

class TTransaction;

struct TAccountGroupRec {
    int32_t AccountGroupId = 0; // ag... (db/FixedRows.h) of the fixed purposes 1 to 5
    QString Name;               // 32
    bool IsTaxable = false;
    bool IsIncome = false;
    int32_t Sequence = 0;
};

struct TPurposeRec {
    int32_t PurposeId = 0;      // the fixed purposes: db/FixedRows.h
    int32_t AccountGroupId = 0; // single entry; NULL reads as 0
    int32_t VoucherTypeId = 0;  // double entry; vtCommon: common to all voucher types
    QString Name;               // 35
    bool IsAdvancePayment = false;
    bool IsStatementPayment = false;
    int32_t ServiceGroupId = 0; // single entry: -1 none; 0 in double-entry records
    int32_t Sequence = 0;
};

struct TPurposeServiceRec {
    int32_t PurposeServiceId = 0;
    int32_t PurposeId = 0;
    int32_t ServiceId = 0;
    int32_t ServicePartId = 0; // -1: the service as a whole
};

// By Sequence.
void GetAccountGroups(std::vector<TAccountGroupRec> *list);
// By the Sequence of the group, then of the purpose.
void GetPurposes(std::vector<TPurposeRec> *list);
void InsertPurpose(TTransaction *tx, TPurposeRec &purpose);
void UpdatePurpose(TTransaction *tx, const TPurposeRec &purpose);
void DeletePurpose(TTransaction *tx, const TPurposeRec &purpose);

// PurposeServices or, in double entry, DPurposeServices (by the mode of the
// open database).
void GetPurposeServices(std::vector<TPurposeServiceRec> *list);
void InsertPurposeService(TTransaction *tx, TPurposeServiceRec &link);
// Every link of the purpose at once.
void DeletePurposeServices(TTransaction *tx, const TPurposeRec &purpose);
