#pragma once
// The money journal's tab of a bookkeeping mode shown as the accounting
// panel hosts it, over the agenda's database of that mode, and the entry
// dialog its new and edited entries open.

#include "bookkeeping/bookentry/BookEntryDlg.h"
#include "bookkeeping/bookentry/BookEntryMode.h"
#include "bookkeeping/journal/BookEntriesTab.h"
#include "bookkeeping/journal/JournalHooks.h"
#include "core/state/DbSettings.h"
#include "tests/support/AgendaFixture.h"

#include <memory>

class TJournalTabTest : public TAgendaTest {
protected:
    std::unique_ptr<TfrmBookEntries> Tab;

    // The tab of the mode, shown and activated.
    void OpenTab(TBookkeeping mode)
    {
        Tab = std::make_unique<TfrmBookEntries>(mode);
        Tab->pnlForm->resize(1200, 600);
        Tab->pnlForm->show();
        Tab->Activate();
    }
    // New entries and edits go through the real entry dialog of the mode.
    static void UseTheEntryDialog()
    {
        JournalHooks().EditBookEntry = [](const TBookEntryEditRequest &r, TBookEntryRec &entry) {
            TBookEntryContext context{entry, r.BookEntries, r.BankAccounts, r.HostWidth, r.HostHeight};
            if (!EditBookEntryOfMode(r.Parent, BookEntryModeOf(r.Mode), context))
                return false;
            entry = context.Entry;
            return true;
        };
    }
    void TearDown() override
    {
        Tab.reset();
        JournalHooks().EditBookEntry = {};
        DbSettings.IsFirstYear = true;
        TAgendaTest::TearDown();
    }
};
