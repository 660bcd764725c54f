#pragma once
// One-off corrections of the data that opening a database runs once, each
// when the database's year and bookkeeping mode call for it, each recorded
// as done in a settings key so that it never runs again. Opening runs them
// in the order declared here, after the schema is brought to the current
// version. Every fix that writes commits all its statements or none.

#include "db/Bookkeeping.h"

#include <QString>
#include <cstdint>
#include <vector>

class TTransaction;
struct TAccountRec;

// Settings keys recording each fix as done.
inline const QString KStatReceivVerifiedKey = QStringLiteral("StatReceivVerified");
inline const QString KAccGroupsUpdatedTo2007Key = QStringLiteral("AccGroupsUpdatedTo2007");
inline const QString KAccountsUpdatedTo2008Key = QStringLiteral("AccountsUpdatedTo2008");
inline const QString KCostDiffPurposeUpdtedTo2009Key = QStringLiteral("CostDiffPurposeUpdtedTo2009");

// The fixes themselves. The mode is that of dmDBGlobal. A fix that fails by
// an error the engine reported gives its text in *engineText (when given),
// from which the opening tells a damaged file.
//
// Whether a statement receivable's amount differs from the sum of its
// services by more than 1.0. True when the check ran (bad then tells);
// false on a database error.
bool VerifyStatementReceivables(bool *bad, QString *engineText = nullptr);
// The names of the account groups of single entry as of 2007.
bool UpdateAccountGroupsTo2007(QString *engineText = nullptr);
// The chart of accounts of 2008 with the analytic accounts moved into it;
// on failure message names the account that could not be moved or deleted
// (or is empty) and nothing of the update remains.
bool UpdateChartOfAccountsTo2008(QString *message);
// The cent wording of the rounding item and its posting rules (2009).
bool UpdateCostDiffPurposesTo2009(QString *engineText = nullptr);

// The accounts the journal posts to on its own that the user may not create
// (326000, 381000, 384000), which the files of earlier builds were made
// without: whether the file lacks one whose synthetic account its chart
// holds, and adding those, named and typed as the chart's synthetic
// accounts, with no balance. Database errors are thrown.
bool LacksJournalAccounts();
void AddJournalAccounts();

// Readers used by the chart update: the chart's rows (AccountId, Name,
// AccountType; 711 of type 5 reads as 710) and the analytic accounts (up to
// InitialBalance), both by number, in tx.
void GetChartAccountsForUpgrade(TTransaction *tx, std::vector<TAccountRec> *list);
void GetAccountsForUpgrade(TTransaction *tx, std::vector<TAccountRec> *list);
// The name of the first record with the id; empty when none (or no list).
QString FindNameById(int32_t id, const std::vector<TAccountRec> *list);

// The fixes as opening runs them: each only when due and not yet done; a
// success sets its key.
struct TFixConditions {
    int Year = 0;
    TBookkeeping Mode = TBookkeeping::SingleEntry;
    bool IsFirstYear = false;
};

enum class TFixStatus {
    NotDue,  // done before, or not for this year or mode
    Done,    // ran and its key is now set
    Problem, // ran and found wrong data; the key stays unset
    Failed   // rolled back; the key stays unset
};

struct TFixResult {
    TFixStatus Status = TFixStatus::NotDue;
    QString Message; // the chart update's account message on failure
};

TFixResult RunStatementReceivablesCheck(const TFixConditions &conditions);
TFixResult RunAccountGroupsUpdate2007(const TFixConditions &conditions);
TFixResult RunChartOfAccountsUpdate2008(const TFixConditions &conditions);
TFixResult RunCostDiffPurposesUpdate2009(const TFixConditions &conditions);
