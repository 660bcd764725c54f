// The next year's file opens every account with what the closed year's
// ledger ("Hlavná kniha") closes it with, also where the closed year's file
// holds a voucher dated after the year that the ledger posts on its last
// day: a December advance paid on 10 January of the next year into the
// bank and entered in the closed year's file (a bank statement of January
// imported before the transition). The money keeps the balance of the
// year's own entries, in either bookkeeping mode; and the next year's
// ledger takes the advance off what the closed year left on 315110.

#include "tests/app/CarriedReceivablesFixture.h"

#include "core/base/AmountFormat.h"
#include "core/state/ClosingAccounts.h"
#include "db/FixedRows.h"
#include "db/tables/Accounts.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"

#include <map>

namespace {

// Heating's advance of December, 160,00 from Varga, paid into the bank on
// 10 January of the next year and entered in the closed year's file before
// its statements.
template <class TClosedYear> class TJanuaryAdvanceTest : public TClosedYear {
protected:
    static constexpr double KJanuaryAdvance = 160;

    void AddYearEntries() override
    {
        TClosedYear::AddYearEntries();
        const int Y = this->Y;
        TBookEntryRec e;
        e.BookEntryId = NullId;
        e.BankAccountId = this->Bank.BankAccountId;
        e.IsIncome = true;
        e.EntryDate = this->D(Y + 1, 1, 10);
        e.FromPeriod = e.ToPeriod = this->D(Y, 12, 1);
        e.VoucherNr = 1;
        e.PurposeId = fpAdvancePayment;
        e.PartnerId = NullId;
        e.OwnerId = this->Varga.OwnerId;
        e.LiabilityId = NullId;
        e.ReceivableId = NullId;
        e.Payment = KJanuaryAdvance;
        e.Description = QStringLiteral("Záloha 12/%1").arg(Y);
        TTransaction tx;
        tx.StartTransaction();
        if (DbSettings.IsSingleEntry) {
            InsertBookEntry(&tx, e);
        } else {
            e.VoucherTypeId = vtBankIncome;
            InsertDBookEntry(&tx, e);
        }
        InsertServicePayment(&tx, {e.BookEntryId, this->Heating.ServiceId, e.Payment});
        tx.Commit();
    }

    // The bank account's initial balance in the opened file of its mode.
    double BankOpening() const
    {
        std::vector<TBankAccountRec> accounts;
        DbSettings.IsSingleEntry ? GetBankAccounts(&accounts) : GetDBankAccounts(&accounts);
        for (const TBankAccountRec &a : accounts)
            if (a.BankAccountId == this->Bank.BankAccountId)
                return a.InitialBalance;
        ADD_FAILURE() << "no bank account";
        return NullAmount;
    }
};

using TNextYearLedgerTest = TJanuaryAdvanceTest<TCarriedReceivablesDoubleEntryTest>;
using TNextYearLedgerBooksTest = TJanuaryAdvanceTest<TCarriedReceivablesBooksTest>;

// A ledger row's closing (or opening) balance on the side of its account.
double Closing(const std::map<QString, TLedgerRow> &ledger, int32_t account)
{
    const auto row = ledger.find(FormatAccountId(account));
    return row == ledger.end() ? 0 : row->second.DebitFinalBal.value_or(row->second.CreditFinalBal.value_or(0));
}
double Opening(const std::map<QString, TLedgerRow> &ledger, int32_t account)
{
    const auto row = ledger.find(FormatAccountId(account));
    return row == ledger.end() ? 0 : row->second.DebitInitBal.value_or(row->second.CreditInitBal.value_or(0));
}

QString Amount(double value)
{
    return FormatAmountN(2, value);
}

} // namespace

