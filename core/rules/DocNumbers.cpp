/*
 * Packs a year or statement period and a sequence into one integer, writes such numbers as the
 * text the user sees and reads typed text back. Numbers with a high part go through SplitDocNumber
 * and JoinDocNumber in both directions. Several texts are padded and cut by the digit settings in
 * the shared DbSettings, so such a text must be parsed under the width it was written with. A new
 * sequence passes CheckedDocSequence before it is joined, and WidenDigitsSetting raises the shared
 * width, in memory and in the database, when a sequence outgrows it.
 */
#include "core/rules/DocNumbers.h"

#include "core/base/ConvertError.h"
#include "core/base/Formatting.h"
#include "core/state/DbSettings.h"
#include "db/DBGlobal.h"
#include "db/DbError.h"
#include "db/FixedRows.h"

#include <QDate>

namespace {

int32_t ToNumber(const QString &text)
{
    bool ok = false;
    const int32_t value = text.trimmed().toInt(&ok);
    // Empty text fails here too; the message quotes the text as it came, before trimming.
    if (!ok)
        throw TConvertError(QStringLiteral("'%1' nie je platné celé číslo.").arg(text));
    return value;
}

QString YearAndSequence(const QString &prefix, int32_t number, int digits)
{
    const TDocNumberParts parts = SplitDocNumber(number);
    return prefix + FormatIntZeroPadded(parts.High, 2) + QLatin1Char('-') + FormatIntZeroPadded(parts.Sequence, digits);
}

// Year from the two characters after the prefix, sequence from the last
// `digits` characters.
int32_t ParseYearAndSequence(const QString &text, qsizetype prefixLength, int digits)
{
    // Works by position alone: the prefix and the dash are not checked. "DF09-01" with prefix
    // length 2 and 2 digits gives 9 and 1, joined to 90001.
    return JoinDocNumber(ToNumber(text.mid(prefixLength, 2)), ToNumber(text.right(digits)));
}

QString LiabilityPrefix(int32_t voucherTypeId)
{
    return voucherTypeId == vtReceivedInvoice  ? QStringLiteral("PF")
           : voucherTypeId == vtOtherLiability ? QStringLiteral("ZV")
                                               : QString();
}

QString ReceivablePrefix(int32_t voucherTypeId)
{
    return voucherTypeId == vtIssuedInvoice     ? QStringLiteral("VF")
           : voucherTypeId == vtOtherReceivable ? QStringLiteral("PH")
                                                : QString();
}

int WeekPeriod(const QDate &date)
{
    // Qt counts ISO weeks, where the days around New Year may belong to a week of the neighbouring
    // year; weekYear reveals that.
    int weekYear = 0;
    const int week = date.weekNumber(&weekYear);
    const bool decemberInNextYear = date.month() == 12 && weekYear > date.year();
    const bool firstWeekHoldsNewYear = QDate(date.year(), 1, 1).dayOfWeek() <= Qt::Thursday;
    // 1 January from Monday to Thursday lies in ISO week 1, so the ISO number already fits. The
    // last December days may be ISO week 1 of the next year and continue from the week before: 30
    // December 2024 gives 52 + 1 = 53.
    if (firstWeekHoldsNewYear)
        return decemberInNextYear ? date.addDays(-7).weekNumber() + 1 : week;
    // Here every ISO week is shifted by one, hence + 2: 31 December 2012 gives 52 + 2 = 54.
    if (decemberInNextYear)
        return date.addDays(-7).weekNumber() + 2;
    // 1 January 2021 is in ISO week 53 of 2020 and becomes period 1; 4 January, ISO week 1,
    // becomes 2.
    if (date.month() == 1 && week >= 52)
        return 1;
    return week + 1;
}

} // namespace

TDocNumberParts SplitDocNumber(int32_t number)
{
    const int32_t high = number / 10000;
    return {high, number - high * 10000};
}

int32_t JoinDocNumber(int32_t high, int32_t sequence)
{
    // Reversible only for sequences 0 to 9999; a larger one carries into the high part.
    return high * 10000 + sequence;
}

int StatementPeriodOfFrequency(int frequency, TDateTime date)
{
    const QDate d = QDateFromDate(date);
    switch (frequency) {
    case 1:
        // Period 0 all year, so a daily account has a single sequence per year.
        return 0;
    case 7:
        return WeekPeriod(d);
    case 14:
        // Two periods a month, split after the 14th: 14 March gives 5, 15 March gives 6.
        return d.month() * 2 - (d.day() <= 14 ? 1 : 0);
    case 30:
        return d.month();
    case 90:
        return (d.month() - 1) / 3 + 1;
    // Integer division groups the months by three: May gives 4 / 3 + 1 = 2.
    case 180:
        return (d.month() - 1) / 6 + 1;
    case 360:
        return 1;
    default:
        return 0;
    }
}

QString CashVoucherNumberText(int32_t number, bool isIncome)
{
    return (isIncome ? QStringLiteral("P-") : QStringLiteral("V-")) + FormatIntZeroPadded(number, 3);
}

