// The liability dialog on its own: what it shows for a liability of a closed
// period, the line under an empty item list of double entry, the
// consumption of a service without a unit, a refused amount, the copy's
// invoice number when its partner changes; and the tab's filters kept or
// reset around the partner register and a new activation.

#include "receivables/liabilities/LiabilityDlg.h"
#include "core/rules/BookNames.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/DatePicker.h"
#include "core/ui/TabDialog.h"
#include "db/FixedRows.h"
#include "receivables/liabilities/LiabilitiesTab.h"
#include "receivables/liabilities/LiabilityForm.h"
#include "receivables/partners/PartnersDlg.h"
#include "receivables/penalization/letters/ReminderSetupDlg.h"
#include "tests/receivables/LiabilityFixture.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/PurposeRows.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UserInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Shows the liability dialog without a modal loop, so a test can change fields, press OK and look
// at the dialog and the table in turn. Show picks the dialog class by the bookkeeping mode, and
// the derived fixture changes nothing but the database schema. List holds the liabilities the
// dialog is given to work with, so a test that needs them there fills it before calling Show. Some
// tests change DbSettings.IsFirstYear or LastInvoiceDate and put them back at their end.
class LiabilityDialog : public TLiabilityTest {
protected:
    // Declared before Dlg, so it outlives the dialog that was given it.
    TLiabilityList List;
    std::unique_ptr<TLiabilityDlg> Dlg;

    // The dialog of the database's bookkeeping mode.
    void Show(const TLiabilityRec &liability)
    {
        // The new dialog is built before the assignment destroys the one shown earlier, so for a
        // moment both exist.
        if (DbSettings.IsSingleEntry)
            Dlg = std::make_unique<TdlgLiability>(liability, List);
        else
            Dlg = std::make_unique<TdlgDLiability>(liability, List);
        Dlg->show();
        // Without an active window the edits do not get the focus, which one of the tests checks.
        QApplication::setActiveWindow(Dlg.get());
    }
};

class DLiabilityDialog : public LiabilityDialog {
protected:
    // The schema sets the mode, and with it the dialog class that Show picks.
    TTestDatabase::Schema DbSchema() const override { return TTestDatabase::Schema::DoubleEntry; }
};

} // namespace

// Double entry: a received invoice of a database without the user's items
// says under its empty item list where items are made; once its type has
// an item the line is gone.
TEST_F(DLiabilityDialog, AnEmptyItemListTellsWhereItemsAreMade)
{
    Show(PrepareNewLiability(EncodeDate(2011, 5, 10), vtReceivedInvoice));
    EXPECT_EQ(Dlg->windowTitle(), QStringLiteral("Prijatá faktúra"));
    EXPECT_EQ(Dlg->cboxPurpose->count(), 0);
    // Asserted first, because the checks below follow the pointer.
    ASSERT_NE(Dlg->lbPurposesHint, nullptr);
    EXPECT_TRUE(Dlg->lbPurposesHint->isVisible());
    EXPECT_EQ(Dlg->lbPurposesHint->text(), PurposesHintText(TBookkeeping::DoubleEntry));
    SaveScreenshot(*Dlg, QStringLiteral("dliability-no-users-item.png"));

    // The item belongs to the same voucher type as the liability shown. A second dialog is opened
    // to see it, as the first was filled before it existed.
    ADPurpose(vtReceivedInvoice, QStringLiteral("Dodávka tepla"));
    Show(PrepareNewLiability(EncodeDate(2011, 5, 10), vtReceivedInvoice));
    EXPECT_EQ(Dlg->cboxPurpose->count(), 1);
    EXPECT_FALSE(Dlg->lbPurposesHint->isVisible());
}

TEST_F(LiabilityDialog, ALiabilityOfAClosedPeriodIsShownWithOkDisabled)
{
    // In a first year the year before is still open. With this off, 2010 is closed for a database
    // of 2011, and the liability of December 2010 can be looked at but not stored.
    DbSettings.IsFirstYear = false;
    const int32_t partner = StorePartner(QStringLiteral("Voda a.s."));
    TLiabilityRec old = StoreLiabilityRec(ALiability(partner, 100007, EncodeDate(2010, 12, 1), 40));
    List = {old};
    Show(old);
    EXPECT_FALSE(Dlg->btnOK->isEnabled());
    EXPECT_EQ(Dlg->windowTitle(), QStringLiteral("Záväzok  (Oprava)"));
    DbSettings.IsFirstYear = true;
}

