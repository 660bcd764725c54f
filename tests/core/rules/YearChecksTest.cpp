// The checks of a year's data before the cost allocation: each fires on
// data made to fail it and writes only its title on clean data.

#include "core/rules/closing/YearChecks.h"
#include "CoreFixtures.h"
#include "OpenedYearScope.h"
#include "TestDatabase.h"
#include "core/rules/closing/BalanceChecks.h"
#include "core/rules/closing/YearBalances.h"
#include "core/state/ClosingAccounts.h"
#include "db/DBGlobal.h"
#include "db/Transaction.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Messages.h"
#include "db/tables/Receivables.h"
#include "tests/support/Dates.h"

#include <gtest/gtest.h>

namespace {
// The checks write their lines under this category and RunCheck reads them back by it.
constexpr int32_t KCategory = 1;

// Begins in 2000, so the room exists throughout the years tested unless a test moves FromDate.
TRoomRec Room(int32_t id, const QString &number)
{
    TRoomRec r;
    r.RoomId = id;
    r.RoomType = 0;
    r.Number = number;
    r.FromDate = D(2000, 1, 1);
    return r;
}

// The person has the same id as the owner, which lets a test supply a name by filling the person
// of that id. Without an end date the ownership stays open.
TOwnerRec RoomOwner(int32_t id, int32_t roomId, TDateTime from, TDateTime to = NullDate)
{
    TOwnerRec o;
    o.OwnerId = id;
    o.PersonId = id;
    o.RoomId = roomId;
    o.FromDate = from;
    o.ToDate = to;
    return o;
}

TAdvancePlanRec Plan(int32_t id, int32_t ownerId, TDateTime from, double payment = 50)
{
    TAdvancePlanRec p;
    p.AdvancePlanId = id;
    p.OwnerId = ownerId;
    p.FromDate = from;
    p.Payment = payment;
    return p;
}

// Runs the check in a unit of work of its own; gives the lines written.
template <class TCheck> TMessageList RunCheck(TCheck check)
{
    // Committed before GetMessages, which takes no transaction. It returns whatever the category
    // holds, so lines of an earlier run come back too: a test that runs a check twice on one
    // database must empty Messages in between.
    TTransaction tr;
    tr.StartTransaction();
    check(&tr);
    tr.Commit();
    TMessageList lines;
    GetMessages(KCategory, &lines);
    return lines;
}

// Gives each test a new single-entry database with 2010 opened. Db is declared first, so it exists
// before the year is opened and is destroyed after the year is closed. Tests of the euro
// changeover open 2008 on top of this.
class YearChecks : public ::testing::Test {
protected:
    TTestDatabase Db{TTestDatabase::Schema::SingleEntry};
    TOpenedYear Year{2010};

    template <class TCheck> TMessageList Run(TCheck check) { return RunCheck(check); }
};

// A voucher of 1 March 2010 for March, split wholly or in part into service
// 1 when Split is not 0, in the book of the database's mode.
struct TVoucher {
    // 0 is the book used by default, while the tests pass -2 for internal vouchers.
    int32_t Book = 0;
    int32_t Type = TBookEntryRec{}.VoucherTypeId;
    int32_t Purpose = 1;
    bool Income = true;
    double Payment = 0;
    double Split = 0;
    QString Text = QStringLiteral("Doklad");
};

// Writes one voucher and commits it, so that a check running in its own transaction sees it. A
// split needs service 1 to be in the database first. The database's mode, and not the Type passed
// in, decides which of the two insert functions is used.
void AddVoucher(const TVoucher &v)
{
    TTransaction tr;
    tr.StartTransaction();
    TBookEntryRec e;
    // Starts without an id; the insert fills it in, and the split below is linked to the voucher
    // through it.
    e.BookEntryId = NullId;
    e.BankAccountId = v.Book;
    e.VoucherTypeId = v.Type;
    e.IsIncome = v.Income;
    e.EntryDate = D(2010, 3, 1);
    e.FromPeriod = D(2010, 3, 1);
    e.VoucherNr = 100001;
    e.PurposeId = v.Purpose;
    // Linked to no partner, owner or document, so the voucher is judged by its purpose and split
    // alone.
    e.PartnerId = e.OwnerId = e.LiabilityId = e.ReceivableId = NullId;
    e.Payment = v.Payment;
    e.Description = v.Text;
    if (dmDBGlobal->Bookkeeping() == TBookkeeping::SingleEntry)
        InsertBookEntry(&tr, e);
    else
        InsertDBookEntry(&tr, e);
    // A split of 0 writes no row at all, which is how a test makes a voucher that was not divided
    // among services.
    if (v.Split != 0)
        InsertServicePayment(&tr, {e.BookEntryId, 1, v.Split});
    tr.Commit();
}

// A check that finds nothing still writes its title, with ranking 0 and no section. Findings
// follow from index 1, so an expected count of 3 lines means two findings.
void ExpectTitleOnly(const TMessageList &lines, const QString &title)
{
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Ranking, 0);
    EXPECT_EQ(lines[0].MsgText, title);
    EXPECT_EQ(lines[0].Section, "");
}
} // namespace

