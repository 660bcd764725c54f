#pragma once
// The database of the house tabs' tests (TAgendaTest) without SIPO, and
// the small house's builders.

#include "core/rules/HouseLookups.h"
#include "db/Transaction.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/MeterRows.h"
#include "tests/support/SmallHouse.h"

#include <QLineEdit>

class THouseTest : public TAgendaTest {
protected:
    void SetUp() override
    {
        TAgendaTest::SetUp();
        IsSipoUsed = false;
    }

    static void Type(QLineEdit *edit, const QString &text) { edit->setText(text); }
};