TEST_F(LiabilityDialog, AmountWithALetterIsRefusedAndAnEmptyConsumptionWithoutUnitIsNull)
{
    const int32_t partner = StorePartner(QStringLiteral("Voda a.s."));
    // This service has no unit, so there is no consumption to enter: its edit is disabled and the
    // stored Amount is null, not 0.
    const TServiceRec water = AService(1, QStringLiteral("Voda"), 1);
    TLiabilityRec fresh = PrepareNewLiability(EncodeDate(2011, 5, 10), 0);
    fresh.PartnerId = partner;
    fresh.ServiceId = water.ServiceId;
    fresh.InvoiceNr = QStringLiteral("V-1");
    Show(fresh);
    EXPECT_FALSE(Dlg->edAmount->isEnabled());
    Dlg->edPayment->setText(QStringLiteral("12a"));
    // A refusal leaves the dialog open, puts the focus into the refused field and stores nothing,
    // so the same dialog can be corrected and confirmed below.
    Dlg->btnOK->click();
    EXPECT_TRUE(Dlg->isVisible());
    EXPECT_TRUE(LastMessage().Text.contains(QStringLiteral("Zadajte číslo.")));
    EXPECT_TRUE(Dlg->edPayment->hasFocus());
    EXPECT_TRUE(Stored().empty());

    // Three decimals get in here because the text is set and not typed. The amount is rounded on
    // storing, 12,345 to 12.35.
    Dlg->edPayment->setText(QStringLiteral("12,345"));
    Dlg->btnOK->click();
    const TLiabilityList stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].Payment, 12.35);
    EXPECT_EQ(stored[0].Amount, NullAmount);
}

TEST_F(LiabilityDialog, AStoredInvoiceNumberLongerThanTheEditSurvivesShowAndOk)
{
    const int32_t partner = StorePartner(QStringLiteral("Voda a.s."));
    TLiabilityRec stored = ALiability(partner, 110001, EncodeDate(2011, 3, 1), 40);
    stored.InvoiceNr = QStringLiteral("INV-2011-00077"); // longer than the edit takes
    stored = StoreLiabilityRec(stored);
    List = {stored};
    Show(stored);
    // QLineEdit cuts a text set beyond its maximum length, so a fixed limit would shorten this
    // number as soon as the dialog opened and OK would store the loss. The whole number has to be
    // shown.
    EXPECT_EQ(Dlg->edInvoiceNr->text(), stored.InvoiceNr);
    Dlg->btnOK->click();
    const TLiabilityList after = Stored();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].InvoiceNr, QStringLiteral("INV-2011-00077"));
    EXPECT_EQ(after[0].Description, stored.Description);
    EXPECT_EQ(after[0].Payment, 40);
}

TEST_F(LiabilityDialog, EveryAmountEditTakesNoMoreDecimalsThanItStores)
{
    const int32_t partner = StorePartner(QStringLiteral("Voda a.s."));
    // The scope operator reaches the helper function, which the fixture's own Stored would hide.
    // The service has the unit m3, which enables the consumption edit.
    const TServiceRec water = ::Stored(
        InsertService, AllocableService(QStringLiteral("Voda"), 1, 100, NullId, NullInt, QStringLiteral("m3")));
    TLiabilityRec fresh = PrepareNewLiability(EncodeDate(2011, 5, 10), 0);
    fresh.PartnerId = partner;
    fresh.ServiceId = water.ServiceId;
    Show(fresh);
    TdlgReminderSetup reminders;
    reminders.show();
    // The fee's edit takes text once its check box is ticked.
    reminders.Pages[0].chkbxReminderFee->click();
    // A consumption keeps three decimals and money two. The extra digits are dropped and not
    // rounded: 2,5555 becomes 2,555 and not 2,556. A minus sign does not use up a decimal.
    const struct {
        const char *Name;
        QLineEdit *Edit;
        const char *Typed;
        const char *Kept;
    } cases[] = {
        {"the consumption", Dlg->edAmount, "2,5555", "2,555"},
        {"the consumption", Dlg->edAmount, "-2,5555", "-2,555"},
        {"the amount", Dlg->edPayment, "2,5555", "2,55"},
        {"the amount", Dlg->edPayment, "-2,5555", "-2,55"},
        {"the reminder fee", reminders.Pages[0].edReminderFee, "2,5555", "2,55"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.Name) + " " + c.Typed);
        // A disabled edit would take no keys, and the comparison would then fail for the wrong
        // reason.
        ASSERT_TRUE(c.Edit->isEnabled());
        TypeText(c.Edit, QString::fromUtf8(c.Typed));
        EXPECT_EQ(c.Edit->text(), QString::fromUtf8(c.Kept));
    }
}

