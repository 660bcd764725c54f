#pragma once
// Document and voucher numbers: high part × 10000 + sequence (1..9999). The
// high part is the two-digit year of liabilities and receivables and the
// statement period of bank vouchers; cash and internal vouchers are plain
// sequences per calendar year. Shown with a prefix and padded by the
// numbering settings LiabDigits, ReceivDigits and InternalDigits.

#include "db/Bookkeeping.h"
#include "db/Nulls.h"

#include <QString>
#include <cstdint>

struct TDocNumberParts {
    int32_t High = 0;
    int32_t Sequence = 0;
};

TDocNumberParts SplitDocNumber(int32_t number);
int32_t JoinDocNumber(int32_t high, int32_t sequence);

// The statement period of a date by a bank account's statement cycle in days
// (1, 7, 14, 30, 90, 180, 360; 0 for any other cycle). A weekly account
// counts the week holding 1 January as week 1.
int StatementPeriodOfFrequency(int frequency, TDateTime date);

// "P-012" (income) or "V-012" (expense).
QString CashVoucherNumberText(int32_t number, bool isIncome);
// "I-" and the number padded to InternalDigits.
QString InternalVoucherNumberText(int32_t number);
// Bank voucher: the account's tag, "/", the period with 2 digits, "/", the
// sequence with 3 digits (B-1/09/001).
QString BankVoucherNumberText(const QString &accountTag, int32_t number);
// "DF09-01": year with 2 digits, sequence padded to LiabDigits.
QString LiabilityNumberText(int32_t number);
// The same with "PF" for vtReceivedInvoice, "ZV" for vtOtherLiability, no
// prefix otherwise.
QString LiabilityNumberTextOfKind(int32_t number, int32_t voucherTypeId);
// The number as the mode writes it: LiabilityNumberText in single entry,
// LiabilityNumberTextOfKind in double entry.
QString LiabilityNumberTextOfMode(TBookkeeping mode, int32_t number, int32_t voucherTypeId);
// "VF09-01": sequence padded to ReceivDigits.
QString ReceivableNumberText(int32_t number);
// The same with "VF" for vtIssuedInvoice, "PH" for vtOtherReceivable, no
// prefix otherwise.
QString ReceivableNumberTextOfKind(int32_t number, int32_t voucherTypeId);
// The number as the mode writes it: ReceivableNumberText in single entry,
// ReceivableNumberTextOfKind in double entry.
QString ReceivableNumberTextOfMode(TBookkeeping mode, int32_t number, int32_t voucherTypeId);
// The sequence as plain decimal text.
QString DocSequenceText(int32_t number);
// The input mask of a voucher number ("X" for each typed character): bank
// "UČET/XX/XXX", cash "P-XXX" or "V-XXX", others empty.
QString VoucherCodeMask(int32_t bankAccountId, bool isIncome);

// Typed numbers read back; a text that is not a number raises TConvertError.
int32_t ParseVoucherCode(const QString &text, int32_t bankAccountId);
int32_t ParseLiabilityNumber(const QString &text);
int32_t ParseReceivableNumber(const QString &text);
int32_t ParseInvoiceNumberPF(const QString &text, int32_t voucherTypeId);
int32_t ParseInvoiceNumberVF(const QString &text, int32_t voucherTypeId);

// The sequence that a new document gets; a sequence beyond 9999 would run
// into the next year or period, so it raises TDbError with a Slovak text.
int32_t CheckedDocSequence(int32_t sequence);

// Which numbering setting a next-number operation may widen.
enum class TDigitsSetting { Liab, Receiv, Internal };
// Raises the setting by one, in the loaded settings and in the database,
// when the sequence has more digits than the setting.
void WidenDigitsSetting(TDigitsSetting setting, int32_t sequence);
