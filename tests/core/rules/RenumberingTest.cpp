// Renumbering of the book entries, liabilities and receivables by date: the
// numbers written, the texts of the paying entries, the reports, and a
// failure in the middle that leaves the database as it was.

#include "core/rules/renumbering/Renumbering.h"
#include "CoreFixtures.h"
#include "OpenedYearScope.h"
#include "TestDatabase.h"
#include "core/rules/renumbering/RenumberingTexts.h"
#include "core/rules/renumbering/VoucherNumbering.h"
#include "core/state/DbSettings.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "tests/support/Dates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {
// The settings the numbering reads, put back afterwards.
class TNumberingSettings {
public:
    // The copy is taken in the initializer list, before the body changes anything. All three digit
    // settings become 2, so number 7 of a year is written as 07 in the texts.
    TNumberingSettings(bool singleEntry, bool firstYear) : FSaved(DbSettings)
    {
        DbSettings.IsSingleEntry = singleEntry;
        DbSettings.IsFirstYear = firstYear;
        DbSettings.LiabDigits = DbSettings.ReceivDigits = DbSettings.InternalDigits = 2;
    }
    // Puts back the whole structure, which also undoes a digit setting that a renumbering widened
    // during the test.
    ~TNumberingSettings() { DbSettings = FSaved; }

private:
    TDbSettings FSaved;
};

// The two numbers of a book entry as stored. A sequence number is the two-digit year times 10000
// plus a counter: 100009 is the ninth entry of 2010. A bank voucher does the same with its
// statement period, so 30002 is the second of March; other vouchers are plain counters.
struct TNumbers {
    int32_t SequenceNr, VoucherNr;
    // Needed by EXPECT_EQ, both for single values and for whole maps of numbers.
    bool operator==(const TNumbers &o) const { return SequenceNr == o.SequenceNr && VoucherNr == o.VoucherNr; }
};

// GoogleTest finds this function through the namespace of the argument, so it has to stay beside
// TNumbers. A failure then reads 100009/30002 instead of a dump of bytes.
void PrintTo(const TNumbers &n, std::ostream *os)
{
    *os << n.SequenceNr << "/" << n.VoucherNr;
}

// A database of one mode in the year 2010 that records the messages shown
// and the calls of the reload step.
class Renumbering : public ::testing::Test {
protected:
    // May be called several times in one test, as the loops over modes do, so it also clears what
    // the previous round recorded.
    void Open(bool singleEntry, bool firstYear = false)
    {
        // The old settings object must go before a new one is made. Assigning over it would build
        // the new one first, and the destructor of the old one would then overwrite the settings
        // just made.
        Settings.reset();
        Db.reset();
        Db = std::make_unique<TTestDatabase>(singleEntry ? TTestDatabase::Schema::SingleEntry
                                                         : TTestDatabase::Schema::DoubleEntry);
        Settings = std::make_unique<TNumberingSettings>(singleEntry, firstYear);
        Single = singleEntry;
        Messages.clear();
        Reloads = 0;
    }
    // Undoes the setup in reverse order, settings before database. GoogleTest calls it also when
    // an ASSERT ended the test early.
    void TearDown() override
    {
        Settings.reset();
        Db.reset();
    }

    // Both modes have the same tables here, with a leading D on those of double entry: BookEntries
    // and DBookEntries. Partners, Rooms and Owners are shared and are addressed without this
    // helper.
    QString Table(const char *name) const { return (Single ? "" : "D") + QString::fromLatin1(name); }

    // The id doubles as the display sequence and the tag as the name. The frequency selects the
    // statement period that vouchers are numbered by: the tests use 30 for months and 7 for weeks.
    void AddBankAccount(int32_t id, const QString &tag, int frequency)
    {
        Db->Exec(QString("insert into %1 (BankAccountId, AccountTag, AccountName, Frequency, IsRenewalFund, Sequence) "
                         "values (%2, '%3', '%3', %4, 0, %2)")
                     .arg(Table("BankAccounts"))
                     .arg(id)
                     .arg(tag)
                     .arg(frequency));
    }

