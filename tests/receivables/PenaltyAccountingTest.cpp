// Where reminder fees and penalties are posted: the choices offered and
// preselected, whether a stored posting is usable in either bookkeeping
// mode, and the dialog of each mode driven as the user does.

#include "core/base/StringTable.h"
#include "core/state/DbSettings.h"
#include "db/tables/Accounts.h"
#include "receivables/penalization/PenaltyAccountingDlg.h"
#include "receivables/penalization/PenaltyAccountingRules.h"
#include "tests/receivables/PenalizationSetupFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ServiceRows.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

TServiceRec Service(int32_t id, int32_t group)
{
    TServiceRec s;
    s.ServiceId = id;
    s.ServiceGroupId = group;
    s.Name = QStringLiteral("Služba %1").arg(id);
    return s;
}

TPurposeRec Purpose(int32_t id, int32_t voucherType)
{
    TPurposeRec p;
    p.PurposeId = id;
    p.VoucherTypeId = voucherType;
    p.Name = QStringLiteral("Položka %1").arg(id);
    return p;
}

// The member pointer picks the id field, so one helper serves services and purposes. The order of
// the list is kept, so the comparisons check the order too.
template <class TRec> std::vector<int32_t> Ids(const std::vector<TRec> &list, int32_t TRec::*id)
{
    std::vector<int32_t> ids;
    for (const TRec &rec : list)
        ids.push_back(rec.*id);
    return ids;
}

TEST(PenaltyAccountingRules, ChoicesOfferedAndPreselected)
{
    // Service 1 is in group 1 and is not offered; groups 2 and 3 are.
    const TServiceList services{Service(1, 1), Service(2, 2), Service(3, 3), Service(4, 2)};
    EXPECT_EQ(Ids(SingleEntryPostingServices(services), &TServiceRec::ServiceId), (std::vector<int32_t>{2, 3, 4}));
    // Item 13 drops out with voucher type 9, and item 1 is left out although its type is 10. The
    // rest keep their order and are not sorted by id.
    const std::vector<TPurposeRec> purposes{Purpose(1, 10), Purpose(12, 10), Purpose(13, 9), Purpose(11, 10)};
    EXPECT_EQ(Ids(PostingPurposes(purposes), &TPurposeRec::PurposeId), (std::vector<int32_t>{12, 11}));
    // The fields start with the link's id, the item and the service. Item 12 reaches service 3
    // through two links but lists it once, and the result follows the links, so 3 comes before 2.
    const std::vector<TPurposeServiceRec> links{{1, 12, 3, -1}, {2, 11, 1, -1}, {3, 12, 2, -1}, {4, 12, 3, 0}};
    EXPECT_EQ(Ids(LinkedServices(12, links, services), &TServiceRec::ServiceId), (std::vector<int32_t>{3, 2}));
    EXPECT_TRUE(LinkedServices(99, links, services).empty());

    // A stored id is shown if it is offered. Otherwise a single offer is chosen by itself, so
    // stored 7 with {5} gives 5, while several offers or none give -1 and leave the choice to the
    // user.
    struct TCase {
        int32_t Stored;
        std::vector<int32_t> Offered;
        int32_t Shown;
    } cases[] = {{3, {2, 3}, 3}, {-1, {2, 3}, -1}, {-1, {5}, 5}, {7, {5}, 5}, {7, {}, -1}};
    for (const TCase &c : cases)
        EXPECT_EQ(PreselectedId(c.Stored, c.Offered), c.Shown) << c.Stored;
    EXPECT_EQ(PostingCaption(TPostingKind::ReminderFee), QStringLiteral("Poplatok za upomienku"));
    EXPECT_EQ(PostingCaption(TPostingKind::Penalty), QStringLiteral("Penále"));
}

