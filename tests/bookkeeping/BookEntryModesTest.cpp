// The book entry dialog of both bookkeeping modes as a user drives it: a
// paste its amount refuses, the payment of an owner's ordinary
// receivable, whose open amount it proposes and whose service, when no
// purpose of the entry is linked to it, it names for "Účtovné položky", and
// the line that tells where items are made while the list offers none of
// the user's.

#include "bookkeeping/bookentry/BookEntryDlg.h"
#include "bookkeeping/bookentry/BookEntryPickers.h"
#include "core/base/Calendar.h"
#include "core/ui/DatePicker.h"
#include "core/ui/EditAlign.h"
#include "core/ui/InputLimit.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"
#include "db/tables/Accounts.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Purposes.h"
#include "db/tables/Receivables.h"
#include "db/tables/Services.h"
#include "tests/bookkeeping/BookEntryFixture.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/BankAccountRows.h"
#include "tests/support/PurposeRows.h"
#include "tests/support/QueryRows.h"
#include "tests/support/ReceivableRows.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ServiceRows.h"
#include "tests/support/SmallHouse.h"
#include "tests/support/UserInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

class BookEntryOfMode : public TAgendaTest, public ::testing::WithParamInterface<TTestDatabase::Schema> {
protected:
    TTestDatabase::Schema DbSchema() const override { return GetParam(); }
    bool Single() const { return GetParam() == TTestDatabase::Schema::SingleEntry; }
    TBookkeeping Mode() const { return Single() ? TBookkeeping::SingleEntry : TBookkeeping::DoubleEntry; }
    QString Table(const char *name) const { return (Single() ? QString() : QStringLiteral("D")) + QLatin1String(name); }

    std::unique_ptr<TSmallHouse> House;
    TSmallHouse::TOwners Owners;
    TServiceRec Heating, Fund;
    int32_t HeatingIncome = -1, HeatingExpense = -1;
    std::vector<TBankAccountRec> BankAccounts;
    std::vector<TBookEntryRec> Entries;
    std::unique_ptr<TdlgBookEntry> Dialog;

    void SetUp() override
    {
        TAgendaTest::SetUp();
        DbSettings.IsFirstYear = false;
        House = std::make_unique<TSmallHouse>();
        Owners = House->AddOwners();
        Heating = AService(1, QStringLiteral("Teplo"), 1);
        Fund = AService(2, QStringLiteral("Fond opráv"), 1);
        HeatingIncome = CashPurpose(QStringLiteral("Platby za teplo"), Heating.ServiceId);
        HeatingExpense = CashPurpose(QStringLiteral("Teplo"), Heating.ServiceId, false);
    }
    void TearDown() override
    {
        Dialog.reset();
        DbSettings.IsFirstYear = true;
        LastBookEntryDate = NullDate;
        TAgendaTest::TearDown();
    }

    // A purpose of cash receipts (or payments) linked to the whole service.
    int32_t CashPurpose(const QString &name, int32_t serviceId, bool income = true) const
    {
        if (!Single())
            return ADPurpose(income ? 3 : 4, name, {serviceId}).PurposeId;
        TPurposeRec p;
        p.PurposeId = -1;
        p.AccountGroupId = income ? 6 : 12; // an income or an expense group
        p.Name = name;
        p.ServiceGroupId = -1;
        p.Sequence = 1;
        TCommitted tx;
        InsertPurpose(tx, p);
        TPurposeServiceRec link{-1, p.PurposeId, serviceId, NullId};
        InsertPurposeService(tx, link);
        return p.PurposeId;
    }

    // An owner's ordinary receivable of the service, partly paid by a cash receipt.
    TReceivableRec AddOwnersReceivable(int32_t serviceId, double payment, double paid)
    {
        TReceivableRec r = AnOwnersReceivable(Mode(), Owners.Flat.OwnerId, 110001, QStringLiteral("VF11-01"),
                                              EncodeDate(2011, 2, 10), EncodeDate(2011, 2, 24), payment);
        r.Description = QStringLiteral("Príspevok do fondu opráv");
        {
            TCommitted tx;
            InsertReceivableOfMode(tx, Mode(), r);
            InsertReceivablePayment(tx, {r.ReceivableId, serviceId, payment});
        }
        r.PaidAmount = paid; // as the receivables tab computes it for the picker
        return r;
    }