    // payFor names the column that links the entry to its document, LiabilityId or ReceivableId,
    // and a documentId of -1 stores null there. The two-argument arg call fills %1 and %2
    // together, so the later calls start at %3. The description is a fixed text, which lets a test
    // see whether the renumbering replaced it.
    void AddEntry(int32_t id, int32_t bank, bool income, int32_t sequenceNr, const QString &date, int32_t voucherNr,
                  const QString &payFor = "LiabilityId", int32_t documentId = -1)
    {
        Db->Exec(QString("insert into %1 (BookEntryId, BankAccountId, IsIncome, SequenceNr, EntryDate, VoucherNr, "
                         "PurposeId, ServicePartId, Payment, IsLocked, IsMarked, Description, %2) "
                         "values (%3, %4, %5, %6, '%7', %8, 1, 0, 10, 0, 0, 'pôvodný text', %9)")
                     .arg(Table("BookEntries"), payFor)
                     .arg(id)
                     .arg(bank)
                     .arg(income ? 1 : 0)
                     .arg(sequenceNr)
                     .arg(date)
                     .arg(voucherNr)
                     .arg(documentId == -1 ? QString("null") : QString::number(documentId)));
    }

    // Reads from the database on each call, so its result shows what was really written. The list
    // comes in id order, not by date, which leaves the sorting to the code under test.
    std::vector<TBookEntryRec> Entries()
    {
        std::vector<TBookEntryRec> list;
        Single ? GetBookEntriesInIdOrder(&list) : GetDBookEntriesInIdOrder(&list);
        return list;
    }
    std::vector<TBankAccountRec> Banks()
    {
        std::vector<TBankAccountRec> list;
        Single ? GetBankAccounts(&list) : GetDBankAccounts(&list);
        return list;
    }
    // Keyed by id, so the check of the numbers does not depend on the order of the rows.
    std::map<int32_t, TNumbers> EntryNumbers()
    {
        std::map<int32_t, TNumbers> numbers;
        for (const TBookEntryRec &e : Entries())
            numbers[e.BookEntryId] = {e.SequenceNr, e.VoucherNr};
        return numbers;
    }
    std::map<int32_t, QString> EntryTexts()
    {
        std::map<int32_t, QString> texts;
        for (const TBookEntryRec &e : Entries())
            texts[e.BookEntryId] = e.Description;
        return texts;
    }

    // The names matter: they appear in brackets at the end of the entry texts that the renumbering
    // writes.
    void AddPartners()
    {
        Db->Exec({"insert into Partners (PartnerId, Name) values (1, 'Vodárne')",
                  "insert into Partners (PartnerId, Name) values (2, 'Elektrárne')"});
    }

    // The type is used in double entry only, as the single entry table is filled without a
    // VoucherTypeId. Column and value are therefore inserted as pieces that carry their own comma,
    // or as empty texts. The id is part of the description, so the text of a paying entry shows
    // which liability it came from.
    void AddLiability(int32_t id, int32_t type, int32_t partner, const QString &invoice, const QString &date,
                      int32_t voucherNr)
    {
        const QString typeColumn = Single ? "" : "VoucherTypeId, ";
        const QString typeValue = Single ? "" : QString::number(type) + ", ";
        Db->Exec(QString("insert into %1 (LiabilityId, %2PartnerId, InvoiceNr, VoucherNr, IssueDate, MaturityDate, "
                         "ServiceId, Payment, Description) values (%3, %4%5, '%6', %7, '%8', '%8', null, 10, "
                         "'Faktúra %3')")
                     .arg(Table("Liabilities"), typeColumn)
                     .arg(id)
                     .arg(typeValue)
                     .arg(partner)
                     .arg(invoice)
                     .arg(voucherNr)
                     .arg(date));
    }
    TLiabilityList Liabilities()
    {
        TLiabilityList list;
        Single ? GetLiabilities(&list) : GetDLiabilities(&list);
        return list;
    }
    // Takes any list, so the same check serves the rows read back and the list that the
    // renumbering was given.
    static std::map<int32_t, int32_t> NumbersOf(const TLiabilityList &list)
    {
        std::map<int32_t, int32_t> numbers;
        for (const TLiabilityRec &l : list)
            numbers[l.LiabilityId] = l.VoucherNr;
        return numbers;
    }
    std::vector<TPartnerRec> Partners()
    {
        std::vector<TPartnerRec> list;
        GetPartners(&list);
        return list;
    }

