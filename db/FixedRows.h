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

// The analytic accounts of double entry (AccountId of Accounts) that the
// program posts to or checks by number; the editor of the chart protects
// them.
inline constexpr int32_t acCashDesk = 211000;               // "Pokladnica"
inline constexpr int32_t acAdvancePrescriptions = 315100;   // "Predpisy mesačných záloh"
inline constexpr int32_t acAdvancesPaidAfterYear = 315110;  // "Zálohy uhradené po 31.12."
inline constexpr int32_t acFuturePrescriptions = 315200;    // "Predpisy záloh na budúce obdobie"
inline constexpr int32_t acStatementReceivables = 315300;   // "Pohľadávky z vyúčtovania"
inline constexpr int32_t acAdvancesReceived = 324000;       // "Prijaté preddavky na služby"
inline constexpr int32_t acAdvancesSettlement = 324300;     // "Vyúčtovanie prijatých preddavkov na služby"
inline constexpr int32_t acUnbilledSupplies = 326000;       // "Nevyfakturované dodávky"
inline constexpr int32_t acDeferredExpenses = 381000;       // "Náklady budúcich období"
inline constexpr int32_t acDeferredRevenues = 384000;       // "Výnosy budúcich období"
inline constexpr int32_t acInternalSettlement = 395000;     // "Vnútorné zúčtovanie"
inline constexpr int32_t acAdministrationRevenues = 647000; // "Osobitné výnosy (správa domu)"
// The closing accounts, by the chart in use: the framework of 2008 on, and
// the older chart before it (AccountsUpdatedTo2008).
inline constexpr int32_t acFund2008 = 412000; // the repair fund
inline constexpr int32_t acFundBefore2008 = 911000;
inline constexpr int32_t acResult2008 = 431000; // the result in approval
inline constexpr int32_t acResultBefore2008 = 931000;
inline constexpr int32_t acOpening2008 = 701000; // the opening balance account
inline constexpr int32_t acOpeningBefore2008 = 961000;
// The synthetic accounts (the first three digits of an AccountId) of the
// money books, which the program keeps to itself: the cash desk, the bank
// accounts (an analytic account each), money in transit and the internal
// settlement.
inline constexpr int32_t saCashDesk = 211;
inline constexpr int32_t saBankAccounts = 221;
inline constexpr int32_t saMoneyInTransit = 261;
inline constexpr int32_t saInternalSettlement = 395;
// The synthetic account of the other liabilities, whose postings a time
// transfer of liabilities moves between the years.
inline constexpr int32_t saOtherLiabilities = 325;
// The groups of the chart (the first two digits of an AccountId) that a
// posting rule may not name nor the user open an account in: the accruals
// and, by the chart in use, the closing accounts: the opening and closing of
// the books and the profit and loss of the framework of 2008, the closing
// accounts of the older chart.
inline constexpr int32_t cgAccruals = 38;
inline constexpr int32_t cgBooks2008 = 70;
inline constexpr int32_t cgProfitAndLoss2008 = 71;
inline constexpr int32_t cgClosingBefore2008 = 96;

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
