// The liabilities tab and dialog of both bookkeeping modes as a user drives
// them: a liability of a new partner, its copy, an edit, a deletion and the
// sort by date, with the database after each step and the pictures of the
// tab and the dialog.

#include "receivables/liabilities/LiabilitiesTab.h"
#include "core/base/Calendar.h"
#include "core/ui/Colors.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/TabDialog.h"
#include "db/FixedRows.h"
#include "db/tables/Accounts.h"
#include "db/tables/Purposes.h"
#include "receivables/liabilities/LiabilityDlg.h"
#include "receivables/partners/PartnersDlg.h"
#include "receivables/receivables/ReceivablesTab.h"
#include "tests/receivables/LiabilityFixture.h"
#include "tests/receivables/PartnerRegisterSteps.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/ProgramLook.h"
#include "tests/support/Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

// Drives the liabilities tab through its actions and dialogs and compares the stored rows after
// each step. The template takes the fixture as its base, so the one scenario in Run serves both
// bookkeeping modes; it branches on DbSettings.IsSingleEntry where the actions, number prefixes or
// tables differ. Open has to run before anything touches Tab. A dialog handler has to be queued
// before the action that opens the dialog, because that call returns after the dialog has closed.
// The steps of Run build on the rows left by the step before, so their order matters.
template <class TBase> class TLiabilitiesTabTest : public TBase {
protected:
    // The day the documents and their filters take as today.
    const TFixedToday FixedToday{EncodeDate(2011, 5, 10)};
    // Declared after FixedToday, so the tab is destroyed while FixedToday still exists.
    std::unique_ptr<TLiabilitiesTab> Tab;
    // Filled by Open; its id is not usable before that.
    TServiceRec Heat;

    // Stores the service, and in double entry its item, before the tab is made, so whatever the
    // tab reads on opening already includes them.
    void Open()
    {
        Heat = AService(1, QStringLiteral("Teplo"), 1);
        // The double-entry dialog has a combo of items, and Run picks its first one, so a received
        // invoice needs an item here. The link to the service reads item.PurposeId, which the
        // insert has to fill in first.
        if (!DbSettings.IsSingleEntry) {
            TPurposeRec item;
            item.PurposeId = NullId;
            item.VoucherTypeId = vtReceivedInvoice;
            item.Name = QStringLiteral("Dodávka tepla");
            item.Sequence = 1;
            InsertDPurpose(TCommitted(), item);
            TPurposeServiceRec link{NullId, item.PurposeId, Heat.ServiceId, NullId};
            InsertPurposeService(TCommitted(), link);
        }
        Tab.reset(NewLiabilitiesTab(DbSettings.Bookkeeping()));
        Tab->resize(1100, 420);
        Tab->show();
        Tab->Activate();
    }
    // Finds the row by its id and not by its position, so it still works after the list has been
    // sorted or reloaded.
    void SelectRow(int32_t id) { Tab->vst->Select(Tab->vst->FindNode(nkLiability, id)); }
    // Double entry has a separate action for a received invoice, the kind of liability this
    // scenario makes.
    QAction *NewAction() const { return DbSettings.IsSingleEntry ? Tab->actnNew : Tab->actnNewInvoice; }

    // The prefix keeps the pictures of the two modes apart.
    void Run(const QString &picturePrefix)
    {
        // The new document takes this date and not today's. Its period is the month before: 5
        // April gives 1 March as FromPeriod and 03/11 in the proposed description.
        LastInvoiceDate = EncodeDate(2011, 4, 5);
        Open();
        // New, with a partner added in the register on the way.
        OnNextModal([&](TLiabilityDlg *dlg) {
            // The text holds the prefix, the two-digit year and the number in two digits; the same
            // document is stored as 110001.
            EXPECT_EQ(dlg->edVoucherNr->text(),
                      DbSettings.IsSingleEntry ? QStringLiteral("DF11-01") : QStringLiteral("PF11-01"));
            // Queued before the click, because the register opens inside it. On return the dialog
            // has the new partner selected.
            OnNextRegisterAddPartner(QStringLiteral("Teplárne Žilina"));
            dlg->btnPartners->click();
            EXPECT_EQ(dlg->cboxPartner->currentText(), QStringLiteral("Teplárne Žilina"));
            // The item combo is null in a dialog that has none.
            if (dlg->cboxPurpose)
                dlg->cboxPurpose->setCurrentIndex(0);
            ComboSelectId(dlg->cboxService, Heat.ServiceId, false);
            dlg->edInvoiceNr->setFocus();
            dlg->edInvoiceNr->setText(QStringLiteral("F-2011-77"));
            dlg->edPayment->setText(QStringLiteral("120,50"));
            // Nobody typed this text: it is proposed from the period and the service picked above.
            EXPECT_EQ(dlg->edDescription->text(), QStringLiteral("03/11 - Teplo"));
            SaveScreenshot(*dlg, picturePrefix + QStringLiteral("-dialog.png"));
            dlg->btnOK->click();
        });
        // Returns once the handler has pressed OK, so the table can be read right after it.
        NewAction()->trigger();
        TLiabilityList list = this->Stored();
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].VoucherNr, 110001);
        EXPECT_EQ(list[0].Payment, 120.5);
        EXPECT_EQ(list[0].ServiceId, Heat.ServiceId);
        EXPECT_EQ(list[0].FromPeriod, EncodeDate(2011, 3, 1));
        EXPECT_EQ(Tab->vst->NodeCount(), 1);

        // A copy of the same day joins the first line's document.
        SelectRow(list[0].LiabilityId);
        // The copy brings the invoice number along. With the same partner, day and invoice it
        // draws no number of its own, so two rows share 110001.
        OnNextModal([](TLiabilityDlg *dlg) {
            EXPECT_EQ(dlg->edInvoiceNr->text(), QStringLiteral("F-2011-77"));
            dlg->edPayment->setText(QStringLiteral("30"));
            dlg->btnOK->click();
        });
        Tab->actnCopy->trigger();
        list = this->Stored();
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[1].VoucherNr, 110001);
        EXPECT_EQ(list[1].Payment, 30);
        SaveScreenshot(*Tab->pnlForm, picturePrefix + QStringLiteral("-tab.png"));

        // Edit the copy.
        SelectRow(list[1].LiabilityId);
        OnNextModal([](TLiabilityDlg *dlg) {
            // The suffix of the title tells an edit from a new liability.
            EXPECT_TRUE(dlg->windowTitle().endsWith(QStringLiteral("  (Oprava)")));
            dlg->edPayment->setText(QStringLiteral("35,25"));
            dlg->edDescription->setFocus();
            dlg->edDescription->setText(QStringLiteral("Teplo za marec"));
            dlg->btnOK->click();
        });
        Tab->actnEdit->trigger();
        list = this->Stored();
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[1].Payment, 35.25);
        EXPECT_EQ(list[1].Description, QStringLiteral("Teplo za marec"));

        // Delete the first line.
        SelectRow(list[0].LiabilityId);
        // Set before the trigger, because the question is asked and answered inside it.
        this->Answer = TMsgResult::Yes;
        Tab->actnDelete->trigger();
        list = this->Stored();
        ASSERT_EQ(list.size(), 1u);
        // 35.25 is the amount of the edited copy, so the right one of the two rows was deleted.
        EXPECT_EQ(list[0].Payment, 35.25);

        // An earlier liability stored with a later number: sorting by date renumbers both.
        TLiabilityRec early = this->ALiability(list[0].PartnerId, 110005, EncodeDate(2011, 1, 20), 10);
        // Long enough to make the text of the paying entry overflow: with the number and the
        // partner it has 68 characters, and the check below expects the first 60, which end after
        // "(Teplárne".
        early.Description = QStringLiteral("Oprava stúpačky a výmena ventilov v dome");
        early = this->StoreLiabilityRec(early);
        // The entry starts with a description of its own, so the text checked below can come only
        // from the sorting.
        const TBookEntryRec payment = this->StorePayment(early.LiabilityId, EncodeDate(2011, 1, 25), 10, -1);
        // The two rows above were written past the tab, which has to read them before it can sort
        // them.
        Tab->Reload(ReloadKeepSelection);
        // Drops the messages of the earlier steps, so the last one checked below belongs to the
        // sorting.
        this->Messages.clear();
        Tab->actnSortByDate->trigger();
        list = this->Stored();
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0].LiabilityId, early.LiabilityId);
        // The liability of January moves from 110005 to 110001, and the one of April from 110001
        // to 110002.
        EXPECT_EQ(list[0].VoucherNr, 110001);
        EXPECT_EQ(list[1].VoucherNr, 110002);
        TBookEntryRec paid;
        // Each mode keeps its book entries in a table of its own.
        DbSettings.IsSingleEntry ? GetBookEntry(payment.BookEntryId, paid) : GetDBookEntry(payment.BookEntryId, paid);
        const QString number = DbSettings.IsSingleEntry ? QStringLiteral("DF11-01") : QStringLiteral("PF11-01");
        EXPECT_EQ(paid.Description,
                  (number + QStringLiteral(" - Oprava stúpačky a výmena ventilov v dome (Teplárne Žilina)")).left(60));
        ASSERT_FALSE(this->Messages.empty());
        EXPECT_TRUE(this->Messages.back().Text.startsWith(QStringLiteral("Záväzky boli zotriedené podľa dátumu.")));
        // The date is shared state outside the fixture, so it is cleared for the tests that
        // follow.
        LastInvoiceDate = NullDate;
    }
};