// Every asset and liability account side by side, "number: what the closed
// year's ledger closes it with / what the next year's file opens it with":
// the same, but where the transition moves a balance on by design (to a
// transfer account, the year's result to its account); 315110 opens with
// the advance paid after the year, which the ledger posts on 31 December
// as "IDZal-1", and 315300 without it. The unpaid prescriptions to cancel
// agree with what 315100 carried: the advance is not taken for one. In the
// next year the voucher posts from 315110, which ends at 0, and the ledger
// of the next year opens every account as the closed one closed it.
TEST_F(TNextYearLedgerTest, TheNextYearOpensEveryAccountWithWhatTheLedgerClosesItWith)
{
    const TCarriedBooks closed = Books();
    EXPECT_EQ(closed.Warning, QString());
    const auto carried = std::find_if(closed.Journal.begin(), closed.Journal.end(),
                                      [](const TJournalData &l) { return l.VoucherNr == QStringLiteral("IDZal-1"); });
    ASSERT_NE(carried, closed.Journal.end());
    EXPECT_EQ(carried->EntryDate, D(Y, 12, 31));
    EXPECT_EQ(carried->DebitCredit, QStringLiteral("D 315110 C 315100"));
    EXPECT_EQ(Amount(Closing(closed.Ledger, acAdvancesPaidAfterYear)).toStdString(), "160,00");

    // By design: an account that carries its balance over to another one
    // (315100 to 315300, 324000 to 324300 of the same type) opens at 0, the
    // other one with both; the result opens on its account.
    std::map<int32_t, double> wanted;
    double result = 0;
    for (const TAccountRec &a : closed.Accounts)
        if (a.AccountType == atActive || a.AccountType == atPassive) {
            const double closing = Closing(closed.Ledger, a.AccountId);
            wanted[a.AccountId] += closing;
            result += a.AccountType == atActive ? closing : -closing;
        }
    for (const TAccountRec &a : closed.Accounts)
        if (a.TransferAccId > 0 && a.TransferAccId != a.AccountId && wanted.count(a.AccountId)) {
            wanted[a.TransferAccId] += Closing(closed.Ledger, a.AccountId);
            wanted[a.AccountId] -= Closing(closed.Ledger, a.AccountId);
        }
    wanted[ResultAccountNr.toInt()] += result;

    const TNextYearResult next = OpenNextYear();
    ASSERT_TRUE(next.Done && !HasFatalFailure());
    std::vector<TAccountRec> opened;
    GetAccounts(&opened);
    QStringList expected, actual;
    for (const TAccountRec &a : closed.Accounts) {
        if (!wanted.count(a.AccountId))
            continue;
        const auto o = std::find_if(opened.begin(), opened.end(),
                                    [&](const TAccountRec &x) { return x.AccountId == a.AccountId; });
        ASSERT_NE(o, opened.end()) << a.AccountId;
        const QString closing =
            QStringLiteral("%1: %2 / ").arg(a.AccountId).arg(Amount(Closing(closed.Ledger, a.AccountId)));
        expected << closing + Amount(wanted.at(a.AccountId));
        actual << closing + Amount(o->InitialBalance);
    }
    EXPECT_EQ(actual.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    EXPECT_TRUE(actual.contains(QStringLiteral("315110: 160,00 / 160,00")));
    EXPECT_TRUE(next.UnpaidPrescriptions.Agree())
        << next.UnpaidPrescriptions.MovedTotal << " moved, " << next.UnpaidPrescriptions.AccountBalance << " carried";

    // The next year: 315110 opens with the advance and the voucher takes it
    // off; 315300 opens with what 315100 and 315300 closed with.
    const TCarriedBooks following = Books();
    EXPECT_EQ(following.Warning, QString());
    EXPECT_EQ(Amount(Opening(following.Ledger, acAdvancesPaidAfterYear)).toStdString(), "160,00");
    EXPECT_EQ(Amount(Closing(following.Ledger, acAdvancesPaidAfterYear)).toStdString(), "0,00");
    for (const auto &[account, amount] : wanted)
        EXPECT_EQ(Amount(Opening(following.Ledger, account)).toStdString(), Amount(amount).toStdString()) << account;
}

// The money opens with the balance of the year's own entries in either
// mode: the bank without the advance it received in January.
TEST_P(TNextYearLedgerBooksTest, TheMoneyOpensWithTheYearsOwnEntries)
{
    const double closedOpening = BankOpening();
    const std::map<QString, QString> figures = ProtocolFigures();
    ASSERT_TRUE(OpenNextYear().Done && !HasFatalFailure());
    EXPECT_EQ(Amount(BankOpening()), Amount(closedOpening));
    EXPECT_EQ(figures.at(QStringLiteral("Bežný účet")), Amount(closedOpening) + QStringLiteral(" €"));
}

INSTANTIATE_TEST_SUITE_P(Books, TNextYearLedgerBooksTest,
                         ::testing::Values(TTestDatabase::Schema::SingleEntry, TTestDatabase::Schema::DoubleEntry),
                         NextYearBookName);
