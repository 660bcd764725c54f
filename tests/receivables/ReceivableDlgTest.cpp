// The receivable dialog driven as a user does, in both bookkeeping modes: a
// partner's, an owner's and a statement receivable with its breakdown are
// created, then a paid one is edited; the database after each step.

#include "ReceivableFixture.h"

#include "core/rules/BookNames.h"
#include "core/rules/DocumentLookups.h"
#include "core/ui/ClickLabel.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/DatePicker.h"
#include "core/ui/EditAlign.h"
#include "core/ui/TreeList.h"
#include "db/FixedRows.h"
#include "db/tables/Accounts.h"
#include "receivables/receivables/ReceivableDlg.h"
#include "receivables/receivables/ReceivablePaymentDlg.h"
#include "receivables/receivables/ReceivablePaymentsDlg.h"
#include "services/DualPaymentDlg.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UserInput.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

namespace {

// Drives the receivable dialog through its widgets and then compares what the database holds.
// SetUp prepares the owner's variable symbol and, in double entry, an accounting item; NewRecord
// and Open bring up a dialog, and the breakdown helpers work through the modal dialogs it opens.
// Receivables and RowsOf read the saved result back as text. A handler for a modal dialog has to
// be registered before the click that opens it. The tests also change the shared DbSettings, which
// the dialog's proposals depend on.
class ReceivableDialog : public TReceivableKindTest {
protected:
    int32_t ItemId = -1; // double entry: the accounting item of the ordinary receivables

    void SetUp() override
    {
        TReceivableKindTest::SetUp();
        // The dialog proposes this symbol as the invoice number once Novák is chosen as the owner.
        Db->Exec(QStringLiteral("update Owners set VarSymbol = '700123' where OwnerId = %1").arg(Novak.OwnerId));
        if (Double()) {
            TPurposeRec item;
            // The insert replaces -1 by the new id, which the link below needs, so the item has to
            // be inserted first.
            item.PurposeId = -1;
            item.VoucherTypeId = 10;
            item.Name = QStringLiteral("Pohľadávky - správa");
            item.Sequence = 1;
            InsertDPurpose(TCommitted(), item);
            ItemId = item.PurposeId;
            TPurposeServiceRec link{-1, ItemId, Admin.ServiceId, -1};
            InsertPurposeService(TCommitted(), link);
        }
    }

    // An unsaved record: -1 stands for "none" in the ids and the null values for what is not
    // entered yet. Double entry uses voucher type 10, the type of the item made in SetUp.
    TReceivableRec NewRecord() const
    {
        TReceivableRec r;
        r.ReceivableId = -1;
        r.VoucherTypeId = Double() ? 10 : 0;
        r.PartnerId = -1;
        r.OwnerId = -1;
        r.IssueDate = D(2011, 3, 10);
        r.MaturityDate = D(2011, 3, 24);
        r.PurposeId = -1;
        // A new record does not keep this month: the dialog proposes the one before the issue
        // month, so it shows February for the issue date of 10 March.
        r.FromPeriod = D(2011, 3, 1);
        r.ToPeriod = NullDate;
        r.Payment = NullAmount;
        r.IsPenalizable = true;
        r.ReminderId = -1;
        r.PenaltyId = -1;
        return r;
    }