    // The entry in the dialog of the mode, as the journal opens it with its lists.
    TdlgBookEntry &Open(const TBookEntryRec &entry)
    {
        if (Single()) {
            GetBankAccounts(&BankAccounts);
            GetBookEntries(&Entries);
        } else {
            GetDBankAccounts(&BankAccounts);
            GetDBookEntries(&Entries);
        }
        Dialog = ShownBookEntryDialog(BookEntryModeOf(Mode()), entry, Entries, BankAccounts);
        return *Dialog;
    }

    // A cash receipt of an older file without a period ("Úroky I.Q", 31.03.2011).
    TBookEntryRec StoreVoucherWithoutPeriod() const
    {
        TBookEntryRec stored;
        stored.BookEntryId = -1;
        stored.VoucherTypeId = Single() ? 0 : 3;
        stored.BankAccountId = 0;
        stored.IsIncome = true;
        stored.EntryDate = EncodeDate(2011, 3, 31);
        stored.VoucherNr = 1;
        stored.FromPeriod = stored.ToPeriod = NullDate;
        stored.PurposeId = HeatingIncome;
        stored.PartnerId = stored.OwnerId = stored.LiabilityId = stored.ReceivableId = -1;
        stored.ServicePartId = 0;
        stored.Payment = 12.34;
        stored.Description = QStringLiteral("Úroky I.Q");
        TCommitted tx;
        std::vector<TBookEntryRec> rows{stored};
        InsertBookEntriesOfMode(tx, Mode(), rows);
        stored = rows.front();
        InsertServicePayment(tx, {stored.BookEntryId, Heating.ServiceId, stored.Payment});
        return stored;
    }
    // The count of the entry's rows without a period ("1" while it has none).
    QString MissingPeriodQuery(const TBookEntryRec &stored) const
    {
        return QStringLiteral("select count(*) from %1 where BookEntryId = %2 and FromPeriod is null "
                              "and ToPeriod is null")
            .arg(Table("BookEntries"))
            .arg(stored.BookEntryId);
    }

    // A new cash receipt (or payment) in the dialog of the mode.
    TdlgBookEntry &OpenCashReceipt(bool income = true)
    {
        return Open(NewBookEntryRec(Single() ? 0
                                    : income ? vtCashIncome
                                             : vtCashExpense,
                                    baCashDesk, income, EncodeDate(2011, 3, 15)));
    }

    // A partner's liability of the service, partly paid.
    TLiabilityRec AddLiability(int32_t serviceId, double payment, double paid) const
    {
        TLiabilityRec l;
        l.LiabilityId = -1;
        l.VoucherTypeId = Single() ? 0 : 7;
        l.PartnerId = -1;
        l.InvoiceNr = QStringLiteral("2011/0042");
        l.VoucherNr = 110001;
        l.IssueDate = EncodeDate(2011, 2, 10);
        l.MaturityDate = EncodeDate(2011, 2, 24);
        l.PurposeId = Single() ? 0 : NullId;
        l.ServiceId = serviceId;
        l.FromPeriod = EncodeDate(2011, 2, 1);
        l.ToPeriod = NullDate;
        l.Payment = payment;
        l.Amount = NullAmount;
        l.Description = QStringLiteral("Oprava strechy");
        {
            TCommitted tx;
            if (Single())
                InsertLiability(tx, l);
            else
                InsertDLiability(tx, l);
        }
        l.PaidAmount = paid;
        return l;
    }

    // "Pohľadávky..." pressed and the receivable chosen in the picker.
    void PickReceivable(TdlgBookEntry &dlg, const TReceivableRec &receivable)
    {
        const TReceivablePicker previous =
            SetReceivablePicker([&](QWidget *, TBookkeeping, int32_t, int, int, TReceivableRec &chosen) {
                chosen = receivable;
                return TPickResult::Chosen;
            });
        dlg.btnLiabOrReceiv->click();
        SetReceivablePicker(previous);
    }

    // The purposes the user made (SetUp's): a new database has none.
    void DeleteUsersPurposes() const
    {
        std::vector<TPurposeRec> purposes;
        if (Single())
            GetPurposes(&purposes);
        else
            GetDPurposes(&purposes);
        TCommitted tx;
        for (const TPurposeRec &p : purposes) {
            if (p.PurposeId <= (Single() ? fpTransferOut : fpStatementRounding))
                continue;
            DeletePurposeServices(tx, p);
            if (Single())
                DeletePurpose(tx, p);
            else
                DeleteDPurpose(tx, p);
        }
    }

