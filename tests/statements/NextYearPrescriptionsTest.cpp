// Double entry: what the transition tells to cancel of the closed year's
// advances prescribed and not paid (Varga's 180,00 for heating, all of
// 315100's closing balance), by service group: what moved from 315100 less
// what the closed year's vouchers of the items 7 to 9 already cancelled of
// it, those of what the year opened with to cancel (stored by the
// transition before it) not counted; the balance of 315100 checked; the
// next year's file opening with what is left to cancel; and where what the
// year opened with is not known, the information saying so and the next
// year's file opening without a guess.

#include "NextYearFixture.h"

#include "core/base/AmountFormat.h"
#include "core/base/Currency.h"
#include "core/rules/DocNumbers.h"
#include "db/DBGlobal.h"
#include "db/FixedRows.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/BookEntries.h"
#include "statements/nextyear/NextYearBalances.h"
#include "statements/nextyear/NextYearPrescriptions.h"
#include "statements/nextyear/NextYearReconciliation.h"
#include "tests/support/OpenedYearScope.h"
#include "tests/support/ReceivableRows.h"

#include <QFile>
#include <initializer_list>
#include <optional>

namespace {

// A voucher of a cancellation item as a file may hold it.
struct TStoredCancellation {
    int32_t Item = 0;
    double Payment = 0;
    int DayOffset = 0; // from 15 December of the closed year
};

// The comparison that the information asks for in the year after
// closedYear: after posting what it lists, or at once; the two sums on lines
// of their own.
QString Comparison(int closedYear, bool afterPosting = true)
{
    const QString sums = QStringLiteral(
        " dve sumy, ktoré by sa mali rovnať:\r\n"
        "   konečný zostatok účtu 315300 v zostave „ÚČT - Hlavná kniha“ (Účtovníctvo, Účtovné doklady, tlačidlo "
        "„Náhľad“),\r\n"
        "   súčet stĺpca „Zostáva uhradiť“ pohľadávok z vyúčtovania („Nedoplatok …“, „Preplatok …“) na záložke "
        "Účtovníctvo, Pohľadávky s výberom „Neuhradené“.\r\n"
        "Predtým každú úhradu pohľadávky z vyúčtovania, ktorá k nej nie je priradená (napríklad z importu bankového "
        "výpisu), priraďte k nej tlačidlom „Pohľadávky...“ v doklade úhrady: inak pohľadávka vyzerá neuhradená a "
        "zakryje na účte rovnakú sumu. Čo je na účte navyše, sú ešte nezrušené predpisy predchádzajúcich rokov: "
        "zrušte aj to, položkou ich skupiny služieb. Rovnaké súčty nevylúčia, že v jednej skupine služieb zostalo "
        "navyše toľko, koľko v inej chýba: čo zrušili doklady každej skupiny, ukáže zostava „ÚČT - Pohyby na účtoch“ "
        "pri účte 315300 (protiúčet 324300 služby, 412000 fond opráv, 647000 správa).");
    return (afterPosting ? QStringLiteral("Po zaúčtovaní v roku %1 porovnajte")
                         : QStringLiteral("V roku %1 porovnajte"))
               .arg(closedYear + 1) +
           sums;
}

// What follows the comparison where what closedYear opened with to cancel
// is not known.
QString StaysUnknown(int closedYear)
{
    return QStringLiteral(" Súbor roku %1 preto neuvedie, čo má zrušiť, a pokiaľ doklady roka niečo rušia, nebude to "
                          "známe ani v ďalších rokoch: toto porovnanie robte každý rok.")
        .arg(closedYear + 1);
}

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

    // The transition of the opened year, with the receivables issued on 10
    // January.
    TNextYearResult RunTransition() const { return RunTransitionOf(Y); }
    static TNextYearResult RunTransitionOf(int closedYear)
    {
        TNextYearOptions options;
        options.Dates = {QDate(closedYear + 1, 1, 10), QDate(closedYear + 1, 2, 9)};
        const TNextYearResult next = RunNextYear(TBookkeeping::DoubleEntry, options);
        EXPECT_TRUE(next.Done) << next.ErrorText.toStdString();
        return next;
    }
    // The transition run, and what its next year's file tells it opens
    // with to cancel: each key's cents, "-" for a key it lacks.
    QStringList KeysOfTheNextFile() { return KeysOfTheNextFileOf(Y, Db->Path()); }
    // The same from the file the connection is on, of closedYear, which is
    // connected again afterwards.
    QStringList KeysOfTheNextFileOf(int closedYear, const QString &closedPath)
    {
        const TNextYearResult next = RunTransitionOf(closedYear);
        if (!next.Done)
            return {};
        Reconnect(next.Path);
        QStringList keys;
        for (int group = 1; group <= 3; ++group) {
            const std::optional<int> cents =
                Db->Dm().FindSysInteger(QStringLiteral("PrescriptionsToCancel%1").arg(group));
            keys << (cents ? QString::number(*cents) : QStringLiteral("-"));
        }
        Reconnect(closedPath);
        return keys;
    }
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

// The file's keys and flag as it tells it, and 315300's opening balance.
void StoreOpenedWith(TTestDatabase &db, TOpenedWith opened, double opening315300 = 0)
{
    db.Exec(QStringLiteral("delete from SysData where KeyName starting with 'PrescriptionsToCancel'"));
    if (opened == TOpenedWith::Stored)
        for (int group = 1; group <= 3; ++group)
            db.Dm().SetSysInteger(QStringLiteral("PrescriptionsToCancel%1").arg(group), 0);
    db.Dm().SetSysBoolean(QStringLiteral("IsFirstYear"), opened == TOpenedWith::FirstYear);
    db.Exec(QStringLiteral("update Accounts set InitialBalance = %1 where AccountId = 315300").arg(opening315300));
}

} // namespace