// A stored posting can go stale when its service, item or link is deleted, so it is checked
// against the current lists and not just for being filled in.
TEST(PenaltyAccountingRules, StoredPostingUsableInEitherMode)
{
    TPostingLists lists;
    lists.Services = {Service(2, 2), Service(3, 3)};
    lists.Purposes = {Purpose(12, 10)};
    lists.Links = {{1, 12, 3, -1}};
    // A posting is the service followed by the item. Single entry looks at the service alone;
    // double entry also needs the item and a link between the two, so {2, 12} fails although both
    // exist.
    struct TCase {
        const char *What;
        TBookkeeping Mode;
        TPosting Posting;
        bool Set;
    } cases[] = {
        {"single entry: an existing service", TBookkeeping::SingleEntry, {2, -1}, true},
        {"single entry: no service", TBookkeeping::SingleEntry, {-1, -1}, false},
        {"single entry: a deleted service", TBookkeeping::SingleEntry, {9, -1}, false},
        {"double entry: a linked item and service", TBookkeeping::DoubleEntry, {3, 12}, true},
        {"double entry: the item not linked to the service", TBookkeeping::DoubleEntry, {2, 12}, false},
        {"double entry: no item", TBookkeeping::DoubleEntry, {3, -1}, false},
        {"double entry: a deleted service", TBookkeeping::DoubleEntry, {9, 12}, false},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(IsPostingSet(c.Mode, c.Posting, lists), c.Set) << c.What;
}

class PenaltyAccountingDialog : public TSettingsDialogTest {
protected:
    // Replaces the fixture's database by a double-entry one. Rows inserted before the call are
    // gone with the old database, so a test calls it first.
    void UseDoubleEntry()
    {
        // Assigning the new database directly would create it while the old one still exists; the
        // reset ends the old one first.
        Db.reset();
        Db = std::make_unique<TTestDatabase>(TTestDatabase::Schema::DoubleEntry);
        // DbSettings still describes the old database until it is loaded again.
        LoadDbSettings(Db->Dm(), DbSettings, true);
        ASSERT_FALSE(DbSettings.IsSingleEntry);
    }
};

// Drives one dialog through a refused and an accepted OK, then opens the dialog of the other
// posting kind to show that the two are stored apart.
TEST_F(PenaltyAccountingDialog, SingleEntryServiceChosenAndStored)
{
    AService(1, QStringLiteral("Teplo"), 1);
    const TServiceRec fund = AService(2, QStringLiteral("Fond opráv"), 1);
    const TServiceRec admin = AService(3, QStringLiteral("Správa"), 1);
    EXPECT_FALSE(IsStoredPostingSet(TPostingKind::Penalty));

    TdlgPenaltyAccounting dialog(TPostingKind::Penalty, TBookkeeping::SingleEntry);
    dialog.show();
    EXPECT_EQ(dialog.grpbxPosting->title(), QStringLiteral("Penále"));
    // In single entry there is no item to choose, so its label is not created at all.
    EXPECT_EQ(dialog.lbPurpose, nullptr);
    ASSERT_EQ(dialog.cboxService->count(), 2);
    EXPECT_EQ(dialog.cboxService->currentIndex(), -1); // two offered, none stored
    // OK without a choice must give one message naming the field, store nothing and leave the
    // dialog usable.
    dialog.btnOK->click();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, SCaptionWriteRefused);
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Služba")));
    EXPECT_TRUE(Messages[0].Text.contains(SEnterSomeValue));
    // -99 is what Stored gives while the key has no value.
    EXPECT_EQ(Stored("Penalty_ServiceId"), -99);

    // The same dialog goes on after the refusal. The service is found by its name, so the order of
    // the offer does not matter.
    dialog.cboxService->setCurrentIndex(dialog.cboxService->findText(admin.Name));
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Stored("Penalty_ServiceId"), admin.ServiceId);
    // OK must update the settings in memory as well as the database, as later checks read the
    // memory.
    EXPECT_EQ(DbSettings.Penalty_ServiceId, admin.ServiceId);
    // Single entry must not leave an item key behind.
    EXPECT_FALSE(dmDBGlobal->SysDataExists(QStringLiteral("Penalty_PurposeId")));
    EXPECT_TRUE(IsStoredPostingSet(TPostingKind::Penalty));
    EXPECT_FALSE(IsStoredPostingSet(TPostingKind::ReminderFee));

    // The reminder fee shows its own stored service.
    DbSettings.ReminderFee_ServiceId = fund.ServiceId;
    // The fee's service was set in memory and not written to the database, so the dialog takes its
    // preselection from DbSettings.
    TdlgPenaltyAccounting fee(TPostingKind::ReminderFee, TBookkeeping::SingleEntry);
    fee.show();
    EXPECT_TRUE(fee.IsReminderFee);
    EXPECT_EQ(fee.grpbxPosting->title(), QStringLiteral("Poplatok za upomienku"));
    EXPECT_EQ(fee.cboxService->currentText(), fund.Name);
    SaveScreenshot(fee, QStringLiteral("penalty-accounting.png"));
}

