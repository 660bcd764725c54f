// The rules of a partner: the new record, the checks of a save, the unique
// name and the documents that keep a partner from being deleted, in both
// bookkeeping modes.

#include "receivables/partners/PartnerRules.h"
#include "core/rules/RecordComparisons.h"
#include "db/DbError.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Liabilities.h"
#include "tests/receivables/PartnerFixture.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// NewPartner shortens both arguments: the town ends after twenty characters, which drops " a
// okolie", and 957010 keeps its first five digits. The id -1 marks a record that is not stored
// yet.
TEST(PartnerRules, ANewPartnerLivesInTheAssociationsTownWithNothingElse)
{
    const TPartnerRec partner = NewPartner(QStringLiteral("Bánovce nad Bebravou a okolie"), QStringLiteral("957010"));
    EXPECT_EQ(partner.PartnerId, -1);
    EXPECT_EQ(partner.City, QStringLiteral("Bánovce nad Bebravou")); // twenty characters
    EXPECT_EQ(partner.ZIP, QStringLiteral("95701"));
    // With the two filled fields cleared, the copy must equal a default record with the id -1. A
    // further field that NewPartner fills is caught here without being listed, as long as
    // SamePartner compares it.
    TPartnerRec rest = partner;
    rest.City.clear();
    rest.ZIP.clear();
    TPartnerRec empty;
    empty.PartnerId = -1;
    EXPECT_TRUE(SamePartner(rest, empty));
    EXPECT_TRUE(partner.BankCode.isEmpty());
}

