// The double-entry voucher in the book entry dialog's rules: the purposes by
// voucher type, the rounding purpose kept with its split, the service and
// the split row only for a purpose linked to services.

#include "bookkeeping/bookentry/BookEntryDlg.h"
#include "bookkeeping/bookentry/BookEntryLists.h"
#include "bookkeeping/bookentry/BookEntryMode.h"
#include "bookkeeping/bookentry/BookEntryRules.h"
#include "core/rules/BookNames.h"
#include "core/state/OpenedYear.h"
#include "core/ui/EditAlign.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"
#include "db/tables/Accounts.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Purposes.h"
#include "db/tables/Services.h"
#include "tests/bookkeeping/BookEntrySaving.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/PurposeRows.h"
#include "tests/support/QueryRows.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ServiceRows.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Builds a small double-entry book for each test: two services, plus one purpose of its own for
// each of the voucher types 1 to 6, four of them linked to a service. The tests take a voucher
// record through the mode's rules, through a form that Save stores, or through the real dialog,
// and then compare rows read back from the database. Lists, BankAccounts and Entries are in-memory
// copies of that database, so a test that inserts rows directly calls Reload before it uses the
// rules or the dialog.
class DoubleEntryVoucher : public TAgendaTest {
protected:
    TServiceRec Heating, Fund;
    // These two lists are handed to the dialog by pointer, so they have to outlive it; as fixture
    // members they do.
    std::vector<TBankAccountRec> BankAccounts;
    std::vector<TBookEntryRec> Entries;
    TBookEntryLists Lists;

    TTestDatabase::Schema DbSchema() const override { return TTestDatabase::Schema::DoubleEntry; }

    void SetUp() override
    {
        TAgendaTest::SetUp();
        // DbSettings outlives a single test, which is why TearDown puts the flag back to true
        // before the base class cleans up.
        DbSettings.IsFirstYear = false;
        Heating = AService(1, QStringLiteral("Teplo"), 1);
        Fund = AService(2, QStringLiteral("Fond opráv"), 2);
        // The first argument is the voucher type that owns the purpose and the last one its linked
        // services; an empty list makes a purpose without a service. Here type 3 gets a purpose
        // linked to Heating.
        ADPurpose(3, QStringLiteral("Nájomné"), {Heating.ServiceId});
        ADPurpose(2, QStringLiteral("Opravy"), {Fund.ServiceId});
        ADPurpose(1, QStringLiteral("Úroky"), {});
        ADPurpose(4, QStringLiteral("Drobný nákup"), {Heating.ServiceId});
        ADPurpose(5, QStringLiteral("Predpis nájomného"), {Heating.ServiceId});
        ADPurpose(6, QStringLiteral("Odpisy"), {});
        Reload();
    }
    void TearDown() override
    {
        DbSettings.IsFirstYear = true;
        TAgendaTest::TearDown();
    }

    // Searches the copy in Lists, so a purpose added later is found only after Reload. The first
    // match wins, which relies on unique names; an unknown name gives -1.
    int32_t PurposeIdOf(const QString &name) const
    {
        for (const TPurposeRec &p : Lists.Purposes)
            if (p.Name == name)
                return p.PurposeId;
        return -1;
    }

    // Replaces all three copies in one read, so purposes, accounts and entries always come from
    // the same state of the database.
    void Reload() { ReadBookEntryInputs(DoubleEntryBookMode(), Lists, BankAccounts, Entries); }

    // The fixed date keeps the vouchers in 2011, the year the other dates of these tests use, so
    // results do not depend on the day of the run.
    static TBookEntryRec NewVoucher(int32_t voucherTypeId, int32_t bankAccountId, bool isIncome)
    {
        return NewBookEntryRec(voucherTypeId, bankAccountId, isIncome, EncodeDate(2011, 3, 10));
    }

