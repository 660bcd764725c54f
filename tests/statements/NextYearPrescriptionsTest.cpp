// Double entry: what the transition tells to cancel of the closed year's
// advances prescribed and not paid (Varga's 180,00 for heating, all of
// 315100's closing balance), by service group: what moved from 315100 less
// what the closed year's vouchers of the items 7 to 9 already cancelled of
// it, those of what the year opened with to cancel (stored by the
// transition before it) not counted; the balance of 315100 checked; and the
// next year's file opening with what is left to cancel.

#include "NextYearFixture.h"

#include "core/base/AmountFormat.h"
#include "core/base/Currency.h"
#include "db/DBGlobal.h"
#include "db/FixedRows.h"
#include "db/tables/BookEntries.h"
#include "statements/nextyear/NextYearBalances.h"
#include "statements/nextyear/NextYearPrescriptions.h"

#include <initializer_list>

namespace {

// A voucher of a cancellation item as a file may hold it.
struct TStoredCancellation {
    int32_t Item = 0;
    double Payment = 0;
    int DayOffset = 0; // from 15 December of the closed year
};

class TNextYearPrescriptionsTest : public TNextYearTest {
protected:
    TTestDatabase::Schema DbSchema() const override { return TTestDatabase::Schema::DoubleEntry; }

    // An internal receipt of the item, split into no service.
    void StoreCancellation(const TStoredCancellation &c)
    {
        TBookEntryRec e = EntryOf(c.Item, true, c.Payment, D(Y, 12, 15) + c.DayOffset);
        e.BankAccountId = -2;
        e.VoucherTypeId = vtInternalIncome;
        InsertDBookEntry(TCommitted(), e);
    }
    // What the transition reads of the closed year, proposing 10 January.
    TUnpaidPrescriptions Read() const
    {
        QString missing;
        const TNextYearBalances balances = ReadNextYearBalances(TBookkeeping::DoubleEntry, Y, missing);
        EXPECT_EQ(missing, QString());
        return ReadUnpaidPrescriptions(TBookkeeping::DoubleEntry, Y, balances, QDate(Y + 1, 1, 10));
    }
    // By group: "item: amount (moved, cancelled)".
    static QStringList Figures(const TUnpaidPrescriptions &unpaid)
    {
        QStringList figures;
        for (const TUnpaidPrescription &g : unpaid.Groups)
            figures << QStringLiteral("%1: %2 (%3, %4)")
                           .arg(QString::number(g.CancelItem), FormatAmountN(2, g.Amount), FormatAmountN(2, g.Moved),
                                FormatAmountN(2, g.Cancelled));
        return figures;
    }
    static QString Plain(QString text) { return text.replace(QChar(0x00A0), QLatin1Char(' ')); }
};

} // namespace