    // A trigger that refuses to write the given row.
    void FailOnUpdate(const char *table, const char *key, int32_t id)
    {
        // "Create or alter" lets one test call this twice in the same database, and the table name
        // within the trigger name keeps the two triggers apart. Only updates are refused, so rows
        // can still be inserted. The text of the exception is what the failure test looks for in
        // its message.
        Db->Exec({"create or alter exception E_FORCED 'Zápis odmietnutý testom'",
                  QString("create trigger BU_FORCED_%1 for %1 active before update as begin "
                          "if (new.%2 = %3) then exception E_FORCED; end")
                      .arg(Table(table), key)
                      .arg(id)});
    }

    // The step only counts its calls. It holds a pointer to the fixture, which outlives the run it
    // is passed to.
    TReloadStep Reload()
    {
        return [this] { ++Reloads; };
    }

    std::unique_ptr<TTestDatabase> Db;
    std::unique_ptr<TNumberingSettings> Settings;
    // Keeps 2010 as the opened year for the whole test, whichever database is open. Dates before
    // and after it are judged against this year.
    TOpenedYear Year{2010};
    // Chooses the tables and the reading functions in all helpers, so it has to match the open
    // database; Open sets both together.
    bool Single = true;
    // The texts the renumbering gives its caller, as the caller shows them.
    std::vector<QString> Messages;
    int Reloads = 0;

    // An empty text adds nothing to Messages, which is how the tests recognise a silent run. The
    // prefix is put on failures as well, since it marks only that a text was shown. The result
    // tells whether the run succeeded.
    bool Shown(const TRenumbered &outcome)
    {
        if (!outcome.Text.isEmpty())
            Messages.push_back("Informácia|" + outcome.Text);
        return outcome.Done;
    }
};

// Entries of several books, entered out of order, a few of one date; one of
// 2009 before the opened year and two of the year after it.
struct TEntryCase {
    // Bank holds an account id when positive. 0 is the cash desk, -1 a transit entry and -2 an
    // internal voucher, each with its own way of numbering.
    int32_t Id, Bank;
    bool Income;
    int32_t SequenceNr;
    const char *Date;
    int32_t VoucherNr;
    // The numbers for a year that is not the first; the test replaces those of entry 1 when it is.
    TNumbers Expected;
};
// Entries of one date keep the order of their old sequence numbers. On 15 March these are 100002,
// 100003 and 100004 for entries 5, 6 and 2, which become 100007, 100008 and 100009. The sequence
// runs through all books together, while each book, period and cash direction counts its own
// vouchers.
const TEntryCase EntryCases[] = {
    {1, 0, true, 91000, "30.12.2009", 77, {91000, 77}}, // before the year: kept
    {2, 1, false, 100004, "15.3.2010", 30009, {100009, 30002}},
    {3, 1, true, 100009, "2.3.2010", 30001, {100006, 30001}},
    {4, 1, true, 100001, "1.4.2010", 40002, {100010, 40001}}, // a new month starts again at 1
    {5, 0, true, 100002, "15.3.2010", 5, {100007, 2}},
    {6, 0, false, 100003, "15.3.2010", 1, {100008, 1}}, // expenses counted apart from incomes
    {7, 0, true, 100010, "10.1.2010", 1, {100003, 1}},
    {8, -2, false, 100011, "1.2.2010", 4, {100005, 1}},
    {9, -1, false, 100006, "1.2.2010", 0, {100004, 0}},    // transit: sequence only
    {10, 2, true, 100012, "1.1.2010", 0, {100001, 10001}}, // weekly: 1 January is week 1
    {11, 2, true, 100013, "4.1.2010", 0, {100002, 20001}}, // and the first ISO week is week 2
    {12, 0, false, 110005, "5.1.2011", 9, {110001, 1}},    // the next year starts new counters
    {13, -2, false, 110007, "5.1.2011", 1, {110002, 1}},
};
} // namespace

