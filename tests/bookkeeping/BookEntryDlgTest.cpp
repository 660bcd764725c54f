// The book entry dialog driven as a user drives it, the journal's lists
// handed over as the journal tab hands them; the database checked after OK.

#include "bookkeeping/bookentry/BookEntryDlg.h"
#include "bookkeeping/BankAccountsDlg.h"
#include "bookkeeping/balances/InitBalanceDlg.h"
#include "bookkeeping/bookentry/BookEntryPickers.h"
#include "core/base/MessageTexts.h"
#include "core/ui/ClickLabel.h"
#include "core/ui/DatePicker.h"
#include "core/ui/EditAlign.h"
#include "services/DualPaymentDlg.h"
#include "services/dlgAdvancePayment.h"
#include "tests/bookkeeping/BookEntryFixture.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UserInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Drives the book entry dialog through its widgets and compares what it shows, what it refuses and
// what reaches the tables. Tests prepare rows with the fixture, call Open for a new or a stored
// record, fill the fields and press OK, then read BookEntries and ServicePayments back as text
// rows with '|' between the fields. Dialog owns the window, so its fields can still be read after
// it has closed, but the next Open replaces it and references to the earlier one end there. Modal
// dialogs, pickers and message answers are prepared before the click that needs them, because that
// click does not return until they are done.
class BookEntryDialog : public TBookEntryTest {
protected:
    std::unique_ptr<TdlgBookEntry> Dialog;

    // Opens the dialog for the record as the journal does.
    TdlgBookEntry &Open(const TBookEntryRec &entry)
    {
        // Entries is the fixture's own list, and the dialog refreshes it on OK:
        // CorrectionOfAnImportedEntry finds the added row there without reading the list itself.
        Dialog = ShownBookEntryDialog(SingleEntryBookMode(), entry, Entries, BankAccounts);
        return *Dialog;
    }
    // OK pressed; true when the dialog closed with OK.
    bool PressOK()
    {
        // click() does nothing on a disabled button, so a false result covers both a refused entry
        // and an OK that could not be pressed.
        Dialog->btnOK->click();
        // Both conditions are needed: the result alone would miss a dialog that accepted but
        // stayed on the screen, and a hidden window alone could also mean a cancel.
        return Dialog->result() == QDialog::Accepted && !Dialog->isVisible();
    }
    // Reads one stored entry as a single string in the order of the select: account, income flag,
    // voucher number, purpose, owner, partner, amount, text. A missing owner or partner reads as
    // -1, so the number of fields stays fixed.
    QStringList Entry(int32_t id)
    {
        return Rows(QStringLiteral("select BankAccountId, IsIncome, VoucherNr, PurposeId, coalesce(OwnerId, -1), "
                                   "coalesce(PartnerId, -1), "
                                   "Payment, Description from BookEntries where BookEntryId = %1")
                        .arg(id));
    }
};

TEST_F(BookEntryDialog, CashReceiptFromAPartner)
{
    // Voucher 1 is already taken in 2011, so the new receipt of that year is offered as P-002.
    AddEntry(0, true, EncodeDate(2011, 1, 20), 1, HeatingIncome.PurposeId, 5);
    TdlgBookEntry &dlg = Open(NewEntry(0, true, EncodeDate(2011, 3, 10)));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Pokladňa - Príjem"));
    EXPECT_EQ(dlg.edVoucherNr->text(), QStringLiteral("P-002"));
    EXPECT_TRUE(dlg.pnlPartner->isVisible());
    EXPECT_EQ(dlg.grpbxPartner->title(), QStringLiteral(" Prijaté od "));
    ChooseItem(dlg.cboxPurpose, HeatingIncome.PurposeId);
    EXPECT_EQ(dlg.cboxService->currentData().toInt(), Heating.ServiceId) << "its only service";
    EXPECT_EQ(dlg.edDescription->text(), HeatingIncome.Name);
    TypeText(dlg.edPayment, QStringLiteral("25,50"));
    ChooseItem(dlg.cboxPartner, Partner.PartnerId);
    // The numbering starts again with the year: 2012 has no receipts yet, which gives number 1.
    // Going back to March 2011 below must bring number 2 again, and that is the number found in
    // the stored row.
    dlg.dtEntryDate->SetDate(EncodeDate(2012, 1, 5));
    EXPECT_EQ(dlg.edVoucherNr->text(), QStringLiteral("P-001")) << "renumbered for the new date";
    dlg.dtEntryDate->SetDate(EncodeDate(2011, 3, 10));
    ASSERT_TRUE(PressOK());
    EXPECT_EQ(Entry(dlg.Entry.BookEntryId), QStringList(QStringLiteral("0|1|2|%1|-1|%2|25.50|Platby za teplo")
                                                            .arg(HeatingIncome.PurposeId)
                                                            .arg(Partner.PartnerId)));
    EXPECT_EQ(LastBookEntryDate, EncodeDate(2011, 3, 10));
    SaveScreenshot(dlg, "bookentry-cash-receipt.png");
}