    // The record and the lists are handed over before show, and the pending events are processed
    // before a test reads the widgets. The caller owns the dialog and can look at its result after
    // OK.
    std::unique_ptr<TdlgReceivable> Open(const TReceivableRec &rec)
    {
        auto dialog = std::make_unique<TdlgReceivable>(*Kind);
        dialog->Receivable = rec;
        dialog->Lists = Lists();
        dialog->show();
        QApplication::processEvents();
        return dialog;
    }
    // Types an amount into the breakdown's row of a service and confirms it.
    static void EditBreakdownRow(TdlgReceivablePayments &breakdown, int32_t serviceId, const QString &typed)
    {
        breakdown.vst->Select(breakdown.vst->FindNode(nkReceivablePayment, serviceId));
        // Registered before the trigger below, which returns only when the row's dialog has
        // closed. The captured references therefore outlive the handler.
        OnNextModal([&](TdlgReceivablePayment *row) {
            TypeText(row->edPayment, typed);
            row->btnOK->click();
        });
        breakdown.actnEditPayment->trigger();
    }
    // Makes the receivable Novák's statement receivable and edits its
    // breakdown in the dialog "..." opens.
    void EditStatementBreakdown(TdlgReceivable &d, const std::function<void(TdlgReceivablePayments &)> &edit)
    {
        // The owner comes first because the statement choice belongs to an owner's receivable; for
        // a partner the item list does not offer it.
        ChooseItem(d.cboxOwner, Novak.OwnerId);
        if (Double())
            ChooseItem(d.cboxPurpose, fpStatementReceivable);
        else
            ChooseItem(d.cboxService, KStatementServiceId);
        OnNextModal([&](TdlgReceivablePayments *breakdown) { edit(*breakdown); });
        d.btnBreakdown->click();
    }
    // In double entry the item from SetUp is chosen first; it is the one linked to the service
    // chosen after it.
    void ChooseOrdinaryItem(TdlgReceivable &d)
    {
        if (Double())
            ChooseItem(d.cboxPurpose, ItemId);
        ChooseItem(d.cboxService, Admin.ServiceId);
    }
    // Rows joins columns with "|" and rows with ";", and an unset value gives an empty field. The
    // order by id puts the newest receivable last, which the check with endsWith relies on.
    QString Receivables() const
    {
        return Rows(QStringLiteral("select VoucherNr, PartnerId, OwnerId, InvoiceNr, Payment, Description, FromPeriod, "
                                   "ToPeriod, IsStatement from %1 order by ReceivableId")
                        .arg(Table("Receivables")));
    }
    // Ordering by service makes the expected text independent of the order in which the rows were
    // typed or saved.
    QString RowsOf(int32_t receivableId) const
    {
        return Rows(QStringLiteral("select ServiceId, Payment from %1 where ReceivableId = %2 order by ServiceId")
                        .arg(Table("ReceivablePayments"))
                        .arg(receivableId));
    }
    // The receivable saved last has the highest id. With no receivable stored the result is 0.
    int32_t LastReceivableId() const
    {
        return Rows(QStringLiteral("select max(ReceivableId) from %1").arg(Table("Receivables"))).toInt();
    }
    QString Prefix() const { return Double() ? QStringLiteral("PH") : QStringLiteral("VF"); }
};

// The steps build on each other: the proposed numbers 11-01, 11-02 and 11-03 and the ids read back
// depend on the receivables saved before, so the blocks cannot be reordered or run alone.
TEST_P(ReceivableDialog, AUserCreatesReceivablesAndEditsAPaidOne)
{
    // A partner's receivable.
    {
        auto d = Open(NewRecord());
        EXPECT_EQ(d->objectName(), Double() ? QStringLiteral("dlgDReceivable") : QStringLiteral("dlgReceivable"));
        // The shown number is the prefix, the year and a sequence; the same number is stored as
        // 110001.
        EXPECT_EQ(d->edVoucherNr->text(), Prefix() + QStringLiteral("11-01"));
        d->rbPartner->click();
        ChooseItem(d->cboxPartner, Partner.PartnerId);
        TypeText(d->edInvoiceNr, QStringLiteral("F-2011-07"));
        ChooseOrdinaryItem(*d);
        EXPECT_EQ(d->edDescription->text(), QStringLiteral("Správa"));
        TypeText(d->edPayment, QStringLiteral("120,50"));
        SaveScreenshot(*d, Double() ? QStringLiteral("receivable-dialog-double.png")
                                    : QStringLiteral("receivable-dialog.png"));
        d->btnOK->click();
        EXPECT_EQ(d->result(), QDialog::Accepted);
    }
    // Issued on 10.03.2011, for February.
    EXPECT_EQ(Receivables(), QStringLiteral("110001|%1||F-2011-07|120.5|Správa|2011-02-01||0").arg(Partner.PartnerId));
    // An ordinary receivable gets a single service row that carries its whole amount.
    EXPECT_EQ(RowsOf(LastReceivableId()), QStringLiteral("%1|120.5").arg(Admin.ServiceId));

    // An owner's receivable: its variable symbol, a number of its own.
    {
        auto d = Open(NewRecord());
        d->rbOwner->click();
        ChooseItem(d->cboxOwner, Novak.OwnerId);
        EXPECT_EQ(d->edInvoiceNr->text(), QStringLiteral("700123"));
        EXPECT_EQ(d->edVoucherNr->text(), Prefix() + QStringLiteral("11-02"));
        ChooseOrdinaryItem(*d);
        // A refused amount keeps the dialog open, reports the reason and puts the focus on the
        // faulty edit, so the same dialog can be corrected and saved.
        TypeText(d->edPayment, QStringLiteral("abc"));
        d->btnOK->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(LastMessage().Caption, QStringLiteral("Zápis zamietnutý"));
        EXPECT_TRUE(LastMessage().Text.contains(QStringLiteral("Zadajte číslo.")));
        EXPECT_EQ(QApplication::focusWidget(), d->edPayment);
        TypeText(d->edPayment, QStringLiteral("15"));
        d->btnOK->click();
        EXPECT_EQ(d->result(), QDialog::Accepted);
    }
    const int32_t ownerReceivable = LastReceivableId();
    EXPECT_EQ(RowsOf(ownerReceivable), QStringLiteral("%1|15").arg(Admin.ServiceId));

    // A statement receivable of the year before the first one, with its breakdown.
    DbSettings.IsFirstYear = true;
    {
        auto d = Open(NewRecord());
        ChooseItem(d->cboxOwner, Novak.OwnerId);
        if (Double())
            ChooseItem(d->cboxPurpose, fpStatementReceivable);
        else
            ChooseItem(d->cboxService, KStatementServiceId);
        EXPECT_EQ(d->dtFrom->Date(), D(2010, 1, 1));
        // The picker stands on the 28th although only the month matters to it; the record is saved
        // with 2010-12-31, as the check after this block shows.
        EXPECT_EQ(d->dtTo->Date(), D(2010, 12, 28));
        // The amount and the description follow from the breakdown, so neither can be typed for a
        // statement.
        EXPECT_TRUE(d->edPayment->isReadOnly());
        EXPECT_TRUE(d->edDescription->isReadOnly());
        d->btnOK->click(); // no breakdown yet
        EXPECT_TRUE(LastMessage().Text.contains(QStringLiteral("Zadajte Členenie pohľadávky.")));
        // The rows give 80 - 30.25 + 0 = 49.75. The total is positive, so the description says
        // arrears, and the zero row of the third service is not stored.
        OnNextModal([&](TdlgReceivablePayments *breakdown) {
            EditBreakdownRow(*breakdown, Heat.ServiceId, QStringLiteral("80"));
            EditBreakdownRow(*breakdown, Fund.ServiceId, QStringLiteral("-30,25"));
            EditBreakdownRow(*breakdown, Admin.ServiceId, QStringLiteral("0"));
            SaveScreenshot(*breakdown, QStringLiteral("receivable-breakdown.png"));
            breakdown->btnOK->click();
        });
        d->btnBreakdown->click();
        EXPECT_EQ(d->edPayment->text(), QStringLiteral("49,75"));
        EXPECT_EQ(d->edDescription->text(), QStringLiteral("Nedoplatok 2010"));
        SaveScreenshot(*d, Double() ? QStringLiteral("receivable-statement-double.png")
                                    : QStringLiteral("receivable-statement.png"));
        d->btnOK->click();
        EXPECT_EQ(d->result(), QDialog::Accepted);
    }
    const int32_t statementId = LastReceivableId();
    EXPECT_TRUE(Receivables().endsWith(QStringLiteral("|700123|49.75|Nedoplatok 2010|2010-01-01|2010-12-31|1")))
        << Receivables().toStdString();
    EXPECT_EQ(RowsOf(statementId), QStringLiteral("%1|80;%2|-30.25").arg(Heat.ServiceId).arg(Fund.ServiceId));

    // The statement is paid by two entries; editing it rewrites both.
    const TBookEntryRec first = PayingEntry(statementId, 0, D(2011, 4, 2), 60);
    // The two entries pay 60 - 10.25 = 49.75, exactly the statement's amount.
    const TBookEntryRec second = PayingEntry(statementId, 0, D(2011, 4, 9), -10.25);
    TReceivableRec stored;
    // The record is looked up after both payments exist, from lists built at this point.
    FindReceivableById(statementId, Lists().Receivables, stored);
    {
        auto d = Open(stored);
        EXPECT_TRUE(d->windowTitle().endsWith(QStringLiteral("  (Oprava)")));
        // Being paid does not lock a receivable.
        EXPECT_TRUE(d->btnOK->isEnabled());
        d->dtMaturityDate->SetDate(D(2011, 5, 31));
        d->btnOK->click();
        EXPECT_EQ(d->result(), QDialog::Accepted);
    }
    // The first entry is split as 90.25 - 30.25 = 60 and the second is -10.25 of heating alone.
    // Together heating gets 90.25 - 10.25 = 80 and the fund -30.25, the same as the rows of the
    // breakdown.
    const QString splits =
        QStringLiteral("select BookEntryId, ServiceId, Payment from %1 order by BookEntryId, ServiceId")
            .arg(Table("ServicePayments"));
    // The first payment nets the overpaid fund against the heating and pays
    // the heating beyond what was owed; the second returns that excess.
    EXPECT_EQ(Rows(splits), QStringLiteral("%1|%2|90.25;%1|%3|-30.25;%4|%2|-10.25")
                                .arg(first.BookEntryId)
                                .arg(Heat.ServiceId)
                                .arg(Fund.ServiceId)
                                .arg(second.BookEntryId));
    // Saving also rewrites the text of the paying entries, which starts with the receivable's
    // number and description.
    EXPECT_TRUE(Rows(QStringLiteral("select Description from %1 where BookEntryId = %2")
                         .arg(Table("BookEntries"))
                         .arg(second.BookEntryId))
                    .startsWith(Prefix() + QStringLiteral("11-03 - Nedoplatok 2010 (")));
}

TEST_P(ReceivableDialog, OnlyShowsWhatMayNotChangeAndKeepsALongInvoiceNumber)
{
    TReceivableRec rec = OwnerReceivable(110001, D(2011, 3, 1), 40, false);
    rec.OwnerId = -1;
    rec.PartnerId = Partner.PartnerId;
    rec.InvoiceNr = QStringLiteral("INV-2011-00077"); // longer than the edit takes
    rec.PurposeId = Double() ? ItemId : 0;
    // The stored record replaces the local one, so the dialogs below edit an existing receivable
    // and do not create another.
    rec = StoreReceivable(rec, {{0, Admin.ServiceId, 40}});
    // Change alters only the copy given to the dialog, and the loop never presses OK, so the
    // database still holds the original receivable for the check after it. Locked sets the state
    // of the year instead of a field.
    struct TCase {
        const char *Name;
        std::function<void(TReceivableRec &)> Change;
        bool Locked;
        bool Enabled;
    } const cases[] = {
        {"an ordinary receivable", [](auto &) {}, false, true},
        {"a reminder's fee", [](auto &r) { r.ReminderId = 3; }, false, false},
        {"a penalty", [](auto &r) { r.PenaltyId = 4; }, false, false},
        {"a locked year", [](auto &) {}, true, false},
        {"a period before the opened year", [](auto &r) { r.FromPeriod = D(2010, 12, 1); }, false, false},
    };
    for (const TCase &c : cases) {
        TReceivableRec shown = rec;
        c.Change(shown);
        // This state is global: it is set before the dialog opens and cleared again so that it
        // does not reach the next case.
        IsLockedYear = c.Locked;
        auto d = Open(shown);
        EXPECT_EQ(d->btnOK->isEnabled(), c.Enabled) << c.Name;
        IsLockedYear = false;
    }
    auto d = Open(rec);
    // The long number is shown whole, and an OK without any change must store neither a shortened
    // invoice number nor another voucher number.
    EXPECT_EQ(d->edInvoiceNr->text(), rec.InvoiceNr);
    d->btnOK->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(Rows(QStringLiteral("select InvoiceNr, VoucherNr from %1").arg(Table("Receivables"))),
              QStringLiteral("INV-2011-00077|110001"));
}

TEST_P(ReceivableDialog, InTheChangeoverYearsTheAmountIsShownAndTypedInTheOtherCurrency)
{
    ResetOpenedDatabaseValues(2008); // a year of crowns
    DbSettings.IsFirstYear = false;
    TReceivableRec rec = NewRecord();
    rec.IssueDate = D(2008, 11, 10);
    auto d = Open(rec);
    EXPECT_EQ(d->lbCurrency->text(), QStringLiteral("Sk"));
    // At 30.126 crowns to the euro, 301,26 Sk is shown as 10,00 €. The calculator works the other
    // way: 20 € comes back as 602,52 Sk.
    TypeText(d->edPayment, QStringLiteral("301,26"));
    EXPECT_EQ(d->lbSecondCurrency->text(), QStringLiteral("10,00 €"));
    OnNextModal([](TdlgDualPayment *calculator) {
        calculator->edPayment->setText(QStringLiteral("20"));
        calculator->btnOK->click();
    });
    d->lbSecondCurrency->Clicked();
    EXPECT_EQ(d->edPayment->text(), QStringLiteral("602,52"));

    d->dtIssueDate->SetDate(D(2007, 12, 10)); // before the changeover: one currency
    QApplication::processEvents();
    EXPECT_EQ(d->lbCurrency->text(), QStringLiteral("Sk"));
    EXPECT_EQ(d->lbSecondCurrency->text(), QString());
}

TEST_P(ReceivableDialog, EveryAmountEditTakesNoMoreDecimalsThanItStores)
{
    DbSettings.IsFirstYear = true;
    auto d = Open(NewRecord());
    TdlgReceivablePayment one;
    one.show();
    const struct {
        const char *Name;
        QLineEdit *Edit;
    } edits[] = {{"the receivable's amount", d->edPayment}, {"a service's amount of the breakdown", one.edPayment}};
    // The digit beyond the second decimal is refused as it is typed and nothing is rounded: 2,555
    // stays at 2,55, where rounding would give 2,56.
    for (const auto &e : edits) {
        for (const auto &[typed, kept] : {std::pair{"2,555", "2,55"}, std::pair{"-2,345", "-2,34"}}) {
            SCOPED_TRACE(std::string(e.Name) + " " + typed);
            TypeText(e.Edit, QString::fromUtf8(typed));
            EXPECT_EQ(e.Edit->text(), QString::fromUtf8(kept));
        }
    }
    // The edits above point into this dialog, so they must not be used after it is destroyed.
    d.reset();

    // A statement receivable's breakdown: its total is the sum of its rows,
    // and the receivable is saved with it.
    d = Open(NewRecord());
    EditStatementBreakdown(*d, [&](TdlgReceivablePayments &breakdown) {
        EditBreakdownRow(breakdown, Heat.ServiceId, QStringLiteral("12,34"));
        EditBreakdownRow(breakdown, Fund.ServiceId, QStringLiteral("-2,345"));
        // Column 1 holds the amount, which is followed by a space for the missing currency sign or
        // similar padding, so it is trimmed before comparing.
        const auto amountOf = [&](TTreeNode node) { return breakdown.vst->Text(node, 1).trimmed(); };
        EXPECT_EQ(amountOf(breakdown.vst->FindNode(nkReceivablePayment, Fund.ServiceId)), QStringLiteral("-2,34"));
        // The total is 12.34 - 2.34 = 10.00; it uses the amount the edit kept, not the typed
        // -2,345.
        EXPECT_EQ(amountOf(breakdown.vst->FindNode(nkTotal, -1)), QStringLiteral("10,00"));
        breakdown.btnOK->click();
    });
    EXPECT_EQ(d->edPayment->text(), QStringLiteral("10,00"));
    d->btnOK->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(RowsOf(LastReceivableId()), QStringLiteral("%1|12.34;%2|-2.34").arg(Heat.ServiceId).arg(Fund.ServiceId));
}

TEST_P(ReceivableDialog, ARefusedPasteLeavesTheAmountAsItWasAndAnEmptyBoxIsNotTakenAsZero)
{
    DbSettings.IsFirstYear = true;
    const QString reason = QStringLiteral("Číslo môže mať najviac 2 desatinné miesta.");
    // The receivable's own amount keeps what it showed.
    auto d = Open(NewRecord());
    TypeText(d->edPayment, QStringLiteral("2,34"));
    // Hides an older tooltip, so that the one read below can only come from the paste.
    QToolTip::hideText();
    // A paste with too many decimals is refused as a whole. It is not cut to 7,89 the way typing
    // would be.
    PasteText(d->edPayment, QStringLiteral("7,891"));
    EXPECT_EQ(d->edPayment->text(), QStringLiteral("2,34"));
    EXPECT_EQ(ShownToolTip(), reason);
    d.reset();

    // A statement receivable's breakdown row stays empty, and OK does not take it as 0,00.
    d = Open(NewRecord());
    EditStatementBreakdown(*d, [&](TdlgReceivablePayments &breakdown) {
        breakdown.vst->Select(breakdown.vst->FindNode(nkReceivablePayment, Heat.ServiceId));
        OnNextModal([&](TdlgReceivablePayment *row) {
            QToolTip::hideText();
            PasteText(row->edPayment, QStringLiteral("2,345"));
            EXPECT_EQ(row->edPayment->text(), QString());
            EXPECT_EQ(ShownToolTip(), reason);
            // Empties the recorded messages, so the one checked below belongs to this click on OK.
            Messages.clear();
            // Blank text normally parses as zero in a breakdown. After a refused paste OK must not
            // accept it, or the user would save 0,00 where an amount was meant.
            row->btnOK->click();
            EXPECT_TRUE(row->isVisible()) << "refused";
            EXPECT_EQ(LastMessage().Caption, QStringLiteral("Zápis zamietnutý"));
            EXPECT_TRUE(LastMessage().Text.contains(reason)) << LastMessage().Text.toStdString();
            row->btnCancel->click();
        });
        breakdown.actnEditPayment->trigger();
        EXPECT_EQ(breakdown.vst->Text(breakdown.vst->FindNode(nkReceivablePayment, Heat.ServiceId), 1).trimmed(),
                  QString());
        // Another service gets an amount, so the statement has a breakdown and can be saved while
        // heating stays blank.
        EditBreakdownRow(breakdown, Fund.ServiceId, QStringLiteral("7,50"));
        breakdown.btnOK->click();
    });
    d->btnOK->click();
    ASSERT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(RowsOf(LastReceivableId()), QStringLiteral("%1|7.5").arg(Fund.ServiceId)) << "no 0,00 of the heat";
}

// "Vydaná faktúra" (in single entry the receivable) of a partner proposes
// the month before its issue month as "Za obdobie", as a liability does: in
// the first year of a file December of the year before for an invoice of
// 01.01.2011, stored so; later the opened year's first month at most.
TEST_P(ReceivableDialog, ANewInvoiceIsForTheMonthBeforeItsIssueMonth)
{
    const int32_t invoiceItem = StoreInvoiceItem();
    // Shown is the text of the month picker and Stored the first day of that month in the
    // database. Only the pair for 1 January differs between the first and a later year; the
    // invoice of March is for February in both.
    const struct {
        bool FirstYear;
        const char *Issue, *Shown, *Stored;
    } cases[] = {
        {true, "01.01.2011", "12 / 2010", "2010-12-01"},
        {true, "15.03.2011", "02 / 2011", "2011-02-01"},
        {false, "01.01.2011", "01 / 2011", "2011-01-01"},
        {false, "15.03.2011", "02 / 2011", "2011-02-01"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.FirstYear ? "first year " : "later year ") + c.Issue);
        DbSettings.IsFirstYear = c.FirstYear;
        TReceivableRec invoice = NewRecord();
        if (Double())
            invoice.VoucherTypeId = vtIssuedInvoice;
        const std::unique_ptr<TdlgReceivable> d = Open(invoice);
        // The date is typed with real key events, so the dialog is made the active window first.
        QApplication::setActiveWindow(d.get());
        d->rbPartner->click();
        ChooseItem(d->cboxPartner, Partner.PartnerId);
        // The cursor goes before the first character, so the typed date replaces the whole shown
        // one, part by part.
        ClickAtCharacter(d->dtIssueDate, 0);
        QTest::keyClicks(d->dtIssueDate, QString::fromUtf8(c.Issue));
        EXPECT_EQ(d->dtFrom->text(), QString::fromUtf8(c.Shown));
        TypeText(d->edInvoiceNr, QStringLiteral("F-%1").arg(QString::fromUtf8(c.Issue)));
        if (Double())
            ChooseItem(d->cboxPurpose, invoiceItem);
        ChooseItem(d->cboxService, Admin.ServiceId);
        // Checked a second time because choosing the item and the service must not change the
        // proposed month.
        EXPECT_EQ(d->dtFrom->text(), QString::fromUtf8(c.Shown));
        if (c.FirstYear && c.Shown[0] == '1') // December of the year before
            SaveScreenshot(*d, Double() ? QStringLiteral("dreceivable-first-year-invoice.png")
                                        : QStringLiteral("receivable-first-year-invoice.png"));
        TypeText(d->edPayment, QStringLiteral("50"));
        d->btnOK->click();
        ASSERT_EQ(d->result(), QDialog::Accepted) << (Messages.empty() ? "" : Messages.back().Text.toStdString());
        // The expected text ends in "|" because ToPeriod is empty: an invoice for one month stores
        // no end.
        EXPECT_EQ(Rows(QStringLiteral("select IssueDate, FromPeriod, ToPeriod from %1 where ReceivableId = %2")
                           .arg(Table("Receivables"))
                           .arg(LastReceivableId())),
                  QDate::fromString(QString::fromUtf8(c.Issue), QStringLiteral("dd.MM.yyyy")).toString(Qt::ISODate) +
                      QStringLiteral("|") + QString::fromUtf8(c.Stored) + QStringLiteral("|"));
    }
}

