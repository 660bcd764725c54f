// The date a new book entry proposes, in both modes: the date of the entry
// saved last in the entry dialog, proposed by the journal's next new entry
// and by the bulk advance payments; opening a database forgets it.

#include "JournalTabFixture.h"
#include "core/base/Calendar.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/DatePicker.h"
#include "core/ui/EditAlign.h"
#include "db/tables/Accounts.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/Purposes.h"
#include "services/AdvancePaymentsWizz.h"
#include "tests/support/BankAccountRows.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/OpenedYearScope.h"
#include "tests/support/QueryRows.h"
#include "tests/support/ServiceRows.h"
#include "tests/support/UserInput.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

class NewEntryDate : public TJournalTabTest, public ::testing::WithParamInterface<TTestDatabase::Schema> {
protected:
    TTestDatabase::Schema DbSchema() const override { return GetParam(); }
    bool SingleEntry() const { return GetParam() == TTestDatabase::Schema::SingleEntry; }

    TServiceRec Lift;
    TPurposeRec Repairs; // a cash expense for the lift

    void SetUp() override
    {
        TJournalTabTest::SetUp();
        DbSettings.IsFirstYear = false;
        LastBookEntryDate = NullDate;
        Lift = AService(1, QStringLiteral("Výťah"), 1);
        Repairs.PurposeId = -1;
        Repairs.Name = QStringLiteral("Opravy");
        Repairs.ServiceGroupId = -1;
        Repairs.Sequence = 1;
        {
            TCommitted tx;
            if (SingleEntry()) {
                Repairs.AccountGroupId = 12; // "Výdavky"
                InsertPurpose(tx, Repairs);
            } else {
                Repairs.VoucherTypeId = 4;
                InsertDPurpose(tx, Repairs);
            }
            TPurposeServiceRec link{-1, Repairs.PurposeId, Lift.ServiceId, SingleEntry() ? 0 : NullId};
            InsertPurposeService(tx, link);
            // The advance payments are booked to a bank account.
            TBankAccountRec bank = NewBankAccount(QStringLiteral("123456"), QStringLiteral("0900"),
                                                  QStringLiteral("Bežný účet"), QStringLiteral("BU"));
            if (SingleEntry()) {
                InsertBankAccount(tx, bank);
            } else {
                InsertAccount(tx, TAccountRec{221001, QStringLiteral("Bežný účet"), 1, false, 0, -1});
                bank.AccountId = 221001;
                InsertDBankAccount(tx, bank);
            }
        }
        UseTheEntryDialog();
        OpenTab(SingleEntry() ? TBookkeeping::SingleEntry : TBookkeeping::DoubleEntry);
    }
    void TearDown() override
    {
        TJournalTabTest::TearDown();
        LastBookEntryDate = NullDate;
    }

    // The date the next new cash expense proposes; the dialog is cancelled.
    TDateTime ProposedEntryDate()
    {
        TDateTime proposed = NullDate;
        OnNextModal([&](TdlgBookEntry *dlg) {
            proposed = dlg->dtEntryDate->Date();
            dlg->reject();
        });
        Tab->actnCashExpense->trigger();
        return proposed;
    }
    // The date the bulk advance payments propose; the wizard is cancelled.
    TDateTime ProposedWizardDate()
    {
        TDateTime proposed = NullDate;
        OnNextModal([&](TdlgAdvancePaymentsWizz *wizard) {
            proposed = wizard->dtEntryDate->Date();
            wizard->reject();
        });
        Tab->actnAdvancePayments->trigger();
        return proposed;
    }
};

std::string ModeName(const ::testing::TestParamInfo<TTestDatabase::Schema> &info)
{
    return info.param == TTestDatabase::Schema::DoubleEntry ? "DoubleEntry" : "SingleEntry";
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Modes, NewEntryDate,
                         ::testing::Values(TTestDatabase::Schema::SingleEntry, TTestDatabase::Schema::DoubleEntry),
                         ModeName);

TEST_P(NewEntryDate, AYearOpenedBeforeItBeginsProposesItsFirstDay)
{
    // The file of 2027 opened on 16 December 2026 (a transition made early).
    const TFixedToday today(EncodeDate(2026, 12, 16));
    const TOpenedYear year(2027);
    EXPECT_EQ(ProposedEntryDate(), EncodeDate(2027, 1, 1));
    // A date saved in the year before.
    LastBookEntryDate = EncodeDate(2026, 12, 10);
    EXPECT_EQ(ProposedEntryDate(), EncodeDate(2027, 1, 1));
    EXPECT_EQ(ProposedWizardDate(), EncodeDate(2027, 1, 1));
}

TEST_P(NewEntryDate, TheNextEntryAndTheAdvancePaymentsProposeTheDateSavedLast)
{
    // Today lies past the year's reach: the first day of the year.
    EXPECT_EQ(ProposedEntryDate(), EncodeDate(2011, 1, 1));

    OnNextModal([&](TdlgBookEntry *dlg) {
        dlg->dtEntryDate->SetDate(EncodeDate(2011, 3, 10));
        ChooseItem(dlg->cboxPurpose, Repairs.PurposeId);
        ChooseItem(dlg->cboxService, Lift.ServiceId);
        TypeText(dlg->edPayment, QStringLiteral("12,00"));
        dlg->btnOK->click();
    });
    Tab->actnCashExpense->trigger();
    const QString table = SingleEntry() ? QStringLiteral("BookEntries") : QStringLiteral("DBookEntries");
    EXPECT_EQ(QueryRows(QStringLiteral("select EntryDate from %1").arg(table),
                        [](TSqlQuery &q, int i) { return q.Value(i).toString(); }),
              QStringList(QStringLiteral("2011-03-10")));

    EXPECT_EQ(ProposedEntryDate(), EncodeDate(2011, 3, 10));
    EXPECT_EQ(ProposedWizardDate(), EncodeDate(2011, 3, 10));

    // Another database opened: the year's first day again.
    ResetOpenedDatabaseValues(2011);
    EXPECT_EQ(ProposedEntryDate(), EncodeDate(2011, 1, 1));
    EXPECT_EQ(ProposedWizardDate(), EncodeDate(2011, 1, 1));
}