TEST_F(BookEntryDialog, EveryAmountEditOfTheBooksTakesNoMoreDecimalsThanItStores)
{
    TdlgBookEntry &dlg = Open(NewEntry(0, true, EncodeDate(2011, 3, 10)));
    TdlgInitBalance balance;
    balance.show();
    TdlgBankAccounts accounts;
    accounts.show();
    // The accounts window has to be active and a new account begun before its opening balance
    // accepts input; the check of isEnabled in the loop guards this preparation.
    accounts.Activate();
    accounts.actnNew->trigger();
    const struct {
        const char *Name;
        QLineEdit *Edit;
    } edits[] = {{"the book entry's amount", dlg.edPayment},
                 {"an opening balance", balance.edInitBalance},
                 {"a bank account's opening balance", accounts.edInitialBalance}};
    for (const auto &e : edits) {
        // The digits past the second decimal are dropped as they are typed, not rounded: rounding
        // 2,5555 would give 2,56. The negative value shows that the minus sign does not use up one
        // of the decimals.
        for (const auto &[typed, kept] : {std::pair{"2,5555", "2,55"}, std::pair{"-2,5555", "-2,55"}}) {
            SCOPED_TRACE(std::string(e.Name) + " " + typed);
            ASSERT_TRUE(e.Edit->isEnabled());
            TypeText(e.Edit, QString::fromUtf8(typed));
            EXPECT_EQ(e.Edit->text(), QString::fromUtf8(kept));
        }
    }
}

TEST_F(BookEntryDialog, OwnersAdvanceToABankAccount)
{
    // The plan asks 30 + 20 = 50 a month from January, so an entry of 15 March proposes 3 × 50 =
    // 150.
    AddPlan(Owners.Flat.OwnerId, EncodeDate(2011, 1, 1), {{Heating.ServiceId, 30}, {Fund.ServiceId, 20}});
    TdlgBookEntry &dlg = Open(NewEntry(Bank.BankAccountId, true, EncodeDate(2011, 3, 15)));
    // The month is part of a bank voucher number: BU/03/001 is stored as 30001, which is 3 × 10000
    // + 1.
    EXPECT_EQ(dlg.edVoucherNr->text(), QStringLiteral("BU/03/001"));
    EXPECT_FALSE(dlg.pnlPartner->isVisible());
    ChooseItem(dlg.cboxPurpose, fpAdvancePayment);
    EXPECT_TRUE(dlg.cboxOwner->isVisible());
    EXPECT_FALSE(dlg.cboxService->isVisible());
    ChooseItem(dlg.cboxOwner, Owners.Flat.OwnerId);
    EXPECT_EQ(dlg.edPayment->text(), QStringLiteral("150,00")) << "January to March";
    EXPECT_TRUE(dlg.btnPayments->isEnabled());
    EXPECT_FALSE(dlg.btnLiabOrReceiv->isEnabled());
    // Less than the proposed 150 is paid, so the split can no longer be the plain three months of
    // the plan.
    TypeText(dlg.edPayment, QStringLiteral("100"));

    // The split by hand: the advance split dialog shows the split of 100,00
    // and its OK hands it back.
    OnNextModal([&](TdlgAdvancePayment *advance) {
        EXPECT_DOUBLE_EQ(advance->Payment, 100);
        EXPECT_EQ(advance->Calc.OwnerId, Owners.Flat.OwnerId);
        advance->btnOK->click();
    });
    dlg.btnPayments->click();
    EXPECT_EQ(dlg.edPayment->text(), QStringLiteral("100,00")) << "split again before, unchanged by the split";
    ASSERT_TRUE(PressOK());
    // The description is the last argument on purpose: each arg() fills the lowest marker left, so
    // a percent sign inside the text cannot be taken for a marker of a later value.
    EXPECT_EQ(Entry(dlg.Entry.BookEntryId), QStringList(QStringLiteral("%1|1|30001|2|%2|-1|100.00|%3")
                                                            .arg(Bank.BankAccountId)
                                                            .arg(Owners.Flat.OwnerId)
                                                            .arg(dlg.Entry.Description)));
    EXPECT_FALSE(dlg.Entry.Description.isEmpty());
    // The 100 is not divided in the plan's ratio, which would give 60 and 40. The fund gets its
    // whole three months, 3 × 20 = 60, and heating the remaining 40 of its 90.
    EXPECT_EQ(Rows(QStringLiteral("select ServiceId, Payment from ServicePayments order by ServiceId")),
              QStringList(
                  {QStringLiteral("%1|40.00").arg(Heating.ServiceId), QStringLiteral("%1|60.00").arg(Fund.ServiceId)}));
}