    // Saves the form as OK does; false when the checks refuse it.
    bool Save(TBookEntryForm &form, TBookEntryRec *saved = nullptr)
    {
        // The copies are read again only after a successful save, so the next form or rule check
        // sees the stored voucher.
        if (!SaveBookEntryForm(form, DoubleEntryBookMode(), Lists, BankAccounts, Entries, saved))
            return false;
        Reload();
        return true;
    }

    // A row comes back as one string with its columns joined by a bar and amounts with two
    // decimals, for example 10.5 in a payment column reads as 10.50.
    static QStringList Rows(const QString &sql) { return QueryAmountRows(sql); }
    static QStringList Splits()
    {
        // The ordering makes two snapshots comparable as plain lists, whatever order the rows were
        // written in.
        return Rows(QStringLiteral("select BookEntryId, ServiceId, Payment from DServicePayments "
                                   "order by BookEntryId, ServiceId"));
    }
};

// Keeps the order of the choices, so comparing the result also checks the order in which the
// purposes are offered.
QStringList Texts(const TChoices &choices)
{
    QStringList texts;
    for (const TChoice &c : choices)
        texts << c.Text;
    return texts;
}

TEST_F(DoubleEntryVoucher, OffersTheTypesOwnPurposesAndTheCommonOnesItServes)
{
    // Each expected list starts with the type's own purpose from SetUp, followed by the common
    // ones. The transfer's wording depends on the type, as types 1 to 4 show.
    const struct {
        int32_t Type;
        QStringList Texts;
    } cases[] = {
        {1, {"Úroky", "Zálohy od vlastníkov", "Vyúčtovanie", "Prevod z pokladne (z iného účtu)"}},
        {2, {"Opravy", "Prevod do pokladne (na iný účet)"}},
        {3, {"Nájomné", "Zálohy od vlastníkov", "Vyúčtovanie", "Prevod z bankového účtu"}},
        {4, {"Drobný nákup", "Prevod na bankový účet"}},
        {5,
         {"Predpis nájomného", "Zálohy od vlastníkov", "Vyúčtovanie", "Storno neuhrad. predpisov - Služby",
          "Storno neuhrad. predpisov - FOÚ", "Storno neuhrad. predpisov - Správa"}},
        {6, {"Odpisy"}},
    };
    for (const auto &c : cases) {
        // The account follows from the type: 1 and 2 use bank account 1, 3 and 4 use 0, 5 and 6
        // use -2. Odd types are receipts, so type 4 becomes an expense on account 0.
        const TBookEntryRec voucher = NewVoucher(c.Type, c.Type <= 2 ? 1 : c.Type <= 4 ? 0 : -2, c.Type % 2 == 1);
        EXPECT_EQ(Texts(DoubleEntryBookMode().Purposes(Lists, voucher)), c.Texts) << "type " << c.Type;
    }
}