TEST_F(LiabilityDialog, DecemberDisablesThePeriodEndAndNovemberProposesDecember)
{
    const int32_t partner = StorePartner(QStringLiteral("Voda a.s."));
    TLiabilityRec fresh = PrepareNewLiability(EncodeDate(2011, 5, 10), 0);
    fresh.PartnerId = partner;
    Show(fresh);
    // A period ends within its year, so nothing can follow December and the check box is disabled.
    Dlg->dtFromPeriod->SetDate(EncodeDate(2011, 12, 1));
    EXPECT_FALSE(Dlg->chbxToPeriod->isEnabled());
    Dlg->dtFromPeriod->SetDate(EncodeDate(2011, 11, 1));
    Dlg->chbxToPeriod->setChecked(true);
    // Ticking the box proposes the next month. The picker holds the 28th as the day of an end
    // month.
    EXPECT_EQ(Dlg->dtToPeriod->Date(), EncodeDate(2011, 12, 28));
    // Without a service the description is the period alone, with no dash after it.
    EXPECT_EQ(Dlg->edDescription->text(), QStringLiteral("11-12/11"));
}

// An issue date in January proposes the month before, December, only in a
// database's first year, which takes a month of the year before; a later
// year refuses it, and January is proposed. OK stores either.
TEST_F(LiabilityDialog, AnIssueDateInJanuaryProposesAMonthOkTakes)
{
    const int32_t partner = StorePartner(QStringLiteral("Voda a.s."));
    const TServiceRec water = AService(1, QStringLiteral("Voda"), 1);
    for (const bool firstYear : {true, false}) {
        SCOPED_TRACE(firstYear ? "first year" : "a later year");
        DbSettings.IsFirstYear = firstYear;
        // Storing in the first pass may leave a last issue date behind, so each pass starts from
        // the day given to PrepareNewLiability, as the assertion below confirms.
        LastInvoiceDate = NullDate; // issued in May, then changed to January
        TLiabilityRec fresh = PrepareNewLiability(EncodeDate(2011, 5, 10), 0);
        fresh.PartnerId = partner;
        fresh.ServiceId = water.ServiceId;
        Show(fresh);
        ASSERT_EQ(Dlg->dtIssueDate->Date(), EncodeDate(2011, 5, 10));
        // Changing the issue date proposes the period again: 5 January gives December 2010 in a
        // first year and January 2011 in a later one.
        Dlg->dtIssueDate->SetDate(EncodeDate(2011, 1, 5));
        const TDateTime month = firstYear ? EncodeDate(2010, 12, 1) : EncodeDate(2011, 1, 1);
        EXPECT_EQ(Dlg->dtFromPeriod->Date(), month);
        // Each pass has its own invoice number, as the row of the first pass is still in the table
        // during the second.
        Dlg->edInvoiceNr->setText(firstYear ? QStringLiteral("V-1") : QStringLiteral("V-2"));
        Dlg->edPayment->setText(QStringLiteral("12"));
        Messages.clear();
        Dlg->btnOK->click();
        // Prints the first message on failure, which tells why OK refused.
        EXPECT_TRUE(Messages.empty()) << (Messages.empty() ? std::string() : Messages[0].Text.toStdString());
        const TLiabilityList stored = Stored();
        ASSERT_FALSE(stored.empty());
        // Both passes store into one table, so the row of this pass is the last one.
        EXPECT_EQ(stored.back().FromPeriod, month);
    }
    DbSettings.IsFirstYear = true;
    LastInvoiceDate = NullDate;
}