TEST_F(BookEntryDialog, MissingAdvancePlanCannotBeSaved)
{
    TdlgBookEntry &dlg = Open(NewEntry(0, true, EncodeDate(2011, 3, 15)));
    ChooseItem(dlg.cboxPurpose, fpAdvancePayment);
    ChooseItem(dlg.cboxOwner, Owners.Garage.OwnerId);
    // Without a plan for the garage's owner there is no amount to propose. The question marks
    // stand in its place and the edit is read-only, so the user cannot type over them.
    EXPECT_EQ(dlg.edPayment->text(), QStringLiteral("? ? ?"));
    EXPECT_TRUE(dlg.edPayment->isReadOnly());
    SaveScreenshot(dlg, "bookentry-missing-plan.png");
    EXPECT_FALSE(PressOK());
    EXPECT_EQ(LastMessage().Caption, QStringLiteral("Zápis zamietnutý"));
    // The question marks are not a number, so OK is stopped by the same check as an empty amount.
    EXPECT_TRUE(LastMessage().Text.contains(QStringLiteral("Zadajte číslo.")));
    EXPECT_TRUE(Rows(QStringLiteral("select BookEntryId from BookEntries")).isEmpty());
}

TEST_F(BookEntryDialog, InternalVoucherWithCtrlEnter)
{
    // The account id selects the kind of document: -2 is the internal voucher, 0 the cash desk and
    // a bank account's own id the bank. Title and voucher format follow from it, here I-01 instead
    // of P-001 or BU/03/001.
    TdlgBookEntry &dlg = Open(NewEntry(-2, false, EncodeDate(2011, 6, 30)));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Interný doklad - Výdavok"));
    EXPECT_EQ(dlg.edVoucherNr->text(), QStringLiteral("I-01"));
    ChooseItem(dlg.cboxPurpose, RepairsExpense.PurposeId);
    ChooseItem(dlg.cboxService, Fund.ServiceId);
    TypeText(dlg.edPayment, QStringLiteral("1000000,5"));
    TypeText(dlg.edDescription, QStringLiteral("Oprava strechy"));
    // The key goes to the description edit that has the input, not to the dialog, so this also
    // proves that the edit does not swallow the shortcut.
    QTest::keyClick(dlg.edDescription, Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(Entry(dlg.Entry.BookEntryId),
              QStringList(QStringLiteral("-2|0|1|%1|-1|-1|1000000.50|Oprava strechy").arg(RepairsExpense.PurposeId)));
    // An entry with one chosen service gets one split row carrying the whole amount.
    EXPECT_EQ(Rows(QStringLiteral("select ServiceId, Payment from ServicePayments")),
              QStringList(QStringLiteral("%1|1000000.50").arg(Fund.ServiceId)));
}

TEST_F(BookEntryDialog, CorrectionOfAnImportedEntry)
{
    // Stands for a line of a bank statement: already numbered, without a purpose yet, and with the
    // payer's name only inside the text.
    const TBookEntryRec imported = AddEntry(Bank.BankAccountId, true, EncodeDate(2011, 3, 15), 30001, fpUnassigned, 100,
                                            QStringLiteral("NOVÁK JÁN  VS:7"));
    TdlgBookEntry *owner = &Open(imported);
    EXPECT_EQ(owner->windowTitle(), QStringLiteral("Bankový účet - Príjem  (Oprava)"));
    EXPECT_EQ(owner->cboxPurpose->currentData().toInt(), fpAdvancePayment) << "the first purpose offered";
    EXPECT_EQ(owner->cboxOwner->itemData(0).toInt(), Owners.Flat.OwnerId) << "the owner named in the text on top";
    // The dashes separate the owner found in the bank's text from the items below. The line takes
    // up an index of its own, so code that goes through the owners by position has to count it.
    EXPECT_EQ(owner->cboxOwner->itemText(1), QString(53, QLatin1Char('-')));
    // The bank's text stays whatever the user chooses.
    ChooseItem(owner->cboxOwner, Owners.Flat.OwnerId);
    EXPECT_EQ(owner->edDescription->text(), QStringLiteral("NOVÁK JÁN  VS:7"));
    // Cancelled so that the second opening starts from the same stored record. The owner pointer
    // must not be used after the next Open, which destroys this dialog.
    owner->reject();

    TdlgBookEntry &dlg = Open(imported);
    ChooseItem(dlg.cboxPurpose, HeatingIncome.PurposeId);
    ChooseItem(dlg.cboxService, Heating.ServiceId);
    EXPECT_EQ(dlg.edDescription->text(), QStringLiteral("NOVÁK JÁN  VS:7"));
    // Only 60 of the imported 100 is assigned. The bank's total has to stay whole, so OK puts the
    // remaining 100 - 60 = 40 into a new entry with the next voucher number, 30002, and tells the
    // user about it.
    TypeText(dlg.edPayment, QStringLiteral("60"));
    ASSERT_TRUE(PressOK());
    // Taking the last field works because the description comes last in the select and this text
    // contains no '|'.
    EXPECT_EQ(Entry(imported.BookEntryId).front().section(QLatin1Char('|'), -1), QStringLiteral("NOVÁK JÁN  VS:7"));
    EXPECT_EQ(LastMessage().Caption, QStringLiteral("Informácia"));
    EXPECT_TRUE(LastMessage().Text.contains(QStringLiteral("40,00 €")));
    EXPECT_EQ(
        Rows(QStringLiteral("select VoucherNr, PurposeId, Payment from BookEntries order by SequenceNr")),
        QStringList({QStringLiteral("30001|%1|60.00").arg(HeatingIncome.PurposeId), QStringLiteral("30002|1|40.00")}));
    EXPECT_EQ(Entries.size(), 2u) << "the journal's list read again";
}

// Each check of OK whose field is left empty tells it at the field's
// caption, press after press, and keeps the dialog open with the focus on
// the field: an imported bank expense given an item of two services and no
// service, and new entries without their part, owner, amount or text.
TEST_F(BookEntryDialog, AnEmptyFieldIsToldAtItsCaptionOnEveryOK)
{
    const TServicePartRec cabin = AServicePart(Lift.ServiceId, QStringLiteral("Kabína"), 1);
    const TServicePartRec shaft = AServicePart(Lift.ServiceId, QStringLiteral("Šachta"), 2);
    // Both items name the same service and differ only in the part. Choosing the purpose therefore
    // settles the service, and the part is the one thing left for OK to ask for.
    const TPurposeRec revisions = APurpose(
        12, QStringLiteral("Revízie"), {{Lift.ServiceId, cabin.ServicePartId}, {Lift.ServiceId, shaft.ServicePartId}});
    const TBookEntryRec imported = AddEntry(Bank.BankAccountId, false, EncodeDate(2011, 3, 15), 30001, fpUnassigned,
                                            100, QStringLiteral("VÝŤAHY s.r.o.  VS:12"));
    const TBookEntryRec cashExpense = NewEntry(0, false, EncodeDate(2011, 5, 2));
    const auto liftRepair = [&](TdlgBookEntry &dlg) {
        ChooseItem(dlg.cboxPurpose, RepairsExpense.PurposeId);
        ChooseItem(dlg.cboxService, Lift.ServiceId);
    };
    const struct {
        const char *Name;
        TBookEntryRec Entry;
        std::function<void(TdlgBookEntry &)> Fill;
        QString Caption, Reason;
        // The field is looked up through a function because the dialog does not exist yet when the
        // table is built, and a new one is opened for each case.
        std::function<QWidget *(TdlgBookEntry &)> Field;
    } cases[] = {
        {"an imported expense without its service", imported,
         [&](TdlgBookEntry &dlg) { ChooseItem(dlg.cboxPurpose, RepairsExpense.PurposeId); }, QStringLiteral("Služba"),
         QStringLiteral("Zadajte nejaký údaj."), [](TdlgBookEntry &dlg) { return dlg.cboxService; }},
        {"an expense without its part", cashExpense,
         [&](TdlgBookEntry &dlg) {
             ChooseItem(dlg.cboxPurpose, revisions.PurposeId);
             // The amount is given so that the missing part is the only fault; the message
             // compared below names a single field.
             TypeText(dlg.edPayment, QStringLiteral("12"));
         },
         QStringLiteral("Členenie služby"), QStringLiteral("Zadajte nejaký údaj."),
         [](TdlgBookEntry &dlg) { return dlg.cboxServicePart; }},
        {"an advance without its owner", NewEntry(Bank.BankAccountId, true, EncodeDate(2011, 3, 15)),
         [](TdlgBookEntry &dlg) { ChooseItem(dlg.cboxPurpose, fpAdvancePayment); }, QStringLiteral("Vlastník"),
         QStringLiteral("Zadajte nejaký údaj."), [](TdlgBookEntry &dlg) { return dlg.cboxOwner; }},
        {"an expense without its amount", cashExpense, liftRepair, QStringLiteral("Suma"),
         QStringLiteral("Zadajte číslo."), [](TdlgBookEntry &dlg) { return dlg.edPayment; }},
        {"an expense without its text", cashExpense,
         [&](TdlgBookEntry &dlg) {
             liftRepair(dlg);
             TypeText(dlg.edPayment, QStringLiteral("12"));
             // Choosing a purpose fills in a description, so it has to be overwritten to be empty.
             // A lone space must count as empty as well.
             TypeText(dlg.edDescription, QStringLiteral(" "));
         },
         QStringLiteral("Popis operácie"), QStringLiteral("Zadajte nejaký údaj."),
         [](TdlgBookEntry &dlg) { return dlg.edDescription; }},
    };
    const QString stored = QStringLiteral("select BookEntryId, PurposeId, Payment from BookEntries");
    // The imported entry is among these rows, so the comparison after each case shows both that
    // nothing was added and that the stored entry was not touched.
    const QStringList before = Rows(stored);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        TdlgBookEntry &dlg = Open(c.Entry);
        c.Fill(dlg);
        QWidget *field = c.Field(dlg);
        ASSERT_TRUE(field->isVisible());
        // A disabled or hidden field could not take the focus, and the focus check below would
        // then fail for the wrong reason.
        ASSERT_TRUE(field->isEnabled());
        // The second press repeats the check on a dialog that has already refused once: a refusal
        // must not leave a state behind that lets the next OK through or silences the message.
        for (int press = 1; press <= 2; ++press) {
            SCOPED_TRACE(press);
            // Cleared for each press, so that the size of 1 counts the messages of this press
            // alone.
            Messages.clear();
            EXPECT_FALSE(PressOK());
            ASSERT_EQ(Messages.size(), 1u);
            EXPECT_EQ(Messages[0].Caption, QStringLiteral("Zápis zamietnutý"));
            EXPECT_EQ(Messages[0].Text, InvalidValueMessage(c.Caption, c.Reason));
            // focusWidget() gives the child that would have the focus in this dialog, so the check
            // does not depend on the window being the active one.
            EXPECT_EQ(dlg.focusWidget(), field);
        }
        // New entries carry the id -1, so only the imported case matches.
        if (c.Entry.BookEntryId == imported.BookEntryId)
            SaveScreenshot(dlg, "bookentry-imported-expense-without-service.png");
        EXPECT_EQ(Rows(stored), before);
    }

    // The imported expense is saved once its service is chosen.
    TdlgBookEntry &dlg = Open(imported);
    ChooseItem(dlg.cboxPurpose, RepairsExpense.PurposeId);
    ChooseItem(dlg.cboxService, Lift.ServiceId);
    ASSERT_TRUE(PressOK());
    EXPECT_EQ(Rows(QStringLiteral("select ServiceId, Payment from ServicePayments")),
              QStringList(QStringLiteral("%1|100.00").arg(Lift.ServiceId)));
}

