#include "core/rules/ConstraintTexts.h"
#include "TestDatabase.h"
#include "core/base/StringTable.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/MessageBox.h"
#include "db/Catalogue.h"
#include "db/DbError.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(ConstraintTexts, EngineTextsTurnIntoSlovakMessages)
{
    struct TCase {
        QString EngineText;
        QString Message;
    };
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
    EXPECT_EQ(names.size(), static_cast<qsizetype>(ConstraintTexts().size()));
}

TEST(ConstraintTexts, ShownUnderTheirCaptions)
{
    std::vector<TMessageRequest> seen;
    TScopedMessageHook hook([&](const TMessageRequest &r) {
        seen.push_back(r);
        return TMsgResult::OK;
    });
    ShowDbError(TDbError("UN_PARTNERS_NAME"));
    ShowDbError(TDbError("FK_MEASURETYPES_SERVICES"), "Tento parameter priestoru");
    ShowDbError(TDbError("lock conflict on no wait transaction"));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].Caption, SCaptionWriteRefused);
    EXPECT_EQ(seen[1].Caption, SCaptionDeleteRefused);
    EXPECT_EQ(seen[1].Text, "Tento parameter priestoru sa používa:   \r\n\n    Služby");
    EXPECT_EQ(seen[2].Caption, SCaptionInformation);
    EXPECT_EQ(seen[2].Text, "lock conflict on no wait transaction");
}

// Every recognised name is a rule that a new file really has: a constraint,
// or a trigger's exception by its name or by its message.
TEST(ConstraintTexts, EveryNameIsARuleOfANewDatabase)
{
    QSet<QString> rules;
    for (const auto schema : {TTestDatabase::Schema::SingleEntry, TTestDatabase::Schema::DoubleEntry}) {
        TTestDatabase db(schema);
        const TCatalogue c = ReadCatalogue(db.Dm().Main());
        for (const TCatalogueConstraint &k : c.Constraints)
            rules.insert(k.Name.toUpper());
        for (const TCatalogueException &e : c.Exceptions)
            rules << e.Name.toUpper() << e.Message.toUpper();
    }
    for (const TConstraintText &entry : ConstraintTexts())
        EXPECT_TRUE(rules.contains(entry.Name)) << entry.Name.toStdString();
}