    QStringList Stored() const
    {
        return QueryAmountRows(
            QStringLiteral("select PurposeId, ReceivableId, OwnerId, Payment from %1").arg(Table("BookEntries")));
    }
};

std::string BookEntryModeName(const ::testing::TestParamInfo<TTestDatabase::Schema> &info)
{
    return info.param == TTestDatabase::Schema::DoubleEntry ? "DoubleEntry" : "SingleEntry";
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Modes, BookEntryOfMode,
                         ::testing::Values(TTestDatabase::Schema::SingleEntry, TTestDatabase::Schema::DoubleEntry),
                         BookEntryModeName);

TEST_P(BookEntryOfMode, ARefusedPasteKeepsTheAmountAndTellsWhyAtIt)
{
    TdlgBookEntry &dlg = OpenCashReceipt();
    TypeText(dlg.edPayment, QStringLiteral("2,34"));
    QToolTip::hideText();
    PasteText(dlg.edPayment, QStringLiteral("7,891"));
    EXPECT_EQ(dlg.edPayment->text(), QStringLiteral("2,34"));
    EXPECT_EQ(ShownToolTip(), QStringLiteral("Číslo môže mať najviac 2 desatinné miesta."));
    PasteText(dlg.edPayment, QStringLiteral("7,89"));
    EXPECT_EQ(dlg.edPayment->text(), QStringLiteral("7,89"));
}

TEST_P(BookEntryOfMode, PayingAnOwnersOrdinaryReceivableProposesWhatIsLeftAndNamesTheItemToLink)
{
    const TReceivableRec receivable = AddOwnersReceivable(Fund.ServiceId, 80, 30);

    // No purpose of cash receipts is linked to the fund: the dialog says which to link.
    TdlgBookEntry &dlg = OpenCashReceipt();
    PickReceivable(dlg, receivable);
    EXPECT_EQ(dlg.edPayment->text(), QStringLiteral("50,00")) << "what is left unpaid";
    EXPECT_EQ(dlg.cboxPurpose->count(), 0);
    const QString hint = QStringLiteral("K službe „Fond opráv“ nie je priradená žiadna účtovná položka príjmu.   \n\n"
                                        "V „Účtovné položky“ zaškrtnite službu „Fond opráv“ pri účtovnej položke, na "
                                        "ktorú sa má úhrada zaúčtovať, a potom pohľadávku vyberte znova.");
    EXPECT_EQ(LastMessage().Text, hint);
    Messages.clear();
    dlg.btnOK->click();
    EXPECT_TRUE(dlg.isVisible()) << "nothing to book it to";
    EXPECT_TRUE(LastMessage().Text.contains(hint)) << LastMessage().Text.toStdString();
    EXPECT_EQ(Stored(), QStringList());
    dlg.reject();

    // The purpose linked: picked again, it is chosen and the payment booked.
    const int32_t fundIncome = CashPurpose(QStringLiteral("Príspevky do fondu"), Fund.ServiceId);
    Messages.clear();
    TdlgBookEntry &again = OpenCashReceipt();
    PickReceivable(again, receivable);
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(again.cboxPurpose->currentData().toInt(), fundIncome);
    EXPECT_EQ(again.cboxService->currentText(), QStringLiteral("Fond opráv"));
    EXPECT_EQ(again.edPayment->text(), QStringLiteral("50,00"));
    EXPECT_EQ(again.edDescription->text().isEmpty(), false);
    again.btnOK->click();
    ASSERT_EQ(again.result(), QDialog::Accepted) << LastMessage().Text.toStdString();
    EXPECT_EQ(
        Stored(),
        QStringList(
            QStringLiteral("%1|%2|%3|50.00").arg(fundIncome).arg(receivable.ReceivableId).arg(Owners.Flat.OwnerId)));
}

