#pragma once
// The pairing of unassigned book entries, without widgets: each entry whose
// description names a variable symbol is matched with the open liabilities
// and receivables of that invoice number and with the advances of the owners
// of that variable symbol; when exactly one candidate (or one group of them)
// has the entry's amount, the entry is rewritten to pay it, split into
// services, and a group adds one entry per further member right after it.
//
// One run is one unit of work on the caller's transaction: the renumbering
// of liabilities and receivables, every write of the pairing and the
// renumbering of the journal. Nothing is committed here; the caller commits
// after the user agreed, or rolls back. An entry is written only when every
// part of it could be computed (a group is computed whole before it is
// written); otherwise nothing of it is written and it counts as not paired.

#include "bookkeeping/pairing/PairVoucherData.h"
#include "db/Bookkeeping.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Owners.h"
#include "db/tables/Partners.h"
#include "db/tables/Persons.h"
#include "db/tables/Receivables.h"
#include "db/tables/Rooms.h"
#include "db/tables/Services.h"
#include "services/PaymentSplitLines.h"

#include <QHash>
#include <QString>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

class TTransaction;

// What a run reads of the open database (liabilities and receivables of its
// bookkeeping mode); the services and bank accounts are the caller's.
struct TPairingLists {
    TBookkeeping Mode = TBookkeeping::SingleEntry;
    const TServiceList *Services = nullptr;
    const std::vector<TBankAccountRec> *BankAccounts = nullptr;
    std::vector<TRoomRec> Rooms;
    std::vector<TOwnerRec> Owners;
    std::vector<TPersonRec> Persons;
    std::vector<TPartnerRec> Partners;
    std::unordered_map<int32_t, TAdvancePlanList> PlansByOwner; // each owner's in the readers' order
    std::unordered_map<int32_t, TServiceAdvanceList> PlanLines; // by AdvancePlanId
    TAdvPlanMaturityList Maturities;
    TLiabilityList Liabilities;
    TReceivableList Receivables;
    std::unordered_map<int32_t, TServicePaymentList> ReceivableLines; // by ReceivableId, in service order

    // Every list of the mode, which Mode keeps.
    void Read(TBookkeeping mode);
};

// The allowed difference between an owner's payment and his advance, in
// whole currency units; 0 none.
struct TPairingOptions {
    int Tolerance = 0;
};

struct TPairingCounts {
    int Candidates = 0; // unassigned entries tried
    int Paired = 0;
    int NotPaired = 0;
    int Advances = 0;
    int Liabilities = 0;
    int OwnerReceivables = 0;
    int PartnerReceivables = 0;
    // An entry that would have been booked to a fixed item the file lacks
    // stays unpaired; the item, named, for the user. Empty when none.
    QString MissingItem;

    int Receivables() const { return OwnerReceivables + PartnerReceivables; }
};

// An unassigned entry with an amount that pays no document.
bool IsPairingCandidate(const TBookEntryRec &entry);

class TVoucherPairing {
public:
    // bookEntries: the journal of the mode as the caller holds it; the run
    // changes it as it writes (numbers, paired entries, added parts).
    TVoucherPairing(TTransaction &tx, TPairingLists &lists, std::vector<TBookEntryRec> &bookEntries,
                    TPairingOptions options);

    // The whole run in the active transaction: the liabilities and
    // receivables renumbered by date with their paid amounts, every
    // candidate entry paired in list order, the journal renumbered. A
    // database error propagates as TDbError.
    TPairingCounts Run(const std::function<void()> &entryDone = {});

    // The steps of a run, for the tests.
    void PrepareDocuments();
    bool PairEntry(size_t entryIndex);
    const TPairCandidates &Candidates() const { return FCandidates; }
    const TPairingCounts &Counts() const { return FCounts; }

private:
    struct TPlannedPart {
        TBookEntryRec Entry;
        TServicePaymentList Rows;
        TPairVoucherData Candidate;
    };

    void FindCandidates(const TBookEntryRec &entry, const QString &varSymbol);
    void AddCandidate(TPairVoucherData candidate);
    void AddGroupCandidates(const TPairVoucherData &single);
    void AddToGroup(TPairKind kind, const TPairVoucherData &single, bool byVoucher);
    std::optional<size_t> MatchedCandidate(const TBookEntryRec &entry);
    bool ApplyCandidate(size_t entryIndex, const TPairVoucherData &candidate);
    std::optional<TPlannedPart> PlanPairing(const TBookEntryRec &entry, const TPairVoucherData &candidate) const;
    bool SplitAdvance(const TBookEntryRec &entry, TServicePaymentList &rows) const;
    bool SplitStatement(const TBookEntryRec &entry, const TReceivableRec &receivable, TServicePaymentList &rows) const;
    void WritePart(TPlannedPart &part, bool inserted, int32_t sequenceNr);
    void ShiftSequenceNumbers(TDateTime date, int32_t fromNr);
    void AfterWritten(const TPlannedPart &part);

    TTransaction &FTx;
    TPairingLists &FLists;
    std::vector<TBookEntryRec> &FBookEntries;
    TPairingOptions FOptions;
    TPairingCounts FCounts;
    TPairCandidates FCandidates;
    // The fixed items a paired entry is booked to that the file lacks,
    // each with its Slovak text.
    std::unordered_map<int32_t, QString> FMissingItems;
    bool FHasRenewalFund = false;
    bool FIsRenewalFundAccount = false;
    // Zero-stripped numbers to the positions in the lists, in list order.
    QHash<QString, std::vector<size_t>> FLiabilitiesByNr, FReceivablesByNr, FOwnersBySymbol;
};

// The question asked before a run is committed.
QString PairingQuestionText(const TPairingCounts &counts);