TEST_F(PenaltyAccountingDialog, DoubleEntryItemAndLinkedServiceChosenAndStored)
{
    // Has to stand before the inserts below, because it replaces the database.
    UseDoubleEntry();
    AService(1, QStringLiteral("Teplo"), 1);
    const TServiceRec fund = AService(2, QStringLiteral("Fond opráv"), 1);
    const TServiceRec admin = AService(3, QStringLiteral("Správa"), 1);
    // The item starts without an id and gets it from the insert, so the link can be built only
    // afterwards.
    TPurposeRec item = Purpose(NullId, 10);
    item.Name = QStringLiteral("Penále vlastníkov");
    item.Sequence = 50;
    InsertDPurpose(TCommitted(), item);
    TPurposeServiceRec link{NullId, item.PurposeId, admin.ServiceId, NullId};
    InsertPurposeService(TCommitted(), link);

    // A stored item without a link to the stored service is not usable.
    DbSettings.Penalty_PurposeId = item.PurposeId;
    // The service exists but no link leads to it from the item.
    DbSettings.Penalty_ServiceId = fund.ServiceId;
    EXPECT_FALSE(IsStoredPostingSet(TPostingKind::Penalty));

    // The stored item is kept, while the stored service is not among its linked ones. The one
    // linked service is chosen instead, and OK then replaces the unusable posting without any
    // input.
    TdlgPenaltyDAccounting dialog(TPostingKind::Penalty);
    dialog.show();
    ASSERT_NE(dialog.cboxPurpose, nullptr);
    EXPECT_EQ(dialog.lbPurpose->text(), QStringLiteral("Účt. položka"));
    EXPECT_EQ(dialog.cboxPurpose->currentText(), item.Name);
    // The item's only linked service is offered and chosen.
    ASSERT_EQ(dialog.cboxService->count(), 1);
    EXPECT_EQ(dialog.cboxService->currentText(), admin.Name);
    SaveScreenshot(dialog, QStringLiteral("penalty-d-accounting.png"));
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Stored("Penalty_PurposeId"), item.PurposeId);
    EXPECT_EQ(Stored("Penalty_ServiceId"), admin.ServiceId);
    EXPECT_TRUE(IsStoredPostingSet(TPostingKind::Penalty));

    // Without an item the dialog refuses the item first.
    TdlgPenaltyDAccounting fee(TPostingKind::ReminderFee);
    fee.show();
    // The offered services depend on the item, so clearing the item empties them too.
    fee.cboxPurpose->setCurrentIndex(-1);
    EXPECT_EQ(fee.cboxService->count(), 0);
    Messages.clear();
    fee.btnOK->click();
    // Item and service are both missing, yet just one message comes, for the item: the check stops
    // at the first empty field.
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Účt. položka")));
    EXPECT_TRUE(Messages[0].Text.contains(SEnterSomeValue));
    EXPECT_EQ(Stored("ReminderFee_PurposeId"), -99);
}

TEST_F(PenaltyAccountingDialog, LockedYearOnlyShows)
{
    AService(2, QStringLiteral("Fond opráv"), 1);
    // Set before the dialog is created, which then disables OK.
    IsLockedYear = true;
    TdlgPenaltyAccounting dialog(TPostingKind::ReminderFee, TBookkeeping::SingleEntry);
    dialog.show();
    EXPECT_EQ(dialog.cboxService->count(), 1);
    EXPECT_FALSE(dialog.btnOK->isEnabled());
    // Qt ignores click() on a disabled button, so nothing may be stored although the single
    // service is already shown.
    dialog.btnOK->click();
    EXPECT_FALSE(dmDBGlobal->SysDataExists(QStringLiteral("ReminderFee_ServiceId")));
}

} // namespace