TEST_F(Renumbering, VouchersInDateOrderInBothModes)
{
    // The same entries and the same expected numbers serve both modes; only the tables and the
    // heading of the message differ.
    for (const bool single : {true, false}) {
        for (const bool firstYear : {false, true}) {
            SCOPED_TRACE(QString("single %1 first year %2").arg(single).arg(firstYear).toStdString());
            Open(single, firstYear);
            AddBankAccount(1, "B1", 30);
            AddBankAccount(2, "B2", 7);
            for (const TEntryCase &c : EntryCases)
                AddEntry(c.Id, c.Bank, c.Income, c.SequenceNr, c.Date, c.VoucherNr);
            std::vector<TBookEntryRec> entries = Entries();
            const std::vector<TBookEntryRec> before = entries;

            // Not started here: the renumbering opens and ends the transaction itself, and the
            // check of InTransaction below proves that it leaves none open.
            TTransaction tr;
            ASSERT_TRUE(Shown(SortAndRenumberVouchers(&tr, DbSettings.Bookkeeping(), Banks(), entries, Reload())));

            // Read again from the database, because the entries list still carries the old voucher
            // numbers.
            const auto numbers = EntryNumbers();
            for (const TEntryCase &c : EntryCases) {
                // In the first year the entry of 2009 is the first of its year too.
                const TNumbers expected = firstYear && c.Id == 1 ? TNumbers{90001, 1} : c.Expected;
                EXPECT_EQ(numbers.at(c.Id), expected) << "entry " << c.Id;
            }
            // The list is sorted by date and sequence and keeps its numbers.
            std::vector<int32_t> order;
            for (const TBookEntryRec &e : entries) {
                order.push_back(e.BookEntryId);
                // Found for each entry, as the renumbering only reorders the list. Comparing by id
                // is needed because the positions have changed.
                const auto was = std::find_if(before.begin(), before.end(),
                                              [&](const auto &b) { return b.BookEntryId == e.BookEntryId; });
                EXPECT_EQ(e.VoucherNr, was->VoucherNr);
            }
            EXPECT_EQ(order, (std::vector<int32_t>{1, 10, 11, 7, 9, 8, 3, 5, 6, 2, 4, 12, 13}));
            EXPECT_FALSE(tr.InTransaction());
            EXPECT_EQ(Reloads, 1);
            ASSERT_EQ(Messages.size(), 1u);
            const QString heading = single ? "Peňažný denník bol zotriedený podľa dátumu.    "
                                           : "Účtovné doklady boli zotriedené podľa dátumu.    ";
            // Counts changed voucher numbers, not changed sequence numbers. Of the bank entries 2,
            // 4, 10 and 11 change, while entry 3 keeps 30001 and is left out although its sequence
            // moves from 100009 to 100006. The first year adds entry 1 to the cash incomes, which
            // turns the singular into the plural.
            EXPECT_EQ(Messages[0], "Informácia|" + heading +
                                       "\r\n\nBoli prečíslované doklady:    \r\n      4  bankové\r\n"
                                       "      " +
                                       (firstYear ? "2  príjmové pokladničné" : "1  príjmový pokladničný") +
                                       "\r\n      1  výdavkový pokladničný\r\n      1  interný");

            // A second run finds everything in order and says so; silent
            // without a reload step.
            entries = Entries();
            ASSERT_TRUE(Shown(SortAndRenumberVouchers(&tr, DbSettings.Bookkeeping(), Banks(), entries, Reload())));
            EXPECT_EQ(Messages.back(), "Informácia|" + heading + "\r\n\nNeboli prečíslované žiadne doklady.    ");
            // Without a reload step the run still succeeds but returns no text, so both the two
            // messages and the two reloads stay as they were.
            ASSERT_TRUE(Shown(SortAndRenumberVouchers(&tr, DbSettings.Bookkeeping(), Banks(), entries)));
            EXPECT_EQ(Messages.size(), 2u);
            EXPECT_EQ(Reloads, 2);
        }
    }
}