TEST_F(YearChecks, OwnersInRooms)
{
    // A change of owner in the middle of a month with no gap on the first.
    const std::vector<TRoomRec> clean = {Room(1, "1")};
    // On 1 June the first owner holds the room and on 1 July the second, so the tests made on the
    // first of the month find one owner throughout.
    std::vector<TOwnerRec> owners = {RoomOwner(1, 1, D(2005, 1, 1), D(2010, 6, 14)), RoomOwner(2, 1, D(2010, 6, 15))};
    ExpectTitleOnly(Run([&](TTransaction *tx) { CheckOwnersInRooms(tx, KCategory, clean, owners); }),
                    "Kontrola počtu vlastníkov v priestoroch");

    // Two owners from 1 March on (one line only), none in May; a room from
    // 31 January is tested on the last day of each month (28 February,
    // 31 March ...), where its owners leave a gap at the end of March.
    std::vector<TRoomRec> rooms = {Room(1, "1"), Room(2, "2"), Room(3, "3"), Room(4, "4")};
    // Room 4 starts on the 31st, so its test day is the last of the month. Its owner leaves on 29
    // March and the next comes on 1 April: 31 March finds nobody, whereas tests on the first of
    // the month would miss the gap.
    rooms[3].FromDate = D(2010, 1, 31);
    owners.push_back(RoomOwner(3, 2, D(2005, 1, 1)));
    owners.push_back(RoomOwner(4, 2, D(2010, 3, 1)));
    owners.push_back(RoomOwner(5, 3, D(2005, 1, 1), D(2010, 4, 30)));
    owners.push_back(RoomOwner(6, 3, D(2010, 6, 1)));
    owners.push_back(RoomOwner(7, 4, D(2010, 1, 31), D(2010, 3, 29)));
    owners.push_back(RoomOwner(8, 4, D(2010, 4, 1)));
    // The first run's title would otherwise be read back with the second run's lines.
    Db.Exec("delete from Messages");
    const TMessageList lines = Run([&](TTransaction *tx) { CheckOwnersInRooms(tx, KCategory, rooms, owners); });
    // The title and one line for each of rooms 2, 3 and 4. Room 2 has two owners from March to the
    // end of the year but is reported for March alone.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3].MsgText, "V mesiaci 03 / 2010 je v tomto priestore 0 vlastníkov.");
    EXPECT_EQ(lines[1].Ranking, 3);
    EXPECT_EQ(lines[1].Section, "Vlastníci");
    EXPECT_TRUE(lines[1].Subject.startsWith("Priestor: ")) << lines[1].Subject.toStdString();
    EXPECT_TRUE(lines[1].Subject.endsWith("2"));
    // The wording follows the count: "sú ... 2 vlastníci" here, "je ... 0 vlastníkov" for an empty
    // room.
    EXPECT_EQ(lines[1].MsgText, "V mesiaci 03 / 2010 sú v tomto priestore 2 vlastníci.");
    EXPECT_EQ(lines[2].MsgText, "V mesiaci 05 / 2010 je v tomto priestore 0 vlastníkov.");
}

TEST_F(YearChecks, AdvancePlans)
{
    const std::vector<TRoomRec> rooms = {Room(1, "1"), Room(2, "2")};
    // Only the third person is filled in, since just owner 3 is reported and needs a name in the
    // subject.
    std::vector<TPersonRec> persons(3);
    persons[2].PersonId = 3;
    persons[2].LastName = "Kováč";
    TAdvPlanMaturityList rules(1);
    rules[0].AdvPlanMaturityId = 1;
    rules[0].FromDate = D(2009, 1, 1);
    rules[0].InMonth = true;
    // The ownership that ended last year needs no plan.
    std::vector<TOwnerRec> owners = {RoomOwner(1, 1, D(2005, 1, 1), D(2009, 12, 31)), RoomOwner(2, 1, D(2010, 1, 1))};
    // The plan starts in 2009, before its owner took over the room in 2010, and still covers the
    // whole of 2010.
    TAdvancePlanList plans = {Plan(1, 2, D(2009, 1, 1))};
    ExpectTitleOnly(
        Run([&](TTransaction *tx) { CheckAdvancePlans(tx, KCategory, rooms, owners, persons, plans, rules); }),
        "Kontrola predpisov záloh a ich splatnosti");

    // An owner from 15 July without a plan, and plans without a due-date rule.
    owners.push_back(RoomOwner(3, 2, D(2010, 7, 15)));
    // Without rules, the plan that has applied since 2009 lacks a due date. The finding names 01 /
    // 2010, the first month of the opened year, and not the month in which the plan began.
    rules.clear();
    Db.Exec("delete from Messages");
    const TMessageList lines =
        Run([&](TTransaction *tx) { CheckAdvancePlans(tx, KCategory, rooms, owners, persons, plans, rules); });
    // The title, the owner and the missing rule. Owner 3 has no plan from July to December, yet a
    // single line names the first such month.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].Ranking, 3);
    EXPECT_EQ(lines[1].Section, "Predpisy");
    EXPECT_TRUE(lines[1].Subject.startsWith("Vlastník: ")) << lines[1].Subject.toStdString();
    EXPECT_TRUE(lines[1].Subject.endsWith(" - Kováč"));
    EXPECT_EQ(lines[1].MsgText, "Na mesiac 07 / 2010 nemá vlastník predpis záloh.");
    EXPECT_EQ(lines[2].Subject, "Splatnosť predpisov");
    EXPECT_EQ(lines[2].MsgText, "Predpisy platné od 01 / 2010 nemajú zadanú splatnosť.");
}