TEST_F(BookEntryDialog, PickedStatementReceivable)
{
    const TReceivableRec receivable = AddStatementReceivable(Owners.Flat.OwnerId, EncodeDate(2011, 2, 15),
                                                             {{Heating.ServiceId, 30}, {Lift.ServiceId, 20}});
    // The picker is replaced by a function that returns the prepared receivable at once, and the
    // previous one is put back after the click. The lambda refers to locals of this test and must
    // not outlive it. The id -1 it checks means that no document is linked yet.
    TReceivablePicker previous = SetReceivablePicker(
        [&](QWidget *, TBookkeeping, int32_t linkedId, int width, int height, TReceivableRec &chosen) {
            EXPECT_EQ(linkedId, -1);
            EXPECT_EQ(width, 800);
            EXPECT_EQ(height, 600);
            chosen = receivable;
            return TPickResult::Chosen;
        });
    TdlgBookEntry &dlg = Open(NewEntry(0, true, EncodeDate(2011, 3, 15)));
    dlg.btnLiabOrReceiv->click();
    SetReceivablePicker(previous);
    // A linked receivable settles the purpose, so the list shrinks to the statement payment alone.
    EXPECT_EQ(dlg.cboxPurpose->count(), 1);
    EXPECT_EQ(dlg.cboxPurpose->currentData().toInt(), fpStatementPayment);
    EXPECT_EQ(dlg.cboxOwner->currentData().toInt(), Owners.Flat.OwnerId);
    EXPECT_EQ(dlg.edPayment->text(), QStringLiteral("50,00"));
    EXPECT_EQ(dlg.cboxPartner->currentText(), QStringLiteral("Ing. Ján Novák"));
    ASSERT_TRUE(PressOK());
    EXPECT_EQ(Rows(QStringLiteral("select ReceivableId, OwnerId, Payment from BookEntries")),
              QStringList(QStringLiteral("%1|%2|50.00").arg(receivable.ReceivableId).arg(Owners.Flat.OwnerId)));
    // One split row for each of the two services on the receivable, 30 and 20, which together make
    // the 50,00 shown.
    EXPECT_EQ(Rows(QStringLiteral("select count(*) from ServicePayments")), QStringList(QStringLiteral("2")));
}

