// Numbering, texts and paid amounts over the records of the invoice tables.
#include "core/rules/DocNumbering.h"
#include "core/rules/DocumentLookups.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedYear.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Partners.h"
#include "db/tables/Receivables.h"

#include <gtest/gtest.h>

TEST(DocumentRecordLookups, LiabilitiesAndReceivablesOfTheTables)
{
    // Kept by hand and put back in the last line; the checks between are EXPECT, which do not
    // leave the test early, so the restore is reached.
    const TDbSettings saved = DbSettings;
    DbSettings.IsSingleEntry = true;
    DbSettings.LiabDigits = 2;
    TLiabilityRec first;
    first.LiabilityId = 1;
    first.PartnerId = 4;
    first.InvoiceNr = "F-1";
    first.VoucherNr = 90001;
    first.IssueDate = EncodeDate(2009, 1, 10);
    first.Description = "Vodné";
    std::vector<TLiabilityRec> liabilities = {first};
    // Partner, invoice number and date all match the record, so its own number comes back; F-2
    // below is a new invoice and takes the next one.
    EXPECT_EQ(NextLiabilityDocNumber(4, "F-1", liabilities, -2, first.IssueDate), 90001);
    EXPECT_EQ(NextLiabilityDocNumber(4, "F-2", liabilities, -2, first.IssueDate), 90002);

    TPartnerRec partner;
    partner.PartnerId = 4;
    partner.Name = "Voda a.s.";
    EXPECT_EQ(LiabilityText(DbSettings.Bookkeeping(), first, std::vector{partner}), "DF09-01 - Vodné (Voda a.s.)");

    YearStart = EncodeDate(2009, 1, 1);
    TBookEntryRec entry;
    entry.LiabilityId = 1;
    // Unlinked on this side, so the payment of 40 belongs to liability 1 alone.
    entry.ReceivableId = -1;
    entry.EntryDate = EncodeDate(2009, 2, 1);
    entry.Payment = 40;
    SetLiabilityPaidAmounts(liabilities, std::vector{entry});
    EXPECT_DOUBLE_EQ(liabilities[0].PaidAmount, 40);

    TReceivableRec fee;
    fee.ReceivableId = 7;
    fee.ReminderId = 3;
    TReceivableRec found;
    FindReceivableByReminder(3, std::vector{fee}, found);
    EXPECT_EQ(found.ReceivableId, 7);
    // The fee has only a reminder id, so this search fails. The result is reused on purpose: it
    // still holds 7, and must be reset to -1.
    FindReceivableByPenalty(3, std::vector{fee}, found);
    EXPECT_EQ(found.ReceivableId, -1);
    DbSettings = saved;
}