TEST_F(YearChecks, BookEntriesPosted)
{
    Db.Exec("insert into Services (ServiceId, ServiceGroupId, Name, IsAllocable, FromDate, Sequence) "
            "values (1, 1, 'Voda', 1, '1.1.2009', 1)");
    // Two clean vouchers: one of purpose 3 split in full, and a transfer of purpose 4, which needs
    // no split.
    AddVoucher({.Purpose = 3, .Payment = 100, .Split = 100, .Text = "Celé"});
    AddVoucher({.Purpose = 4, .Payment = 100, .Text = "Prevod"});
    const auto run = [](TTransaction *tx) { CheckBookEntriesPosted(tx, KCategory, DbSettings.Bookkeeping()); };
    ExpectTitleOnly(Run(run), "Kontrola zaúčtovania dokladov");

    // Purpose 1 without a split counts as not posted at all, whereas purpose 3 with 60 of 100
    // split counts as wrongly split. The two give different messages.
    AddVoucher({.Purpose = 1, .Payment = 20, .Text = "Nezaúčtovaný"});
    AddVoucher({.Purpose = 3, .Payment = 100, .Split = 60, .Text = "Časť"});
    Db.Exec("delete from Messages");
    const TMessageList lines = Run(run);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].Section, "Peňažný denník");
    EXPECT_TRUE(lines[1].Subject.startsWith("Por.č.: ")) << lines[1].Subject.toStdString();
    EXPECT_TRUE(lines[1].Subject.endsWith("   \"Nezaúčtovaný\""));
    EXPECT_EQ(lines[1].MsgText, "Tento doklad nie je zaúčtovaný.");
    EXPECT_EQ(lines[2].MsgText, "Tento doklad nie je správne rozúčtovaný do služieb.");
    // The column begins with the voucher's payment of 100 and not with the missing 40. Comparing
    // just the start leaves the rest of the text open.
    EXPECT_TRUE(lines[2].Difference.startsWith("100")) << lines[2].Difference.toStdString();
    EXPECT_EQ(lines[2].Ranking, 3);
}

TEST_F(YearChecks, LiabilitiesAndReceivablesPaid)
{
    Db.Exec({"insert into Partners (PartnerId, Name) values (1, 'Vodárne')",
             "insert into Services (ServiceId, ServiceGroupId, Name, IsAllocable, FromDate, Sequence) "
             "values (1, 1, 'Voda', 1, '1.1.2009', 1)",
             "insert into Services (ServiceId, ServiceGroupId, Name, IsAllocable, FromDate, Sequence) "
             "values (2, 2, 'Fond opráv', 0, '1.1.2009', 2)"});
    // Read after the inserts, because the check takes its services from this list and needs to see
    // which of them are allocated.
    TServiceList services;
    GetServices(&services);
    // Creates an invoice for one service and, when paid is not 0, a voucher paying it. The voucher
    // refers to the invoice by the id that InsertLiability puts into the record, so the invoice
    // must be inserted first.
    const auto liability = [](int32_t number, int32_t serviceId, double payment, double paid) {
        TTransaction tr;
        tr.StartTransaction();
        TLiabilityRec l;
        l.PartnerId = 1;
        l.InvoiceNr = QString::number(number);
        l.VoucherNr = number;
        l.IssueDate = l.MaturityDate = D(2010, 3, 1);
        l.ServiceId = serviceId;
        l.FromPeriod = D(2010, 3, 1);
        l.Payment = payment;
        l.Amount = NullAmount;
        l.Description = "Faktúra";
        InsertLiability(&tr, l);
        if (paid != 0) {
            TBookEntryRec e;
            e.BankAccountId = 0;
            e.EntryDate = D(2010, 3, 20);
            e.VoucherNr = 100001;
            e.PurposeId = 1;
            e.PartnerId = e.OwnerId = e.ReceivableId = NullId;
            e.LiabilityId = l.LiabilityId;
            e.Payment = paid;
            InsertBookEntry(&tr, e);
        }
        tr.Commit();
    };
    // Paid to the cent, so it raises nothing.
    liability(100001, 1, 120.5, 120.5);
    liability(100002, 2, 80, 0); // the repair fund is not allocated
    const auto run = [&](TTransaction *tx) {
        CheckLiabilitiesReceivablesPaid(tx, KCategory, DbSettings.Bookkeeping(), services);
    };
    ExpectTitleOnly(Run(run), "Kontrola úhrad záväzkov a pohľadávok");

    // One invoice is unpaid and one partly paid; the lines report what is still owed, 50 - 0 = 50
    // and 50 - 20 = 30.
    liability(100003, 1, 50, 0);
    liability(100004, 1, 50, 20);
    Db.Exec("delete from Messages");
    const TMessageList lines = Run(run);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].Section, "Záväzky");
    EXPECT_EQ(lines[1].Ranking, 3);
    EXPECT_TRUE(lines[1].Subject.endsWith("   \"Faktúra\"")) << lines[1].Subject.toStdString();
    EXPECT_EQ(lines[1].MsgText, "Tento záväzok musí byť plne uhradený.");
    EXPECT_TRUE(lines[1].Difference.startsWith("50")) << lines[1].Difference.toStdString();
    EXPECT_TRUE(lines[2].Difference.startsWith("30")) << lines[2].Difference.toStdString();
}

