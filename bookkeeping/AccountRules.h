#pragma once
// The rules of the association's analytic accounts (double entry): which
// accounts are protected, which numbers may not be created, the account
// types a number offers in either chart (the framework of 2008 or the
// older one), the checks of the editor and of a transfer, and the writer
// that creates or renumbers an account. The chart of accounts dialog and
// the posting rules check and write through them.

#include "core/base/FieldRef.h"
#include "core/rules/AgendaTexts.h"
#include "db/tables/Accounts.h"

#include <QString>
#include <optional>
#include <vector>

class TDbError;
class TTransaction;

// "Hlavná nezdaňovaná" (0) or "Podnikateľská zdaňovaná" (1).
QString ActivityName(bool isTaxable);

// Accounts the program's own postings and the bank accounts use: shown,
// never edited or deleted here.
bool IsProtectedAccount(int32_t accountId, bool chart2008);
// Why a number may not be created (by its first digits, in the order of
// the rules), or nothing.
std::optional<QString> CreationRefusal(const QString &number, bool chart2008);
// The account types a typed number offers by its first two digits ("0"
// fills a shorter text; nothing for a text that is not a number).
std::vector<int32_t> OfferedAccountTypes(const QString &number, bool chart2008);
// Whether the activity is chosen for the number (costs and revenues, 50 to 69).
bool ShowsActivity(const QString &number);

// The editor's input beyond the record: the number and the transfer as typed.
struct TAccountInput {
    TAccountRec Account; // name, type and activity as chosen; type -1 none
    QString Number;
    bool Transfer = false;
    QString TransferNumber;
};
// The checks before the renumbering question, in their order: six digits,
// the creation rules and a number another account has (both unless the
// number is the edited account's own), a name, a type.
TCheckResult CheckAccount(const TAccountInput &input, int32_t oldAccountId, const std::vector<TAccountRec> &accounts,
                          bool chart2008);
// The question asked before an account is renumbered.
QString RenumberQuestion(int32_t oldAccountId, int32_t newAccountId);
// The transfer, when ticked: six digits, an existing account, the same
// synthetic account (first three digits).
TCheckResult CheckTransfer(const TAccountInput &input, const std::vector<TAccountRec> &accounts);
// The record to write: the number, and the transfer account when ticked
// and not the account itself (else -1).
TAccountRec AccountToWrite(const TAccountInput &input);
// Inserts (oldAccountId -1) or rewrites the account; a new number is
// carried into every reference in the same unit of work (UpdateAccount).
void WriteAccount(TTransaction &tx, int32_t oldAccountId, const TAccountRec &account);

// The refusal of a write the database rejected: a number another account
// has, a transfer account that does not exist; nothing for other errors.
std::optional<TRefusal> AccountWriteRefusal(const TDbError &error);

// The number of a typed text padded with "0" to six digits; -1 when it is
// no number.
int32_t PaddedAccountId(const QString &text);
// An account taken over from the framework chart: its three-digit number
// times 1000, its name and type.
TAccountRec AccountFromChart(const TAccountRec &chartAccount);