TEST_P(BookEntryOfMode, PayingALiabilityProposesWhatIsLeftAndNamesTheItemToLink)
{
    const TLiabilityRec liability = AddLiability(Fund.ServiceId, 120, 20);
    TdlgBookEntry &dlg = OpenCashReceipt(false);
    ChooseItem(dlg.cboxPurpose, HeatingExpense); // not a transfer, which pays no document
    const TLiabilityPicker previous =
        SetLiabilityPicker([&](QWidget *, TBookkeeping, int32_t, int, int, TLiabilityRec &chosen) {
            chosen = liability;
            return TPickResult::Chosen;
        });
    dlg.btnLiabOrReceiv->click();
    SetLiabilityPicker(previous);
    EXPECT_EQ(dlg.edPayment->text(), QStringLiteral("100,00"));
    EXPECT_EQ(dlg.cboxPurpose->count(), 0);
    EXPECT_EQ(LastMessage().Text,
              QStringLiteral("K službe „Fond opráv“ nie je priradená žiadna účtovná položka výdavku.   \n\n"
                             "V „Účtovné položky“ zaškrtnite službu „Fond opráv“ pri účtovnej položke, na ktorú sa "
                             "má úhrada zaúčtovať, a potom záväzok vyberte znova."));
}

// A database's first steps: the payment offers only the program's transfer,
// and a line under the list tells where items are made, in the words of the
// mode; an item of payments made, the line is gone.
TEST_P(BookEntryOfMode, AListWithoutTheUsersItemsTellsWhereTheyAreMade)
{
    DeleteUsersPurposes();
    TdlgBookEntry &dlg = OpenCashReceipt(false);
    ASSERT_EQ(dlg.cboxPurpose->count(), 1);
    EXPECT_EQ(dlg.cboxPurpose->itemData(0).toInt(), fpTransferOut);
    EXPECT_TRUE(dlg.lbPurposesHint->isVisible());
    const QString madeIn = QStringLiteral("Pre tento doklad zatiaľ nie je žiadna vlastná účtovná položka. Vytvoríte ju "
                                          "v „Účtovné položky“ (tlačidlo „Účt. položky“ na strane „");
    EXPECT_EQ(dlg.lbPurposesHint->text(),
              Single() ? madeIn + QStringLiteral("Peňažný denník“).")
                       : madeIn + QStringLiteral("Účtovné doklady“), jej účty v „Účtový rozvrh“ („Ďalšie "
                                                 "funkcie...“ na tej istej strane)."));
    SaveScreenshot(dlg, Single() ? QStringLiteral("bookentry-no-users-purpose.png")
                                 : QStringLiteral("voucher-no-users-purpose.png"));
    dlg.reject();

    CashPurpose(QStringLiteral("Drobný nákup"), Heating.ServiceId, false);
    TdlgBookEntry &again = OpenCashReceipt(false);
    EXPECT_EQ(again.cboxPurpose->count(), 2);
    EXPECT_FALSE(again.lbPurposesHint->isVisible());
}

// The same file's receipts offer the owners' payments and, in double
// entry, the internal receipt the cancellations of unpaid prescriptions:
// something to choose, so no line under the list, also with the
// cancellation of services (item 7) chosen.
TEST_P(BookEntryOfMode, AListOfferingTheProgramsItemsHasNoHint)
{
    DeleteUsersPurposes();
    TBankAccountRec bank = NewBankAccount(QStringLiteral("0123456789"), QStringLiteral("0200"),
                                          QStringLiteral("Bežný účet"), QStringLiteral("BU"));
    {
        TCommitted tx;
        Single() ? InsertBankAccount(tx, bank) : InsertDBankAccount(tx, bank);
    }
    struct TVoucher {
        const char *Name;
        int32_t VoucherTypeId, BankAccountId, Chosen;
    };
    std::vector<TVoucher> vouchers{{"bank receipt", vtBankIncome, bank.BankAccountId, fpAdvancePayment},
                                   {"cash receipt", vtCashIncome, 0, fpStatementPayment}};
    if (!Single())
        vouchers.push_back({"internal receipt", vtInternalIncome, -2, fpCancelServices});
    for (const TVoucher &v : vouchers) {
        SCOPED_TRACE(v.Name);
        TdlgBookEntry &dlg =
            Open(NewBookEntryRec(Single() ? 0 : v.VoucherTypeId, v.BankAccountId, true, EncodeDate(2011, 3, 15)));
        EXPECT_GE(dlg.cboxPurpose->count(), 2);
        EXPECT_FALSE(dlg.lbPurposesHint->isVisible());
        ChooseItem(dlg.cboxPurpose, v.Chosen);
        EXPECT_FALSE(dlg.lbPurposesHint->isVisible());
        if (v.VoucherTypeId == vtBankIncome || v.VoucherTypeId == vtInternalIncome)
            SaveScreenshot(dlg, QStringLiteral("%1-%2-no-hint.png")
                                    .arg(Single() ? QStringLiteral("bookentry") : QStringLiteral("voucher"))
                                    .arg(v.VoucherTypeId == vtBankIncome ? QStringLiteral("bank-receipt")
                                                                         : QStringLiteral("internal-receipt")));
        dlg.reject();
    }
}