// A payment counts as one in euro from 1 January 2009 on, so that of 30 December 2008 does not. An
// amount of 1e-10 is taken as zero and does not count either, even with a date in 2009.
TEST(YearCheckTolerance, EuroPaymentOfADocument)
{
    std::vector<TBookEntryRec> paying(2);
    paying[0].LiabilityId = 5;
    paying[0].EntryDate = D(2008, 12, 30);
    paying[0].Payment = 10;
    paying[1].ReceivableId = 6;
    paying[1].EntryDate = D(2009, 1, 1);
    paying[1].Payment = 3;
    EXPECT_FALSE(HasEuroPaymentOfLiability(5, paying));
    EXPECT_TRUE(HasEuroPaymentOfReceivable(6, paying));
    paying[1].Payment = 1e-10;
    EXPECT_FALSE(HasEuroPaymentOfReceivable(6, paying));
}

TEST_F(YearChecks, Balances)
{
    // The service is neither allocated nor measured for advances, so its balance has to be zero;
    // the income of 7 added below breaks that.
    Db.Exec("insert into Services (ServiceId, ServiceGroupId, Name, IsAllocable, AdvanceMeasTypeId, FromDate, "
            "Sequence) values (1, 1, 'Výťah', 0, 0, '1.1.2009', 1)");
    const auto run = [](TTransaction *tx) { CheckBalances(tx, KCategory, DbSettings.Bookkeeping()); };
    ExpectTitleOnly(Run(run), "Kontrola zostatkov na účtoch a v službách");

    AddVoucher({.Book = -2, .Payment = 10});              // internal vouchers that do not add up to 0
    AddVoucher({.Purpose = 5, .Payment = 15});            // money still in transit
    AddVoucher({.Purpose = 1, .Payment = 7, .Split = 7}); // income of a service not allocated
    // The services now open with 5 while the accounts open with nothing, which gives the
    // difference of -5.
    Db.Exec("update ServiceGroups set InitialBalance = 5 where ServiceGroupId = 1");
    Db.Exec("delete from Messages");
    const TMessageList lines = Run(run);
    // The title, the opening balances, and one line each for the internal vouchers, the transit
    // money and the service.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1].Subject, "Začiatočné zostatky služieb");
    EXPECT_EQ(lines[1].Section, "Peňažný denník");
    EXPECT_TRUE(lines[1].Difference.startsWith("-5")) << lines[1].Difference.toStdString();
    // The order of the last three lines is left open, so they are searched for by subject, ranking
    // and text joined into one string. Transit money ranks 2, the other two rank 3.
    std::vector<QString> subjects;
    for (size_t i = 2; i < lines.size(); ++i)
        subjects.push_back(lines[i].Subject + "|" + QString::number(lines[i].Ranking) + "|" + lines[i].MsgText);
    EXPECT_NE(
        std::find(subjects.begin(), subjects.end(), "Interné doklady|3|Súčet interných dokladov musí byť nulový."),
        subjects.end());
    EXPECT_NE(std::find(subjects.begin(), subjects.end(),
                        "Priebežné položky|2|Zostatok na priebežnej položke nie je nulový."),
              subjects.end());
    EXPECT_NE(std::find(subjects.begin(), subjects.end(),
                        "Výťah|3|Zostatok na službe, ktorá sa nerozúčtováva musí byť nulový."),
              subjects.end());
}

TEST(DoubleEntryYearChecks, OpeningBalancesAndTheResultAccount)
{
    TTestDatabase db(TTestDatabase::Schema::DoubleEntry);
    TOpenedYear year(2010);
    // The setting is global, so its old value is kept and put back by hand. That happens before
    // the assertions on the lines, since a failed ASSERT would leave the test and pass double
    // entry on to later ones.
    const bool single = DbSettings.IsSingleEntry;
    DbSettings.IsSingleEntry = false;
    SetClosingAccounts(true);
    int warnings = 0;
    // Counts the runs in which CheckBalances returns a non-empty text. The expected total is 0, so
    // that text stays empty even in the run that writes findings to the protocol.
    const auto run = [&warnings] {
        return RunCheck([&warnings](TTransaction *tx) {
            warnings += !CheckBalances(tx, KCategory, DbSettings.Bookkeeping()).isEmpty();
        });
    };
    ExpectTitleOnly(run(), "Kontrola zostatkov na účtoch a v službách");

    // Opening balances of 100 and 50 do not even out, which gives the first finding. With no
    // vouchers, the 50 on account 431000 is also its closing balance, which gives the second.
    db.Exec({"update Accounts set InitialBalance = 100 where AccountId = 211000",
             "update Accounts set InitialBalance = 50 where AccountId = 431000", "delete from Messages"});
    const TMessageList lines = run();
    DbSettings.IsSingleEntry = single;
    SetClosingAccounts(false);
    EXPECT_EQ(warnings, 0);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].Section, "Účtovné doklady");
    EXPECT_EQ(lines[1].Subject, "Začiatočné zostatky účtov");
    EXPECT_EQ(lines[1].MsgText, "Zač. zostatky aktív a pasív musia byť vyrovnané.");
    EXPECT_EQ(lines[2].Subject, "Účet: 431000 - Výsledok hospodárenia v schvaľovaní");
    EXPECT_EQ(lines[2].MsgText, "Konečný zostatok na tomto účte musí byť nulový.");
    EXPECT_TRUE(lines[2].Difference.startsWith("50")) << lines[2].Difference.toStdString();
}