// The line under the items shows only where a voucher's list offers
// nothing to choose: in a file without the user's items the payments (the
// transfer alone) and the internal expense (nothing) show it; the receipts
// (the owners' payments) and the internal receipt (the cancellations) do
// not; with the user's items no voucher shows it.
TEST_F(DoubleEntryVoucher, TheItemsHintShowsOnlyWhereTheListOffersNothingToChoose)
{
    TBookEntryLists fresh = Lists;
    // Works on a copy and keeps just the common purposes, which imitates a file where the user has
    // not entered any; Lists itself stays filled for the second check.
    std::erase_if(fresh.Purposes, [](const TPurposeRec &p) { return p.VoucherTypeId != vtCommon; });
    // Runs the same path for both lists: build a voucher of the type, ask the mode for its
    // choices, and let the hint rule decide from their ids alone.
    const auto shown = [](const TBookEntryLists &lists, int32_t type) {
        const TBookEntryRec voucher = NewVoucher(type, type <= 2 ? 1 : type <= 4 ? 0 : -2, type % 2 == 1);
        std::vector<int32_t> ids;
        for (const TChoice &c : DoubleEntryBookMode().Purposes(lists, voucher))
            ids.push_back(c.Id);
        return ShowsPurposesHint(ids);
    };
    const struct {
        int32_t Type;
        bool NewFile, Filled;
    } cases[] = {
        {vtBankIncome, false, false}, {vtBankExpense, true, false},     {vtCashIncome, false, false},
        {vtCashExpense, true, false}, {vtInternalIncome, false, false}, {vtInternalExpense, true, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(shown(fresh, c.Type), c.NewFile) << "type " << c.Type << " in a new file";
        EXPECT_EQ(shown(Lists, c.Type), c.Filled) << "type " << c.Type;
    }
}

TEST_F(DoubleEntryVoucher, PurposesOfAServiceAreTheTypesOwnLinkedOnes)
{
    // Heating is also linked to purposes of types 4 and 5, yet type 3 gets just its own one, and
    // the common purposes stay out.
    EXPECT_EQ(Texts(DoubleEntryPurposesOfService(Lists, 3, Heating.ServiceId)), QStringList{"Nájomné"});
    // Fund is linked only to a purpose of type 2, so a type 3 voucher finds nothing for it.
    EXPECT_EQ(Texts(DoubleEntryPurposesOfService(Lists, 3, Fund.ServiceId)), QStringList{});
    EXPECT_EQ(Texts(DoubleEntryPurposesOfService(Lists, 2, Fund.ServiceId)), QStringList{"Opravy"});
}

TEST_F(DoubleEntryVoucher, AnInternalReceiptOfTheRoundingPurposeKeepsItsNameAndItsSplit)
{
    TBookEntryRec stored = NewVoucher(5, -2, true);
    // 10 is the id of the rounding purpose, which is not among those SetUp adds.
    stored.PurposeId = 10;
    stored.VoucherNr = 1;
    stored.Payment = 0.03;
    stored.Description = QStringLiteral("Vyúčtovanie 2010");
    {
        TCommitted tx;
        // The entry goes in before its split because the split rows refer to its BookEntryId. The
        // two parts, 0.02 and 0.01, add up to the payment of 0.03.
        InsertDBookEntry(tx, stored);
        InsertServicePayment(tx, {stored.BookEntryId, Heating.ServiceId, 0.02});
        InsertServicePayment(tx, {stored.BookEntryId, Fund.ServiceId, 0.01});
    }
    Reload();
    const TChoices offered = DoubleEntryBookMode().Purposes(Lists, stored);
    // Stops the test here on an empty list, since back() below needs at least one element.
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered.back().Id, 10);
    EXPECT_EQ(offered.back().Text, QStringLiteral("Vyúčtovanie - centové vyrovnanie"));
    // The same voucher with an ordinary purpose must not be offered id 10: the rounding purpose is
    // listed only for a voucher that already has it.
    TBookEntryRec other = stored;
    other.PurposeId = PurposeIdOf(QStringLiteral("Predpis nájomného"));
    EXPECT_FALSE(ChoicesHaveId(DoubleEntryBookMode().Purposes(Lists, other), 10));
    EXPECT_TRUE(DoubleEntryBookMode().ShowsNoStoredService(10));

    const QStringList before = Splits();
    TBookEntryForm form = BookEntryFormOf(stored, Lists, BankAccounts, Entries);
    // Only the description changes, so any difference in the split afterwards would come from the
    // save itself.
    form.Description = QStringLiteral("Vyúčtovanie 2010 - opravené");
    ASSERT_TRUE(Save(form));
    EXPECT_EQ(Splits(), before);
    // Without this check, two empty lists would also pass as an unchanged split.
    EXPECT_EQ(before.size(), 2);
}

