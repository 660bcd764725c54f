#pragma once
// The agenda's database with the program's copy of its settings loaded
// (and reset afterwards), for the tests of the dialogs that store settings.

#include "core/state/DbSettings.h"
#include "tests/support/AgendaFixture.h"

class TSettingsDialogTest : public TAgendaTest {
protected:
    void SetUp() override
    {
        TAgendaTest::SetUp();
        LoadDbSettings(Db->Dm(), DbSettings, true);
    }
    void TearDown() override
    {
        DbSettings = TDbSettings{};
        TAgendaTest::TearDown();
    }
    // The stored integer of a key; -99 when the key is missing.
    static int Stored(const char *key) { return dmDBGlobal->GetSysInteger(QLatin1String(key), -99); }
};