// A picked document brings its own period, open amount and text over what
// the entry's date proposed, as the rules of the link give them, and OK
// stores them.
TEST_F(BookEntryDialog, APickedDocumentBringsItsPeriodAmountAndText)
{
    const TReceivableRec receivable = AddStatementReceivable(Owners.Flat.OwnerId, EncodeDate(2011, 2, 15),
                                                             {{Heating.ServiceId, 30}, {Lift.ServiceId, 20}});
    TLiabilityRec liability;
    liability.LiabilityId = -1;
    liability.PartnerId = Partner.PartnerId;
    liability.InvoiceNr = QStringLiteral("F-77");
    liability.VoucherNr = 110001;
    liability.IssueDate = liability.MaturityDate = EncodeDate(2011, 3, 1);
    liability.ServiceId = Lift.ServiceId;
    liability.FromPeriod = EncodeDate(2011, 1, 1);
    liability.ToPeriod = EncodeDate(2011, 2, 28);
    liability.Payment = 80;
    liability.Amount = NullAmount;
    liability.Description = QStringLiteral("Oprava výťahu");
    // The draft with the id -1 is replaced by what Stored returns, because the entry is to be
    // linked to the stored liability.
    liability = Stored(InsertLiability, liability);
    Reload();
    const TReceivablePicker previousReceivable =
        SetReceivablePicker([&](QWidget *, TBookkeeping, int32_t, int, int, TReceivableRec &chosen) {
            chosen = receivable;
            return TPickResult::Chosen;
        });
    const TLiabilityPicker previousLiability =
        SetLiabilityPicker([&](QWidget *, TBookkeeping, int32_t, int, int, TLiabilityRec &chosen) {
            chosen = liability;
            return TPickResult::Chosen;
        });
    const struct {
        const char *Name;
        bool Income;
        TDateTime From, To;
        const char *Payment;
    } cases[] = {{"a statement receivable", true, EncodeDate(2010, 1, 1), EncodeDate(2010, 12, 31), "50,00"},
                 {"a liability", false, EncodeDate(2011, 1, 1), EncodeDate(2011, 2, 28), "80,00"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // The expected text is taken from the link rules themselves, applied to a form with the
        // date the dialog will have when the document is picked. The test therefore does not
        // repeat the wording, only requires the dialog to agree with the rules.
        TBookEntryForm linked = FormOf(NewEntry(0, c.Income, EncodeDate(2011, 4, 12)));
        if (c.Income)
            LinkReceivable(linked, Lists, SingleEntryBookMode(), &receivable);
        else
            LinkLiability(linked, Lists, SingleEntryBookMode(), &liability);
        TdlgBookEntry &dlg = Open(NewEntry(0, c.Income, EncodeDate(2011, 3, 10)));
        // Moving from March to April makes the dialog propose a period of its own first, so the
        // pick has something to overwrite.
        dlg.dtEntryDate->SetDate(EncodeDate(2011, 4, 12));
        if (!c.Income)
            ChooseItem(dlg.cboxPurpose, RepairsExpense.PurposeId); // not the transfer offered first
        ASSERT_EQ(dlg.dtFromPeriod->Date(), EncodeDate(2011, 4, 1)) << "proposed by the date";
        ASSERT_TRUE(dlg.btnLiabOrReceiv->isEnabled());
        dlg.btnLiabOrReceiv->click();
        EXPECT_EQ(dlg.dtFromPeriod->Date(), c.From);
        EXPECT_TRUE(dlg.chkbxToPeriod->isChecked());
        // The date edit shows the 28th, a day found in every month, while the stored period ends
        // with the month: a period to 31 December 2010 is shown as 28 December and saved as
        // 2010-12-31.
        EXPECT_EQ(dlg.dtToPeriod->Date(), EncodeDate(YearOf(c.To), MonthOf(c.To), 28));
        EXPECT_EQ(dlg.edPayment->text(), QString::fromUtf8(c.Payment));
        EXPECT_EQ(dlg.edDescription->text(), linked.Description);
        ASSERT_TRUE(PressOK());
        EXPECT_EQ(
            Rows(QStringLiteral("select FromPeriod, ToPeriod, Payment, Description from BookEntries "
                                "where BookEntryId = %1")
                     .arg(dlg.Entry.BookEntryId)),
            QStringList(QStringLiteral("%1|%2|%3|%4")
                            .arg(QDateFromDate(c.From).toString(Qt::ISODate), QDateFromDate(c.To).toString(Qt::ISODate),
                                 QString::fromUtf8(c.Payment).replace(QLatin1Char(','), QLatin1Char('.')),
                                 linked.Description)));
        Reload();
    }
    SetReceivablePicker(previousReceivable);
    SetLiabilityPicker(previousLiability);
}

TEST_F(BookEntryDialog, LongAmountSurvivesShowAndOK)
{
    const TBookEntryRec stored =
        AddEntry(0, false, EncodeDate(2011, 4, 1), 1, RepairsExpense.PurposeId, 123456789.5, QStringLiteral("Výťah"));
    TdlgBookEntry &dlg = Open(stored);
    EXPECT_EQ(dlg.edPayment->text(), QStringLiteral("123456789,50"));
    // AddEntry is given no split for this entry, so the service has to be chosen before OK.
    ChooseItem(dlg.cboxService, Lift.ServiceId);
    ASSERT_TRUE(PressOK());
    EXPECT_EQ(Rows(QStringLiteral("select Payment from BookEntries")), QStringList(QStringLiteral("123456789.50")));
}

// A stored entry with its split: the amount beyond the edit's limit and a
// description of the column's full sixty characters are shown whole and OK
// writes the row and the split back unchanged, at a month's and the year's end.
TEST_F(BookEntryDialog, StoredEntryWithLongValuesIsWrittenBackUnchanged)
{
    const QString description = QStringLiteral("Oprava výťahu - výmena ťažných lán a údržba šachty č. 2011/1");
    ASSERT_EQ(description.size(), 60);
    const struct {
        int32_t BankAccountId;
        TDateTime Date;
    } cases[] = {
        {0, EncodeDate(2011, 12, 31)}, {0, EncodeDate(2011, 2, 28)}, {Bank.BankAccountId, EncodeDate(2011, 4, 30)}};
    int32_t voucherNr = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Date);
        const TBookEntryRec stored =
            AddEntry(c.BankAccountId, false, c.Date, ++voucherNr, RepairsExpense.PurposeId, 123456789.5, description);
        // The split is stored beside the entry because the dialog takes the service it shows from
        // there. One row with the whole amount leads to one chosen service.
        InsertServicePayment(TCommitted(), {stored.BookEntryId, Lift.ServiceId, stored.Payment});
        // SequenceNr and VoucherNr are read too, so an OK that moved the entry in the journal or
        // numbered it again would be noticed even with the same date and amount.
        const QString sql = QStringLiteral("select BankAccountId, SequenceNr, VoucherNr, EntryDate, PurposeId, "
                                           "Payment, Description from BookEntries where BookEntryId = %1")
                                .arg(stored.BookEntryId);
        // Covers the splits of all entries, so saving one case must also leave those of the
        // earlier cases alone.
        const QString splitSql = QStringLiteral("select BookEntryId, ServiceId, Payment from ServicePayments "
                                                "order by BookEntryId, ServiceId");
        const QStringList row = Rows(sql), split = Rows(splitSql);
        TdlgBookEntry &dlg = Open(stored);
        EXPECT_EQ(dlg.edPayment->text(), QStringLiteral("123456789,50"));
        EXPECT_EQ(dlg.edDescription->text(), description);
        EXPECT_EQ(dlg.cboxService->currentText(), Lift.Name);
        ASSERT_TRUE(PressOK());
        EXPECT_EQ(Rows(sql), row);
        EXPECT_EQ(Rows(splitSql), split);
        Reload();
    }
}

