#pragma once
// The money journal: book entries (BookEntries, in double entry the vouchers
// of DBookEntries) and their splits into services (ServicePayments /
// DServicePayments). The full readers and writers and the readers by id come
// as twins for the caller's mode; every other operation here picks the
// tables of the open database's mode itself.

#include "db/Bookkeeping.h"
#include "db/Nulls.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class TTransaction;

struct TBookEntryRec {
    int32_t BookEntryId = 0;
    int32_t BankAccountId = 0; // > 0 a bank account, 0 cash desk, -1 transit (and NULL), -2 internal vouchers
    int32_t VoucherTypeId = 0; // double entry only (db/FixedRows.h); 0 in single-entry records
    bool IsIncome = false;
    int32_t SequenceNr = 0; // running number in the calendar year of EntryDate
    TDateTime EntryDate = NullDate;
    int32_t VoucherNr = 0;
    int32_t PurposeId = 0;     // the fixed purposes: db/FixedRows.h
    int32_t PartnerId = 0;     // -1 none
    int32_t OwnerId = 0;       // -1 none
    int32_t ServicePartId = 0; // 0 "(Nečlenené)"; none (-1) is stored as 0
    TDateTime FromPeriod = NullDate;
    TDateTime ToPeriod = NullDate;
    int32_t LiabilityId = 0;  // -1 none
    int32_t ReceivableId = 0; // -1 none
    double Payment = 0;
    QString Description; // 60
    bool IsLocked = false;
    bool IsMarked = false;
    double RunningBalance = 0; // no column: the book's balance after the entry, kept by the screens
};

// One share of a document's amount per service: of a book entry (DocumentId
// is its BookEntryId) or of a receivable (its ReceivableId).
struct TServicePaymentRec {
    int32_t DocumentId = 0;
    int32_t ServiceId = 0;
    double Payment = 0;
};

// By SequenceNr, or by id.
void GetBookEntries(std::vector<TBookEntryRec> *list);
void GetBookEntriesInIdOrder(std::vector<TBookEntryRec> *list);
void GetDBookEntries(std::vector<TBookEntryRec> *list);
void GetDBookEntriesInIdOrder(std::vector<TBookEntryRec> *list);
// In tx: the entries of the open database's mode, by SequenceNr (a unit of
// work that renumbers what it has just written).
void GetModeBookEntriesTx(TTransaction *tx, std::vector<TBookEntryRec> *list);
// The entry with the id; without one the record is cleared with BookEntryId -1.
void GetBookEntry(int32_t bookEntryId, TBookEntryRec &entry);
// The voucher with the id; without one the record is left as it was.
void GetDBookEntry(int32_t bookEntryId, TBookEntryRec &entry);

// The payments of the mode's entries dated from first to last of the given
// purposes, summed by the database per purpose; a purpose without such an
// entry is left out.
std::map<int32_t, double> SumPaymentsByPurpose(TBookkeeping mode, TDateTime first, TDateTime last,
                                               const std::vector<int32_t> &purposes);

// The entries that pay a liability (or a receivable), by EntryDate; only
// BookEntryId, BankAccountId, IsIncome, EntryDate, VoucherNr, LiabilityId
// (ReceivableId) and Payment are filled.
void GetLiabilityPaymentEntries(std::vector<TBookEntryRec> *list);
void GetReceivablePaymentEntries(std::vector<TBookEntryRec> *list);

// Every split, by entry; the splits of one entry.
void GetServicePayments(std::vector<TServicePaymentRec> *list);
void GetServicePaymentsOfEntry(int32_t bookEntryId, std::vector<TServicePaymentRec> *list);

// Converts an amount from the currency of one date to that of another (the
// form of the money helpers' ConvertAmountBetweenDates).
using TAmountConversion = std::function<double(TDateTime sourceDate, double amount, TDateTime targetDate)>;

// In tx: the splits of the owner's advance payments (purpose 2) for the month
// of periodDate (FromPeriod within that month), the entry excludedId left
// out and, unless entryDateLimit is NullDate, only entries dated up to it.
// Each amount is converted from the currency of its entry's date to that of
// periodDate by convert (none: unchanged).
void GetOwnerServicePaymentsForPeriod(TTransaction *tx, int32_t excludedId, int32_t ownerId, TDateTime periodDate,
                                      TDateTime entryDateLimit, std::vector<TServicePaymentRec> *list,
                                      const TAmountConversion &convert = {});

// One split of an owner's advance payment, with its entry's dates.
struct TOwnerServicePaymentRec {
    int32_t BookEntryId = 0;
    int32_t ServiceId = 0;
    double Payment = 0; // in the currency of EntryDate
    TDateTime EntryDate = NullDate;
    TDateTime FromPeriod = NullDate;
};

// In tx: the splits of the owner's advance payments (purpose 2) whose
// FromPeriod lies within fromDate..toDate, the entry excludedId left out; by
// FromPeriod. For the computations that look at many months of one owner
// (one month: GetOwnerServicePaymentsForPeriod).
void GetOwnerServicePaymentsInRange(TTransaction *tx, int32_t excludedId, int32_t ownerId, TDateTime fromDate,
                                    TDateTime toDate, std::vector<TOwnerServicePaymentRec> *list);

// Numbers the entry (the year's highest SequenceNr + 1, per calendar year of
// EntryDate, all books together) and inserts it; the new BookEntryId and
// SequenceNr are written into the record, and the number is returned.
int32_t InsertBookEntry(TTransaction *tx, TBookEntryRec &entry);
int32_t InsertDBookEntry(TTransaction *tx, TBookEntryRec &entry);
// Inserts the entries in their order into the book of the mode, each
// numbered as InsertBookEntry numbers one, asking for a year's highest
// number only once.
void InsertBookEntriesOfMode(TTransaction *tx, TBookkeeping mode, std::vector<TBookEntryRec> &entries);
// Every column but BankAccountId and SequenceNr.
void UpdateBookEntry(TTransaction *tx, const TBookEntryRec &entry);
void UpdateDBookEntry(TTransaction *tx, const TBookEntryRec &entry);
// The entry row only; its splits go with it.
void DeleteBookEntry(TTransaction *tx, const TBookEntryRec &entry);
// Sets the numbers that are above 0; with both 0 nothing runs.
void UpdateBookEntryNumbers(TTransaction *tx, int32_t bookEntryId, int32_t sequenceNr, int32_t voucherNr);
void UpdateBookEntryMarked(TTransaction *tx, int32_t bookEntryId, bool marked);
// Every entry that pays the liability (receivable) gets the text, cut to 60.
void UpdateDescriptionByLiability(TTransaction *tx, int32_t liabilityId, const QString &description);
void UpdateDescriptionByReceivable(TTransaction *tx, int32_t receivableId, const QString &description);

void InsertServicePayment(TTransaction *tx, const TServicePaymentRec &split);
// Every split of the entry.
void DeleteServicePayments(TTransaction *tx, const TBookEntryRec &entry);

// In tx: every entry of the open database's mode that pays the liability,
// read whole, by SequenceNr; the splits of one entry.
void GetEntriesPayingLiabilityTx(TTransaction *tx, int32_t liabilityId, std::vector<TBookEntryRec> *list);
void GetServicePaymentsOfEntryTx(TTransaction *tx, int32_t bookEntryId, std::vector<TServicePaymentRec> *list);