// In double entry a voucher of type 5 is checked for its split only when its
// purpose is linked to services, an internal voucher counts in the internal
// balance only with a split, and the transit book is "Peniaze na ceste".
TEST(DoubleEntryYearChecks, InternalVouchersAndTransit)
{
    TTestDatabase db(TTestDatabase::Schema::DoubleEntry);
    TOpenedYear year(2010);
    const bool single = DbSettings.IsSingleEntry;
    DbSettings.IsSingleEntry = false;
    // Purposes 30 and 31 both have a posting rule, but just 30 is linked to a service in
    // DPurposeServices. That link alone makes the difference between the first two vouchers below.
    db.Exec({"insert into Services (ServiceId, ServiceGroupId, Name, IsAllocable, FromDate, Sequence) "
             "values (1, 1, 'Voda', 1, '1.1.2009', 1)",
             "insert into DPurposes (PurposeId, VoucherTypeId, Name, Sequence) values (30, 5, 'Rozpis', 30)",
             "insert into DPurposes (PurposeId, VoucherTypeId, Name, Sequence) values (31, 5, 'Preúčtovanie', 31)",
             "insert into DPurposeServices (PurposeId, ServiceId) values (30, 1)",
             "insert into AccountPlans (PurposeId, Name, DebitAccId, CreditAccId) values (30, 'Rozpis', null, 315100)",
             "insert into AccountPlans (PurposeId, Name, DebitAccId, CreditAccId) "
             "values (31, 'Preúčtovanie', null, 315300)"});
    // The first is reported for its missing split and the second is not, as its purpose has no
    // service. Neither enters the internal balance: the third, split in full, brings it to 10. The
    // fourth leaves 15 in transit.
    AddVoucher({.Book = -2, .Type = 5, .Purpose = 30, .Payment = 100, .Text = "Bez rozpisu"});
    AddVoucher({.Book = -2, .Type = 5, .Purpose = 31, .Payment = 100, .Text = "Bez služieb"});
    AddVoucher({.Book = -2, .Type = 5, .Purpose = 30, .Payment = 10, .Split = 10, .Text = "Rozpísaný"});
    AddVoucher({.Type = 3, .Purpose = 5, .Payment = 15, .Text = "Prevod"});
    const TMessageList posted =
        RunCheck([](TTransaction *tx) { CheckBookEntriesPosted(tx, KCategory, DbSettings.Bookkeeping()); });
    // Both checks write to the same category, so the lines of the first must go before the second
    // is read.
    db.Exec("delete from Messages");
    const TMessageList balances =
        RunCheck([](TTransaction *tx) { CheckBalances(tx, KCategory, DbSettings.Bookkeeping()); });
    // Put back before the first assertion, as a failed ASSERT would skip it.
    DbSettings.IsSingleEntry = single;

    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[1].Section, "Účtovné doklady");
    EXPECT_TRUE(posted[1].Subject.endsWith("   \"Bez rozpisu\"")) << posted[1].Subject.toStdString();
    EXPECT_EQ(posted[1].MsgText, "Tento doklad nie je správne rozúčtovaný do služieb.");

    // The books in list order: transit before the internal vouchers.
    ASSERT_EQ(balances.size(), 3u);
    EXPECT_EQ(balances[1].Subject, "Peniaze na ceste");
    EXPECT_EQ(balances[1].Ranking, 2);
    EXPECT_EQ(balances[1].MsgText, "Zostatok na účte \"Peniaze na ceste\" nie je nulový.");
    EXPECT_TRUE(balances[1].Difference.startsWith("15")) << balances[1].Difference.toStdString();
    EXPECT_EQ(balances[2].Subject, "Interné doklady");
    EXPECT_EQ(balances[2].Ranking, 3);
    EXPECT_TRUE(balances[2].Difference.startsWith("10")) << balances[2].Difference.toStdString();
}

