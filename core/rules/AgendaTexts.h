#pragma once
// Short texts of advances, reminders and accounts.

#include <QString>
#include <cstdint>

// "v mesiaci" (due in the month paid for) or "mesiac vopred".
QString AdvanceDueModeText(bool inMonth);
// "do 25. dňa v mesiaci", "do 15. dňa, mesiac vopred".
QString DueDayText(int day, bool inMonth);
// "1. upomienka" to "3. upomienka"; "X. upomienka" for any other level.
QString ReminderLevelText(int level);
// The fee of a reminder level from the settings (hundredths) in currency
// units; 0 for any other level.
double ReminderFee(int level);

// Name and letter of an account type of the chart of accounts; any other
// type as its number.
QString AccountTypeName(int accountType);
QString AccountTypeCode(int accountType);
// True for the types whose balance is debit minus credit (1, 3, 5, 6).
bool IsBalanceAccountType(int accountType);
// The account number with six digits; empty for -1.
QString FormatAccountId(int32_t accountId);
// The account's six digits, or without an account the account of the voucher
// type: the bank account's ("221xxx" when it has none), cash 211000,
// internal 395000; empty for any other type.
QString AccountNumberText(int32_t accountId, int32_t voucherTypeId, int32_t bankAccountAccountId);

// "000123" gives "123", "0" gives "".
QString StripLeadingZeros(const QString &text);
// As StripLeadingZeros, then one "-" and the zeros after it:
// "000000-0012345678" gives "12345678".
QString StripLeadingZerosSigned(const QString &text);