// The closed year's own cancellations count, whatever they leave; those
// dated outside it do not; those of what it opened with to cancel do not
// count against its own prescriptions, and what of that it left is added.
TEST_F(TNextYearPrescriptionsTest, WhatMovedLessWhatTheClosedYearCancelledOfIt)
{
    const struct {
        const char *Name;
        std::vector<std::pair<int, int>> Opened; // group, cents the year opened with to cancel
        std::vector<TStoredCancellation> Vouchers;
        QStringList Wanted;
    } cases[] = {
        {"nothing cancelled", {}, {}, {QStringLiteral("7: 180,00 (180,00, 0,00)")}},
        {"110,00 cancelled early", {}, {{7, -110}}, {QStringLiteral("7: 70,00 (180,00, 110,00)")}},
        {"in two vouchers", {}, {{7, -100}, {7, -80, 1}}, {QStringLiteral("7: 0,00 (180,00, 180,00)")}},
        {"too much cancelled", {}, {{7, -200}}, {QStringLiteral("7: -20,00 (180,00, 200,00)")}},
        {"a cancellation reversed", {}, {{7, -110}, {7, 110, 1}}, {QStringLiteral("7: 180,00 (180,00, 0,00)")}},
        {"another group's item",
         {},
         {{9, -10}},
         {QStringLiteral("7: 180,00 (180,00, 0,00)"), QStringLiteral("9: -10,00 (0,00, 10,00)")}},
        {"dated outside the year", {}, {{7, -110, -365}, {8, -30, 17}}, {QStringLiteral("7: 180,00 (180,00, 0,00)")}},
        {"what it opened with, cancelled",
         {{1, 5000}, {3, 2400}},
         {{7, -50}, {9, -24}},
         {QStringLiteral("7: 180,00 (180,00, 0,00)")}},
        {"what it opened with, left", {{1, 5000}}, {}, {QStringLiteral("7: 230,00 (180,00, -50,00)")}},
        {"what it opened with, and more", {{1, 5000}}, {{7, -160}}, {QStringLiteral("7: 70,00 (180,00, 110,00)")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        Db->Exec(QStringLiteral("delete from DBookEntries where PurposeId between 7 and 9"));
        Db->Exec(QStringLiteral("delete from SysData where KeyName starting with 'PrescriptionsToCancel'"));
        for (const auto &[group, cents] : c.Opened)
            Db->Dm().SetSysInteger(QStringLiteral("PrescriptionsToCancel%1").arg(group), cents);
        for (const TStoredCancellation &v : c.Vouchers)
            StoreCancellation(v);
        const TUnpaidPrescriptions unpaid = Read();
        EXPECT_EQ(Figures(unpaid), c.Wanted);
        EXPECT_TRUE(unpaid.Agree()) << "180,00 on 315100";
        EXPECT_DOUBLE_EQ(unpaid.AccountBalance, 180);
    }
}

// The next year's file opens with what is left to cancel of each group, in
// cents, and its own transition counts its cancellations of it so.
TEST_F(TNextYearPrescriptionsTest, TheNextYearsFileOpensWithWhatIsLeftToCancel)
{
    StoreCancellation({7, -110});
    TNextYearOptions options;
    options.Dates = {QDate(Y + 1, 1, 10), QDate(Y + 1, 2, 9)};
    const TNextYearResult next = RunNextYear(TBookkeeping::DoubleEntry, options);
    ASSERT_TRUE(next.Done) << next.ErrorText.toStdString();
    EXPECT_EQ(Figures(next.UnpaidPrescriptions), QStringList{QStringLiteral("7: 70,00 (180,00, 110,00)")});
    EXPECT_EQ(next.UnpaidPrescriptions.Date, QDate(Y + 1, 1, 10));
    Reconnect(next.Path);
    EXPECT_EQ(Db->Dm().GetSysInteger(QStringLiteral("PrescriptionsToCancel1"), -1), 7000);
    EXPECT_EQ(Db->Dm().GetSysInteger(QStringLiteral("PrescriptionsToCancel2"), -1), 0);
    EXPECT_EQ(Db->Dm().GetSysInteger(QStringLiteral("PrescriptionsToCancel3"), -1), 0);
    Reconnect(Db->Path());
}

// The information: the voucher, its date and period, each group's item and
// amount with a minus and what the closed year already cancelled; nothing
// to post when all is cancelled; a warning when the groups disagree with
// 315100.
TEST_F(TNextYearPrescriptionsTest, TheInformationNamesTheVoucherItsDateAndPeriodAndTheAmounts)
{
    StoreCancellation({7, -110});
    EXPECT_EQ(Plain(UnpaidPrescriptionsText(Read(), Y)),
              QStringLiteral("\r\n\nNeuhradené predpisy záloh roku 2011 prešli so zostatkom účtu 315100 na účet 315300 "
                             "a pohľadávky z vyúčtovania roku 2011 ich obsahujú znova. Zrušte ich v roku 2012 "
                             "dokladom „Interný doklad - Príjem“ (Účtovníctvo, Účtovné doklady, tlačidlo „Príjem“ v "
                             "skupine „Interný doklad“), jedným za každú skupinu služieb: dátum 10.01.2012, za "
                             "obdobie 01 / 2012, účtovná položka a suma podľa zoznamu (aj so znamienkom mínus):\r\n"
                             "   Služby spojené s bývaním: položka 7 „Storno neuhrad. predpisov - Služby“, suma "
                             "-70,00 €   (neuhradené 180,00 €, doklady roku 2011 už zrušili 110,00 €)"));

    StoreCancellation({7, -70, 1});
    EXPECT_EQ(Plain(UnpaidPrescriptionsText(Read(), Y)),
              QStringLiteral("\r\n\nNeuhradené predpisy záloh roku 2011 prešli so zostatkom účtu 315100 na účet "
                             "315300; doklady roku 2011 s položkami „Storno neuhrad. predpisov“ ich už zrušili."));

    // 12,00 more on 315100 than the groups tell.
    Db->Exec(QStringLiteral("update Accounts set InitialBalance = 12 where AccountId = 315100"));
    const TUnpaidPrescriptions disagreeing = Read();
    EXPECT_FALSE(disagreeing.Agree());
    EXPECT_TRUE(Plain(UnpaidPrescriptionsText(disagreeing, Y))
                    .endsWith(QStringLiteral(
                        "\r\n\nPOZOR: Neuhradené predpisy záloh podľa skupín služieb spolu (180,00 €) nesúhlasia so "
                        "zostatkom účtu 315100 k 31.12.2011 (192,00 €), ktorý prešiel na účet 315300. Sumy na "
                        "zrušenie pred zaúčtovaním overte v hlavnej knihe.")))
        << UnpaidPrescriptionsText(disagreeing, Y).toStdString();

    EXPECT_EQ(UnpaidPrescriptionsText({}, Y), QString()) << "single entry";
}

namespace {

// How the closed year's file tells what it opened with to cancel.
enum class TOpenedWith {
    Stored,     // PrescriptionsToCancel1 to 3 stored 0, as this version's transition writes them
    FirstYear,  // a first year's file, which no transition made: without them
    EarlierRun, // made by the transition of an earlier version: without them
};

void StoreOpenedWith(TTestDatabase &db, TOpenedWith opened)
{
    db.Exec(QStringLiteral("delete from SysData where KeyName starting with 'PrescriptionsToCancel'"));
    if (opened == TOpenedWith::Stored)
        for (int group = 1; group <= 3; ++group)
            db.Dm().SetSysInteger(QStringLiteral("PrescriptionsToCancel%1").arg(group), 0);
    db.Dm().SetSysBoolean(QStringLiteral("IsFirstYear"), opened == TOpenedWith::FirstYear);
}

} // namespace

// A file made by an earlier version's transition does not tell what its
// year opened with to cancel: where the year holds vouchers of the items 7
// to 9, they cannot be told apart, and each group gives what moved with
// all of them beside it; without such vouchers, or where the file tells
// it (a first year opened with nothing), the amounts are those of a file
// that stores it.
TEST_F(TNextYearPrescriptionsTest, WithoutWhatTheYearOpenedWithItsCancellationsCannotBeToldApart)
{
    const struct {
        const char *Name;
        TOpenedWith Opened;
        std::vector<TStoredCancellation> Vouchers;
        bool Unknown;
        QStringList Wanted;
    } cases[] = {
        {"stored, 110,00 cancelled",
         TOpenedWith::Stored,
         {{7, -110}},
         false,
         {QStringLiteral("7: 70,00 (180,00, 110,00)")}},
        {"a first year, 110,00 cancelled",
         TOpenedWith::FirstYear,
         {{7, -110}},
         false,
         {QStringLiteral("7: 70,00 (180,00, 110,00)")}},
        {"an earlier run, 110,00 cancelled",
         TOpenedWith::EarlierRun,
         {{7, -110}},
         true,
         {QStringLiteral("7: 180,00 (180,00, 110,00)")}},
        {"an earlier run, another group's item",
         TOpenedWith::EarlierRun,
         {{9, -10}},
         true,
         {QStringLiteral("7: 180,00 (180,00, 0,00)"), QStringLiteral("9: 0,00 (0,00, 10,00)")}},
        {"an earlier run, a cancellation reversed",
         TOpenedWith::EarlierRun,
         {{8, -30}, {8, 30, 1}},
         true,
         {QStringLiteral("7: 180,00 (180,00, 0,00)")}},
        {"an earlier run, nothing cancelled",
         TOpenedWith::EarlierRun,
         {},
         false,
         {QStringLiteral("7: 180,00 (180,00, 0,00)")}},
        {"an earlier run, cancelled outside the year",
         TOpenedWith::EarlierRun,
         {{7, -110, -365}, {9, -10, 17}},
         false,
         {QStringLiteral("7: 180,00 (180,00, 0,00)")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        Db->Exec(QStringLiteral("delete from DBookEntries where PurposeId between 7 and 9"));
        StoreOpenedWith(*Db, c.Opened);
        for (const TStoredCancellation &v : c.Vouchers)
            StoreCancellation(v);
        const TUnpaidPrescriptions unpaid = Read();
        EXPECT_EQ(unpaid.CancellationsUnknown, c.Unknown);
        EXPECT_EQ(Figures(unpaid), c.Wanted);
        EXPECT_TRUE(unpaid.Agree());
    }
}

// Where they cannot be told apart, the information says so, gives each
// group's unpaid prescriptions with the year's vouchers of its item beside
// them and asks to compare 315300 with the open receivables after posting;
// the next year's file opens with what moved. Without vouchers of the items
// the information is that of a file that tells what its year opened with.
TEST_F(TNextYearPrescriptionsTest, TheInformationSaysWhenTheCancellationsCannotBeToldApart)
{
    StoreOpenedWith(*Db, TOpenedWith::Stored);
    const QString told = UnpaidPrescriptionsText(Read(), Y);
    StoreOpenedWith(*Db, TOpenedWith::EarlierRun);
    EXPECT_EQ(UnpaidPrescriptionsText(Read(), Y), told) << "no vouchers of the items 7 to 9";

    StoreCancellation({7, -110});
    StoreCancellation({9, -10, 1});
    EXPECT_EQ(
        Plain(UnpaidPrescriptionsText(Read(), Y)),
        QStringLiteral("\r\n\nNeuhradené predpisy záloh roku 2011 prešli so zostatkom účtu 315100 na účet 315300 "
                       "a pohľadávky z vyúčtovania roku 2011 ich obsahujú znova. Súbor roku 2011 neuvádza, čo mal "
                       "zrušiť z predpisov roku 2010 (vytvoril ho prechod do ďalšieho roku staršej verzie "
                       "programu), preto nemožno rozlíšiť, čo z nich a čo z predpisov roku 2011 zrušili doklady "
                       "roku 2011 s položkami „Storno neuhrad. predpisov“. Zrušte tú časť neuhradených "
                       "predpisov, ktorú tieto doklady ešte nezrušili, v roku 2012 dokladom „Interný doklad - "
                       "Príjem“ (Účtovníctvo, Účtovné doklady, tlačidlo „Príjem“ v skupine „Interný doklad“), "
                       "jedným za každú skupinu služieb: dátum 10.01.2012, za obdobie 01 / 2012, účtovná "
                       "položka podľa zoznamu, suma so znamienkom mínus:\r\n"
                       "   Služby spojené s bývaním: položka 7 „Storno neuhrad. predpisov - Služby“, neuhradené "
                       "180,00 €, doklady roku 2011 s touto položkou spolu -110,00 €\r\n"
                       "   Správa domu: položka 9 „Storno neuhrad. predpisov - Správa“, neuhradené 0,00 €, "
                       "doklady roku 2011 s touto položkou spolu -10,00 €\r\n"
                       "Po zaúčtovaní porovnajte zostatok účtu 315300 so sumou neuhradených pohľadávok; mali by "
                       "sa rovnať."));

    TNextYearOptions options;
    options.Dates = {QDate(Y + 1, 1, 10), QDate(Y + 1, 2, 9)};
    const TNextYearResult next = RunNextYear(TBookkeeping::DoubleEntry, options);
    ASSERT_TRUE(next.Done) << next.ErrorText.toStdString();
    EXPECT_TRUE(next.UnpaidPrescriptions.CancellationsUnknown);
    Reconnect(next.Path);
    EXPECT_EQ(Db->Dm().FindSysInteger(QStringLiteral("PrescriptionsToCancel1")), 18000);
    EXPECT_EQ(Db->Dm().FindSysInteger(QStringLiteral("PrescriptionsToCancel2")), 0);
    EXPECT_EQ(Db->Dm().FindSysInteger(QStringLiteral("PrescriptionsToCancel3")), 0);
    Reconnect(Db->Path());
}

namespace {

// 2008 to 2009: the crowns of the closed year, the euro of the next.
class TNextYearPrescriptionsEuroTest : public TNextYearPrescriptionsTest {
protected:
    int Year() const override { return 2008; }
    void SetUp() override
    {
        UseUrsoHeatingCoeff = true;
        TNextYearPrescriptionsTest::SetUp();
    }
    void TearDown() override
    {
        UseUrsoHeatingCoeff = false;
        TNextYearPrescriptionsTest::TearDown();
    }
};

} // namespace

TEST_F(TNextYearPrescriptionsEuroTest, FromCrownsToEuroTheAmountToCancelIsConvertedAndTheBalanceComparedInCrowns)
{
    StoreCancellation({7, -110});
    const TUnpaidPrescriptions unpaid = Read();
    EXPECT_EQ(Figures(unpaid), QStringList{QStringLiteral("7: 2,32 (5,97, 3,65)")}) << "70 and 180 Sk";
    EXPECT_TRUE(unpaid.Agree());
    EXPECT_DOUBLE_EQ(unpaid.MovedTotal, 180);
    EXPECT_DOUBLE_EQ(SkkToEur(70), 2.32);
    EXPECT_TRUE(Plain(UnpaidPrescriptionsText(unpaid, Y)).contains(QStringLiteral("suma -2,32 €")));
}