// Amounts of allocated services moved between the years, less what the
// receivables of earlier periods still owe: 30 - 20 - (40 - 15).
TEST_F(YearChecks, OpeningBalanceShareOfAllocatedServices)
{
    // Service 1 is allocated and service 2 is not, so amounts of service 2 must leave the result
    // unchanged.
    Db.Exec({"insert into Rooms (RoomId, RoomType) values (1, 0)", "insert into Owners (OwnerId, RoomId) values (1, 1)",
             "insert into Services (ServiceId, ServiceGroupId, Name, IsAllocable, FromDate, Sequence) "
             "values (1, 1, 'Voda', 1, '1.1.2009', 1)",
             "insert into Services (ServiceId, ServiceGroupId, Name, IsAllocable, FromDate, Sequence) "
             "values (2, 1, 'Výťah', 0, '1.1.2009', 2)"});
    TTransaction tr;
    tr.StartTransaction();
    // A debt of 40 from November 2009 that falls wholly on service 1. The voucher of February 2010
    // pays 15 of it, which leaves 25 to be taken off.
    TReceivableRec r;
    r.PartnerId = -1;
    r.OwnerId = 1;
    r.InvoiceNr = "1";
    r.VoucherNr = 90001;
    r.IssueDate = r.MaturityDate = D(2009, 12, 1);
    r.FromPeriod = D(2009, 11, 1);
    r.Payment = 40;
    r.Description = "Nedoplatok";
    r.ReminderId = r.PenaltyId = -1;
    InsertReceivable(&tr, r);
    InsertReceivablePayment(&tr, {r.ReceivableId, 1, 40});
    // The voucher's payment is summed from its parts, so document and split agree. The parts are
    // copied in the second loop because DocumentId is filled in there, once the voucher has its
    // id.
    const auto add = [&](TDateTime date, TDateTime fromPeriod, int32_t receivableId,
                         std::initializer_list<TServicePaymentRec> own) {
        TBookEntryRec e;
        e.BookEntryId = NullId;
        e.BankAccountId = 0;
        e.IsIncome = true;
        e.EntryDate = date;
        e.FromPeriod = fromPeriod;
        e.VoucherNr = 100001;
        e.PurposeId = 1;
        e.PartnerId = e.OwnerId = e.LiabilityId = NullId;
        e.ReceivableId = receivableId;
        for (const TServicePaymentRec &s : own)
            e.Payment += s.Payment;
        InsertBookEntry(&tr, e);
        for (TServicePaymentRec s : own) {
            s.DocumentId = e.BookEntryId;
            InsertServicePayment(&tr, s);
        }
    };
    // Paid in 2009 for 2010, so 30 is added and the 5 of service 2 is ignored. The next, paid in
    // 2010 for 2009, takes off 20. The last one, paid in 2010 for 2010, moves nothing between the
    // years, so its 99 does not count.
    add(D(2009, 12, 20), D(2010, 1, 1), NullId, {{0, 1, 30}, {0, 2, 5}});
    add(D(2010, 1, 10), D(2009, 12, 1), NullId, {{0, 1, 20}});
    add(D(2010, 2, 1), D(2010, 2, 1), r.ReceivableId, {{0, 1, 15}});
    add(D(2010, 3, 1), D(2010, 3, 1), NullId, {{0, 1, 99}});
    // Committed first, since ComputeYearBalances takes no transaction.
    tr.Commit();
    EXPECT_NEAR(ComputeYearBalances(DbSettings.Bookkeeping()), -15, 1e-9);
}

// In a 2008 database a crown document paid in euro in 2009 may keep a
// difference below 0.30 from the conversion; 0.30 itself is reported, also
// where the subtraction of the two amounts comes out a hair below it.
// Documents in euro, or paid only in crowns, have no such allowance.
TEST_F(YearChecks, ChangeoverDifferenceOfACrownDocumentPaidInEuro)
{
    // Opened over the fixture's 2010, because the allowance concerns the last year kept in crowns.
    TOpenedYear year(2008);
    Db.Exec({"insert into Partners (PartnerId, Name) values (1, 'Vodárne')",
             "insert into Rooms (RoomId, RoomType) values (1, 0)", "insert into Owners (OwnerId, RoomId) values (1, 1)",
             "insert into Services (ServiceId, ServiceGroupId, Name, IsAllocable, FromDate, Sequence) "
             "values (1, 1, 'Voda', 1, '1.1.2008', 1)"});
    TServiceList services;
    GetServices(&services);
    // One day on each side of the changeover on 1 January 2009.
    const TDateTime crownDay = D(2008, 12, 15), euroDay = D(2009, 1, 20);
    // At the fixed rate of 30.126 crowns, 50 euro are 1506.30 crowns, so a document of 1506.50
    // leaves 0.20 and passes. 1000 euro are 30126.00 crowns, so 30126.30 leaves exactly 0.30 and
    // is reported. An overpayment is measured by its size in the same way.
    struct TCase {
        bool Receivable;
        TDateTime Issued;
        double Payment;
        TDateTime Paid;
        double PaidAmount;
        bool Reported;
    } const cases[] = {
        {false, crownDay, 1506.50, euroDay, 50, false},             // 0.20
        {false, crownDay, 1506.59, euroDay, 50, false},             // 0.29
        {false, crownDay, 1506.10, euroDay, 50, false},             // overpaid by 0.20
        {false, crownDay, 30126.30, euroDay, 1000, true},           // 0.30, computed 0.2999…
        {false, crownDay, 3012.90, euroDay, 100, true},             // 0.30, computed 0.3000…
        {false, crownDay, 1506.50, D(2008, 12, 20), 1506.30, true}, // paid in crowns
        {false, D(2009, 1, 10), 50.20, euroDay, 50, true},          // a euro document
        {true, crownDay, 1506.50, euroDay, 50, false},
        {true, crownDay, 30126.30, euroDay, 1000, true},
    };
    TTransaction tr;
    tr.StartTransaction();
    std::vector<QString> expected;
    // Each case becomes one document and one voucher paying it. The label serves as the document's
    // description, by which the findings are matched to the cases afterwards.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const TCase &c = cases[i];
        const QString label = QString("Prípad %1").arg(i + 1);
        if (c.Reported)
            expected.push_back(label);
        TBookEntryRec e;
        e.BankAccountId = 0;
        e.EntryDate = c.Paid;
        e.VoucherNr = static_cast<int32_t>(i + 1);
        e.PurposeId = 1;
        e.PartnerId = e.OwnerId = e.LiabilityId = e.ReceivableId = NullId;
        e.Payment = c.PaidAmount;
        if (c.Receivable) {
            TReceivableRec r;
            r.PartnerId = 1;
            r.OwnerId = -1;
            r.InvoiceNr = label;
            r.VoucherNr = 80001 + static_cast<int32_t>(i);
            r.IssueDate = r.MaturityDate = c.Issued;
            r.FromPeriod = D(2008, 12, 1);
            r.Payment = c.Payment;
            r.Description = label;
            r.ReminderId = r.PenaltyId = -1;
            InsertReceivable(&tr, r);
            // A receivable is tied to service 1 by this separate row, whereas a liability carries
            // its service in the record itself.
            InsertReceivablePayment(&tr, {r.ReceivableId, 1, c.Payment});
            e.IsIncome = true;
            e.ReceivableId = r.ReceivableId;
        } else {
            TLiabilityRec l;
            l.PartnerId = 1;
            l.InvoiceNr = label;
            l.VoucherNr = 80001 + static_cast<int32_t>(i);
            l.IssueDate = l.MaturityDate = c.Issued;
            l.FromPeriod = D(2008, 12, 1);
            l.ServiceId = 1;
            l.Payment = c.Payment;
            l.Amount = NullAmount;
            l.Description = label;
            InsertLiability(&tr, l);
            e.LiabilityId = l.LiabilityId;
        }
        InsertBookEntry(&tr, e);
    }
    // The cases are committed together and judged by one run of the check, which sees them in its
    // own transaction.
    tr.Commit();
    const TMessageList lines = Run(
        [&](TTransaction *tx) { CheckLiabilitiesReceivablesPaid(tx, KCategory, DbSettings.Bookkeeping(), services); });
    std::vector<QString> reported;
    // Starts after the title and takes the text between the first pair of quotes in the subject,
    // which is the label.
    for (size_t i = 1; i < lines.size(); ++i)
        reported.push_back(lines[i].Subject.section('"', 1, 1));
    // Order counts as well: liabilities are reported before receivables, so the receivable cases
    // must stay at the end of the table.
    EXPECT_EQ(reported, expected);
}