TEST_F(DoubleEntryVoucher, TheDialogShowsAStoredRoundingVoucherWithoutServiceAndSavesItsSplitBack)
{
    TBookEntryRec stored = NewVoucher(5, -2, true);
    stored.PurposeId = 10;
    stored.VoucherNr = 1;
    stored.Payment = 0.03;
    stored.Description = QStringLiteral("Vyúčtovanie 2010");
    {
        TCommitted tx;
        InsertDBookEntry(tx, stored);
        InsertServicePayment(tx, {stored.BookEntryId, Heating.ServiceId, 0.02});
        InsertServicePayment(tx, {stored.BookEntryId, Fund.ServiceId, 0.01});
    }
    Reload();
    const QStringList before = Splits();
    TdlgBookEntry dlg(DoubleEntryBookMode());
    // The entry and both list pointers are set before show(), so that the dialog has them when it
    // fills its controls.
    dlg.Entry = stored;
    dlg.BookEntries = &Entries;
    dlg.BankAccounts = &BankAccounts;
    dlg.show();
    // Lets pending events run before the controls are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.objectName(), QStringLiteral("dlgDBookEntry"));
    EXPECT_EQ(dlg.cboxPurpose->currentText(), QStringLiteral("Vyúčtovanie - centové vyrovnanie"));
    EXPECT_FALSE(dlg.cboxService->isEnabled());
    // An index of -1 means that no service is selected, although two split rows are stored for the
    // voucher.
    EXPECT_EQ(dlg.cboxService->currentIndex(), -1);
    dlg.edDescription->setText(QStringLiteral("Vyúčtovanie 2010 - opravené"));
    dlg.btnOK->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(Splits(), before);
    // No filter is needed because the test stores a single entry; a second row would make the
    // comparison fail.
    EXPECT_EQ(Rows(QStringLiteral("select PurposeId, VoucherTypeId, Description from DBookEntries")),
              QStringList{QStringLiteral("10|5|Vyúčtovanie 2010 - opravené")});
}

// The name reads no database.
using RoundingPurpose = TAgendaRulesTest;

TEST_F(RoundingPurpose, TheRoundingPurposeIsNamedByTheYearsCurrency)
{
    // The year decides the wording: 2008 is still in Slovak crowns with their haliers, while 2011
    // is in euros with cents.
    ResetOpenedDatabaseValues(2008);
    EXPECT_EQ(RoundingPurposeText(), QStringLiteral("Vyúčtovanie - halierové vyrovnanie"));
    ResetOpenedDatabaseValues(2011);
    EXPECT_EQ(RoundingPurposeText(), QStringLiteral("Vyúčtovanie - centové vyrovnanie"));
}

