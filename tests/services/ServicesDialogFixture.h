#pragma once
// An open single-entry database of the year 2011 for the dialogs of the
// services agenda, with every message box answered through the hook and
// remembered.

#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/MessageBox.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class TServicesDialogTest : public ::testing::Test {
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
        IsLockedYear = false;
    }
    void TearDown() override
    {
        Hook.reset();
        Db.reset();
        IsLockedYear = false;
    }

    // Saves a picture of the widget into the build folder, to be looked at.
    static void SavePicture(QWidget &widget, const QString &name)
    {
        QCoreApplication::processEvents();
        const QString file = QDir(QCoreApplication::applicationDirPath()).filePath(name);
        ASSERT_TRUE(widget.grab().save(file)) << file.toStdString();
    }
};