using LiabilitiesTab = TLiabilitiesTabTest<TLiabilityTest>;
using DLiabilitiesTab = TLiabilitiesTabTest<TDLiabilityTest>;

} // namespace

TEST_F(LiabilitiesTab, AUserCreatesCopiesEditsDeletesAndSorts)
{
    Run(QStringLiteral("liabilities"));
}

TEST_F(DLiabilitiesTab, AUserCreatesCopiesEditsDeletesAndSorts)
{
    Run(QStringLiteral("dliabilities"));
}

TEST_F(LiabilitiesTab, LockedYearLeavesOnlyEditAndAPaidLiabilityIsNotDeleted)
{
    const int32_t partner = StorePartner(QStringLiteral("Voda a.s."));
    const TLiabilityRec paid = StoreLiabilityRec(ALiability(partner, 110001, EncodeDate(2011, 2, 1), 50));
    StorePayment(paid.LiabilityId, EncodeDate(2011, 2, 3), 50, -1);
    Open();
    SelectRow(paid.LiabilityId);
    // The user confirms the deletion, so what keeps the row is the entry that pays it; the message
    // names the journal where that entry stands.
    Answer = TMsgResult::Yes;
    Tab->actnDelete->trigger();
    EXPECT_EQ(this->Stored().size(), 1u);
    EXPECT_TRUE(LastMessage().Text.contains(QStringLiteral("Peňažný denník")));

    // Setting the flag alone changes no action; UpdateControls applies it. Edit stays enabled as
    // the way to look at a liability, and the dialog it opens has OK disabled.
    IsLockedYear = true;
    Tab->UpdateControls();
    EXPECT_FALSE(Tab->actnNew->isEnabled());
    EXPECT_FALSE(Tab->actnCopy->isEnabled());
    EXPECT_FALSE(Tab->actnDelete->isEnabled());
    EXPECT_TRUE(Tab->actnEdit->isEnabled());
    OnNextModal([](TLiabilityDlg *shown) {
        EXPECT_FALSE(shown->btnOK->isEnabled());
        // Closes the dialog without OK; otherwise the trigger below would not return.
        shown->reject();
    });
    Tab->actnEdit->trigger();
}