// Moving an entry up swaps the sequence numbers of two entries of one date;
// renumbering then writes both, and an empty list reports that nothing changed.
TEST_F(Renumbering, MovedEntryAndEmptyList)
{
    Open(true);
    AddEntry(1, 0, true, 100001, "5.2.2010", 1);
    AddEntry(2, 0, true, 100002, "5.2.2010", 2);
    std::vector<TBookEntryRec> entries = Entries();
    // Changes the list in memory only, the way a move in the list does before it is stored. Entry
    // 2 now has 100001 and sorts first, so it gets voucher 1 and entry 1 gets voucher 2; the rows
    // read back must show both.
    std::swap(entries[0].SequenceNr, entries[1].SequenceNr);
    TTransaction tr;
    ASSERT_TRUE(Shown(SortAndRenumberVouchers(&tr, DbSettings.Bookkeeping(), Banks(), entries)));
    EXPECT_EQ(EntryNumbers(), (std::map<int32_t, TNumbers>{{1, {100002, 2}}, {2, {100001, 1}}}));
    EXPECT_TRUE(Messages.empty());

    // An empty list is a success and not an error: the text is the one for no change.
    std::vector<TBookEntryRec> none;
    ASSERT_TRUE(Shown(SortAndRenumberVouchers(&tr, DbSettings.Bookkeeping(), Banks(), none, Reload())));
    EXPECT_EQ(Messages, std::vector<QString>{"Informácia|Peňažný denník bol zotriedený podľa dátumu.    \r\n\n"
                                             "Neboli prečíslované žiadne doklady.    "});
}

// Liabilities of single entry: the second line of an invoice shares the
// number of the first, one written in other letter case does not; one
// dated before the year keeps its number but its entry gets the new text.
TEST_F(Renumbering, LiabilitiesOfSingleEntry)
{
    Open(true);
    AddPartners();
    struct {
        int32_t Id, Partner;
        const char *Invoice, *Date;
        int32_t VoucherNr, Expected;
    } const cases[] = {
        {1, 1, "A1", "20.12.2009", 90007, 90007}, {2, 1, "A2", "1.3.2010", 100001, 100002},
        {3, 2, "B1", "1.2.2010", 100002, 100001}, {4, 1, "A2", "1.3.2010", 100005, 100002},
        {5, 1, "a2", "1.3.2010", 100003, 100003}, {6, 2, "B2", "3.1.2011", 100004, 110001},
    };
    for (const auto &c : cases)
        AddLiability(c.Id, 0, c.Partner, c.Invoice, c.Date, c.VoucherNr);
    // The paying entries cover three situations: a liability before the year, one whose number
    // happens to stay 100003, and one that is renumbered. All three get a new text, so the text
    // does not depend on a change of number.
    AddEntry(1, 0, false, 100001, "5.3.2010", 1, "LiabilityId", 1);
    AddEntry(2, 0, false, 100002, "6.3.2010", 2, "LiabilityId", 5);
    AddEntry(3, 0, false, 100003, "7.3.2010", 3, "LiabilityId", 3);

    TLiabilityList list = Liabilities();
    TTransaction tr;
    ASSERT_TRUE(Shown(SortAndRenumberLiabilities(&tr, DbSettings.Bookkeeping(), Partners(), list, Reload())));

    std::map<int32_t, int32_t> expected;
    for (const auto &c : cases)
        expected[c.Id] = c.Expected;
    EXPECT_EQ(NumbersOf(Liabilities()), expected);
    // Unlike the vouchers, the list passed in receives the new numbers too, and has to agree with
    // the database.
    EXPECT_EQ(NumbersOf(list), expected);
    std::vector<int32_t> order;
    for (const TLiabilityRec &l : list)
        order.push_back(l.LiabilityId);
    EXPECT_EQ(order, (std::vector<int32_t>{1, 3, 2, 4, 5, 6}));
    // The text is built from the number: 90007 gives DF09-07, with the year in two digits and the
    // counter padded to LiabDigits.
    EXPECT_EQ(EntryTexts(), (std::map<int32_t, QString>{{1, "DF09-07 - Faktúra 1 (Vodárne)"},
                                                        {2, "DF10-03 - Faktúra 5 (Vodárne)"},
                                                        {3, "DF10-01 - Faktúra 3 (Elektrárne)"}}));
    EXPECT_EQ(Reloads, 1);
    // Four documents are counted: 2, 3, 4 and 6. Document 5 already had the right number and
    // document 1 was not renumbered.
    EXPECT_EQ(Messages, std::vector<QString>{"Informácia|Záväzky boli zotriedené podľa dátumu.    \r\n\n"
                                             "Boli prečíslované 4 doklady.\r\n\n"
                                             "Zároveň bol aktualizovaný Peňažný denník.    "});
}