// The period's end "až" is offered only while the period starts before
// December: a stored receivable of December shows it disabled, and a new
// one moved to December and then, by a new issue date, back to February
// offers it again.
TEST_P(ReceivableDialog, ThePeriodsEndIsOfferedOnlyForAMonthBeforeDecember)
{
    TReceivableRec december = OwnerReceivable(110001, D(2011, 12, 5), 40, false);
    december.PurposeId = Double() ? ItemId : 0;
    december = StoreReceivable(december, {{0, Admin.ServiceId, 40}});
    {
        const std::unique_ptr<TdlgReceivable> d = Open(december);
        EXPECT_EQ(d->dtFrom->text(), QStringLiteral("12 / 2011"));
        EXPECT_FALSE(d->chbxTo->isEnabled()) << "a stored receivable of December";
    }

    const std::unique_ptr<TdlgReceivable> d = Open(NewRecord());
    QApplication::setActiveWindow(d.get());
    EXPECT_EQ(d->dtFrom->text(), QStringLiteral("02 / 2011"));
    EXPECT_TRUE(d->chbxTo->isEnabled());
    ClickAtCharacter(d->dtFrom, 0);
    // Only the month is typed over; the year 2011 stays as it was.
    QTest::keyClicks(d->dtFrom, QStringLiteral("12"));
    EXPECT_EQ(d->dtFrom->text(), QStringLiteral("12 / 2011"));
    EXPECT_FALSE(d->chbxTo->isEnabled()) << "December typed";
    ClickAtCharacter(d->dtIssueDate, 0);
    // The new issue date proposes the month again and replaces the December typed by hand, which
    // has to enable the end as well.
    QTest::keyClicks(d->dtIssueDate, QStringLiteral("15.03.2011"));
    EXPECT_EQ(d->dtFrom->text(), QStringLiteral("02 / 2011"));
    ASSERT_TRUE(d->chbxTo->isEnabled()) << "February proposed by the new issue date";
    // Ticking the box shows the end's picker, which starts at the month after the beginning: March
    // for February.
    d->chbxTo->click();
    EXPECT_TRUE(d->dtTo->isVisible());
    EXPECT_EQ(d->dtTo->text(), QStringLiteral("až 03 / 2011"));
}