// A chosen filter is written red and colours the bar, but the user in its
// combo reads it in window text.
TEST_F(LiabilitiesTab, AChosenFilterIsRedExceptWhileTheUserIsInItsCombo)
{
    const int32_t partner = StorePartner(QStringLiteral("Voda a.s."));
    StoreLiabilityRec(ALiability(partner, 110001, EncodeDate(2011, 2, 1), 50));
    Open();
    // Qt gives the keyboard focus to widgets of the active window, so the focus steps below need
    // the tab to be active.
    QApplication::setActiveWindow(Tab.get());
    const QString red = ColorFromBgr(0x0031F4).name();
    Tab->cboxPartner->setCurrentIndex(Tab->cboxPartner->findData(partner));
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // test emits it.
    emit Tab->cboxPartner->activated(Tab->cboxPartner->currentIndex());
    EXPECT_TRUE(Tab->cboxPartner->styleSheet().contains(red));
    EXPECT_EQ(Tab->pnlFilter->palette().color(QPalette::Window), ColorFromBgr(0xE2E8FF));
    Tab->cboxPartner->setFocus();
    EXPECT_TRUE(Tab->cboxPartner->styleSheet().isEmpty());
    // Taking the focus out of the combo brings the red back, as the filter is still chosen.
    Tab->vst->setFocus();
    EXPECT_TRUE(Tab->cboxPartner->styleSheet().contains(red));
    Tab->btnCancelFilter->click();
    EXPECT_TRUE(Tab->cboxPartner->styleSheet().isEmpty());
    EXPECT_EQ(Tab->pnlFilter->palette().color(QPalette::Window), ColorFromBgr(0xEAF4F5));
}

