#pragma once
// The data migrations that steps 4, 7, 8 and 10 of the upgrade chain run
// between their statements, and the readers of the old layouts they use.

#include "db/Nulls.h"

#include <QSet>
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

// A receivable of the table before step 4, whatever columns it had: what
// the old table lacks reads as missing (the null markers).
struct TOldReceivableRec {
    int32_t ReceivableId = NullId;
    int32_t PartnerId = NullId;
    int32_t OwnerId = NullId;
    QString InvoiceNr;
    int32_t VoucherNr = NullInt;
    TDateTime IssueDate = NullDate;
    TDateTime MaturityDate = NullDate;
    int32_t ServiceId = NullId;
    TDateTime FromPeriod = NullDate;
    TDateTime ToPeriod = NullDate;
    double Payment = NullAmount;
    QString Description;
};
using TOldReceivables = std::vector<TOldReceivableRec>;

// The keys that exist in the tables a receivable points to.
struct TReceivableTargets {
    QSet<int32_t> ServiceIds, OwnerIds, PartnerIds;
};

// Readers of the layouts before step 8.
void GetOldPurposes(TdmDBGlobal &dm, std::vector<TOldPurposeRec> *list);
void GetOldPurposeServices(TdmDBGlobal &dm, TPurposeServicePairs *list);
void GetOldBookEntries(TdmDBGlobal &dm, std::vector<TOldBookEntryRec> *list);
void GetOldServicePayments(TdmDBGlobal &dm, std::vector<TOldServicePaymentRec> *list);
void GetPurposesForUpgrade(TdmDBGlobal &dm, std::vector<TUpgradePurposeRec> *list);
void GetPurposeServicePairs(TdmDBGlobal &dm, TPurposeServicePairs *list);
bool FindPurposeService(int32_t purposeId, int32_t serviceId, const TPurposeServicePairs &list);

// Step 4: the receivables of the old table survive its re-creation. Before
// the drop, SaveOldReceivables reads them (the columns the old table has,
// found in the engine's catalogue), refuses the step when one of them cannot
// be carried without inventing its money or its subject, and completes what
// the new layout requires; after the new table exists InsertOldReceivables
// writes them with their ids and sets RECEIVABLEID_GEN past the highest.
void SaveOldReceivables(TdmDBGlobal &dm, TOldReceivables *list);
void InsertOldReceivables(TdmDBGlobal &dm, const TOldReceivables &list);
// Why a receivable cannot be carried into the new layout (a Slovak text
// naming it), or an empty text. row counts from 1 and names a row without key.
QString OldReceivableFault(const TOldReceivableRec &rec, int row, const TReceivableTargets &targets);
// The values the new layout requires and an old row lacks: a missing key
// gets the next one above the highest, the due date is the issue date, the
// period begins on the first day of the issue month, the invoice number is
// the key as text, the document number is the two-digit issue year x 10000
// and the next sequence of that year, the description is empty.
void CompleteOldReceivables(TOldReceivables *list);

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