// Double entry: an issued invoice, whose type has no item of the user's
// yet, says under its empty item list where items are made; the other
// receivable, whose type has one, says nothing, and neither does an owner's
// statement receivable whose list offers only "Vyúčtovanie" (nothing of the
// user's, but something to choose); the same receivable of a partner, whose
// list is empty, says it again. Single entry has no list.
TEST_P(ReceivableDialog, AnItemListWithoutTheUsersItemsTellsWhereTheyAreMade)
{
    if (!Double()) {
        // The label does not exist at all in single entry, so code shared by both modes has to
        // test the pointer before using it.
        EXPECT_EQ(Open(NewRecord())->lbPurposesHint, nullptr);
        return;
    }
    TReceivableRec invoice = NewRecord();
    invoice.VoucherTypeId = 9;
    const std::unique_ptr<TdlgReceivable> d = Open(invoice);
    EXPECT_EQ(d->cboxPurpose->count(), 0);
    ASSERT_NE(d->lbPurposesHint, nullptr);
    EXPECT_TRUE(d->lbPurposesHint->isVisible());
    EXPECT_EQ(d->lbPurposesHint->text(), PurposesHintText(TBookkeeping::DoubleEntry));
    SaveScreenshot(*d, QStringLiteral("dreceivable-no-users-item.png"));
    d->reject();
    EXPECT_FALSE(Open(NewRecord())->lbPurposesHint->isVisible());

    // The link that refers to the item is deleted before the item itself. Without this item the
    // other receivables have nothing of the user's to choose either.
    Db->Exec(QStringLiteral("delete from PurposeServices where PurposeId = %1").arg(ItemId));
    Db->Exec(QStringLiteral("delete from DPurposes where PurposeId = %1").arg(ItemId));
    DbSettings.IsFirstYear = true; // a new owner's receivable may be a statement
    const std::unique_ptr<TdlgReceivable> statement = Open(NewRecord());
    ChooseItem(statement->cboxOwner, Novak.OwnerId);
    // The single entry is the statement item, which is enough to keep the hint hidden before and
    // after it is chosen.
    ASSERT_EQ(statement->cboxPurpose->count(), 1);
    EXPECT_FALSE(statement->lbPurposesHint->isVisible());
    ChooseItem(statement->cboxPurpose, fpStatementReceivable);
    EXPECT_FALSE(statement->lbPurposesHint->isVisible());
    SaveScreenshot(*statement, QStringLiteral("dreceivable-statement-no-hint.png"));
    // Switching to a partner on the open dialog has to rebuild the list and the hint together: the
    // statement item goes and the hint appears.
    statement->rbPartner->click();
    EXPECT_EQ(statement->cboxPurpose->count(), 0);
    EXPECT_TRUE(statement->lbPurposesHint->isVisible());
}

// Runs each dialog test in both modes; whatever differs between them is decided by Double() inside
// the tests.
INSTANTIATE_TEST_SUITE_P(Modes, ReceivableDialog,
                         ::testing::Values(&SingleEntryReceivables(), &DoubleEntryReceivables()), ReceivableKindName);

} // namespace