// The double-entry tab keeps its two buttons of a new liability in the group
// "Nový záväzok" and its sum in the group "Záväzky", as its receivables' twin.
TEST_F(DLiabilitiesTab, NewButtonsAndTheSumStandInTheirGroupBoxes)
{
    Open();
    // Gives null when the direct parent is not a group box, hence the assertions before a title is
    // read.
    const auto box = [](QWidget *control) { return qobject_cast<QGroupBox *>(control->parentWidget()); };
    ASSERT_NE(box(Tab->btnNewInvoice), nullptr);
    EXPECT_EQ(box(Tab->btnNewInvoice)->title(), QStringLiteral("Nový záväzok"));
    EXPECT_EQ(box(Tab->btnNewOther), box(Tab->btnNewInvoice));
    ASSERT_NE(box(Tab->lbTotal), nullptr);
    EXPECT_EQ(box(Tab->lbTotal)->title(), QStringLiteral("Záväzky"));
    const QList<QLabel *> captions = box(Tab->lbTotal)->findChildren<QLabel *>();
    EXPECT_TRUE(std::any_of(captions.begin(), captions.end(),
                            [](const QLabel *label) { return label->text() == QStringLiteral("Spolu:"); }));
    SaveScreenshot(*Tab->pnlForm, QStringLiteral("dliabilities-groups.png"));
}

namespace {

// "Nový záväzok" and "Nová pohľadávka" of double entry, the tool button and
// the menu it drops down, show the icon of the single-entry action.
TEST_F(DLiabilitiesTab, TheNewDocumentShowsTheIconOfSingleEntry)
{
    const TProgramLook look;
    Open();
    // In each pair single entry comes first and double entry second; the loop relies on that
    // order.
    const std::unique_ptr<TDocumentsTab> twins[][2] = {
        {std::unique_ptr<TDocumentsTab>(NewLiabilitiesTab(TBookkeeping::SingleEntry)),
         std::unique_ptr<TDocumentsTab>(NewLiabilitiesTab(TBookkeeping::DoubleEntry))},
        {std::unique_ptr<TDocumentsTab>(NewReceivablesTab(TBookkeeping::SingleEntry)),
         std::unique_ptr<TDocumentsTab>(NewReceivablesTab(TBookkeeping::DoubleEntry))},
    };
    for (const auto &twin : twins) {
        const TDocumentsTab &single = *twin[0], &doubleEntry = *twin[1];
        SCOPED_TRACE(single.objectName().toStdString());
        const QIcon icon = single.actnNew->icon();
        ASSERT_FALSE(icon.isNull());
        // Icons are compared by name, as QIcon has no equality operator. Two empty names would be
        // equal too, so an empty one ends the test here.
        ASSERT_FALSE(icon.name().isEmpty());
        const auto *button = doubleEntry.findChild<QToolButton *>(QStringLiteral("tbtnNew"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), single.actnNew->text());
        EXPECT_EQ(button->icon().name(), icon.name());
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        ASSERT_NE(doubleEntry.popupNew, nullptr);
        // A menu shows its icon through its menuAction, so that is where the icon is read.
        EXPECT_EQ(doubleEntry.popupNew->menuAction()->icon().name(), icon.name());
    }
    SaveScreenshot(*Tab->pnlForm, QStringLiteral("dliabilities-new-icon.png"));
}

} // namespace
