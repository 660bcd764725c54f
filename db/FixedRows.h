#pragma once
// The rows of the code lists that the program relies on by number: they come
// with every database file (their names live in the database), and stored
// files keep these numbers; beside them the voucher types that the journal
// gives its own lines. Everything names them from here, never as a bare
// number or a constant of its own.

#include <cstdint>

// Purposes (PurposeId of Purposes and DPurposes).
inline constexpr int32_t fpUnassigned = 1;     // every imported bank entry starts with it
inline constexpr int32_t fpAdvancePayment = 2; // an owner's advance payment, split into services
inline constexpr int32_t fpStatementPayment = 3;
inline constexpr int32_t fpTransferIn = 4; // money moved between the association's own accounts
inline constexpr int32_t fpTransferOut = 5;
// Double entry only.
inline constexpr int32_t fpStatementReceivable = 6;
inline constexpr int32_t fpCancelServices = 7; // cancellations of unpaid prescriptions
inline constexpr int32_t fpCancelRepairFund = 8;
inline constexpr int32_t fpCancelAdministration = 9;
inline constexpr int32_t fpStatementRounding = 10; // the statements' rounding difference

// Voucher types of double entry (VoucherTypeId of VoucherTypes; 0 in
// single-entry records).
inline constexpr int32_t vtCommon = 0; // a purpose common to all voucher types
inline constexpr int32_t vtBankIncome = 1;
inline constexpr int32_t vtBankExpense = 2;
inline constexpr int32_t vtCashIncome = 3;
inline constexpr int32_t vtCashExpense = 4;
inline constexpr int32_t vtInternalIncome = 5;
inline constexpr int32_t vtInternalExpense = 6;
inline constexpr int32_t vtReceivedInvoice = 7;
inline constexpr int32_t vtOtherLiability = 8;
inline constexpr int32_t vtIssuedInvoice = 9;
inline constexpr int32_t vtOtherReceivable = 10;

// Pseudo voucher types of the lines of the double-entry journal
// (VoucherTypeId of TJournalData) that no voucher carries.
inline constexpr int32_t vtOpeningBalance = -3; // an account's opening balance
// An internal document that the journal makes itself: the advances paid
// after the year (IDZal-), the liabilities issued in another year for a
// month of this one (IDPF-) and January's prescription carried over.
inline constexpr int32_t vtGeneratedInternal = -2;
inline constexpr int32_t vtAdvancePrescription = 0; // a month's prescription of the advances

// Single-entry account groups (AccountGroupId of AccountGroups and
// Purposes): the groups of the purposes 1 to 5, hidden from the user.
inline constexpr int32_t agUnassigned = 1;
inline constexpr int32_t agAdvancePayment = 2;
inline constexpr int32_t agStatementPayment = 3;
inline constexpr int32_t agTransferIn = 4;
inline constexpr int32_t agTransferOut = 5;

// Service groups (ServiceGroupId of ServiceGroups, Services and Purposes):
// exactly these three, whose names the user may change.
enum TServiceGroupRole : int32_t {
    sgHousing = 1,       // the services connected with housing
    sgRepairFund = 2,    // the repair and maintenance fund
    sgAdministration = 3 // house administration
};

// The money books that are not a bank account (BankAccountId of
// BankAccounts, DBankAccounts and the book entries; a bank account's is > 0).
inline constexpr int32_t baCashDesk = 0;
inline constexpr int32_t baTransit = -1; // money in transit (and a null BankAccountId)
inline constexpr int32_t baInternalVouchers = -2;

// Account types (AccountType of Accounts and ChartAccounts).
enum TAccountType : int32_t {
    atGroup = 0, // a group of synthetic accounts (chart only)
    atActive = 1,
    atPassive = 2,
    atExpense = 3,
    atRevenue = 4,
    atClosing = 5,
    atOffBalance = 6
};
