#pragma once
// The rows of the printed cash vouchers (receipts and payments of the cash
// desk) and internal vouchers, one per book entry, built from the journal
// tab's list: which entries one run prints, the currency date fixed for the
// run and the values of each voucher. The counterparty's name and address
// come from a reader given by the caller (CashVoucherParties.h reads them
// from the database).

#include "core/base/DateRange.h"
#include "db/tables/BookEntries.h"

#include <QString>
#include <functional>
#include <vector>

// The two twins: the cash voucher ("Pokladničný doklad") over the cash desk,
// the internal voucher ("Interný doklad") over the internal vouchers.
enum class TVoucherKind { Cash, Internal };

// What one run prints.
struct TVoucherChoice {
    bool Selected = true;         // "Vybraný doklad"; false: "Všetky doklady"
    int32_t SelectedEntryId = -1; // the tab's selected book entry, -1 none
    bool WithCopy = false;        // "S kópiou": the selected voucher twice
    int IncomeType = 0;           // 0 income and expense, 1 income, 2 expense
    TDateRange Period;            // of "Všetky doklady"
};

struct TVoucherSettings {
    bool VoucherNrVisible = true;
    QString IssuedBy;
};

struct TVoucherParty {
    QString Name;
    QString Address;
};

// The counterparty of an entry (its owner, else its partner, else none).
using TVoucherPartyOf = std::function<TVoucherParty(const TBookEntryRec &)>;

struct TCashVoucherLine {
    QString PartnerName;
    QString PartnerAddress;
    TDateTime EntryDate = NullDate;
    QString VoucherNr;
    QString Description;
    double Payment = 0;     // as booked, with its sign
    double PaymentDual = 0; // the payment in the other currency
    QString PaymentInWords;
    QString IssuedBy;
    bool IsIncome = true; // the entry's side: PRÍJMOVÝ or VÝDAVKOVÝ
};

// The entries the kind prints: the cash desk (BankAccountId 0) or the
// internal vouchers (-2).
bool IsVoucherOfKind(TVoucherKind kind, const TBookEntryRec &entry);
// "Vybraný doklad" is offered only for a selected entry of the list that is
// of the kind.
bool CanPrintSelectedVoucher(TVoucherKind kind, const std::vector<TBookEntryRec> &entries, int32_t selectedEntryId);

// The entries in print order: the selected one (twice with the copy), or
// every entry of the kind in the period whose direction the income type
// allows, in list order.
std::vector<const TBookEntryRec *> VoucherEntries(TVoucherKind kind, const std::vector<TBookEntryRec> &entries,
                                                  const TVoucherChoice &choice);

// The date whose currency every voucher of the run shows: the selected
// entry's date, else the first day of the period.
TDateTime VoucherCurrencyDate(const std::vector<TBookEntryRec> &entries, const TVoucherChoice &choice);

// The entry's description; "Záloha za " in front of an advance payment's
// description that begins with a month number ("05/2009").
QString VoucherDescription(const TBookEntryRec &entry);

// "P-012"/"V-012" or "I-07"; empty when the number is not shown.
QString VoucherNumber(TVoucherKind kind, const TBookEntryRec &entry, bool visible);

// The amount in words and the currency word of the currency date
// ("sto 50/100 Eur"); a negative amount "mínus sto 50/100 Eur", as its
// figure prints with its minus.
QString PaymentInWordsText(double payment, TDateTime currencyDate);

// "PRÍJMOVÝ"/"VÝDAVKOVÝ" and "Prijaté od:"/"Vyplatené komu:".
QString VoucherTitle(bool isIncome);
QString VoucherPaidFromTo(bool isIncome);

std::vector<TCashVoucherLine> BuildCashVoucherLines(TVoucherKind kind, const std::vector<TBookEntryRec> &entries,
                                                    const TVoucherChoice &choice, const TVoucherSettings &settings,
                                                    const TVoucherPartyOf &partyOf);