// A voucher of an older file without a period ("Úroky I.Q"): the period
// shows empty, OK in the first year saves without asking about a closed
// year, and the period stays missing.
TEST_P(BookEntryOfMode, AVoucherWithoutAPeriodShowsItEmptyAndKeepsItMissing)
{
    DbSettings.IsFirstYear = true;
    const TBookEntryRec stored = StoreVoucherWithoutPeriod();
    const QString missing = MissingPeriodQuery(stored);
    ASSERT_EQ(QueryAmountRows(missing), QStringList(QStringLiteral("1")));

    TdlgBookEntry &dlg = Open(stored);
    EXPECT_TRUE(dlg.dtFromPeriod->isVisible());
    EXPECT_EQ(dlg.dtFromPeriod->text().trimmed(), QString());
    EXPECT_EQ(dlg.dtFromPeriod->Date(), NullDate);
    EXPECT_FALSE(dlg.chkbxToPeriod->isChecked());
    EXPECT_FALSE(dlg.chkbxToPeriod->isEnabled()) << "no month after a missing start";
    EXPECT_EQ(dlg.edDescription->text(), QStringLiteral("Úroky I.Q"));
    SaveScreenshot(dlg, Single() ? "bookentry-without-period.png" : "voucher-without-period.png");
    dlg.btnOK->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    for (const TMessageRequest &m : Messages)
        ADD_FAILURE() << m.Text.toStdString();
    EXPECT_EQ(QueryAmountRows(missing), QStringList(QStringLiteral("1")));
}

// The empty period of such a voucher (editable in the first year) takes a
// month typed into it, kept on leaving and stored by OK; the arrows start at
// the voucher's own month, not at today's or the last month a picker
// reaches.
TEST_P(BookEntryOfMode, AVoucherWithoutAPeriodTakesAMonthTypedOrSteppedFromItsDate)
{
    DbSettings.IsFirstYear = true;
    const TFixedToday today(EncodeDate(2026, 6, 15));
    const struct {
        const char *Name;
        std::function<void(TDatePicker *)> Do;
        const char *Stored;
    } cases[] = {
        {"05 / 2011 typed", [](TDatePicker *p) { QTest::keyClicks(p, QStringLiteral("05 / 2011")); }, "2011-05-01"},
        {"05 typed after a click",
         [](TDatePicker *p) {
             ClickAtCharacter(p, 0);
             QTest::keyClicks(p, QStringLiteral("05"));
         },
         "2011-05-01"},
        {"Up", [](TDatePicker *p) { QTest::keyClick(p, Qt::Key_Up); }, "2011-03-01"},
        {"Down", [](TDatePicker *p) { QTest::keyClick(p, Qt::Key_Down); }, "2011-03-01"},
        {"the up arrow", [](TDatePicker *p) { ClickSpinArrow(p, QStyle::SC_SpinBoxUp); }, "2011-03-01"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const TBookEntryRec stored = StoreVoucherWithoutPeriod();
        TdlgBookEntry &dlg = Open(stored);
        QApplication::setActiveWindow(&dlg);
        ASSERT_EQ(dlg.dtFromPeriod->text().trimmed(), QString());
        dlg.dtFromPeriod->setFocus();
        c.Do(dlg.dtFromPeriod);
        dlg.edDescription->setFocus(); // leaving the period keeps it
        EXPECT_FALSE(dlg.dtFromPeriod->IsNull());
        EXPECT_TRUE(dlg.chkbxToPeriod->isEnabled()) << "a month after it may now be ticked";
        dlg.btnOK->click();
        ASSERT_EQ(dlg.result(), QDialog::Accepted);
        for (const TMessageRequest &m : Messages)
            ADD_FAILURE() << m.Text.toStdString();
        EXPECT_EQ(QueryRows(QStringLiteral("select FromPeriod, ToPeriod from %1 where BookEntryId = %2")
                                .arg(Table("BookEntries"))
                                .arg(stored.BookEntryId),
                            [](TSqlQuery &q, int i) {
                                return q.IsNull(i) ? QStringLiteral("NULL") : q.Value(i).toDate().toString(Qt::ISODate);
                            }),
                  QStringList(QString::fromUtf8(c.Stored) + QStringLiteral("|NULL")));
    }
}