// A housing service that is not allocated but has prescribed advances must
// spend what the owners were prescribed for the year (100 a month, so 1200):
// advance payments do not count, incomes do. A voucher paid in euro in 2009
// for a period of 2008 beside crown ones allows a difference below 0.30.
TEST_F(YearChecks, ServiceWithPrescribedAdvances)
{
    TOpenedYear year(2008);
    Db.Exec({"insert into Rooms (RoomId, RoomType) values (1, 0)",
             "insert into Owners (OwnerId, RoomId, FromDate) values (1, 1, '1.1.2005')",
             "insert into Services (ServiceId, ServiceGroupId, Name, IsAllocable, AdvanceMeasTypeId, FromDate, "
             "Sequence) values (1, 1, 'Výťah', 0, 1, '1.1.2008', 1)",
             "insert into AdvancePlans (AdvancePlanId, OwnerId, FromDate, Payment) values (1, 1, '1.1.2008', 100)",
             "insert into ServiceAdvances (AdvancePlanId, ServiceId, Payment, AdvanceMeasTypeId) "
             "values (1, 1, 100, 0)"});
    // Hides the TVoucher of the namespace inside this test; here the date varies and the whole
    // amount goes to service 1.
    struct TVoucher {
        TDateTime Date;
        int32_t PurposeId;
        bool Income;
        double Amount;
    };
    const TDateTime crownDay = D(2008, 5, 4), euroDay = D(2009, 1, 20);
    // Costs less incomes must reach 1200: 1500 - 300 does, and the advance of 500 is ignored. 10
    // euro are 301.26 crowns, so 898.54 + 301.26 = 1199.80 leaves 0.20, which is allowed because a
    // euro payment is involved. 898.44 leaves 0.30 and is reported, while 1199.80 paid in crowns
    // alone is reported for its 0.20.
    struct TCase {
        std::vector<TVoucher> Vouchers;
        const char *Difference; // empty: no line
    } const cases[] = {
        {{{crownDay, 1, false, 1200}}, ""},
        {{{crownDay, 1, false, 1500}, {crownDay, 1, true, 300}, {crownDay, 2, true, 500}}, ""},
        {{{crownDay, 1, false, 1000}, {crownDay, 2, true, 200}}, "200"},
        {{{crownDay, 1, false, 1199.80}}, "0,2"},                         // crowns only: no allowance
        {{{crownDay, 1, false, 898.54}, {euroDay, 1, false, 10}}, ""},    // 898.54 + 301.26
        {{{crownDay, 1, false, 898.44}, {euroDay, 1, false, 10}}, "0,3"}, // computed 0,2999…
    };
    TUserLocale locale(TUserLocale::English()); // the process locale plays no part
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Difference);
        // Starts each case without the vouchers and lines of the last one. The splits are deleted
        // before the vouchers they refer to.
        Db.Exec({"delete from ServicePayments", "delete from BookEntries", "delete from Messages"});
        TTransaction tr;
        tr.StartTransaction();
        for (const TVoucher &v : c.Vouchers) {
            TBookEntryRec e;
            e.BankAccountId = 0;
            e.IsIncome = v.Income;
            e.EntryDate = v.Date;
            // The period stays in 2008 even for the voucher paid in January 2009, which is why
            // that payment belongs to the costs of 2008.
            e.FromPeriod = D(2008, 3, 1);
            e.VoucherNr = 1;
            e.PurposeId = v.PurposeId;
            e.PartnerId = e.OwnerId = e.LiabilityId = e.ReceivableId = NullId;
            e.Payment = v.Amount;
            InsertBookEntry(&tr, e);
            InsertServicePayment(&tr, {e.BookEntryId, 1, v.Amount});
        }
        tr.Commit();
        const TMessageList lines =
            Run([](TTransaction *tx) { CheckBalances(tx, KCategory, DbSettings.Bookkeeping()); });
        // An empty text stands for a case without a finding, where the title alone is expected.
        if (QString(c.Difference).isEmpty()) {
            ExpectTitleOnly(lines, "Kontrola zostatkov na účtoch a v službách");
            continue;
        }
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1].Subject, "Výťah");
        EXPECT_EQ(lines[1].Ranking, 3);
        EXPECT_EQ(lines[1].MsgText, "U tejto služby sa predpísané zálohy musia rovnať nákladom.");
        // The expected texts have a decimal comma although the locale set above is English, so the
        // format must come from the program. Just the start is compared, as the rest of the column
        // is not fixed here.
        EXPECT_TRUE(lines[1].Difference.startsWith(c.Difference)) << lines[1].Difference.toStdString();
    }
}

