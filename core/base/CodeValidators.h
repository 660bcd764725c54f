#pragma once
// Checks of codes typed by the user (account numbers, SIPO codes, bank
// codes, e-mail addresses, voucher numbers). A digit is "0" to "9" only.

#include <QString>
#include <cstdint>

bool IsValidAccountNumber(const QString &text); // 1 to 10 digits, not all zeros
bool IsValidSipoNumber(const QString &text);    // 10 digits, not all zeros
bool IsValidSipoCode6(const QString &text);     // 6 digits or capitals A-Z
bool IsValidSipoCode10(const QString &text);    // 10 digits or capitals A-Z
bool IsValidBankCode(const QString &text);      // 4 digits, not 0000
bool IsValidAccountId(const QString &text);     // 6 digits
bool IsValidBankAccountId(const QString &text); // 221000 to 221999
bool IsEmailPartValid(const QString &text);     // digits, A-Z, a-z, "-", "." and "_"
bool IsValidEmail(const QString &text);
// A voucher number typed for a bank account (bankAccountId > 0: tag of at
// most four characters, "/yy/nnn"), for the cash desk (0: "P-nnn" income,
// "V-nnn" expense); any other kind accepts every text.
bool IsValidVoucherSymbol(const QString &text, int32_t bankAccountId, bool isIncome);
