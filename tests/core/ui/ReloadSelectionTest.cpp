// Where the selection lands after a reload, by the select-id codes.

#include "tests/core/ui/TestTab.h"

#include <gtest/gtest.h>

namespace {

// One reload each: the rows before it, what is selected and deleted, the code passed to Reload,
// and the row expected afterwards.
struct TCase {
    const char *Name;
    std::vector<int32_t> Ids; // records before the reload
    int32_t Selected;         // selected before (0: keep the activation's)
    int32_t Delete;           // record deleted before the reload (0: none)
    // A positive value is a record id; zero and the negative values are codes.
    int SelectId;
    // Decides the row when SelectId leads to none. The codes -1 and -2 select the first row even
    // when this says the last.
    int Fallback;
    int32_t Expected; // 0: nothing selected
};

std::vector<TTestRec> Records(const std::vector<int32_t> &ids)
{
    std::vector<TTestRec> records;
    for (int32_t id : ids)
        records.push_back(TTestRec{id, QStringLiteral("Záznam %1").arg(id)});
    return records;
}

} // namespace

TEST(ReloadSelection, FollowsTheSelectIdCodes)
{
    const std::vector<TCase> cases = {
        {"0 keeps the selected row", {1, 2, 3}, 2, 0, ReloadKeepSelection, ReloadFirstRow, 2},
        {"-3 takes the next row after a deletion", {1, 2, 3}, 2, 2, ReloadAfterDelete, ReloadFirstRow, 3},
        {"-3 takes the row before when the last is deleted", {1, 2, 3}, 3, 3, ReloadAfterDelete, ReloadFirstRow, 2},
        {"-3 on the only row leaves nothing selected", {1}, 1, 1, ReloadAfterDelete, ReloadFirstRow, 0},
        {"-1 selects the first row", {1, 2, 3}, 3, 0, ReloadFirstRow, ReloadFirstRow, 1},
        {"-2 selects the first row", {1, 2, 3}, 3, 0, ReloadNoRow, ReloadFirstRow, 1},
        {"-1 in a tab of the newest last selects the first row", {1, 2, 3}, 3, 0, ReloadFirstRow, ReloadLastRow, 1},
        {"-2 (a filter) in a tab of the newest last: first", {1, 2, 3}, 3, 0, ReloadNoRow, ReloadLastRow, 1},
        {"0 in a tab of the newest last, its row gone: last", {1, 2, 3}, 2, 2, ReloadKeepSelection, ReloadLastRow, 3},
        {"-4 selects the last row", {1, 2, 3}, 1, 0, ReloadLastRow, ReloadFirstRow, 3},
        {"an id selects its row", {1, 2, 3}, 1, 0, 3, ReloadFirstRow, 3},
        {"an unknown id falls back to the first row", {1, 2, 3}, 2, 0, 77, ReloadFirstRow, 1},
        {"an unknown id falls back to the last row", {1, 2, 3}, 2, 0, 77, ReloadLastRow, 3},
        {"-5 falls back like an unknown id", {1, 2, 3}, 2, 0, ReloadOnActivate, ReloadLastRow, 3},
        {"an empty list selects nothing", {}, 0, 0, ReloadFirstRow, ReloadFirstRow, 0},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        // A new tab for each case, so no selection carries over from the one before.
        TTestTab tab(Records(c.Ids));
        tab.Activate();
        if (c.Selected != 0)
            tab.vst->Select(tab.vst->FindNode(nkPartner, c.Selected));
        // Only the stored records change here. The tree still shows the deleted row as selected
        // until Reload, which is how -3 can find its neighbour: with 2 deleted from 1, 2, 3 it
        // lands on 3, and with 3 deleted on 2.
        if (c.Delete != 0)
            std::erase_if(tab.Stored, [&](const TTestRec &rec) { return rec.Id == c.Delete; });
        tab.Fallback = c.Fallback;
        tab.Reload(c.SelectId);
        EXPECT_EQ(tab.SelectedId(), c.Expected);
        // With nothing selected the kind must be cleared too, or the editor would still claim a
        // record.
        if (c.Expected == 0)
            EXPECT_EQ(tab.CurrentKind, nkNone);
        else
            EXPECT_EQ(tab.SelectedKey.Id, c.Expected);
    }
}

TEST(ReloadSelection, TheTopRowComesBackWhenItStillExists)
{
    std::vector<int32_t> ids;
    for (int32_t id = 1; id <= 300; ++id)
        ids.push_back(id);
    TTestTab tab(Records(ids));
    // Far too low for 300 rows, so the list has to scroll and its top row means something.
    tab.resize(300, 200);
    tab.show();
    tab.Activate();
    tab.vst->Select(tab.vst->FindNode(nkPartner, 101));
    // Set after Select, so that scrolling caused by the selection cannot decide the top row. The
    // top row 100 differs from the selected 101, so the two are seen to be restored separately.
    tab.vst->SetTopNode(tab.vst->FindNode(nkPartner, 100));
    tab.Reload(ReloadKeepSelection);
    EXPECT_EQ(tab.vst->Data(tab.vst->TopNode()).Id, 100);
    EXPECT_EQ(tab.SelectedId(), 101);
}