// Double entry numbers received invoices (7) and other liabilities (8) apart.
TEST_F(Renumbering, LiabilitiesOfDoubleEntryByVoucherType)
{
    Open(false);
    AddPartners();
    // All three start with the same number 100009. Type 7 then counts F2 of February as 1 and F1
    // of March as 2, while Z1 of type 8 gets 1 again, so equal numbers in different types are no
    // clash.
    AddLiability(1, 7, 1, "F1", "1.3.2010", 100009);
    AddLiability(2, 8, 2, "Z1", "5.2.2010", 100009);
    AddLiability(3, 7, 2, "F2", "1.2.2010", 100009);
    AddEntry(1, 0, false, 100001, "5.3.2010", 1, "LiabilityId", 1);
    TLiabilityList list = Liabilities();
    TTransaction tr;
    ASSERT_TRUE(Shown(SortAndRenumberLiabilities(&tr, DbSettings.Bookkeeping(), Partners(), list)));
    EXPECT_EQ(NumbersOf(Liabilities()), (std::map<int32_t, int32_t>{{1, 100002}, {2, 100001}, {3, 100001}}));
    EXPECT_EQ(EntryTexts().at(1), "PF10-02 - Faktúra 1 (Vodárne)");
    // No reload step was passed, so the run is silent, just as with vouchers.
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(Reloads, 0);
}

// Receivables in the first year: all are renumbered, also one of 2009; two
// lines of a partner's invoice share a number, an owner's never do.
TEST_F(Renumbering, ReceivablesOfTheFirstYear)
{
    // Both modes must give the same numbers, entry text and message, so the checks below are
    // shared.
    for (const bool single : {true, false}) {
        SCOPED_TRACE(single);
        Open(single, true);
        AddPartners();
        // The room goes in first because the owner refers to it.
        Db->Exec({"insert into Rooms (RoomId, RoomType, Number) values (1, 1, 4)",
                  "insert into Owners (OwnerId, RoomId) values (1, 1)"});
        struct {
            int32_t Id, Partner, Owner;
            const char *Date;
            int32_t VoucherNr, Expected;
        } const cases[] = {
            {1, -1, 1, "5.1.2010", 100001, 100002},  {2, -1, 1, "5.1.2010", 100001, 100003},
            {3, 1, -1, "5.1.2010", 100007, 100004},  {4, 1, -1, "5.1.2010", 100008, 100004},
            {5, 2, -1, "31.12.2009", 100002, 90001}, {6, 2, -1, "2.1.2010", 100003, 100001},
        };
        // A -1 becomes null, so each row has either a partner or an owner. As with liabilities,
        // the voucher type is added for double entry alone; here it is 9 for all rows.
        for (const auto &c : cases)
            Db->Exec(QString("insert into %1 (ReceivableId, %2PartnerId, OwnerId, InvoiceNr, VoucherNr, IssueDate, "
                             "MaturityDate, FromPeriod, Payment, Description, IsStatement, IsPenalizable, "
                             "IsPenaltyStop) values (%3, %4%5, %6, 'X1', %7, '%8', '%8', '%8', 10, 'Nájom', 0, 0, 0)")
                         .arg(Table("Receivables"), single ? "" : "VoucherTypeId, ")
                         .arg(c.Id)
                         .arg(single ? "" : "9, ")
                         .arg(c.Partner == -1 ? QString("null") : QString::number(c.Partner))
                         .arg(c.Owner == -1 ? QString("null") : QString::number(c.Owner))
                         .arg(c.VoucherNr)
                         .arg(c.Date));
        AddEntry(1, 0, true, 100001, "8.1.2010", 1, "ReceivableId", 4);
        TReceivableList list;
        single ? GetReceivables(&list) : GetDReceivables(&list);
        std::vector<TRoomRec> rooms;
        std::vector<TOwnerRec> owners;
        std::vector<TPersonRec> persons;
        GetRooms(&rooms);
        GetOwners(&owners);
        GetPersons(&persons);
        TTransaction tr;
        ASSERT_TRUE(Shown(SortAndRenumberReceivables(&tr, DbSettings.Bookkeeping(), Partners(), rooms, owners, persons,
                                                     list, Reload())));

        TReceivableList stored;
        single ? GetReceivables(&stored) : GetDReceivables(&stored);
        std::map<int32_t, int32_t> numbers, expected;
        for (const TReceivableRec &r : stored)
            numbers[r.ReceivableId] = r.VoucherNr;
        for (const auto &c : cases)
            expected[c.Id] = c.Expected;
        EXPECT_EQ(numbers, expected);
        EXPECT_EQ(EntryTexts().at(1), "VF10-04 - Nájom (Vodárne)");
        // All six numbers change. From five on the sentence takes another form than for the four
        // liabilities above.
        EXPECT_EQ(Messages, std::vector<QString>{"Informácia|Pohľadávky boli zotriedené podľa dátumu.    \r\n\n"
                                                 "Bolo prečíslovaných 6 dokladov.\r\n\n"
                                                 "Zároveň bol aktualizovaný Peňažný denník.    "});
    }
}