TEST_F(DoubleEntryVoucher, OnlyAPurposeLinkedToServicesOffersTheServiceAndStoresASplit)
{
    // Service -1 stands for no service, and an empty Split means that no row may be stored. The
    // other two cases expect one row with the whole payment of 25.00.
    const struct {
        int32_t Type;
        int32_t Account;
        QString Purpose;
        int32_t Service;
        bool ServiceEnabled;
        QStringList Split;
    } cases[] = {
        {6, -2, QStringLiteral("Odpisy"), -1, false, {}},
        {3, 0, QStringLiteral("Nájomné"), Heating.ServiceId, true, {QStringLiteral("%1|25.00").arg(Heating.ServiceId)}},
        {4,
         0,
         QStringLiteral("Drobný nákup"),
         Heating.ServiceId,
         true,
         {QStringLiteral("%1|25.00").arg(Heating.ServiceId)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Purpose.toStdString());
        TBookEntryForm form =
            BookEntryFormOf(NewVoucher(c.Type, c.Account, c.Type % 2 == 1), Lists, BankAccounts, Entries);
        form.PurposeId = PurposeIdOf(c.Purpose);
        form.ServiceId = c.Service;
        // The amount is typed text with a decimal comma, as a user enters it; the database rows
        // below show it as 25.00.
        form.PaymentText = QStringLiteral("25,00");
        form.Description = c.Purpose;
        // Checked on the form before saving, because it is the form's purpose that decides whether
        // the service can be chosen.
        EXPECT_EQ(BookEntryControlsOf(form).ServiceEnabled, c.ServiceEnabled);
        TBookEntryRec saved;
        ASSERT_TRUE(Save(form, &saved));
        // Filtered by the saved voucher's id, since vouchers of the earlier cases stay in the same
        // database.
        EXPECT_EQ(Rows(QStringLiteral("select ServiceId, Payment from DServicePayments where BookEntryId = %1")
                           .arg(saved.BookEntryId)),
                  c.Split);
        EXPECT_EQ(Rows(QStringLiteral("select VoucherTypeId, PurposeId, BankAccountId from DBookEntries "
                                      "where BookEntryId = %1")
                           .arg(saved.BookEntryId)),
                  QStringList{QStringLiteral("%1|%2|%3").arg(c.Type).arg(form.PurposeId).arg(c.Account)});
    }
}

// Stored values at and beyond the edits' limits (a twelve-character amount,
// a description of the column's full sixty characters) are shown whole and
// written back unchanged by OK, with the voucher's number, its date at the
// end of a month or of the year and its split.
TEST_F(DoubleEntryVoucher, StoredValuesLongerThanTheEditsSurviveShowAndOK)
{
    const QString description = QStringLiteral("Oprava výťahu - výmena ťažných lán a údržba šachty č. 2011/1");
    // Guards the test data: if someone edits the text to another length, the limit would no longer
    // be tested.
    ASSERT_EQ(description.size(), 60);
    const struct {
        int32_t Type;
        int32_t Account;
        QString Purpose;
        TDateTime Date;
        int32_t Service;
    } cases[] = {
        {4, 0, QStringLiteral("Drobný nákup"), EncodeDate(2011, 12, 31), Heating.ServiceId},
        {3, 0, QStringLiteral("Nájomné"), EncodeDate(2011, 2, 28), Heating.ServiceId},
        {6, -2, QStringLiteral("Odpisy"), EncodeDate(2011, 4, 30), -1},
    };
    int32_t voucherNr = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Purpose.toStdString());
        TBookEntryRec stored = NewVoucher(c.Type, c.Account, c.Type % 2 == 1);
        stored.PurposeId = PurposeIdOf(c.Purpose);
        // Gives the cases the numbers 1, 2 and 3; the value 1 also marks the first pass for the
        // screenshot below.
        stored.VoucherNr = ++voucherNr;
        stored.EntryDate = c.Date;
        stored.FromPeriod = EncodeDate(2011, 1, 1);
        // Shown with two decimals this is 123456789,50: nine digits, the comma and two more digits
        // make the twelve characters.
        stored.Payment = 123456789.5;
        stored.Description = description;
        {
            TCommitted tx;
            InsertDBookEntry(tx, stored);
            // The case without a service has -1 and gets no split row, so its snapshot also proves
            // that OK does not add one.
            if (c.Service > 0)
                InsertServicePayment(tx, {stored.BookEntryId, c.Service, stored.Payment});
        }
        Reload();
        const QString sql = QStringLiteral("select VoucherTypeId, BankAccountId, SequenceNr, VoucherNr, EntryDate, "
                                           "PurposeId, Payment, Description from DBookEntries where BookEntryId = %1")
                                .arg(stored.BookEntryId);
        // Both snapshots are taken before the dialog opens, so they hold the values exactly as
        // stored and not as the edits show them.
        const QStringList row = Rows(sql);
        const QStringList split = Splits();

        TdlgBookEntry dlg(DoubleEntryBookMode());
        dlg.Entry = stored;
        dlg.BookEntries = &Entries;
        dlg.BankAccounts = &BankAccounts;
        dlg.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(dlg.edPayment->text(), QStringLiteral("123456789,50"));
        EXPECT_EQ(dlg.edDescription->text(), description);
        EXPECT_EQ(dlg.cboxPurpose->currentText(), c.Purpose);
        if (voucherNr == 1)
            SaveScreenshot(dlg, "voucher-long-values.png");
        dlg.btnOK->click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(Rows(sql), row);
        EXPECT_EQ(Splits(), split);
        // The dialog saves without going through the fixture's Save, so the copies are refreshed
        // here for the next case.
        Reload();
    }
}