TEST_F(LiabilityDialog, ACopyKeepsItsInvoiceNumberUnlessThePartnerHasALineThatDay)
{
    const int32_t heating = StorePartner(QStringLiteral("Teplárne"));
    const int32_t water = StorePartner(QStringLiteral("Voda a.s."));
    const int32_t cleaning = StorePartner(QStringLiteral("Upratovanie"));
    // The copy is issued on this day, the same day as the water company's line below, and so meets
    // it once that partner is picked.
    LastInvoiceDate = EncodeDate(2011, 4, 5);
    TLiabilityRec source = StoreLiabilityRec(ALiability(heating, 110001, EncodeDate(2011, 3, 1), 40));
    TLiabilityRec waterLine = ALiability(water, 110002, EncodeDate(2011, 4, 5), 60);
    waterLine.InvoiceNr = QStringLiteral("W-9");
    waterLine = StoreLiabilityRec(waterLine);
    List = {source, waterLine};
    Show(PrepareCopyOfLiability(source, EncodeDate(2011, 5, 10)));
    // The number brought along from the source counts as typed, which protects it while the
    // partner changes.
    EXPECT_TRUE(Dlg->InvoiceNrTyped);
    // This partner has no line that day, so the invoice number stays and the document gets the
    // next free number after 110001 and 110002.
    ComboSelectId(Dlg->cboxPartner, cleaning, false);
    EXPECT_EQ(Dlg->edInvoiceNr->text(), source.InvoiceNr);
    EXPECT_EQ(Dlg->edVoucherNr->text(), QStringLiteral("DF11-03"));
    // This partner has one, so the copy joins that document and takes both its invoice number,
    // W-9, and its number, 110002.
    ComboSelectId(Dlg->cboxPartner, water, false);
    EXPECT_EQ(Dlg->edInvoiceNr->text(), QStringLiteral("W-9"));
    EXPECT_EQ(Dlg->edVoucherNr->text(), QStringLiteral("DF11-02"));
    LastInvoiceDate = NullDate;
}

namespace {

class LiabilitiesFilters : public TLiabilityTest {};

} // namespace

TEST_F(LiabilitiesFilters, RenamingTheFilteredPartnerKeepsItAndActivationResetsPartnerAndService)
{
    const int32_t partner = StorePartner(QStringLiteral("Voda a.s."));
    StoreLiabilityRec(ALiability(partner, 110001, EncodeDate(2011, 2, 1), 10));
    TfrmLiabilities tab;
    tab.resize(900, 400);
    tab.show();
    tab.Activate();
    ComboSelectId(tab.cboxPartner, partner, false);
    tab.cboxEntryType->setCurrentIndex(1);
    // The filters were set by code, so the list is reloaded by hand before the register is opened.
    tab.Reload(ReloadNoRow);
    // The handler waits for the dialog that holds the partner register. The register is a tab
    // inside that dialog, so its own OK saves the name, and the dialog is closed separately.
    OnNextModal(
        [](TTabDialog *shown) {
            auto *partners = qobject_cast<TdlgPartners *>(shown->Tab);
            partners->vst->Select(partners->vst->First());
            partners->edName->setText(QStringLiteral("Vodárne a.s."));
            partners->btnOK->click();
            shown->reject();
        },
        DialogHolding<TdlgPartners>());
    tab.btnPartners->click();
    // The choice is kept by the partner's id, so it survives the new name, and the combo shows
    // that name.
    EXPECT_EQ(ComboSelectedId(tab.cboxPartner), partner);
    EXPECT_EQ(tab.cboxPartner->currentText(), QStringLiteral("Vodárne a.s."));

    tab.Activate();
    EXPECT_EQ(tab.cboxPartner->currentIndex(), 0);
    EXPECT_EQ(tab.cboxThird->currentIndex(), 0);
    // A new activation leaves the filter by type as the user set it.
    EXPECT_EQ(tab.cboxEntryType->currentIndex(), 1);
}
