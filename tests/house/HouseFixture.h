#pragma once
// An open single-entry database of the year 2011 for the house tabs, with
// every message box answered through the hook and remembered.

#include "core/rules/HouseLookups.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/MessageBox.h"
#include "db/Transaction.h"
#include "db/tables/MeasureTypes.h"
#include "tests/support/TestDatabase.h"

#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class THouseTest : public ::testing::Test {
protected:
    std::unique_ptr<TTestDatabase> Db;
    std::vector<TMessageRequest> Messages;
    TMsgResult Answer = TMsgResult::Yes;
    std::unique_ptr<TScopedMessageHook> Hook;

    void SetUp() override
    {
        Db = std::make_unique<TTestDatabase>(TTestDatabase::Schema::SingleEntry);
        Hook = std::make_unique<TScopedMessageHook>([this](const TMessageRequest &request) {
            Messages.push_back(request);
            return request.Buttons == TMsgButtons::OK ? TMsgResult::OK : Answer;
        });
        ResetOpenedDatabaseValues(2011);
        CurrentDatabase.Name = QStringLiteral("SVB Lipová");
        IsLockedYear = false;
        IsSipoUsed = false;
    }
    void TearDown() override
    {
        Hook.reset();
        Db.reset();
    }

    // The last message's caption and text; fails when there was none.
    TMessageRequest LastMessage() const
    {
        EXPECT_FALSE(Messages.empty());
        return Messages.empty() ? TMessageRequest{} : Messages.back();
    }

    static TMeasureTypeRec AParamType(const QString &name, const QString &unit, int decimals)
    {
        TMeasureTypeRec type;
        type.MeasureTypeId = -1;
        type.Name = name;
        type.MeasuringUnit = unit;
        type.DecimalPlaces = decimals;
        type.Category = mcRoomParameter;
        InsertMeasureType(TCommitted(), type);
        return type;
    }

    static void Type(QLineEdit *edit, const QString &text) { edit->setText(text); }
};
