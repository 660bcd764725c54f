#pragma once
// An open single-entry database (or, when a fixture says so, a double-entry
// one) of the year 2011 of the association
// "SVB Lipová" for the tests of the agendas' tabs and dialogs, with every
// message box answered through the hook and remembered. The house its tests
// need they write with the small house's builders (SmallHouse.h).

#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/MessageBox.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

class TAgendaTest : public ::testing::Test {
protected:
    std::unique_ptr<TTestDatabase> Db;
    std::vector<TMessageRequest> Messages;
    TMsgResult Answer = TMsgResult::Yes; // to the questions
    std::unique_ptr<TScopedMessageHook> Hook;

    // The bookkeeping mode of the database.
    virtual TTestDatabase::Schema DbSchema() const { return TTestDatabase::Schema::SingleEntry; }

    void SetUp() override
    {
        DbSettings.IsSingleEntry = DbSchema() != TTestDatabase::Schema::DoubleEntry;
        Db = std::make_unique<TTestDatabase>(DbSchema());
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
        Db.reset();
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