// In double entry a voucher whose item has no posting rule gets a line of
// the journal without postings: the check warns of it in its book with its
// item, an item of the program's own (its rules lost) as well as one of the
// user's; a warning, which leaves the year to close.
// The unbooked voucher keeps its own finding, an error, and the rounding,
// which the journal posts by itself, needs no rule.
TEST(DoubleEntryYearChecks, VoucherOfAnItemWithoutPostingRule)
{
    TTestDatabase db(TTestDatabase::Schema::DoubleEntry);
    TOpenedYear year(2010);
    const bool single = DbSettings.IsSingleEntry;
    DbSettings.IsSingleEntry = false;
    // Purposes 40 and 41 are both the user's, but just 40 gets a posting rule, so 41 is the one to
    // be warned of.
    db.Exec(
        {"insert into Services (ServiceId, ServiceGroupId, Name, IsAllocable, FromDate, Sequence) "
         "values (1, 1, 'Voda', 1, '1.1.2009', 1)",
         "insert into DPurposes (PurposeId, VoucherTypeId, Name, Sequence) values (40, 3, 'Nájomné', 40)",
         "insert into DPurposes (PurposeId, VoucherTypeId, Name, Sequence) values (41, 3, 'Dary', 41)",
         "insert into AccountPlans (PurposeId, Name, DebitAccId, CreditAccId) values (40, 'Nájomné', null, 647000)"});
    const auto run = [] {
        return RunCheck([](TTransaction *tx) { CheckBookEntriesPosted(tx, KCategory, DbSettings.Bookkeeping()); });
    };
    // Purposes 2 and 10 are not inserted here: they come with the database, and their rules still
    // exist during the first run, which must therefore be clean.
    AddVoucher({.Type = 3, .Purpose = 2, .Payment = 30, .Split = 30, .Text = "Záloha"});
    AddVoucher({.Type = 3, .Purpose = 40, .Payment = 50, .Split = 50, .Text = "Nájom"});
    AddVoucher({.Type = 5, .Purpose = 10, .Payment = 0.4, .Text = "Vyrovnanie"});
    const TMessageList clean = run();

    AddVoucher({.Type = 3, .Purpose = 41, .Payment = 20, .Split = 20, .Text = "Dar"});
    AddVoucher({.Type = 3, .Purpose = 1, .Payment = 10, .Text = "Nezaúčtovaný"});
    // Takes the rules of purposes 2 and 10 away from vouchers already written. "Záloha" now gets a
    // warning, while the rounding "Vyrovnanie" still gets none.
    db.Exec({"delete from Messages", "delete from AccountPlans where PurposeId in (2, 10)"});
    const TMessageList lines = run();
    // Restored before any assertion; the result of the first run is also judged only after this.
    DbSettings.IsSingleEntry = single;

    ExpectTitleOnly(clean, "Kontrola zaúčtovania dokladov");
    // Joins ranking, section, quoted voucher text and message into one string per line, so a
    // single comparison covers content, number and order. The title has no quoted subject, which
    // leaves its middle parts empty. "Nezaúčtovaný" must appear once, with ranking 3 and without a
    // second line about a missing rule.
    QStringList found;
    for (const TMessageRec &line : lines)
        found << QStringList{QString::number(line.Ranking), line.Section, line.Subject.section(QLatin1Char('"'), 1, 1),
                             line.MsgText}
                     .join(QLatin1Char('|'));
    EXPECT_EQ(found,
              (QStringList{
                  "0|||Kontrola zaúčtovania dokladov",
                  "2|Účtovné doklady|Záloha|Účtovná položka \"Zálohy od vlastníkov\" nemá predkontáciu: doklad sa "
                  "nezaúčtuje.",
                  "2|Účtovné doklady|Dar|Účtovná položka \"Dary\" nemá predkontáciu: doklad sa nezaúčtuje.",
                  "3|Účtovné doklady|Nezaúčtovaný|Tento doklad nie je zaúčtovaný.",
              }));
}
