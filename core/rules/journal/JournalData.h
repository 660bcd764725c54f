#pragma once
// One line of the double-entry journal: a document with one or more
// postings. The postings, their names and their amounts are parallel texts:
// "D dddddd C cccccc" joined by "..." (posting k starts at character 20k+1),
// names joined by CRLF, amounts ("%.2f") joined by "...".

#include "db/Nulls.h"

#include <QString>
#include <cstdint>
#include <vector>

struct TJournalData {
    TDateTime EntryDate = NullDate;
    // Voucher type of the source, or the journal's own (db/FixedRows.h):
    // vtOpeningBalance, vtGeneratedInternal, vtAdvancePrescription.
    int32_t VoucherTypeId = 0;
    QString VoucherNr;
    QString Description;
    QString DebitCredit;
    QString AccountingName;
    QString Payment;
    int32_t SortNr = 0;
};

using TJournalList = std::vector<TJournalData>;

// Order of the journal: EntryDate, then VoucherTypeId, then SortNr
// (negative, 0 or positive).
int CompareJournalData(const TJournalData &a, const TJournalData &b);
// The same as a "less than" for std::sort.
bool JournalDataLess(const TJournalData &a, const TJournalData &b);

// text := piece when text is empty, else text + "..." + piece.
void AppendEllipsis(QString &text, const QString &piece);