// Numbers hold four digits of sequence: entry 10,000 of a year, or of one
// statement period of a bank account, would take a number of the next year
// or period, so the renumbering refuses instead.
TEST(RenumberingLimits, AYearOrStatementPeriodHoldsAtMost9999Entries)
{
    // Works on lists in memory without a database, so the opened year and the settings have to be
    // set up here.
    TOpenedYear opened(2010);
    TNumberingSettings settings(true, true);
    TBankAccountRec monthly;
    monthly.BankAccountId = 1;
    monthly.Frequency = 30;
    // The book -2 reaches the limit of the year, and account 1 also that of its statement period.
    // In both, 9999 is the last count accepted.
    const struct {
        int32_t bankAccountId;
        int count;
        bool refused;
    } cases[] = {{-2, 9999, false}, {-2, 10000, true}, {1, 9999, false}, {1, 10000, true}};
    for (const auto &c : cases) {
        std::vector<TBookEntryRec> entries(c.count);
        // All entries share one date, so they fall into one year and one statement period, and the
        // rising sequence numbers fix their order.
        for (int i = 0; i < c.count; ++i) {
            entries[i].BookEntryId = i + 1;
            entries[i].BankAccountId = c.bankAccountId;
            entries[i].EntryDate = D(2010, 3, 1);
            entries[i].SequenceNr = i + 1;
        }
        if (c.refused) {
            EXPECT_THROW(RenumberVouchers({monthly}, entries), TDbError) << c.bankAccountId;
        } else {
            const TVoucherRenumbering r = RenumberVouchers({monthly}, entries);
            // The last entry gets 10 times 10000 plus 9999. One more would make 110000, which
            // already reads as a number of 2011.
            EXPECT_EQ(r.Numbers.back().SequenceNr, 109999) << c.bankAccountId;
        }
    }
}

TEST(RenumberingTexts, PluralFormsOfTheCounts)
{
    // Slovak has separate forms for one, for two to four, and for five and more; zero has a
    // sentence of its own. The sentence about the journal follows even when the count is zero.
    EXPECT_EQ(LiabilitiesSortedText(1), "Záväzky boli zotriedené podľa dátumu.    \r\n\nBol prečíslovaný 1 doklad."
                                        "\r\n\nZároveň bol aktualizovaný Peňažný denník.    ");
    EXPECT_EQ(ReceivablesSortedText(0), "Pohľadávky boli zotriedené podľa dátumu.    \r\n\n"
                                        "Neboli prečíslované žiadne doklady.\r\n\n"
                                        "Zároveň bol aktualizovaný Peňažný denník.    ");
    // Counts that are not set stay zero. As soon as one count is above zero all four lines are
    // printed, and a zero takes the same form as five or more.
    TRenumberedCounts counts;
    counts.Bank = 5;
    counts.Internal = 2;
    EXPECT_EQ(VouchersSortedText(TBookkeeping::SingleEntry, counts),
              "Peňažný denník bol zotriedený podľa dátumu.    \r\n\nBoli prečíslované doklady:    "
              "\r\n      5  bankových\r\n      0  príjmových pokladničných\r\n      0  výdavkových pokladničných"
              "\r\n      2  interné");
}

