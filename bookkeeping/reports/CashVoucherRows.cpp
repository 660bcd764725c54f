/*
 * Turns the journal's entries into finished voucher lines. VoucherEntries selects what to print,
 * VoucherCurrencyDate settles one date for the whole run, and BuildCashVoucherLines joins both
 * with the settings and the caller's party reader. The selection holds pointers into the caller's
 * vector, so that vector must not change while they are in use.
 */
#include "bookkeeping/reports/CashVoucherRows.h"

#include "core/base/AmountInWords.h"
#include "core/base/Currency.h"
#include "core/rules/CurrencyTexts.h"
#include "core/rules/DocNumbers.h"
#include "core/state/YearCurrency.h"
#include "db/FixedRows.h"

namespace {

// Scans from the front and returns the first match, or null when the id is not in the list.
const TBookEntryRec *EntryWithId(const std::vector<TBookEntryRec> &entries, int32_t id)
{
    for (const TBookEntryRec &entry : entries)
        if (entry.BookEntryId == id)
            return &entry;
    return nullptr;
}

bool IncomeTypeAllows(int incomeType, bool isIncome)
{
    // With type 1 the comparison is true == isIncome, so income passes; with type 2 it is false ==
    // isIncome, so expense passes.
    return incomeType == 0 || (incomeType == 1) == isIncome;
}
} // namespace

bool IsVoucherOfKind(TVoucherKind kind, const TBookEntryRec &entry)
{
    return entry.BankAccountId == (kind == TVoucherKind::Cash ? baCashDesk : baInternalVouchers);
}

bool CanPrintSelectedVoucher(TVoucherKind kind, const std::vector<TBookEntryRec> &entries, int32_t selectedEntryId)
{
    // A negative id means no selection and ends as null without a search; null then makes the
    // answer false.
    const TBookEntryRec *entry = selectedEntryId < 0 ? nullptr : EntryWithId(entries, selectedEntryId);
    return entry && IsVoucherOfKind(kind, *entry);
}

std::vector<const TBookEntryRec *> VoucherEntries(TVoucherKind kind, const std::vector<TBookEntryRec> &entries,
                                                  const TVoucherChoice &choice)
{
    std::vector<const TBookEntryRec *> shown;
    if (choice.Selected) {
        if (CanPrintSelectedVoucher(kind, entries, choice.SelectedEntryId)) {
            const TBookEntryRec *entry = EntryWithId(entries, choice.SelectedEntryId);
            // The copy is the same pointer twice, so both vouchers are built from one entry. A
            // selected entry that is missing or of the other kind leaves the result empty.
            shown.assign(choice.WithCopy ? 2 : 1, entry);
        }
        return shown;
    }
    // Both ends of the period count as inside it. The copy flag plays no part in this branch.
    for (const TBookEntryRec &entry : entries)
        if (IsVoucherOfKind(kind, entry) && entry.EntryDate >= choice.Period.From &&
            entry.EntryDate <= choice.Period.To && IncomeTypeAllows(choice.IncomeType, entry.IsIncome))
            shown.push_back(&entry);
    return shown;
}

TDateTime VoucherCurrencyDate(const std::vector<TBookEntryRec> &entries, const TVoucherChoice &choice)
{
    // The kind is not checked here. A selected id that is not in the list falls through to the
    // start of the period.
    if (choice.Selected)
        if (const TBookEntryRec *entry = EntryWithId(entries, choice.SelectedEntryId))
            return entry->EntryDate;
    return choice.Period.From;
}

QString VoucherDescription(const TBookEntryRec &entry)
{
    bool number = false;
    // "05/2009" gives "05" and month 5. Text such as "Zá" fails the conversion and leaves number
    // false, and "00" is turned down by the lower bound.
    const int month = entry.Description.left(2).toInt(&number);
    if (entry.PurposeId == fpAdvancePayment && number && month >= 1)
        return QStringLiteral("Záloha za ") + entry.Description;
    return entry.Description;
}

QString VoucherNumber(TVoucherKind kind, const TBookEntryRec &entry, bool visible)
{
    if (!visible)
        return {};
    return kind == TVoucherKind::Cash ? CashVoucherNumberText(entry.VoucherNr, entry.IsIncome)
                                      : InternalVoucherNumberText(entry.VoucherNr);
}

QString PaymentInWordsText(double payment, TDateTime currencyDate)
{
    return SignedAmountInWords(payment) + QLatin1Char(' ') + CurrencyWordFor(IsEuroDate(currencyDate));
}

QString VoucherTitle(bool isIncome)
{
    return isIncome ? QStringLiteral("PRÍJMOVÝ") : QStringLiteral("VÝDAVKOVÝ");
}

QString VoucherPaidFromTo(bool isIncome)
{
    return isIncome ? QStringLiteral("Prijaté od:") : QStringLiteral("Vyplatené komu:");
}

std::vector<TCashVoucherLine> BuildCashVoucherLines(TVoucherKind kind, const std::vector<TBookEntryRec> &entries,
                                                    const TVoucherChoice &choice, const TVoucherSettings &settings,
                                                    const TVoucherPartyOf &partyOf)
{
    // Taken once before the loop, so the second amount and the currency word of every line follow
    // the same date, even if the entries' own dates differ.
    const TDateTime currencyDate = VoucherCurrencyDate(entries, choice);
    std::vector<TCashVoucherLine> lines;
    for (const TBookEntryRec *entry : VoucherEntries(kind, entries, choice)) {
        TCashVoucherLine line;
        // Called once per printed line, so a voucher with a copy asks for its party twice. The
        // function must not be empty once there is an entry to print.
        const TVoucherParty party = partyOf(*entry);
        line.PartnerName = party.Name;
        line.PartnerAddress = party.Address;
        line.EntryDate = entry->EntryDate;
        line.VoucherNr = VoucherNumber(kind, *entry, settings.VoucherNrVisible);
        line.Description = VoucherDescription(*entry);
        line.Payment = entry->Payment;
        line.PaymentDual = SecondCurrencyAmountForDate(currencyDate, entry->Payment);
        line.PaymentInWords = PaymentInWordsText(entry->Payment, currencyDate);
        line.IssuedBy = settings.IssuedBy;
        line.IsIncome = entry->IsIncome;
        lines.push_back(std::move(line));
    }
    return lines;
}