TEST(PartnerRules, SaveChecksInTheirOrder)
{
    using R = TPartnerRec;
    // Rows with several bad fields fix the order of the checks. "blank name" also has a bad code
    // and e-mail but expects Name; "code 0000" still has the bad e-mail but expects BankCode. An
    // empty code or e-mail is accepted, a name of blanks is not, and blanks around a good value do
    // no harm.
    const struct {
        const char *What;
        QString Name, BankCode, Email;
        TFieldRef Field; // null: accepted
        QString Reason;
    } cases[] = {
        {"all given", "Voda a.s.", "0200", "info@voda.sk", {}, {}},
        {"only a name", "Voda a.s.", "", "", {}, {}},
        {"blanks around", "  Voda  ", " 0200 ", " info@voda.sk ", {}, {}},
        {"blank name", "   ", "0000", "zlý", &R::Name, "Zadajte nejaký údaj."},
        {"code 0000", "Voda", "0000", "zlý", &R::BankCode, "Zadajte 4-miestne číslo."},
        {"code with a letter", "Voda", "12a4", "", &R::BankCode, "Zadajte 4-miestne číslo."},
        {"code of three", "Voda", "120", "", &R::BankCode, "Zadajte 4-miestne číslo."},
        {"bad e-mail", "Voda", "", "info@", &R::Email, "Zadajte platnú e-mailovú adresu."},
        {"e-mail without at", "Voda", "1100", "voda.sk", &R::Email, "Zadajte platnú e-mailovú adresu."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        TPartnerRec partner = APartnerRec(c.Name);
        partner.BankCode = c.BankCode;
        partner.Email = c.Email;
        const TCheckResult result = CheckPartner(partner);
        // An empty result means accepted. ASSERT_EQ leaves the whole test on a mismatch, so the
        // rows after a failing one are not tried.
        ASSERT_EQ(result.has_value(), !c.Field.IsNull());
        if (result) {
            EXPECT_TRUE(result->Field == c.Field);
            EXPECT_EQ(result->Reason, c.Reason);
        }
    }
}

// Names are told apart exactly: one differing only in letter case is
// another partner, and the database's unique rule accepts it.
TEST(PartnerRules, TheUniqueNameCountsLetterCase)
{
    // No call takes db as an argument, yet it must be declared before the first write and live to
    // the end of the test, since the partners are stored in its database.
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    TPartnerRec first = APartnerRec(QStringLiteral("Čistota s.r.o."));
    WritePartner(TCommitted(), first);
    EXPECT_GT(first.PartnerId, 0);
    TPartnerRec upper = APartnerRec(QStringLiteral("ČISTOTA S.R.O."));
    WritePartner(TCommitted(), upper);
    EXPECT_NE(upper.PartnerId, first.PartnerId);
    EXPECT_EQ(StoredPartners().size(), 2u);

    TPartnerRec same = APartnerRec(QStringLiteral("Čistota s.r.o."));
    try {
        WritePartner(TCommitted(), same);
        FAIL() << "a second partner of the same name";
    } catch (const TDbError &error) {
        EXPECT_TRUE(error.Mentions(QLatin1String(PartnerConstraintFields().at(0).Name)));
        // A name conflict and a refused deletion arrive as the same exception type. The empty
        // message here is what tells the first from the second.
        EXPECT_TRUE(PartnerInUseMessage(error).isEmpty());
    }
    // An update keeps the id.
    upper.City = QStringLiteral("Martin");
    WritePartner(TCommitted(), upper);
    const auto partners = StoredPartners();
    // Two rows show that the refused duplicate left nothing behind and that the update added no
    // row.
    ASSERT_EQ(partners.size(), 2u);
    // The record upper was written second but is expected first, so StoredPartners does not list
    // in the order of writing.
    EXPECT_EQ(partners[0].PartnerId, upper.PartnerId);
    EXPECT_EQ(partners[0].City, QStringLiteral("Martin"));
}

// A partner named by a document of either bookkeeping mode stays, and the
// refusal names the place of the document.
TEST(PartnerRules, ADocumentNamingThePartnerRefusesItsDeletion)
{
    // The texts are compared whole, so the three blanks and the line breaks after the colon are
    // part of what is expected, the same in both modes.
    const QString journal = QStringLiteral("Tento partner sa používa:   \r\n\n    Peňažný denník");
    const QString liabilities = QStringLiteral("Tento partner sa používa:   \r\n\n    Záväzky");
    const QString receivables = QStringLiteral("Tento partner sa používa:   \r\n\n    Pohľadávky");
    for (const bool single : {true, false}) {
        SCOPED_TRACE(single ? "single entry" : "double entry");
        TTestDatabase db(single ? TTestDatabase::Schema::SingleEntry : TTestDatabase::Schema::DoubleEntry);
        TPartnerRec byEntry = APartnerRec(QStringLiteral("Platí")), byLiability = APartnerRec(QStringLiteral("Dodáva")),
                    byReceivable = APartnerRec(QStringLiteral("Dlhuje")), free = APartnerRec(QStringLiteral("Voľný"));
        // The loop goes over pointers so that the new ids land in the four named records, from
        // which the documents below take their PartnerId.
        for (TPartnerRec *p : {&byEntry, &byLiability, &byReceivable, &free})
            WritePartner(TCommitted(), *p);

        // Three partners get one document each, so a refusal can come only from the kind of
        // document that its message names; free gets none.
        TBookEntryRec entry;
        entry.BookEntryId = -1;
        entry.BankAccountId = 0;
        entry.VoucherTypeId = single ? 0 : 4; // a cash expense
        entry.EntryDate = EncodeDate(2011, 2, 1);
        entry.VoucherNr = 1;
        entry.PurposeId = 1;
        entry.PartnerId = byEntry.PartnerId;
        entry.OwnerId = -1;
        entry.LiabilityId = -1;
        entry.ReceivableId = -1;
        entry.Payment = 10;
        entry.Description = QStringLiteral("Poplatok");
        TLiabilityRec liability;
        liability.LiabilityId = -1;
        liability.VoucherTypeId = single ? 0 : 7;
        liability.PartnerId = byLiability.PartnerId;
        liability.VoucherNr = 110001;
        liability.IssueDate = EncodeDate(2011, 3, 1);
        liability.MaturityDate = EncodeDate(2011, 3, 15);
        liability.PurposeId = -1;
        liability.ServiceId = -1;
        liability.Payment = 120.5;
        liability.Amount = NullAmount;
        if (single) {
            InsertBookEntry(TCommitted(), entry);
            InsertLiability(TCommitted(), liability);
        } else {
            InsertDBookEntry(TCommitted(), entry);
            InsertDLiability(TCommitted(), liability);
        }

        StoreReceivableOf(byReceivable.PartnerId, single);

        const struct {
            const TPartnerRec &Partner;
            const QString &Message;
        } refusals[] = {{byEntry, journal}, {byLiability, liabilities}, {byReceivable, receivables}};
        for (const auto &r : refusals) {
            SCOPED_TRACE(r.Partner.Name.toStdString());
            try {
                DeletePartner(TCommitted(), r.Partner);
                // Unlike FAIL, ADD_FAILURE does not leave the test, so the remaining partners are
                // still tried.
                ADD_FAILURE() << "deleted";
            } catch (const TDbError &error) {
                EXPECT_EQ(PartnerInUseMessage(error), r.Message) << error.Text().toStdString();
            }
        }
        DeletePartner(TCommitted(), free);
        // Four were written and only free may go; the three left also show that the refused
        // deletions removed nothing.
        EXPECT_EQ(StoredPartners().size(), 3u);
    }
}

} // namespace