// A file that does not tell what its year opened with to cancel: a year that
// is not the first, without the keys, or a first year whose 315300 opened
// with a balance. Where the year holds vouchers of the items 7 to 9, they
// cannot be told apart, and each group gives what moved with all of them
// beside it; without such vouchers, each group gives what moved. Where the
// file tells it (stored, or a first year whose 315300 opened at 0), the
// amounts are those of a file that stores it; so they are where 315300
// closes the year at the open statement receivables (the year has none) and
// the year's vouchers cancelled nothing: it opened with nothing to cancel.
// Where they cancelled something, 315300 tells only what all of it was
// together, not which group it was of: they cannot be told apart.
TEST_F(TNextYearPrescriptionsTest, WithoutWhatTheYearOpenedWithItsCancellationsCannotBeToldApart)
{
    using enum TOpenedToCancel;
    const struct {
        const char *Name;
        TOpenedWith Opened;
        double Opening315300;
        std::vector<TStoredCancellation> Vouchers;
        TOpenedToCancel Wanted;
        bool Untold;
        QStringList Figures;
    } cases[] = {
        {"stored, 110,00 cancelled",
         TOpenedWith::Stored,
         40,
         {{7, -110}},
         Known,
         false,
         {QStringLiteral("7: 70,00 (180,00, 110,00)")}},
        {"a first year opened at 0, 110,00 cancelled",
         TOpenedWith::FirstYear,
         0,
         {{7, -110}},
         Known,
         false,
         {QStringLiteral("7: 70,00 (180,00, 110,00)")}},
        {"a first year opened at 40,00, 110,00 cancelled",
         TOpenedWith::FirstYear,
         40,
         {{7, -110}},
         FirstYearBalance,
         true,
         {QStringLiteral("7: 180,00 (180,00, 110,00)")}},
        {"a first year opened at -0,01, nothing cancelled",
         TOpenedWith::FirstYear,
         -0.01,
         {},
         FirstYearBalance,
         false,
         {QStringLiteral("7: 180,00 (180,00, 0,00)")}},
        {"an earlier run, 110,00 cancelled",
         TOpenedWith::EarlierRun,
         40,
         {{7, -110}},
         NotStored,
         true,
         {QStringLiteral("7: 180,00 (180,00, 110,00)")}},
        {"an earlier run, another group's item",
         TOpenedWith::EarlierRun,
         40,
         {{9, -10}},
         NotStored,
         true,
         {QStringLiteral("7: 180,00 (180,00, 0,00)"), QStringLiteral("9: 0,00 (0,00, 10,00)")}},
        {"an earlier run, a cancellation reversed",
         TOpenedWith::EarlierRun,
         40,
         {{8, -30}, {8, 30, 1}},
         NotStored,
         true,
         {QStringLiteral("7: 180,00 (180,00, 0,00)")}},
        {"an earlier run, nothing cancelled",
         TOpenedWith::EarlierRun,
         40,
         {},
         NotStored,
         false,
         {QStringLiteral("7: 180,00 (180,00, 0,00)")}},
        {"an earlier run opened at 0, nothing cancelled",
         TOpenedWith::EarlierRun,
         0,
         {},
         Reconciled,
         false,
         {QStringLiteral("7: 180,00 (180,00, 0,00)")}},
        {"an earlier run opened at 0, a cancellation reversed",
         TOpenedWith::EarlierRun,
         0,
         {{8, -30}, {8, 30, 1}},
         Reconciled,
         false,
         {QStringLiteral("7: 180,00 (180,00, 0,00)")}},
        {"an earlier run opened at 110,00, 110,00 cancelled",
         TOpenedWith::EarlierRun,
         110,
         {{7, -110}},
         NotStored,
         true,
         {QStringLiteral("7: 180,00 (180,00, 110,00)")}},
        {"a first year opened at 40,00, 25,00 and 15,00 cancelled",
         TOpenedWith::FirstYear,
         40,
         {{7, -25}, {9, -15, 1}},
         FirstYearBalance,
         true,
         {QStringLiteral("7: 180,00 (180,00, 25,00)"), QStringLiteral("9: 0,00 (0,00, 15,00)")}},
        {"a first year opened at 40,00, 25,00 and 10,00 cancelled",
         TOpenedWith::FirstYear,
         40,
         {{7, -25}, {9, -10, 1}},
         FirstYearBalance,
         true,
         {QStringLiteral("7: 180,00 (180,00, 25,00)"), QStringLiteral("9: 0,00 (0,00, 10,00)")}},
        {"an earlier run, cancelled outside the year",
         TOpenedWith::EarlierRun,
         40,
         {{7, -110, -365}, {9, -10, 17}},
         NotStored,
         false,
         {QStringLiteral("7: 180,00 (180,00, 0,00)")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        Db->Exec(QStringLiteral("delete from DBookEntries where PurposeId between 7 and 9"));
        StoreOpenedWith(*Db, c.Opened, c.Opening315300);
        for (const TStoredCancellation &v : c.Vouchers)
            StoreCancellation(v);
        const TUnpaidPrescriptions unpaid = Read();
        EXPECT_EQ(unpaid.OpenedWith, c.Wanted);
        EXPECT_EQ(unpaid.CancellationsUnknown, c.Untold);
        EXPECT_EQ(Figures(unpaid), c.Figures);
        EXPECT_DOUBLE_EQ(unpaid.OpeningBalance, c.Opening315300);
        EXPECT_TRUE(unpaid.Agree());
    }
}

// Where they cannot be told apart, the information says what the year
// opened with is unknown and why, gives each group's unpaid prescriptions
// with the year's vouchers of its item beside them and asks to compare
// 315300 with the open receivables after posting (at once where there is
// nothing to post); the next year's file opens without the keys, as what it
// is to cancel is not known either.
TEST_F(TNextYearPrescriptionsTest, TheInformationSaysWhenTheCancellationsCannotBeToldApart)
{
    StoreOpenedWith(*Db, TOpenedWith::EarlierRun, 40);
    StoreCancellation({7, -110});
    StoreCancellation({9, -10, 1});
    EXPECT_EQ(Plain(UnpaidPrescriptionsText(Read(), Y)),
              QStringLiteral("\r\n\nNeuhradené predpisy záloh roku 2011 prešli so zostatkom účtu 315100 na účet 315300 "
                             "a pohľadávky z vyúčtovania roku 2011 ich obsahujú znova. Čo mal rok 2011 zrušiť z "
                             "neuhradených predpisov roku 2010, je neznáme: súbor roku 2011 to neuvádza (vytvoril ho "
                             "prechod do ďalšieho roku staršej verzie programu, alebo to nevedel ani rok 2010). Preto "
                             "nemožno rozlíšiť, čo z nich a čo z predpisov roku 2011 zrušili doklady roku 2011 s "
                             "položkami „Storno neuhrad. predpisov“. Zrušte tú časť neuhradených predpisov roku 2011, "
                             "ktorú tieto doklady ešte nezrušili, v roku 2012 dokladom „Interný doklad - Príjem“ "
                             "(Účtovníctvo, Účtovné doklady, tlačidlo „Príjem“ v skupine „Interný doklad“), jedným za "
                             "každú skupinu služieb: dátum 10.01.2012, za obdobie 01 / 2012, účtovná položka podľa "
                             "zoznamu, suma so znamienkom mínus:\r\n"
                             "   Služby spojené s bývaním: položka 7 „Storno neuhrad. predpisov - Služby“, neuhradené "
                             "180,00 €, doklady roku 2011 s touto položkou spolu -110,00 €\r\n"
                             "   Správa domu: položka 9 „Storno neuhrad. predpisov - Správa“, neuhradené 0,00 €, "
                             "doklady roku 2011 s touto položkou spolu -10,00 €\r\n") +
                  Comparison(Y) + StaysUnknown(Y));

    EXPECT_EQ(KeysOfTheNextFile(), (QStringList{"-", "-", "-"}));

    // Nothing moved and nothing cancelled: still unknown, nothing to post.
    TUnpaidPrescriptions nothingMoved;
    nothingMoved.OpenedWith = TOpenedToCancel::NotStored;
    EXPECT_EQ(Plain(UnpaidPrescriptionsText(nothingMoved, Y)),
              QStringLiteral("\r\n\nČo mal rok 2011 zrušiť z neuhradených predpisov roku 2010, je neznáme: súbor "
                             "roku 2011 to neuvádza (vytvoril ho prechod do ďalšieho roku staršej verzie programu, "
                             "alebo to nevedel ani rok 2010). ") +
                  Comparison(Y, false) + StaysUnknown(Y));
}

// Where what the year opened with to cancel is not known, the advice says
// so and never stores a guess, in the three ways a file comes to not know it.
// The closed year 2011: Varga's 180,00 for heating prescribed and not paid
// (group 1, item 7), all of 315100's closing balance.

// A file of a year that is not the first, without the keys and without
// vouchers of the items 7 to 9, whose 315300 opened at 40,00: 2010's
// unpaid prescriptions, never cancelled.
//
// | group 1, item 7                   | before          | now                |
// |-----------------------------------|-----------------|--------------------|
// | moved from 315100                 | 180,00          | 180,00             |
// | 2011's vouchers of item 7         | 0,00            | 0,00               |
// | 2011 opened with to cancel        | taken as 0,00   | unknown (no keys)  |
// | advice                            | -180,00, silent | -180,00, "neznáme" |
// | 315300 after posting the advice   | 40,00 + open receivables, unnoticed | the comparison asked |
// | keys of the 2012 file             | 18000, 0, 0     | none               |
TEST_F(TNextYearPrescriptionsTest, AYearWithoutTheKeysAndNoCancellationsSaysWhatItOpenedWithIsUnknown)
{
    StoreOpenedWith(*Db, TOpenedWith::EarlierRun, 40);
    const TUnpaidPrescriptions unpaid = Read();
    EXPECT_EQ(unpaid.OpenedWith, TOpenedToCancel::NotStored);
    EXPECT_FALSE(unpaid.CancellationsUnknown) << "no vouchers to tell apart";
    EXPECT_EQ(Figures(unpaid), QStringList{QStringLiteral("7: 180,00 (180,00, 0,00)")});
    EXPECT_EQ(Plain(UnpaidPrescriptionsText(unpaid, Y)),
              QStringLiteral("\r\n\nNeuhradené predpisy záloh roku 2011 prešli so zostatkom účtu 315100 na účet 315300 "
                             "a pohľadávky z vyúčtovania roku 2011 ich obsahujú znova. Čo mal rok 2011 zrušiť z "
                             "neuhradených predpisov roku 2010, je neznáme: súbor roku 2011 to neuvádza (vytvoril ho "
                             "prechod do ďalšieho roku staršej verzie programu, alebo to nevedel ani rok 2010). "
                             "Neuhradené predpisy roku 2011 zrušte v roku 2012 dokladom „Interný doklad - Príjem“ "
                             "(Účtovníctvo, Účtovné doklady, tlačidlo „Príjem“ v skupine „Interný doklad“), jedným za "
                             "každú skupinu služieb: dátum 10.01.2012, za obdobie 01 / 2012, účtovná položka a suma "
                             "podľa zoznamu (aj so znamienkom mínus):\r\n"
                             "   Služby spojené s bývaním: položka 7 „Storno neuhrad. predpisov - Služby“, suma "
                             "-180,00 €\r\n") +
                  Comparison(Y) + StaysUnknown(Y));

    EXPECT_EQ(KeysOfTheNextFile(), (QStringList{"-", "-", "-"}));
}

// 2011, not the first year: 315300 opened at 40,00, 2010's unpaid
// prescriptions, 25,00 of services and 15,00 of the repair fund. 2011's
// item 7 cancelled 35,00 (the 25,00 and 10,00 of 2011's own heating) and its
// item 8 5,00 (of the 15,00): 315300 closes 2011 at the open statement
// receivables (none), whichever group each voucher cancelled.
//
// | group (item)                 | 1 (7)                 | 2 (8)                 |
// |------------------------------|-----------------------|-----------------------|
// | moved from 315100            | 180,00                | 0,00                  |
// | 2011's vouchers              | -35,00                | -5,00                 |
// | opened with (25,00 / 15,00)  | stored: advice -170,00, keys 17000 | stored: advice -10,00 (left of 2010), keys 1000
// | | not stored, before           | taken as 35,00: -180,00, keys 18000 | taken as 5,00: nothing, keys 0 | | not
// stored, now              | "neznáme", 180,00 moved, -35,00 beside it | 0,00 moved, -5,00 beside it; the comparison,
// no keys |
TEST_F(TNextYearPrescriptionsTest, AYearWhoseCancellationsReconcileKnowsEachGroupsShareOnlyWhereItsFileTellsIt)
{
    const QString moved = QStringLiteral(
        "\r\n\nNeuhradené predpisy záloh roku 2011 prešli so zostatkom účtu 315100 na účet 315300 a pohľadávky z "
        "vyúčtovania roku 2011 ich obsahujú znova.");
    const QString voucher = QStringLiteral(
        "v roku 2012 dokladom „Interný doklad - Príjem“ (Účtovníctvo, Účtovné doklady, tlačidlo „Príjem“ v skupine "
        "„Interný doklad“), jedným za každú skupinu služieb: dátum 10.01.2012, za obdobie 01 / 2012");
    const struct {
        const char *Name;
        std::vector<std::pair<int, int>> Opened; // group, cents stored; none: the file does not tell it
        TOpenedToCancel Wanted;
        QStringList Figures;
        QString Text;
        QStringList Keys;
    } cases[] = {
        {"stored",
         {{1, 2500}, {2, 1500}, {3, 0}},
         TOpenedToCancel::Known,
         {QStringLiteral("7: 170,00 (180,00, 10,00)"), QStringLiteral("8: 10,00 (0,00, -10,00)")},
         moved + QStringLiteral(" Zrušte ich ") + voucher +
             QStringLiteral(
                 ", účtovná položka a suma podľa zoznamu (aj so znamienkom mínus):\r\n"
                 "   Služby spojené s bývaním: položka 7 „Storno neuhrad. predpisov - Služby“, suma -170,00 €   "
                 "(neuhradené 180,00 €, doklady roku 2011 už zrušili 10,00 €)\r\n"
                 "   Fond opráv a údržby: položka 8 „Storno neuhrad. predpisov - FOÚ“, suma -10,00 €   (neuhradené "
                 "0,00 € a 10,00 € z predchádzajúcich rokov, ktoré ešte neboli zrušené)"),
         {"17000", "1000", "0"}},
        {"not stored",
         {},
         TOpenedToCancel::NotStored,
         {QStringLiteral("7: 180,00 (180,00, 35,00)"), QStringLiteral("8: 0,00 (0,00, 5,00)")},
         moved +
             QStringLiteral(
                 " Čo mal rok 2011 zrušiť z neuhradených predpisov roku 2010, je neznáme: súbor roku 2011 to neuvádza "
                 "(vytvoril ho prechod do ďalšieho roku staršej verzie programu, alebo to nevedel ani rok 2010). "
                 "Preto nemožno rozlíšiť, čo z nich a čo z predpisov roku 2011 zrušili doklady roku 2011 s položkami "
                 "„Storno neuhrad. predpisov“. Zrušte tú časť neuhradených predpisov roku 2011, ktorú tieto doklady "
                 "ešte nezrušili, ") +
             voucher +
             QStringLiteral(
                 ", účtovná položka podľa zoznamu, suma so znamienkom mínus:\r\n"
                 "   Služby spojené s bývaním: položka 7 „Storno neuhrad. predpisov - Služby“, neuhradené 180,00 €, "
                 "doklady roku 2011 s touto položkou spolu -35,00 €\r\n"
                 "   Fond opráv a údržby: položka 8 „Storno neuhrad. predpisov - FOÚ“, neuhradené 0,00 €, doklady "
                 "roku 2011 s touto položkou spolu -5,00 €\r\n") +
             Comparison(Y) + StaysUnknown(Y),
         {"-", "-", "-"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        QFile::remove(NextPathAlways());
        StoreOpenedWith(*Db, c.Opened.empty() ? TOpenedWith::EarlierRun : TOpenedWith::Stored, 40);
        for (const auto &[group, cents] : c.Opened)
            Db->Dm().SetSysInteger(QStringLiteral("PrescriptionsToCancel%1").arg(group), cents);
        Db->Exec(QStringLiteral("delete from DBookEntries where PurposeId between 7 and 9"));
        StoreCancellation({7, -35});
        StoreCancellation({8, -5, 1});
        ASSERT_EQ(StatementReceivablesSurplusCents(TBookkeeping::DoubleEntry), 0);

        const TUnpaidPrescriptions unpaid = Read();
        EXPECT_EQ(unpaid.OpenedWith, c.Wanted);
        EXPECT_EQ(Figures(unpaid), c.Figures);
        EXPECT_TRUE(unpaid.Agree());
        EXPECT_EQ(Plain(UnpaidPrescriptionsText(unpaid, Y)).toStdString(), c.Text.toStdString());
        EXPECT_EQ(KeysOfTheNextFile(), c.Keys);
    }
}

// A file of a year that is not the first, without the keys, whose 315300
// opened at 0 and closes the year at the open statement receivables (none),
// without vouchers of the items 7 to 9: it opened with nothing to cancel,
// the advice is what moved and the 2012 file knows it again.
TEST_F(TNextYearPrescriptionsTest, AYearThatCancelledNothingAndWhose315300ClosesAtTheReceivablesOpenedWithNothing)
{
    StoreOpenedWith(*Db, TOpenedWith::EarlierRun, 0);
    const TUnpaidPrescriptions unpaid = Read();
    EXPECT_EQ(unpaid.OpenedWith, TOpenedToCancel::Reconciled);
    EXPECT_EQ(
        Plain(UnpaidPrescriptionsText(unpaid, Y)),
        QStringLiteral("\r\n\nNeuhradené predpisy záloh roku 2011 prešli so zostatkom účtu 315100 na účet 315300 "
                       "a pohľadávky z vyúčtovania roku 2011 ich obsahujú znova. Súbor roku 2011 neuvádza, čo mal "
                       "rok 2011 zrušiť z neuhradených predpisov predchádzajúcich rokov, ale účet 315300 otvoril "
                       "rok 2011 sumou pohľadávok z vyúčtovania neuhradených k 1.1.2011, k 31.12.2011 sa jeho "
                       "zostatok rovná sume neuhradených pohľadávok z vyúčtovania a doklady roku 2011 s položkami "
                       "„Storno neuhrad. predpisov“ nič nezrušili, takže rok 2011 nemal čo zrušiť. "
                       "Zrušte ich v roku 2012 dokladom „Interný doklad - Príjem“ (Účtovníctvo, Účtovné doklady, "
                       "tlačidlo „Príjem“ v skupine „Interný doklad“), jedným za každú skupinu služieb: dátum "
                       "10.01.2012, za obdobie 01 / 2012, účtovná položka a suma podľa zoznamu (aj so znamienkom "
                       "mínus):\r\n"
                       "   Služby spojené s bývaním: položka 7 „Storno neuhrad. predpisov - Služby“, suma "
                       "-180,00 €\r\n") +
            Comparison(Y));
    EXPECT_EQ(KeysOfTheNextFile(), (QStringList{"18000", "0", "0"}));
}

namespace {

// Varga's statement receivable of heating as the transition issues it, and
// its payment of the item "Vyúčtovanie" in cash.
class TNextYearStatementPaymentTest : public TNextYearPrescriptionsTest {
protected:
    int32_t StoreStatementReceivable(double amount, TDateTime issued)
    {
        const int32_t number = JoinDocNumber(YearOf(issued) % 100, 1);
        TReceivableRec r = AnOwnersReceivable(TBookkeeping::DoubleEntry, Varga.OwnerId, number, QString::number(number),
                                              issued, issued + 30, amount, fpStatementReceivable);
        r.Description = QStringLiteral("Nedoplatok %1").arg(YearOf(issued) - 1);
        r.IsStatement = true;
        r.IsPenalizable = false;
        TCommitted tx;
        InsertDReceivable(tx, r);
        InsertReceivablePayment(tx, {r.ReceivableId, Heating.ServiceId, amount});
        return r.ReceivableId;
    }
    // Paired to the receivable, or not (NullId) as a bank import leaves it.
    void StoreStatementPayment(double amount, TDateTime paid, int32_t receivableId)
    {
        TBookEntryRec e = EntryOf(fpStatementPayment, true, amount, paid, NullId, Varga.OwnerId);
        e.ReceivableId = receivableId;
        e.Description = QStringLiteral("Nedoplatok vyúčtovania");
        StoreEntry(e, Heating);
    }
};

} // namespace

// A file of a year that is not the first, without the keys and without
// vouchers of the items 7 to 9, whose 315300 opened at 30,00, and Varga's
// statement receivable of 30,00 paid in 2011 by a payment of the item
// "Vyúčtovanie". Either way 315300 closes 2011 at the receivables that look
// open; only where it also opened at those open on 1 January did the year
// open with nothing to cancel. The comparison is asked either way: the sums
// do not tell the groups apart.
//
// |                          | issued 10.01.2011, payment unpaired | issued 10.01.2010, payment paired |
// |--------------------------|-------------------------------------|-----------------------------------|
// | 315300 opened at         | 30,00: 2010's prescriptions         | 30,00: the receivable             |
// | open on 1 January        | 0,00                                | 30,00                             |
// | 315300 on 31 December    | 30 + 30 - 30 = 30,00                | 30 - 30 = 0,00                    |
// | open on 31 December      | 30,00 (it looks unpaid)             | 0,00                              |
// | before                   | "nemal čo zrušiť", keys 18000, 0, 0 | the same                          |
// | now                      | "neznáme", keys none                | "nemal čo zrušiť", keys 18000, 0, 0 |
TEST_F(TNextYearStatementPaymentTest, AYearWithoutTheKeysIsKnownOnlyWhere315300OpenedAtTheReceivablesOpenOnTheFirstDay)
{
    const QString moved = QStringLiteral("\r\n\nNeuhradené predpisy záloh roku 2011 prešli so zostatkom účtu 315100 na "
                                         "účet 315300 a pohľadávky z vyúčtovania roku 2011 ich obsahujú znova.");
    const QString cancel = QStringLiteral(
        "v roku 2012 dokladom „Interný doklad - Príjem“ (Účtovníctvo, Účtovné doklady, tlačidlo "
        "„Príjem“ v skupine „Interný doklad“), jedným za každú skupinu služieb: dátum 10.01.2012, za "
        "obdobie 01 / 2012, účtovná položka a suma podľa zoznamu (aj so znamienkom mínus):\r\n"
        "   Služby spojené s bývaním: položka 7 „Storno neuhrad. predpisov - Služby“, suma -180,00 €\r\n");
    const struct {
        const char *Name;
        TDateTime Issued;
        bool Paired;
        TOpenedToCancel Wanted;
        QString Text;
        QStringList Keys;
    } cases[] = {
        {"issued in the year, its payment unpaired",
         D(Y, 1, 10),
         false,
         TOpenedToCancel::NotStored,
         moved +
             QStringLiteral(" Čo mal rok 2011 zrušiť z neuhradených predpisov roku 2010, je neznáme: súbor roku 2011 "
                            "to neuvádza (vytvoril ho prechod do ďalšieho roku staršej verzie programu, alebo to "
                            "nevedel ani rok 2010). Neuhradené predpisy roku 2011 zrušte ") +
             cancel + Comparison(Y) + StaysUnknown(Y),
         {"-", "-", "-"}},
        {"issued the year before, its payment paired",
         D(Y - 1, 1, 10),
         true,
         TOpenedToCancel::Reconciled,
         moved +
             QStringLiteral(
                 " Súbor roku 2011 neuvádza, čo mal rok 2011 zrušiť z neuhradených predpisov predchádzajúcich rokov, "
                 "ale účet 315300 otvoril rok 2011 sumou pohľadávok z vyúčtovania neuhradených k 1.1.2011, k "
                 "31.12.2011 sa jeho zostatok rovná sume neuhradených pohľadávok z vyúčtovania a doklady roku 2011 s "
                 "položkami „Storno neuhrad. predpisov“ nič nezrušili, takže rok 2011 nemal čo zrušiť. Zrušte ich ") +
             cancel + Comparison(Y),
         {"18000", "0", "0"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        QFile::remove(NextPathAlways());
        Db->Exec(QStringLiteral("delete from DBookEntries where PurposeId = %1").arg(fpStatementPayment));
        Db->Exec(QStringLiteral("delete from DReceivables where PurposeId = %1").arg(fpStatementReceivable));
        StoreOpenedWith(*Db, TOpenedWith::EarlierRun, 30);
        const int32_t receivable = StoreStatementReceivable(30, c.Issued);
        StoreStatementPayment(30, D(Y, 2, 1), c.Paired ? receivable : NullId);
        ASSERT_EQ(StatementReceivablesSurplusCents(TBookkeeping::DoubleEntry), 0);

        const TUnpaidPrescriptions unpaid = Read();
        EXPECT_EQ(unpaid.OpenedWith, c.Wanted);
        EXPECT_EQ(Figures(unpaid), QStringList{QStringLiteral("7: 180,00 (180,00, 0,00)")});
        EXPECT_EQ(Plain(UnpaidPrescriptionsText(unpaid, Y)).toStdString(), c.Text.toStdString());
        EXPECT_EQ(KeysOfTheNextFile(), c.Keys);
    }
}

// A first year whose 315300 opened at 40,00, 2010's unpaid prescriptions
// (as its user knows, 25,00 of services and 15,00 of administration), of
// which its vouchers cancelled 25,00 with item 7 and only 10,00 with item 9:
// 5,00 are left on 315300 above the open statement receivables (none).
//
// | group (item)               | 1 (7)          | 3 (9)         |
// |----------------------------|----------------|---------------|
// | moved from 315100          | 180,00         | 0,00          |
// | 2011's vouchers            | -25,00         | -10,00        |
// | before: opened with        | 0,00 (assumed) | 0,00          |
// | before: advice             | -155,00        | +10,00        |
// | before: 2012 file's keys   | 15500          | -1000         |
// | right (known to the user)  | -180,00        | -5,00         |
// | now: opened with           | unknown: 315300 opened at 40,00 and closes 5,00 above the receivables |
// | now: advice                | 180,00 moved, -25,00 beside it; 0,00 moved, -10,00 beside it; the comparison |
// | now: 2012 file's keys      | none           | none          |
TEST_F(TNextYearPrescriptionsTest, AFirstYearWhose315300OpenedWithABalanceDoesNotKnowWhatItsVouchersCancelled)
{
    StoreOpenedWith(*Db, TOpenedWith::FirstYear, 40);
    StoreCancellation({7, -25});
    StoreCancellation({9, -10, 1});
    const TUnpaidPrescriptions unpaid = Read();
    EXPECT_EQ(unpaid.OpenedWith, TOpenedToCancel::FirstYearBalance);
    EXPECT_TRUE(unpaid.CancellationsUnknown);
    EXPECT_EQ(Figures(unpaid),
              (QStringList{QStringLiteral("7: 180,00 (180,00, 25,00)"), QStringLiteral("9: 0,00 (0,00, 10,00)")}));
    const QString text = Plain(UnpaidPrescriptionsText(unpaid, Y));
    EXPECT_TRUE(text.contains(QStringLiteral(
        "Čo mal rok 2011 zrušiť z neuhradených predpisov roku 2010, je neznáme: rok 2011 je v programe prvý a účet "
        "315300 ho otvoril so zostatkom 40,00 €, ktorého časť môžu byť tieto predpisy. Preto nemožno rozlíšiť")))
        << text.toStdString();
    EXPECT_TRUE(
        text.contains(QStringLiteral("neuhradené 180,00 €, doklady roku 2011 s touto položkou spolu -25,00 €")));
    EXPECT_TRUE(text.contains(QStringLiteral("neuhradené 0,00 €, doklady roku 2011 s touto položkou spolu -10,00 €")));
    EXPECT_TRUE(text.contains(Comparison(Y) + StaysUnknown(Y)));

    EXPECT_EQ(KeysOfTheNextFile(), (QStringList{"-", "-", "-"}));
}

// After a year whose cancellations could not be told apart: 2011, without
// the keys, cancelled 110,00 with item 7, of which (as its user knows)
// 95,00 were 2010's and 15,00 its own. 2012 cancels the rest of 2011's,
// 180,00 - 15,00 = 165,00, and prescribes its own advances of group 1 (four
// owners' 105,00 a month), 12 x 420,00 = 5 040,00, of which nothing counts
// as paid (2012 has no statements).
//
// | group 1, item 7              | before                    | now                     |
// |------------------------------|---------------------------|-------------------------|
// | 2012 file's key              | 18000 (180,00 moved)      | none                    |
// | 2012 opened with             | 180,00                    | unknown                 |
// | 2012's vouchers of item 7    | -165,00                   | -165,00                 |
// | counted against 2012's own   | 165,00 - 180,00 = -15,00  | -                       |
// | moved from 315100 in 2012    | 5 040,00                  | 5 040,00                |
// | advice                       | -5 055,00, silent         | 5 040,00 moved, -165,00 beside it, "neznáme" |
TEST_F(TNextYearPrescriptionsTest, AfterAYearThatCouldNotTellTheNextDoesNotKnowEither)
{
    StoreOpenedWith(*Db, TOpenedWith::EarlierRun, 40);
    StoreCancellation({7, -110});
    const TNextYearResult next = RunTransition();
    ASSERT_TRUE(next.Done);
    ASSERT_TRUE(next.UnpaidPrescriptions.CancellationsUnknown);

    Reconnect(next.Path);
    {
        const TOpenedYear opened(Y + 1);
        StoreCancellation({7, -165, 26}); // 10 January 2012
        QString missing;
        const TNextYearBalances balances = ReadNextYearBalances(TBookkeeping::DoubleEntry, Y + 1, missing);
        const TUnpaidPrescriptions after =
            ReadUnpaidPrescriptions(TBookkeeping::DoubleEntry, Y + 1, balances, QDate(Y + 2, 1, 10));
        EXPECT_EQ(after.OpenedWith, TOpenedToCancel::NotStored);
        EXPECT_TRUE(after.CancellationsUnknown);
        ASSERT_FALSE(after.Groups.empty());
        const TUnpaidPrescription &heating = after.Groups.front();
        EXPECT_EQ(heating.CancelItem, fpCancelServices);
        EXPECT_DOUBLE_EQ(heating.Moved, 5040);
        EXPECT_DOUBLE_EQ(heating.Amount, 5040) << "not 15,00 more";
        EXPECT_DOUBLE_EQ(heating.Cancelled, 165);
        EXPECT_TRUE(after.Agree());
        const QString text = Plain(UnpaidPrescriptionsText(after, Y + 1));
        EXPECT_TRUE(text.contains(QStringLiteral("Čo mal rok 2012 zrušiť z neuhradených predpisov roku 2011, je "
                                                 "neznáme: súbor roku 2012 to neuvádza")))
            << text.toStdString();
    }
    Reconnect(Db->Path());
}

namespace {

// A first year that did not know what it opened with to cancel, and the year
// after it. 2011, the first year: its 315300 opened at 40,00, 2010's unpaid
// prescriptions, 25,00 of services and 15,00 of the repair fund; Varga paid
// 720,00 of 780,00 for heating and 10,00 of 120,00 for the repair fund
// (10,00 a month in both plans), so 60,00 and 110,00 moved from 315100.
// 2012 prescribes lift 20,00 a month to each of the four owners, 960,00,
// and Varga's 120,00 for the repair fund, none of it paid.
class TNextYearAfterAnUnknownYearTest : public TNextYearPrescriptionsTest {
protected:
    void AddYearEntries() override
    {
        AnEntryOf(fpAdvancePayment, true, Heating, 120, D(Y, 1, 1), NullId, Varga.OwnerId);
        AnEntryOf(fpAdvancePayment, true, Fund, 10, D(Y, 1, 1), NullId, Varga.OwnerId);
        TAdvancePlanList plans;
        GetAdvancePlans(&plans);
        for (const TAdvancePlanRec &plan : plans)
            if (plan.OwnerId == Varga.OwnerId) {
                TServiceAdvanceRec line;
                line.AdvancePlanId = plan.AdvancePlanId;
                line.ServiceId = Fund.ServiceId;
                line.Price = line.Payment = 10;
                line.AdvanceMeasTypeId = 1;
                InsertServiceAdvance(TCommitted(), line);
            }
        SumPlanPayments();
    }
    // 2012's prices: lift 20,00, heating and water nothing.
    void ChangePricesOfTheNextYear()
    {
        Db->Exec(QStringLiteral("update ServiceAdvances set Price = 20, Payment = 20 where ServiceId = %1")
                     .arg(Lift.ServiceId));
        Db->Exec(QStringLiteral("update ServiceAdvances set Price = 0, Payment = 0 where ServiceId in (%1, %2)")
                     .arg(Heating.ServiceId)
                     .arg(Water.ServiceId));
        SumPlanPayments();
    }

private:
    void SumPlanPayments()
    {
        Db->Exec(QStringLiteral("update AdvancePlans p set Payment = (select sum(a.Payment) from ServiceAdvances a "
                                "where a.AdvancePlanId = p.AdvancePlanId)"));
    }
};

} // namespace

// After a year whose cancellations were unknown, the user cancelled exactly
// what its advice and the comparison found: 315300 closes 2012 at the open
// statement receivables. That tells what 2012 opened with together, 210,00,
// not which group it was of: 2011 may as well have left 35,00 of services
// and 5,00 of the repair fund, item 7 cancelling 85,00 of the services'
// 95,00 and item 8 the fund's 115,00 and 10,00 of 2012's own; so 2012 does
// not know it either.
//
// | group (item)                  | 1 (7)           | 2 (8)            |
// |-------------------------------|-----------------|------------------|
// | 2011: moved, advice           | 60,00, -60,00   | 110,00, -110,00  |
// | 2011: found by the comparison | 25,00 (or 35,00) | 15,00 (or 5,00) |
// | 2012's vouchers               | -85,00          | -125,00          |
// | 2012: moved from 315100       | 960,00          | 120,00           |
// | right                         | -960,00 (or -970,00) | -120,00 (or -110,00) |
// | before: 2012's advice         | -960,00, "celé zrušené" | -120,00     |
// | before: 2013 file's keys      | 96000           | 12000            |
// | now: 2012's advice            | "neznáme", 960,00 moved beside -85,00 | 120,00 moved beside -125,00; the comparison
// | | now: 2013 file's keys         | none            | none             |
TEST_F(TNextYearAfterAnUnknownYearTest, AYearThatCancelledWhatItOpenedWithStillDoesNotKnowOfWhichGroupsItWas)
{
    StoreOpenedWith(*Db, TOpenedWith::FirstYear, 40);
    const TNextYearResult first = RunTransition();
    ASSERT_TRUE(first.Done);
    EXPECT_EQ(first.UnpaidPrescriptions.OpenedWith, TOpenedToCancel::FirstYearBalance);
    EXPECT_EQ(Figures(first.UnpaidPrescriptions),
              (QStringList{QStringLiteral("7: 60,00 (60,00, 0,00)"), QStringLiteral("8: 110,00 (110,00, 0,00)")}));

    Reconnect(first.Path);
    {
        const TOpenedYear opened(Y + 1);
        StoreCancellation({7, -85, 26}); // 10 January 2012
        StoreCancellation({8, -125, 26});
        ChangePricesOfTheNextYear();
        ASSERT_EQ(StatementReceivablesSurplusCents(TBookkeeping::DoubleEntry), 0);
        QString missing;
        const TNextYearBalances balances = ReadNextYearBalances(TBookkeeping::DoubleEntry, Y + 1, missing);
        const TUnpaidPrescriptions after =
            ReadUnpaidPrescriptions(TBookkeeping::DoubleEntry, Y + 1, balances, QDate(Y + 2, 1, 10));
        EXPECT_EQ(after.OpenedWith, TOpenedToCancel::NotStored);
        EXPECT_TRUE(after.CancellationsUnknown);
        EXPECT_EQ(Figures(after), (QStringList{QStringLiteral("7: 960,00 (960,00, 85,00)"),
                                               QStringLiteral("8: 120,00 (120,00, 125,00)")}));
        EXPECT_TRUE(after.Agree());
        const QString text = Plain(UnpaidPrescriptionsText(after, Y + 1));
        EXPECT_TRUE(text.contains(QStringLiteral("Čo mal rok 2012 zrušiť z neuhradených predpisov roku 2011, je "
                                                 "neznáme: súbor roku 2012 to neuvádza")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("neuhradené 960,00 €, doklady roku 2012 s touto položkou spolu "
                                                 "-85,00 €")));
        EXPECT_TRUE(text.contains(QStringLiteral("neuhradené 120,00 €, doklady roku 2012 s touto položkou spolu "
                                                 "-125,00 €")));
        EXPECT_TRUE(text.contains(Comparison(Y + 1) + StaysUnknown(Y + 1)));
        EXPECT_EQ(KeysOfTheNextFileOf(Y + 1, first.Path), (QStringList{"-", "-", "-"}));
    }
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