// An imported bank receipt corrected to a smaller amount: the rest becomes a
// new unassigned voucher of the same type and bank account right after it,
// and the caller's list holds both vouchers.
TEST_F(DoubleEntryVoucher, ACorrectedImportedVoucherLeavesItsRestAsAVoucherOfItsType)
{
    TBankAccountRec bank;
    bank.BankAccountId = -1;
    bank.AccountNr = QStringLiteral("123456");
    bank.BankCode = QStringLiteral("0900");
    bank.AccountName = QStringLiteral("Bežný účet");
    bank.AccountTag = QStringLiteral("BU");
    bank.Frequency = 30;
    bank.Sequence = 1;
    bank.AccountId = 221000;
    TBookEntryRec imported = NewVoucher(1, -1, true);
    {
        TCommitted tx;
        InsertDBankAccount(tx, bank);
        // The account id is taken over only after the account is inserted; until then both records
        // carry -1.
        imported.BankAccountId = bank.BankAccountId;
        imported.EntryDate = EncodeDate(2011, 3, 31);
        // The voucher starts with purpose 1, and the rest is expected to keep it, while the
        // corrected part gets the purpose chosen in the dialog.
        imported.PurposeId = 1;
        imported.VoucherNr = 30001;
        imported.Payment = 100;
        imported.Description = QStringLiteral("NOVÁK JÁN  VS:7");
        InsertDBookEntry(tx, imported);
    }
    Reload();
    TdlgBookEntry dlg(DoubleEntryBookMode());
    dlg.Entry = imported;
    dlg.BookEntries = &Entries;
    dlg.BankAccounts = &BankAccounts;
    dlg.show();
    QCoreApplication::processEvents();
    const int32_t interest = PurposeIdOf(QStringLiteral("Úroky"));
    const int index = dlg.cboxPurpose->findData(interest);
    // findData returns -1 when the id is not in the list, and selecting that index would clear the
    // choice.
    ASSERT_GE(index, 0);
    dlg.cboxPurpose->setCurrentIndex(index);
    // Of the stored 100, 60 stay on this voucher and 40 are left over, the amount that the message
    // and the second row must show.
    dlg.edPayment->setText(QStringLiteral("60"));
    dlg.btnOK->click();
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    // Messages holds what the dialog reported; it must not be empty before back() is used.
    ASSERT_FALSE(Messages.empty());
    EXPECT_EQ(Messages.back().Caption, QStringLiteral("Informácia"));
    EXPECT_TRUE(Messages.back().Text.contains(QStringLiteral("40,00 €")));
    // Sorting by SequenceNr checks the position as well: the rest follows directly, with voucher
    // number 30002 after 30001.
    EXPECT_EQ(Rows(QStringLiteral("select VoucherTypeId, BankAccountId, VoucherNr, PurposeId, Payment "
                                  "from DBookEntries order by SequenceNr")),
              QStringList({QStringLiteral("1|%1|30001|%2|60.00").arg(bank.BankAccountId).arg(interest),
                           QStringLiteral("1|%1|30002|1|40.00").arg(bank.BankAccountId)}));
    // The chosen purpose has no linked service, so neither of the two vouchers gets a split row.
    EXPECT_TRUE(Splits().isEmpty());
    // There is no Reload after OK, so the second element can only have come from the dialog,
    // through the pointer it was given.
    EXPECT_EQ(Entries.size(), 2u);
}

} // namespace