TEST_F(BookEntryDialog, LockedPairedEntryChangesOnlyItsDate)
{
    const TReceivableRec receivable =
        AddStatementReceivable(Owners.Flat.OwnerId, EncodeDate(2011, 2, 15), {{Heating.ServiceId, 30}});
    TBookEntryRec paying = NewEntry(0, true, EncodeDate(2011, 3, 1));
    paying.VoucherNr = 1;
    paying.PurposeId = fpStatementPayment;
    paying.OwnerId = Owners.Flat.OwnerId;
    paying.ReceivableId = receivable.ReceivableId;
    paying.Payment = 30;
    paying.Description = QStringLiteral("Vyúčtovanie");
    // The lock leaves only the date open to change; purpose and amount are tied to the receivable
    // the entry pays.
    paying.IsLocked = true;
    InsertBookEntry(TCommitted(), paying);
    Reload();
    TdlgBookEntry &dlg = Open(paying);
    EXPECT_FALSE(dlg.pnlPurpose->isEnabled());
    EXPECT_FALSE(dlg.pnlPayment->isEnabled());
    EXPECT_TRUE(dlg.edPayment->isReadOnly());
    EXPECT_TRUE(dlg.dtEntryDate->isEnabled());
    dlg.dtEntryDate->SetDate(EncodeDate(2011, 3, 4));
    ASSERT_TRUE(PressOK());
    EXPECT_EQ(Rows(QStringLiteral("select EntryDate, PurposeId, Payment from BookEntries")),
              QStringList(QStringLiteral("2011-03-04|3|30.00")));
    EXPECT_EQ(Rows(QStringLiteral("select ServiceId, Payment from ServicePayments")),
              QStringList(QStringLiteral("%1|30.00").arg(Heating.ServiceId)))
        << "the split written again";
}

