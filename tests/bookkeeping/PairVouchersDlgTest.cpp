// The pairing dialog driven as a user would, the database checked.

#include "bookkeeping/pairing/PairVouchersDlg.h"
#include "core/state/DbSettings.h"
#include "db/DBGlobal.h"
#include "tests/bookkeeping/PairingFixture.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/Screenshot.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Runs the pairing dialog with scripted clicks and checks the messages it shows, the rows it
// leaves and the tolerance it remembers. A test adds bank entries through the fixture, then Open
// queues the steps and starts PairVouchers, which returns once the dialog is closed. The steps
// edit the difference and press the buttons; message boxes are answered from Answer and collected
// in Messages. Answer and the settings therefore have to be set before Open is called. The
// tolerance lives both in DbSettings and in the database, and the tests look at the two
// separately.
class PairVouchersDlg : public TPairingTest {
protected:
    void TearDown() override
    {
        // Tests change this shared setting, to 5 through the dialog and to 0 directly, while the
        // first test expects to find 10, so it is put back whatever the order of the tests.
        DbSettings.PairVouchers_AdvPlanDiff = 10;
        TPairingTest::TearDown();
    }

    // Looks the button up by object name at any depth, so the literals in the tests must match the
    // names given in the dialog.
    static QPushButton *Button(QDialog *dialog, const char *name)
    {
        return dialog->findChild<QPushButton *>(QLatin1String(name));
    }
    static QLineEdit *DiffEdit(QDialog *dialog)
    {
        return dialog->findChild<QLineEdit *>(QStringLiteral("edAdvPlanDiff"));
    }
    static QCheckBox *DiffBox(QDialog *dialog)
    {
        return dialog->findChild<QCheckBox *>(QStringLiteral("chkbxAdvPlanDiff"));
    }

    // Opens the dialog over the journal's lists and runs the steps in it.
    bool Open(std::function<void(TdlgPairVouchers *)> steps)
    {
        // The dialog works on the lists passed to it below, so they are refreshed first to hold
        // what the test has just inserted.
        Reload();
        // Has to be queued before PairVouchers is called, since that call does not return until
        // the dialog has closed.
        OnNextModal(std::move(steps));
        return PairVouchers(nullptr, Lists.Services, BankAccounts, Entries);
    }

    // A snapshot to compare before and after a run. It takes in the sequence and voucher numbers,
    // so a mere renumbering shows as well, and nulls are read as -1.
    static QStringList Stored()
    {
        return Rows(QStringLiteral("select BookEntryId, SequenceNr, VoucherNr, PurposeId, coalesce(OwnerId, -1), "
                                   "coalesce(ReceivableId, -1), Payment, Description from BookEntries order by 1")) +
               Rows(QStringLiteral("select ReceivableId, VoucherNr from Receivables order by 1")) +
               Rows(QStringLiteral("select count(*) from ServicePayments"));
    }
    // Reads the database rather than DbSettings; -1 means that no difference has been stored.
    static int StoredDiff() { return dmDBGlobal->GetSysInteger(QStringLiteral("PairVouchers_AdvPlanDiff"), -1); }
};

TEST_F(PairVouchersDlg, YesStoresThePairingReloadsTheJournalAndKeepsTheDifference)
{
    // The plan is 1300, so 1295 is 5 short and needs both a tolerance and the surname in the text.
    // The second entry's symbol 999 belongs to nobody and becomes the one unpaired voucher of the
    // message.
    const TBookEntryRec e = Unassigned(EncodeDate(2011, 3, 10), 1295, QStringLiteral("NOVAK  VS:12345"));
    Unassigned(EncodeDate(2011, 3, 11), 10, QStringLiteral("VS:999"));
    const bool paired = Open([](TdlgPairVouchers *dialog) {
        EXPECT_TRUE(DiffBox(dialog)->isChecked());
        EXPECT_EQ(DiffEdit(dialog)->text(), QStringLiteral("10"));
        // 5 is the smallest tolerance that still accepts the entry: 1300 - 1295 = 5.
        DiffEdit(dialog)->setText(QStringLiteral("5"));
        Button(dialog, "btnPair")->click();
    });
    EXPECT_TRUE(paired);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Potvrdenie"));
    EXPECT_EQ(Messages[0].DefaultButton, TMsgResult::No);
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("    1 záloha od vlastníka\r\n")));
    EXPECT_TRUE(Messages[0].Text.endsWith(QStringLiteral("( Nepodarilo sa spárovať 1 doklad )")));
    // The test does not reload Entries itself, so finding the paired values here shows that the
    // dialog did. The entry is sought by its id, not by its position.
    const auto stored = std::find_if(Entries.begin(), Entries.end(),
                                     [&](const TBookEntryRec &x) { return x.BookEntryId == e.BookEntryId; });
    ASSERT_NE(stored, Entries.end());
    EXPECT_EQ(stored->PurposeId, fpAdvancePayment);
    EXPECT_EQ(stored->Payment, 1295);
    // The split adds up to the money received, not to the plan's 1300, so the missing 5 is taken
    // out of the services' amounts.
    EXPECT_EQ(
        Rows(QStringLiteral("select sum(Payment) from ServicePayments where BookEntryId = %1").arg(e.BookEntryId)),
        QStringList{QStringLiteral("1295.00")});
    EXPECT_EQ(StoredDiff(), 5);
    EXPECT_EQ(DbSettings.PairVouchers_AdvPlanDiff, 5);
}

