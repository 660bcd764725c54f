#pragma once
// The rules of the bulk advance payments wizard: for one entry date, one
// paid month and one bank account, one incoming bank entry per chosen
// ownership with the advance its plan prescribes for the month, each split
// into services by the advance payment split, all written in the caller's
// unit of work together with the renumbering of the vouchers by date.

#include "db/Bookkeeping.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Entries.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"
#include "db/tables/Services.h"

#include <QString>
#include <optional>
#include <unordered_map>
#include <vector>

class TTransaction;

// What the wizard reads once.
struct TAdvancePaymentsWizzLists {
    std::vector<TEntryRec> Entries; // by name
    std::vector<TRoomRec> Rooms;    // by entrance name, floor, number
    std::vector<TOwnerRec> Owners;
    std::vector<TPersonRec> Persons;
    TServiceList Services;  // by service group and sequence
    TAdvancePlanList Plans; // by FromDate
    std::unordered_map<int32_t, TServiceAdvanceList> LinesOfPlan;
    TAdvPlanMaturityList Maturities;
    std::vector<TBankAccountRec> BankAccounts; // of the mode; only real bank accounts (id > 0)
    TBookkeeping Mode = TBookkeeping::SingleEntry;

    // Every list from the database, the bank accounts of the mode.
    void Read(TBookkeeping mode);
};

// The month an entry of the date pays (its first day): the entry's own
// month when the due-date rule valid at the date is due in the month, else
// the month after it.
TDateTime PaidMonthOfEntry(TDateTime entryDate, const TAdvPlanMaturityList &rules);

// The repair-fund rule of the chosen account.
struct TFundOfAccount {
    bool HasRenewalFund = false;       // some bank account is the renewal fund's
    bool IsRenewalFundAccount = false; // the chosen one is
};
TFundOfAccount FundOfAccount(const std::vector<TBankAccountRec> &accounts, int32_t bankAccountId);

// An ownership is offered for the month when it covers the month's first day.
bool IsOwnershipOfPaidMonth(const TOwnerRec &owner, TDateTime month);

// The ownership's advance for the month in the currency of the entry date:
// its plan's total, or with a renewal-fund account the total of the plan's
// lines of the account's fund; NullAmount without a plan or while a counted
// line waits for the user.
double EstimatedAdvance(const TOwnerRec &owner, TDateTime month, TDateTime entryDate, const TFundOfAccount &fund,
                        const TAdvancePaymentsWizzLists &lists);

// The count of the entries the chosen owners give (those whose advance is
// not 0; one without a plan counts, as it waits for one) and the sum of
// their advances (NullAmount as soon as one has none).
struct TChosenTotals {
    int Count = 0;
    double Sum = 0;
};
TChosenTotals SumChosen(const std::vector<double> &advances);

// Why OK writes nothing: an owner without a plan, or no advance to book
// (no owner chosen, or only owners whose advances come to 0).
std::optional<QString> CheckAdvancePaymentsWizz(const TChosenTotals &totals);

// One chosen ownership and its advance.
struct TChosenOwner {
    int32_t OwnerId = -1;
    double Payment = 0;
};

struct TAdvancePaymentsWizzInput {
    TDateTime EntryDate = NullDate;
    TDateTime Month = NullDate; // the paid month, its first day
    int32_t BankAccountId = -1;
    std::vector<TChosenOwner> Owners; // in the order of the tree
};

// "MM/yy - <room number> <last name>", cut to 60 characters.
QString AdvanceEntryDescription(TDateTime month, const QString &roomNumber, const QString &lastName);
// The incoming bank entry of one chosen ownership, not stored yet.
TBookEntryRec BuildAdvanceBookEntry(const TAdvancePaymentsWizzInput &input, const TChosenOwner &owner,
                                    const TAdvancePaymentsWizzLists &lists);

// What a run did: the entries created (in the order of the owners), or the
// warning that stopped it (the database lacks the fixed item of the
// advances, FixedPurposes.h, or the voucher type of a bank receipt,
// FixedVoucherTypes.h, and nothing was written; or an owner lacks a
// plan for a month of the year up to the paid one); the caller rolls back
// then.
struct TAdvancePaymentsWizzResult {
    std::vector<int32_t> EntryIds;
    QString Warning;
};

// Runs the wizard in the caller's active transaction: the entries of the
// owners whose advance is not 0, with their non-zero split lines, then the
// renumbering of the vouchers by date; first of all, whether the database
// holds the fixed item of the advances and the voucher type of their
// entries.
// A database error (of the renumbering too) passes to the caller, who rolls
// back.
TAdvancePaymentsWizzResult RunAdvancePaymentsWizz(TTransaction &tx, const TAdvancePaymentsWizzInput &input,
                                                  const TAdvancePaymentsWizzLists &lists);

// The question before the commit; accountText as the account's box shows it.
QString AdvancePaymentsWizzQuestion(int created, TDateTime entryDate, TDateTime month, const QString &accountText);