TEST_F(BookEntryDialog, DatabaseErrorKeepsTheDialogOpenAndTheEntryNew)
{
    // The exception comes first because the trigger refers to it. All fields are filled correctly
    // below, so OK passes the dialog's own checks and fails only at the insert.
    Db->Exec({QStringLiteral("create exception E_REFUSED 'zápis odmietnutý'"),
              QStringLiteral("create trigger BI_REFUSE for BookEntries active before insert position 10 as "
                             "begin exception E_REFUSED; end")});
    TdlgBookEntry &dlg = Open(NewEntry(0, false, EncodeDate(2011, 5, 2)));
    ChooseItem(dlg.cboxPurpose, RepairsExpense.PurposeId);
    ChooseItem(dlg.cboxService, Lift.ServiceId);
    TypeText(dlg.edPayment, QStringLiteral("12"));
    EXPECT_FALSE(PressOK());
    EXPECT_EQ(LastMessage().Caption, QStringLiteral("Informácia"));
    EXPECT_TRUE(dlg.isVisible());
    // The id must not be kept from the failed insert: with -1 the record still counts as new.
    EXPECT_EQ(dlg.Entry.BookEntryId, -1);
    // The last used date is set only by a successful save; CashReceiptFromAPartner shows the other
    // side.
    EXPECT_EQ(LastBookEntryDate, NullDate);
    EXPECT_TRUE(Rows(QStringLiteral("select BookEntryId from BookEntries")).isEmpty());
}

