#pragma once
// The data migrations that steps 7, 8 and 10 of the upgrade chain run
// between their statements, and the readers of the old layouts they use.

#include <QString>
#include <cstdint>
#include <vector>

class TdmDBGlobal;

struct TPurposeServicePair {
    int32_t PurposeServiceId = -1;
    int32_t PurposeId = -1;
    int32_t ServiceId = -1;
    int32_t ServicePartId = -1;
};
using TPurposeServicePairs = std::vector<TPurposeServicePair>;

struct TOldPurposeRec {
    int32_t PurposeId = -1;
    int32_t AccountGroupId = -1;
    QString Name;
    bool IsOwnerPayment = false;
    int32_t Sequence = 0;
};

struct TUpgradePurposeRec {
    int32_t PurposeId = -1;
    int32_t AccountGroupId = -1;
    QString Name;
    bool IsAdvancePayment = false;
    bool IsStatementPayment = false;
    int32_t ServiceGroupId = -1;
    int32_t Sequence = 0;
};

struct TOldBookEntryRec {
    int32_t BookEntryId = -1;
    int32_t PurposeId = -1;
};

struct TOldServicePaymentRec {
    int32_t BookEntryId = -1;
    int32_t ServiceId = -1;
    double Payment = 0;
};

// Readers of the layouts before step 8.
void GetOldPurposes(TdmDBGlobal &dm, std::vector<TOldPurposeRec> *list);
void GetOldPurposeServices(TdmDBGlobal &dm, TPurposeServicePairs *list);
void GetOldBookEntries(TdmDBGlobal &dm, std::vector<TOldBookEntryRec> *list);
void GetOldServicePayments(TdmDBGlobal &dm, std::vector<TOldServicePaymentRec> *list);
void GetPurposesForUpgrade(TdmDBGlobal &dm, std::vector<TUpgradePurposeRec> *list);
void GetPurposeServicePairs(TdmDBGlobal &dm, TPurposeServicePairs *list);
bool FindPurposeService(int32_t purposeId, int32_t serviceId, const TPurposeServicePairs &list);

// Step 7.
void InsertPurposeServicePairs(TdmDBGlobal &dm, const TPurposeServicePairs &list);
void RebuildPurposes(TdmDBGlobal &dm);
void RebuildPurposeServices(TdmDBGlobal &dm);
// The pairs (purpose, service) that booked payments use and the list lacks,
// in the order of the book entries; purposes 1 to 3 add none.
TPurposeServicePairs MissingPurposeServices(const std::vector<TOldBookEntryRec> &entries,
                                            const std::vector<TOldServicePaymentRec> &payments,
                                            const TPurposeServicePairs &pairs);
// Step 8.
void SeedStatementPurposes(TdmDBGlobal &dm);
void MigrateReceivablePayments(TdmDBGlobal &dm);
// Step 10.
void MigrateStatementReceivables(TdmDBGlobal &dm);
