/*
 * Checks how the text of a database error becomes a Slovak message and how that message is shown.
 * FindConstraintText looks in the text for the name of a known rule, and ConstraintMessage builds
 * the message from the entry found. Without such a name the error's type decides: a TDbEngineError
 * is translated by its cause, a plain TDbError keeps its words. DbErrorText and DbErrorDetail
 * separate the message from the engine's own text, and ShowDbError adds a caption that fits the
 * kind of rule. Some tests use real databases, to provoke a genuine error and to compare the known
 * names with the catalogue.
 */
#include "core/rules/ConstraintTexts.h"
#include "TestDatabase.h"
#include "core/base/StringTable.h"
#include "core/rules/DbErrorTexts.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/MessageBox.h"
#include "db/Catalogue.h"
#include "db/DbError.h"

#include <QSet>
#include <gtest/gtest.h>

// A broken UN_ rule names the field with the wrong value, and a broken FK_ rule names the record
// in use and the place that uses it. The second argument of ConstraintMessage replaces the subject
// of the entry, here "Vlastník z tohto vchodu".
TEST(ConstraintTexts, EngineTextsTurnIntoSlovakMessages)
{
    struct TCase {
        QString EngineText;
        QString Message;
    };
    // The name is found whatever stands around it: quotes, a table, an exception number or the EX_
    // prefix. Case does not matter either, as fk_DReceivables_DBookEntries shows. The last text
    // names no rule and comes back unchanged, because it is held by a plain TDbError.
    const TCase cases[] = {
        {"violation of PRIMARY or UNIQUE KEY constraint \"UN_ENTRIES_NAME\" on table \"ENTRIES\"",
         "Chybná hodnota v políčku:  <Názov>   \r\n\nVchod s rovnakým názvom už existuje.   "},
        {"exception 3 EX_UN_ROOMS_ENTRYID_RTYPE_NUMB UN_ROOMS_ENTRYID_ROOMTYPE_NUMBER",
         "Chybná hodnota v políčku:  <Číslo>   \r\n\nPriestor s rovnakým číslom v tomto vchode už existuje.   "},
        {"violation of FOREIGN KEY constraint \"FK_PARTNERS_DLIABILITIES\" on table \"DLIABILITIES\"",
         "Tento partner sa používa:   \r\n\n    Záväzky"},
        {"violation of foreign key constraint \"fk_DReceivables_DBookEntries\"",
         "Táto pohľadávka sa používa:   \r\n\n    Účtovné doklady"},
        {"violation of FOREIGN KEY constraint \"FK_RECEIVABLES_BOOKENTRIES\"",
         "Táto pohľadávka sa používa:   \r\n\n    Peňažný denník"},
        {"violation of FOREIGN KEY constraint \"FK_PARTNERS_DBOOKENTRIES\" on table \"DBOOKENTRIES\"",
         "Tento partner sa používa:   \r\n\n    Účtovné doklady"},
        {"exception EX_UN_DPURPOSES_VOUCHERTYPEID_NAME",
         "Chybná hodnota v políčku:  <Názov>   \r\n\nÚčtovná položka s rovnakým názvom už existuje.   "},
        {"I/O error during \"open\" operation", "I/O error during \"open\" operation"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(ConstraintMessage(TDbError(c.EngineText)), c.Message) << c.EngineText.toStdString();

    // The agenda names what it deletes when that differs from the table's own word.
    EXPECT_EQ(ConstraintMessage(TDbError("FK_OWNERS_BOOKENTRIES"), "Vlastník z tohto vchodu"),
              "Vlastník z tohto vchodu sa používa:   \r\n\n    Peňažný denník");
}

// Guards the lookup against names that contain one another. If a shorter name were found inside a
// longer one, the user would read the message of a different rule.
TEST(ConstraintTexts, EveryNameIsFoundAsItselfAndOnlyItself)
{
    QSet<QString> names;
    for (const TConstraintText &entry : ConstraintTexts()) {
        names.insert(entry.Name);
        const TConstraintText *found = FindConstraintText(TDbError("constraint \"" + entry.Name + "\""));
        ASSERT_NE(found, nullptr) << entry.Name.toStdString();
        EXPECT_EQ(found->Name, entry.Name);
        EXPECT_FALSE(entry.Subject.isEmpty());
        EXPECT_FALSE(entry.Text.isEmpty());
    }
    // The set drops repeated names, so equal sizes mean that no name is listed twice.
    EXPECT_EQ(names.size(), static_cast<qsizetype>(ConstraintTexts().size()));
}

// A failure of the engine that names no rule is told in Slovak, the
// engine's own words only as the detail; the program's own refusals stay as
// they are.
TEST(ConstraintTexts, EngineFailuresAreToldInSlovakWithTheirWordsAsTheDetail)
{
    struct TCase {
        QString EngineText;
        QString Message;
    };
    // Several texts share a phrase and differ in the part that decides. The write error also
    // begins with "I/O error", yet its ending about space gives the message about the full disk.
    // The two texts on FK_X differ just in their ending, a missing target against references still
    // present. For "unsupported on-disk structure" the number found decides: 23130.0 counts as
    // damage, 11.0 does not.
    const TCase cases[] = {
        {"I/O error during \"write\" operation for file \"/data/Dom.d12\" - Error while trying to write to file - "
         "No space left on device",
         "Databázu nie je možné zapísať: na disku nie je dostatok miesta."},
        {"lock conflict on no wait transaction",
         "Údaje práve mení iný používateľ alebo iné okno programu. Skúste to znova neskôr."},
        {"deadlock - update conflicts with concurrent update",
         "Údaje práve mení iný používateľ alebo iné okno programu. Skúste to znova neskôr."},
        {"violation of FOREIGN KEY constraint \"FK_X\" on table \"Y\" - Foreign key reference target does not exist",
         "Zápis sa odvoláva na údaj, ktorý v databáze chýba."},
        {"violation of FOREIGN KEY constraint \"FK_X\" on table \"Y\" - Foreign key references are present for the "
         "record",
         "Na tento údaj sa v databáze odvolávajú iné údaje."},
        {"violation of PRIMARY or UNIQUE KEY constraint \"PK_X\" on table \"Y\"", "Taký údaj už v databáze je."},
        {"I/O error during \"open\" operation", "Pri práci s databázou nastala chyba."},
        // The causes of the file itself.
        {"no permission for read-write access to database /data/Dom.d26 Error opening database",
         "Do súboru databázy nie je možné zapisovať: súbor, jeho adresár alebo disk je určený len na čítanie."},
        {"I/O error during \"lock\" operation for file \"/data/Dom.d26\" - Database already opened with engine "
         "instance, incompatible with current Error opening database",
         "Databázu práve používa iný program. Zatvorte ho a skúste to znova."},
        {"database file appears corrupt (/data/Dom.d26) - wrong page type - page 290 is of wrong type (expected "
         "data, found unknown (90))",
         "Súbor databázy je poškodený."},
        {"file /data/Dom.d26 is not a valid database Error opening database", "Súbor databázy je poškodený."},
        {"unsupported on-disk structure for file /data/Dom.d26; found 23130.0, support 12.2 Error opening database",
         "Súbor databázy je poškodený."},
        {"I/O error during \"read\" operation for file \"/data/Dom.d26\" - File size is less than expected",
         "Súbor databázy je poškodený."},
        {"internal Firebird consistency check (decompression overran buffer (179), file: sqz.cpp line: 293)",
         "Súbor databázy je poškodený."},
        // A file of another version of the engine is no damaged one.
        {"unsupported on-disk structure for file /data/Dom.d26; found 11.0, support 12.2 Error opening database",
         "Pri práci s databázou nastala chyba."},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.EngineText.toStdString());
        // The type matters here: the text of the "open" error is translated as a TDbEngineError,
        // while the first test gets it back unchanged from a TDbError.
        const TDbEngineError error(c.EngineText);
        EXPECT_EQ(ConstraintMessage(error), c.Message);
        EXPECT_EQ(DbErrorText(error), c.Message);
        EXPECT_EQ(DbErrorDetail(error), c.EngineText);
    }
    // The program's own refusal is already in Slovak, so it is the message itself and there is no
    // detail to add.
    const TDbError own(QStringLiteral("Transakcia nie je aktívna."));
    EXPECT_EQ(DbErrorText(own), own.Text());
    EXPECT_EQ(DbErrorDetail(own), QString());
}

// The engine names a reference whose target is missing by the same rule as
// a record still in use: a row written with an item that the file lacks is
// no refused deletion.
TEST(ConstraintTexts, AMissingTargetOfAReferenceIsNoRecordInUse)
{
    // The insert names purpose 999, which the new file does not have, so the error comes from the
    // engine itself and the test depends on its real wording.
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    try {
        db.Exec("insert into BookEntries (BankAccountId, IsIncome, SequenceNr, EntryDate, PurposeId, ServicePartId, "
                "Payment, IsLocked, IsMarked) values (0, 1, 1, '2026-01-05', 999, 0, 10, 0, 0)");
        // Reached just when the insert succeeds. Without it the test would pass with none of the
        // checks in the handler run.
        FAIL() << "the engine took an entry of a missing item";
    } catch (const TDbError &error) {
        EXPECT_TRUE(error.Mentions("FK_PURPOSES_BOOKENTRIES")) << error.Text().toStdString();
        // The text does name a known rule, so the name alone is not enough for a match. If it
        // were, a failed write would be reported as a record in use.
        EXPECT_EQ(FindConstraintText(error), nullptr);
        EXPECT_EQ(ConstraintMessage(error), "Zápis sa odvoláva na údaj, ktorý v databáze chýba.");
    }
    // The counterpart: the same name with the ending of a refused deletion has to be found, so the
    // lookup above failed because of the ending and not because of the name.
    EXPECT_NE(FindConstraintText(TDbEngineError("violation of FOREIGN KEY constraint \"FK_PURPOSES_BOOKENTRIES\" - "
                                                "Foreign key references are present for the record")),
              nullptr);
}

TEST(ConstraintTexts, ShownUnderTheirCaptions)
{
    std::vector<TMessageRequest> seen;
    // Collects every request and answers it with OK, so the test can look at captions, texts and
    // details without a user.
    TScopedMessageHook hook([&](const TMessageRequest &r) {
        seen.push_back(r);
        return TMsgResult::OK;
    });
    // The four errors cover the choice of caption: a UN_ rule means a refused write, an FK_ rule a
    // refused deletion, and a text without a known rule is plain information. The last two have
    // the same text and differ in type, so just the TDbEngineError is translated and keeps the
    // engine's words as its detail.
    ShowDbError(TDbError("UN_PARTNERS_NAME"));
    ShowDbError(TDbError("FK_MEASURETYPES_SERVICES"), "Tento parameter priestoru");
    ShowDbError(TDbError("lock conflict on no wait transaction"));
    ShowDbError(TDbEngineError("lock conflict on no wait transaction"));
    // Stops the test when a message is missing, since the checks below index the vector without a
    // bound check.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].Caption, SCaptionWriteRefused);
    EXPECT_EQ(seen[1].Caption, SCaptionDeleteRefused);
    EXPECT_EQ(seen[1].Text, "Tento parameter priestoru sa používa:   \r\n\n    Služby");
    EXPECT_EQ(seen[2].Caption, SCaptionInformation);
    EXPECT_EQ(seen[2].Text, "lock conflict on no wait transaction");
    EXPECT_EQ(seen[3].Caption, SCaptionInformation);
    EXPECT_EQ(seen[3].Text, "Údaje práve mení iný používateľ alebo iné okno programu. Skúste to znova neskôr.");
    EXPECT_EQ(seen[3].Detail, "lock conflict on no wait transaction");
}

// Every recognised name is a rule that a new file really has: a constraint,
// or a trigger's exception by its name or by its message.
TEST(ConstraintTexts, EveryNameIsARuleOfANewDatabase)
{
    // Names are gathered from both schemas into one set, so a rule that exists in just one kind of
    // bookkeeping still counts.
    QSet<QString> rules;
    for (const auto schema : {TTestDatabase::Schema::SingleEntry, TTestDatabase::Schema::DoubleEntry}) {
        TTestDatabase db(schema);
        const TCatalogue c = ReadCatalogue(db.Dm().Main());
        // The lookup in the set is exact, while the engine may report names in mixed case. Raising
        // them here means that the entries of ConstraintTexts have to be written in capitals.
        for (const TCatalogueConstraint &k : c.Constraints)
            rules.insert(k.Name.toUpper());
        // An exception may carry the rule's name in its message: EX_UN_ROOMS_ENTRYID_RTYPE_NUMB,
        // for one, is reported together with UN_ROOMS_ENTRYID_ROOMTYPE_NUMBER. Either form may be
        // the one listed.
        for (const TCatalogueException &e : c.Exceptions)
            rules << e.Name.toUpper() << e.Message.toUpper();
    }
    for (const TConstraintText &entry : ConstraintTexts())
        EXPECT_TRUE(rules.contains(entry.Name)) << entry.Name.toStdString();
}