TEST_F(BookEntryDialog, FirstYearAsksBeforeSavingAnEarlierPeriod)
{
    DbSettings.IsFirstYear = true;
    // December 2010 lies before the year 2011 in which the other tests work, which is what raises
    // the question.
    TdlgBookEntry &dlg = Open(NewEntry(0, false, EncodeDate(2010, 12, 20)));
    ChooseItem(dlg.cboxPurpose, RepairsExpense.PurposeId);
    ChooseItem(dlg.cboxService, Lift.ServiceId);
    TypeText(dlg.edPayment, QStringLiteral("12"));
    // The reply is set before OK, since the message box is answered during the click. No leaves
    // the dialog open with its values, so the same dialog can be saved with Yes afterwards.
    Answer = TMsgResult::No;
    EXPECT_FALSE(PressOK());
    EXPECT_EQ(LastMessage().Caption, QStringLiteral("Upozornenie"));
    EXPECT_TRUE(LastMessage().Text.endsWith(QStringLiteral("Naozaj chcete uložiť tento doklad?")));
    Answer = TMsgResult::Yes;
    ASSERT_TRUE(PressOK());
    // The period was not entered: it starts on the first day of the entry's month.
    EXPECT_EQ(Rows(QStringLiteral("select EntryDate, FromPeriod from BookEntries")),
              QStringList(QStringLiteral("2010-12-20|2010-12-01")));
}

// The same fixture moved to 2009, the year in which amounts are also shown in Slovak crowns. The
// reset follows the base SetUp so that its values are the ones that remain.
class BookEntryDialog2009 : public BookEntryDialog {
protected:
    void SetUp() override
    {
        BookEntryDialog::SetUp();
        ResetOpenedDatabaseValues(2009);
    }
};

TEST_F(BookEntryDialog2009, SecondCurrencyLine)
{
    TdlgBookEntry &dlg = Open(NewEntry(0, false, EncodeDate(2009, 2, 10)));
    ChooseItem(dlg.cboxPurpose, RepairsExpense.PurposeId);
    TypeText(dlg.edPayment, QStringLiteral("100"));
    EXPECT_EQ(dlg.lbCurrency->text(), QStringLiteral("€"));
    // The fixed rate is 30,1260 crowns to the euro, so 100 € is 3 012,60 Sk. The thousands are
    // separated by a no-break space, replaced here so that the text compares with an ordinary one.
    EXPECT_EQ(dlg.lbPaymentDual->text().replace(QChar(0xA0), QLatin1Char(' ')), QStringLiteral("3 012,60"));
    EXPECT_EQ(dlg.lbCurrencyDual->text(), QStringLiteral("Sk"));
    SaveScreenshot(dlg, "bookentry-dual-2009.png");

    // The calculator takes an amount in crowns and gives back euro.
    OnNextModal([](TdlgDualPayment *dual) {
        // The reverse calculation: 6025,20 / 30,126 = 200,00, which the dialog puts into the euro
        // amount.
        dual->edPayment->setText(QStringLiteral("6025,20"));
        dual->btnOK->click();
    });
    QTest::mouseClick(dlg.lbCurrencyDual, Qt::LeftButton);
    EXPECT_EQ(dlg.edPayment->text(), QStringLiteral("200,00"));
    EXPECT_EQ(dlg.focusWidget(), dlg.edPayment);
}

TEST_F(BookEntryDialog, LockedYearSavesNothing)
{
    // Set before Open, so that the dialog is already built for a locked year.
    IsLockedYear = true;
    TdlgBookEntry &dlg = Open(NewEntry(0, true, EncodeDate(2011, 5, 2)));
    EXPECT_FALSE(dlg.btnOK->isEnabled());
    EXPECT_FALSE(dlg.pnlEntryDate->isEnabled());
    // Ctrl+Enter is a second way to OK, as InternalVoucherWithCtrlEnter shows, so the disabled
    // button alone would not prove that nothing can be saved.
    QTest::keyClick(&dlg, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_NE(dlg.result(), QDialog::Accepted);
}

} // namespace
