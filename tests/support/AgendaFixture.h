#pragma once
// The opened year 2011 of the association "SVB Lipová" in single entry (or,
// when a fixture says so, double entry) with every message box answered
// through the hook and remembered, for the tests of the agendas' rules,
// tabs and dialogs. TAgendaTest adds an open database of that mode for the
// tests that read or write one; the house its tests need they write with
// the small house's builders (SmallHouse.h). The rules that read no
// database are tested on TAgendaRulesTest, which makes none.

#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/MessageBox.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

class TAgendaRulesTest : public ::testing::Test {
protected:
    std::vector<TMessageRequest> Messages;
    TMsgResult Answer = TMsgResult::Yes; // to the questions
    std::unique_ptr<TScopedMessageHook> Hook;

    // The bookkeeping mode (of the database, where there is one).
    virtual TTestDatabase::Schema DbSchema() const { return TTestDatabase::Schema::SingleEntry; }

    void SetUp() override
    {
        DbSettings.IsSingleEntry = DbSchema() != TTestDatabase::Schema::DoubleEntry;
        Hook = std::make_unique<TScopedMessageHook>([this](const TMessageRequest &request) {
            Messages.push_back(request);
            return request.Buttons == TMsgButtons::OK ? TMsgResult::OK : Answer;
        });
        ResetOpenedDatabaseValues(2011);
        CurrentDatabase.Name = QStringLiteral("SVB Lipová");
        IsLockedYear = false;
    }
    void TearDown() override
    {
        Hook.reset();
        IsLockedYear = false;
        DbSettings.IsSingleEntry = true;
    }

    // The last message's caption and text; fails when there was none.
    TMessageRequest LastMessage() const
    {
        EXPECT_FALSE(Messages.empty());
        return Messages.empty() ? TMessageRequest{} : Messages.back();
    }
};

class TAgendaTest : public TAgendaRulesTest {
protected:
    std::unique_ptr<TTestDatabase> Db;

    void SetUp() override
    {
        DbSettings.IsSingleEntry = DbSchema() != TTestDatabase::Schema::DoubleEntry;
        Db = std::make_unique<TTestDatabase>(DbSchema());
        TAgendaRulesTest::SetUp();
    }
    void TearDown() override
    {
        Hook.reset();
        Db.reset();
        TAgendaRulesTest::TearDown();
    }
};