TEST_F(PairVouchersDlg, NoLeavesTheDatabaseAsItWas)
{
    // Entered out of date order: a stored run would renumber them.
    AReceivable(Novak.OwnerId, QStringLiteral("12345"), 110001, 30);
    AReceivable(-1, QStringLiteral("31"), 110002, 31);
    TReceivableRec early = AReceivable(-1, QStringLiteral("32"), 110003, 32);
    // Voucher 110003 now has the earliest issue date, 5 January against 1 February for the other
    // two.
    early.IssueDate = EncodeDate(2011, 1, 5);
    UpdateReceivable(TCommitted(), early);
    // 1330 covers the month's advance of 1300 and the owner's receivable of 30. With the partner's
    // 31 below, that makes the one advance and two receivables of the question; nothing pays the
    // 32.
    Unassigned(EncodeDate(2011, 3, 10), 1330, QStringLiteral("VS:12345"));
    Unassigned(EncodeDate(2011, 3, 10), 31, QStringLiteral("VS:31"));
    // Taken after all the set-up, so that any difference later comes from the dialog.
    const QStringList before = Stored();
    Answer = TMsgResult::No;
    const bool paired = Open([](TdlgPairVouchers *dialog) {
        Button(dialog, "btnPair")->click();
        // After No the dialog stays open, so the steps have to close it themselves for Open to
        // return.
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(Button(dialog, "btnClose")->isEnabled());
        Button(dialog, "btnClose")->click();
    });
    EXPECT_FALSE(paired);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("    1 záloha od vlastníka\r\n")));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("    2 pohľadávky\r\n")));
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(StoredDiff(), -1);
}

TEST_F(PairVouchersDlg, TheDifferenceMustBeAPositiveWholeNumber)
{
    // This entry matches the plan exactly and would pair, so an unchanged database shows that the
    // bad difference stopped the run.
    Unassigned(EncodeDate(2011, 3, 10), 1300, QStringLiteral("VS:12345"));
    const QStringList before = Stored();
    Open([&](TdlgPairVouchers *dialog) {
        // Zero is a whole number but not a positive one. The warning leaves the text selected,
        // ready to be typed over.
        DiffEdit(dialog)->setText(QStringLiteral("0"));
        Button(dialog, "btnPair")->click();
        EXPECT_TRUE(DiffEdit(dialog)->hasSelectedText());
        Button(dialog, "btnClose")->click();
    });
    // A single message means that the question about pairing was not asked after the warning.
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Upozornenie"));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Zadajte kladné celé číslo.")));
    EXPECT_EQ(Stored(), before);
}

TEST_F(PairVouchersDlg, ANoToleranceSettingShowsTheBoxUntickedAndNothingToPairCloses)
{
    // Set before opening, since the box and the field show the setting as the dialog finds it.
    DbSettings.PairVouchers_AdvPlanDiff = 0;
    const bool paired = Open([](TdlgPairVouchers *dialog) {
        EXPECT_FALSE(DiffBox(dialog)->isChecked());
        EXPECT_FALSE(DiffEdit(dialog)->isEnabled());
        // The field holds 25 but displays nothing: text() returns the content and displayText()
        // what the user sees, which differ with the echo mode.
        EXPECT_EQ(DiffEdit(dialog)->text(), QStringLiteral("25"));
        EXPECT_EQ(DiffEdit(dialog)->displayText(), QString());
        SaveScreenshot(*dialog, QStringLiteral("pair-vouchers.png"));
        // No click on the close button follows, so the dialog has to close by itself when there is
        // nothing to pair.
        Button(dialog, "btnPair")->click();
    });
    EXPECT_FALSE(paired);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Párovanie ukončené"));
    EXPECT_EQ(Messages[0].Text, QStringLiteral("Nenašli sa žiadne bankové doklady na párovanie."));
}

TEST_F(PairVouchersDlg, NothingPairedKeepsTheDialogOpen)
{
    // The symbol is known but 5 is far from the plan of 1300. A candidate exists and fails to
    // match, so the message differs from the one for no candidates, and the dialog stays open.
    Unassigned(EncodeDate(2011, 3, 10), 5, QStringLiteral("VS:12345"));
    Open([](TdlgPairVouchers *dialog) {
        Button(dialog, "btnPair")->click();
        EXPECT_TRUE(dialog->isVisible());
        Button(dialog, "btnClose")->click();
    });
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Text, QStringLiteral("Nepodarilo sa spárovať žiadne bankové doklady."));
}

} // namespace