// A row that the database refuses in the middle: nothing of the run stays,
// the error is shown, the lists keep the database's numbers. A digit
// setting widened before the failure is kept (it is stored on its own).
TEST_F(Renumbering, FailureInTheMiddleChangesNothing)
{
    // FailingId is a place in the list, counted from 1. Because the dates run backwards, place p
    // gets counter 102 - p: place 95 gets 7, so the run stops while two digits suffice. Place 1
    // gets 101, after place 2 has reached 100 and widened the setting to 3.
    struct {
        int32_t FailingId;
        int ExpectedDigits;
    } const cases[] = {{95, 2}, {1, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.FailingId);
        Open(true);
        AddPartners();
        // Matches the value that Open gives to the setting in memory, so the stored and the loaded
        // value start equal and both can be checked afterwards.
        Db->Dm().SetSysInteger("LiabDigits", 2);
        // 101 liabilities entered in reverse date order: renumbering changes
        // every number and reaches the sequence 100 with the last one.
        TTransaction setup;
        // The setup uses its own transaction and commits it, so the rows are stored before the
        // lists are read and before the run begins.
        setup.StartTransaction();
        for (int i = 1; i <= 101; ++i) {
            TLiabilityRec l;
            l.PartnerId = 1;
            // A different invoice number on each line keeps the lines from sharing a voucher
            // number.
            l.InvoiceNr = QString::number(i);
            l.VoucherNr = 100000 + i;
            l.IssueDate = D(2010, 1, 1) + (101 - i);
            l.MaturityDate = l.IssueDate;
            l.ServiceId = -1;
            l.Payment = 10;
            l.Description = "Faktúra";
            InsertLiability(&setup, l);
        }
        setup.Commit();
        TLiabilityList list = Liabilities();
        // This entry pays the first liability, so its text would change if part of the run stayed.
        // The second entry pays nothing and is the row refused in the voucher run further down.
        AddEntry(1, 0, false, 100003, "5.3.2010", 5, "LiabilityId", list.front().LiabilityId);
        AddEntry(2, 0, false, 100004, "6.3.2010", 6);
        FailOnUpdate("Liabilities", "LiabilityId", list[c.FailingId - 1].LiabilityId);
        const auto numbersBefore = NumbersOf(list);
        const auto textsBefore = EntryTexts();

        // Used for both runs below, so the first failure must leave it closed and ready to be
        // started again.
        TTransaction tr;
        EXPECT_FALSE(Shown(SortAndRenumberLiabilities(&tr, DbSettings.Bookkeeping(), Partners(), list, Reload())));
        EXPECT_FALSE(tr.InTransaction());
        EXPECT_EQ(NumbersOf(Liabilities()), numbersBefore);
        // The list in memory must not keep numbers that the database has rolled back.
        EXPECT_EQ(NumbersOf(list), numbersBefore);
        EXPECT_EQ(EntryTexts(), textsBefore);
        // The liabilities call the reload step even after a failure, while the vouchers below do
        // not, so the count stays at 1 to the end.
        EXPECT_EQ(Reloads, 1);
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_TRUE(Messages[0].startsWith("Informácia|")) << Messages[0].toStdString();
        EXPECT_TRUE(Messages[0].contains("Zápis odmietnutý testom")) << Messages[0].toStdString();
        // Checked in memory and in the database, because both must keep the widened value although
        // the numbers were rolled back.
        EXPECT_EQ(DbSettings.LiabDigits, c.ExpectedDigits);
        EXPECT_EQ(Db->Dm().GetSysInteger("LiabDigits", 0), c.ExpectedDigits);

        // The vouchers: the refused entry undoes the rows written before it;
        // no reload after a failure.
        FailOnUpdate("BookEntries", "BookEntryId", 2);
        std::vector<TBookEntryRec> entries = Entries();
        const auto entriesBefore = EntryNumbers();
        // Entry 1 of 5 March comes before entry 2 of 6 March, so a row is already changed from
        // 100003 to 100001 when the trigger refuses the next one.
        EXPECT_FALSE(Shown(SortAndRenumberVouchers(&tr, DbSettings.Bookkeeping(), Banks(), entries, Reload())));
        EXPECT_EQ(EntryNumbers(), entriesBefore);
        EXPECT_EQ(Reloads, 1);
        // The second failure also returns its text, although no reload step was called.
        EXPECT_EQ(Messages.size(), 2u);
    }
}