QString InternalVoucherNumberText(int32_t number)
{
    return QStringLiteral("I-") + FormatIntZeroPadded(number, DbSettings.InternalDigits);
}

QString BankVoucherNumberText(const QString &accountTag, int32_t number)
{
    const TDocNumberParts parts = SplitDocNumber(number);
    return accountTag + QLatin1Char('/') + FormatIntZeroPadded(parts.High, 2) + QLatin1Char('/') +
           FormatIntZeroPadded(parts.Sequence, 3);
}

QString LiabilityNumberText(int32_t number)
{
    return YearAndSequence(QStringLiteral("DF"), number, DbSettings.LiabDigits);
}

QString LiabilityNumberTextOfKind(int32_t number, int32_t voucherTypeId)
{
    return YearAndSequence(LiabilityPrefix(voucherTypeId), number, DbSettings.LiabDigits);
}

QString ReceivableNumberText(int32_t number)
{
    return YearAndSequence(QStringLiteral("VF"), number, DbSettings.ReceivDigits);
}

QString ReceivableNumberTextOfKind(int32_t number, int32_t voucherTypeId)
{
    return YearAndSequence(ReceivablePrefix(voucherTypeId), number, DbSettings.ReceivDigits);
}

QString LiabilityNumberTextOfMode(TBookkeeping mode, int32_t number, int32_t voucherTypeId)
{
    return mode == TBookkeeping::SingleEntry ? LiabilityNumberText(number)
                                             : LiabilityNumberTextOfKind(number, voucherTypeId);
}

QString ReceivableNumberTextOfMode(TBookkeeping mode, int32_t number, int32_t voucherTypeId)
{
    return mode == TBookkeeping::SingleEntry ? ReceivableNumberText(number)
                                             : ReceivableNumberTextOfKind(number, voucherTypeId);
}

QString DocSequenceText(int32_t number)
{
    return QString::number(SplitDocNumber(number).Sequence);
}

QString VoucherCodeMask(int32_t bankAccountId, bool isIncome)
{
    if (bankAccountId > 0)
        return QStringLiteral("UČET/XX/XXX");
    if (bankAccountId == baCashDesk)
        return isIncome ? QStringLiteral("P-XXX") : QStringLiteral("V-XXX");
    return QString();
}

int32_t ParseVoucherCode(const QString &text, int32_t bankAccountId)
{
    // Counted from the end, since the account tag varies in length: "B-1/09/001" gives "09" and
    // "001", so 90001.
    if (bankAccountId > 0)
        return JoinDocNumber(ToNumber(text.mid(text.size() - 6, 2)), ToNumber(text.right(3)));
    if (bankAccountId == baCashDesk)
        return ToNumber(text.right(3));
    if (bankAccountId == baInternalVouchers)
        return ToNumber(text.right(DbSettings.InternalDigits));
    return 0;
}

int32_t ParseLiabilityNumber(const QString &text)
{
    return ParseYearAndSequence(text, 2, DbSettings.LiabDigits);
}

int32_t ParseReceivableNumber(const QString &text)
{
    return ParseYearAndSequence(text, 2, DbSettings.ReceivDigits);
}

int32_t ParseInvoiceNumberPF(const QString &text, int32_t voucherTypeId)
{
    // The prefix length depends on the type: a type without a prefix has its year at the very
    // start.
    return ParseYearAndSequence(text, LiabilityPrefix(voucherTypeId).size(), DbSettings.LiabDigits);
}

int32_t ParseInvoiceNumberVF(const QString &text, int32_t voucherTypeId)
{
    return ParseYearAndSequence(text, ReceivablePrefix(voucherTypeId).size(), DbSettings.ReceivDigits);
}

int32_t CheckedDocSequence(int32_t sequence)
{
    // Year 9 with sequence 10000 would join to 100000, which splits back as year 10, sequence 0.
    if (sequence > 9999)
        throw TDbError(QStringLiteral("Číselný rad dokladov je vyčerpaný: v jednom roku alebo období môže byť "
                                      "najviac 9999 dokladov."));
    return sequence;
}

void WidenDigitsSetting(TDigitsSetting setting, int32_t sequence)
{
    // The pointer and the key must name the same setting, so that the loaded and the stored value
    // stay equal.
    int *digits = &DbSettings.LiabDigits;
    QString key = QStringLiteral("LiabDigits");
    if (setting == TDigitsSetting::Receiv) {
        digits = &DbSettings.ReceivDigits;
        key = QStringLiteral("ReceivDigits");
    } else if (setting == TDigitsSetting::Internal) {
        digits = &DbSettings.InternalDigits;
        key = QStringLiteral("InternalDigits");
    }
    // Sequence 100 has three characters, so a width of 2 grows to 3, while 99 leaves it alone.
    if (QString::number(sequence).size() <= *digits)
        return;
    *digits += 1;
    dmDBGlobal->SetSysInteger(key, *digits);
}
