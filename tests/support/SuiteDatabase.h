#pragma once
// A database that the tests of a suite only read, written once for the
// suite: its first test builds it and keeps what the build filled in (TData,
// the part of the fixture the tests name: ids, records, the lists read
// back); every later test of the suite gets a copy of that and the same
// open database. The suite's fixture releases it in TearDownTestSuite (see
// TSuiteDatabaseTest). A suite whose tests write, or call code that writes
// (a dialog that remembers a choice), builds its database per test
// (TAgendaTest) instead. ctest starts each test in a process of its own,
// where the first test is also the last: the time is saved where the
// program runs a suite (or all of it) in one process.

#include "tests/support/AgendaFixture.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>

template <class TData> class TSuiteDatabase {
public:
    // data as build(data) filled it, in the database of the schema that the
    // suite's first call builds.
    template <class Build> static void Use(TTestDatabase::Schema schema, TData &data, Build &&build)
    {
        if (!FDb) {
            FDb = std::make_unique<TTestDatabase>(schema);
            build(data);
            if (!::testing::Test::HasFatalFailure())
                FData = std::make_unique<TData>(data);
        } else if (FData)
            data = *FData;
        else
            FAIL() << "the suite's database was not built";
    }
    static void Release()
    {
        FData.reset();
        FDb.reset();
    }

private:
    static inline std::unique_ptr<TTestDatabase> FDb;
    static inline std::unique_ptr<TData> FData;
};

// The fixture of such a suite: the agenda's state of TAgendaRulesTest for
// every test, TData built by TData::Build() in the suite's database.
template <class TData> class TSuiteDatabaseTest : public TAgendaRulesTest, public TData {
protected:
    static void TearDownTestSuite() { TSuiteDatabase<TData>::Release(); }
    void SetUp() override
    {
        TAgendaRulesTest::SetUp();
        TSuiteDatabase<TData>::Use(DbSchema(), *this, [](TData &data) { data.Build(); });
    }
};
