#pragma once
// A closed year's fixture (tests/statements/NextYearFixture.h) whose files
// are opened as the opening road opens them: connected, the year's working
// values reset and the file's settings loaded. The transition makes the
// next year's file and opens it; the settings and the database the test
// started with are put back at its end.

#include "app/shell/LoadSettings.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "statements/nextyear/NextYearRun.h"

#include <QDate>
#include <QFileInfo>
#include <gtest/gtest.h>

template <class TClosedYear> class TOpenedYearFiles : public TClosedYear {
protected:
    TDbSettings SettingsBefore;
    TDatabaseInfo DatabaseBefore;

    void SetUp() override
    {
        SettingsBefore = DbSettings;
        DatabaseBefore = CurrentDatabase;
        TClosedYear::SetUp();
    }
    void TearDown() override
    {
        TClosedYear::TearDown();
        DbSettings = SettingsBefore;
        CurrentDatabase = DatabaseBefore;
    }

    // Opens the file of the year.
    void OpenYear(const QString &path, int year)
    {
        this->Reconnect(path);
        const QFileInfo file(path);
        CurrentDatabase = {QStringLiteral("SVB Lipová"), file.completeBaseName(), year,
                           QLatin1Char('.') + file.suffix()};
        ResetOpenedDatabaseValues(year);
        LoadDatabaseSettings(this->Db->Dm(), file.absolutePath() + QLatin1Char('/'), CurrentDatabase, {});
    }

    // The transition with the statement receivables issued on 10 January and
    // due on 9 February, and the new year's file opened.
    TNextYearResult OpenNextYear()
    {
        const int year = this->Y;
        TNextYearOptions options;
        options.Dates = {QDate(year + 1, 1, 10), QDate(year + 1, 2, 9)};
        const TNextYearResult next = RunNextYear(DbSettings.Bookkeeping(), options);
        EXPECT_TRUE(next.Done) << next.ErrorText.toStdString();
        if (next.Done)
            OpenYear(next.Path, year + 1);
        return next;
    }
};
