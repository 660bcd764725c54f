// The SIPO advances export without widgets: the classification of the
// ownerships for a collection month and the file it gives, byte for byte.
#include "house/sipo/SipoAdvances.h"
#include "core/base/CodePages.h"

#include <gtest/gtest.h>

namespace {

// Checks which owners a SIPO export reports for a collection month and what its file text says.
// The fixture keeps its records in memory in Lists, which small builders fill with flats, owners,
// plans and SIPO rows. Classify sorts the owners into new, changed and ended payers and marks
// ExportKind in Lists; FileText then produces the file from the same Lists, so the tests call
// Classify first and with the same choices. Both use May 2010 as the collection month. A stop text
// in the result means that an owner's data block the export.
const QString KSipoHeader = QStringLiteral("\"ECF001\";20.04.2010\r\n");
const QString KTail = QStringLiteral(";\"\";\"\";\"\";\"\";\"\"\r\n");

// The house "Lipová 12" (and the one-word entrance "Záhradná") in Žilina:
// ownerships since 2009 with their plans and SIPO rows, built per case.
class SipoAdvances : public ::testing::Test {
protected:
    TSipoAdvanceLists Lists;

    void SetUp() override
    {
        Lists.Entries = {{1, QStringLiteral("Lipová 12")}, {2, QStringLiteral("Záhradná")}};
        Lists.Foc.FocCity = QStringLiteral("Žilina");
        Lists.Foc.FocZip = QStringLiteral("01001");
    }

    // A flat with its ownership by a new person; returns the OwnerId.
    int32_t Owner(const QString &lastName, const QString &sipoNumber, int32_t entryId = 1,
                  const QString &number = QString())
    {
        // Ids run from 1 without gaps, so the owner with id n is at Lists.Owners[n - 1].
        const int32_t id = int32_t(Lists.Owners.size()) + 1;
        TRoomRec room;
        // Offsets of 100 for rooms and 200 for persons keep the ids apart, so a lookup with the
        // wrong kind of id finds nothing.
        room.RoomId = 100 + id;
        room.EntryId = entryId;
        room.RoomType = rtFlat;
        // Without a given number the flat takes the owner's id, which is why stop messages name
        // Byt 2 for the second owner.
        room.Number = number.isEmpty() ? QString::number(id) : number;
        Lists.Rooms.push_back(room);
        TPersonRec person;
        person.PersonId = 200 + id;
        person.LastName = lastName;
        person.FirstName = QStringLiteral("Ján");
        Lists.Persons.push_back(person);
        TOwnerRec owner;
        owner.OwnerId = id;
        owner.PersonId = person.PersonId;
        owner.RoomId = room.RoomId;
        owner.FromDate = EncodeDate(2009, 1, 1);
        owner.SipoNumber = sipoNumber;
        Lists.Owners.push_back(owner);
        return id;
    }
    // A plan of the ownership from the month on (plans are kept by date).
    void Plan(int32_t ownerId, int year, int month, double payment)
    {
        Lists.Plans.push_back({int32_t(Lists.Plans.size()) + 1, ownerId, EncodeDate(year, month, 1), payment});
        std::stable_sort(Lists.Plans.begin(), Lists.Plans.end(),
                         [](const TAdvancePlanRec &a, const TAdvancePlanRec &b) { return a.FromDate < b.FromDate; });
    }
    void Sipo(int32_t ownerId, int year, int month, bool included)
    {
        // Unlike the plans, these rows are not sorted, so the tests add an owner's rows from the
        // oldest on.
        Lists.Sipos.push_back({int32_t(Lists.Sipos.size()) + 1, ownerId, EncodeDate(year, month, 1), included});
    }
    // Payers with a plan since January 2010: one who joins SIPO in May 2010,
    // one in it since January, one who leaves it in May.
    int32_t Joining(const QString &lastName, const QString &sipoNumber, double payment)
    {
        const int32_t id = Owner(lastName, sipoNumber);
        Plan(id, 2010, 1, payment);
        // Joining in the collection month itself is what makes a new payer, though the plan has
        // run since January.
        Sipo(id, 2010, 5, true);
        return id;
    }
    int32_t Staying(const QString &lastName, const QString &sipoNumber, double payment)
    {
        const int32_t id = Owner(lastName, sipoNumber);
        Plan(id, 2010, 1, payment);
        // Included before May and with one unchanged plan: such a payer is not reported unless it
        // is asked for.
        Sipo(id, 2010, 1, true);
        return id;
    }
    int32_t Leaving(const QString &lastName, const QString &sipoNumber, double payment)
    {
        const int32_t id = Owner(lastName, sipoNumber);
        Plan(id, 2010, 1, payment);
        Sipo(id, 2009, 1, true);
        // A row that excludes the owner from the collection month on makes an ended payer; the row
        // of 2009 is the membership it ends.
        Sipo(id, 2010, 5, false);
        return id;
    }
    void RuleOneMonthAhead()
    {
        TAdvPlanMaturityRec rule;
        rule.AdvPlanMaturityId = 1;
        rule.FromDate = EncodeDate(2009, 1, 1);
        rule.MaturityDay = 15;
        // With InMonth false the advance belongs to the month after the collection month: May then
        // reports June. Without a rule May reports May.
        rule.InMonth = false;
        Lists.Maturities.push_back(rule);
    }

    TSipoClassification Classify(bool changeAll = false, bool excludeAll = false)
    {
        return ClassifySipoOwners(Lists, Choices(changeAll, excludeAll));
    }
    static TSipoAdvanceChoices Choices(bool changeAll = false, bool excludeAll = false)
    {
        return {EncodeDate(2010, 5, 1), changeAll, excludeAll};
    }
    QString FileText(bool changeAll = false, bool excludeAll = false)
    {
        return IpzFileText(SipoAdvancesFile(Lists, Choices(changeAll, excludeAll), QStringLiteral("ECF001"),
                                            QStringLiteral("ABCDE12345"), QDate(2010, 4, 20)));
    }
};

} // namespace

// Three plans surround the collection month: 40 from January, 45.50 from May and 50 from June.
// Without a rule the one valid in May counts, hence 4550 cents.
TEST_F(SipoAdvances, MayOf2010WithTheDefaultRuleReportsMayAdvances)
{
    const int32_t novak = Owner(QStringLiteral("Novák"), QString());
    Plan(novak, 2010, 1, 40);
    Plan(novak, 2010, 5, 45.5);
    Plan(novak, 2010, 6, 50);
    Sipo(novak, 2010, 5, true);
    const int32_t kral = Owner(QStringLiteral("Kráľ"), QStringLiteral("1111111111"));
    Plan(kral, 2009, 1, 30);
    Sipo(kral, 2009, 3, true);
    Sipo(kral, 2010, 5, false);

    const TSipoClassification result = Classify();
    EXPECT_EQ(result.Stop, QString());
    ASSERT_TRUE(result.NewPayers && result.ChangedPayers && result.EndedPayers);
    EXPECT_EQ(result.NewPayers->Count, 1);
    EXPECT_EQ(result.NewPayers->Cents, 4550);
    EXPECT_EQ(result.EndedPayers->Count, 1);
    EXPECT_EQ(result.EndedPayers->Cents, 3000);
    // The ended payer is a line but adds no money: the trailer reads 2 lines and 45,50, without
    // the 30 that ended. The IZ line leaves the month empty and gives an end date instead of an
    // amount.
    EXPECT_EQ(FileText(), KSipoHeader +
                              QStringLiteral("\"IP\";\"ABCDE12345\";\"\";\"0510\";\"Novák\";\"Ján\";\"\";\"\";"
                                             "\"Žilina\";\"Lipová\";\"12\";\"\";\"1\";\"01001\";;45,50") +
                              KTail +
                              QStringLiteral("\"IZ\";\"ABCDE12345\";\"1111111111\";\"\";\"Kráľ\";\"Ján\";\"\";\"\";"
                                             "\"Žilina\";\"Lipová\";\"12\";\"\";\"2\";\"01001\";\"01.05.2010\";\"\"") +
                              KTail + QStringLiteral("2;45,50\r\n"));
}

TEST_F(SipoAdvances, RuleOneMonthAheadReportsJuneAdvances)
{
    RuleOneMonthAhead();
    const int32_t novak = Owner(QStringLiteral("Novák"), QString());
    Plan(novak, 2010, 1, 40);
    Plan(novak, 2010, 5, 45.5);
    Plan(novak, 2010, 6, 50);
    Sipo(novak, 2010, 5, true);
    const int32_t kral = Owner(QStringLiteral("Kráľ"), QStringLiteral("1111111111"));
    Plan(kral, 2009, 1, 30);
    Plan(kral, 2010, 5, 33);
    Plan(kral, 2010, 6, 36);
    Sipo(kral, 2009, 3, true);
    Sipo(kral, 2010, 5, false);

    const TSipoClassification result = Classify();
    EXPECT_EQ(result.NewPayers->Cents, 5000);
    // An ended payer: its last plan begun by the month before June.
    EXPECT_EQ(result.EndedPayers->Cents, 3300);
    // The rule moves the amount, not the period: the line still carries 0510, the collection
    // month.
    EXPECT_TRUE(FileText().contains(QStringLiteral(";\"0510\";\"Novák\"")));
    EXPECT_TRUE(FileText().endsWith(QStringLiteral("\r\n2;50,00\r\n")));
}

// The late plan starts in June while May is reported, so there is no amount to collect. The stop
// comes at the second owner: the first keeps its mark, but none of the three groups is given.
TEST_F(SipoAdvances, NewPayerWhosePlanStartsAfterTheAdvanceMonthStops)
{
    Joining(QStringLiteral("Adam"), QString(), 20);
    const int32_t late = Owner(QStringLiteral("Neskorý"), QString());
    Plan(late, 2010, 6, 40);
    Sipo(late, 2010, 5, true);

    const TSipoClassification result = Classify();
    EXPECT_EQ(result.Stop, QStringLiteral("Export nie je možné vykonať.\r\n\nVlastník nemá na zvolené obdobie "
                                          "vytvorený predpis:   \r\n\n    Byt 2 - Neskorý"));
    EXPECT_FALSE(result.NewPayers);
    EXPECT_FALSE(result.ChangedPayers);
    EXPECT_FALSE(result.EndedPayers);
    // The kinds given before the stop stay.
    EXPECT_EQ(Lists.Owners[0].ExportKind, QStringLiteral("IP"));
    EXPECT_EQ(Lists.Owners[1].ExportKind, QString());
}

// One payer keeps 25, the other goes from 25 to 27.30 in May. By default just the second is
// reported.
TEST_F(SipoAdvances, UnchangedAdvanceIsLeftOutUnlessAskedFor)
{
    Staying(QStringLiteral("Stály"), QStringLiteral("2222222222"), 25);
    const int32_t changed = Owner(QStringLiteral("Zmenený"), QStringLiteral("3333333333"));
    Plan(changed, 2010, 1, 25);
    Plan(changed, 2010, 5, 27.3);
    Sipo(changed, 2010, 2, true);

    TSipoClassification result = Classify();
    EXPECT_EQ(result.ChangedPayers->Count, 1);
    EXPECT_EQ(result.ChangedPayers->Cents, 2730);
    EXPECT_EQ(result.ChangedPayers->PreviousCents, 2500);
    EXPECT_EQ(FileText(),
              KSipoHeader +
                  QStringLiteral("\"IS\";\"ABCDE12345\";\"3333333333\";\"0510\";\"Zmenený\";\"Ján\";\"\";\"\";"
                                 "\"Žilina\";\"Lipová\";\"12\";\"\";\"2\";\"01001\";;27,30") +
                  KTail + QStringLiteral("1;27,30\r\n"));

    // Asking for unchanged advances marks the owners anew: the sums become 25 + 27.30 = 52.30 now
    // and 25 + 25 = 50 before.
    result = Classify(true);
    EXPECT_EQ(result.ChangedPayers->Count, 2);
    EXPECT_EQ(result.ChangedPayers->Cents, 5230);
    EXPECT_EQ(result.ChangedPayers->PreviousCents, 5000);
    EXPECT_TRUE(FileText(true).contains(QStringLiteral(";\"2222222222\";\"0510\";\"Stály\"")));
    EXPECT_TRUE(FileText(true).endsWith(QStringLiteral("\r\n2;52,30\r\n")));
}

// A missing SIPO number is normal for a new payer, whose line leaves it empty, but an ended payer
// cannot be reported without it. This stop still returns the two groups settled before, unlike the
// stop for a missing plan.
TEST_F(SipoAdvances, EndedPayerWithoutSipoNumberStopsAndNewPayerWithoutItIsReported)
{
    Joining(QStringLiteral("Nový"), QString(), 20);
    Leaving(QStringLiteral("Odchádzajúci"), QString(), 20);

    const TSipoClassification result = Classify();
    EXPECT_EQ(result.Stop, QStringLiteral("Export nie je možné vykonať.   \r\n\nVlastník nemá zadané EČP:   "
                                          "\r\n\n    Byt 2 - Odchádzajúci"));
    EXPECT_TRUE(result.NewPayers);
    EXPECT_TRUE(result.ChangedPayers);
    EXPECT_FALSE(result.EndedPayers);
    EXPECT_TRUE(FileText().contains(QStringLiteral("\"IP\";\"ABCDE12345\";\"\";\"0510\";\"Nový\"")));
}

TEST_F(SipoAdvances, OnlyEndedForEverySipoPayerWritesOnlyIzLinesAndZeroSum)
{
    Joining(QStringLiteral("Nový"), QStringLiteral("4444444444"), 20);
    Staying(QStringLiteral("Stály"), QStringLiteral("2222222222"), 25);
    Leaving(QStringLiteral("Odchádzajúci"), QStringLiteral("5555555555"), 30);
    // A number and a plan without a SIPO row: this owner was not in SIPO, so there is nothing to
    // end and the 99 stays out of the sum.
    const int32_t never = Owner(QStringLiteral("Mimo"), QStringLiteral("6666666666"));
    Plan(never, 2010, 1, 99);

    const TSipoClassification result = Classify(false, true);
    EXPECT_EQ(result.NewPayers->Count, 0);
    EXPECT_EQ(result.ChangedPayers->Count, 0);
    EXPECT_EQ(result.EndedPayers->Count, 2);
    // 25 of the staying payer and 30 of the leaving one. The joining payer starts in May itself
    // and is left out.
    EXPECT_EQ(result.EndedPayers->Cents, 5500);
    const QString text = FileText(false, true);
    EXPECT_EQ(text.count(QStringLiteral("\"IZ\"")), 2);
    EXPECT_FALSE(text.contains(QStringLiteral("\"IP\"")));
    EXPECT_FALSE(text.contains(QStringLiteral("\"IS\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("\"Stály\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("\"Odchádzajúci\"")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n2;0,00\r\n")));
}

TEST_F(SipoAdvances, NobodyReportedGivesHeaderAndZeroTrailer)
{
    Staying(QStringLiteral("Stály"), QStringLiteral("2222222222"), 25);
    EXPECT_EQ(Classify().Stop, QString());
    // An export with nobody to report is no error: the file is still complete, with a trailer of
    // zero lines.
    EXPECT_EQ(FileText(), KSipoHeader + QStringLiteral("0;0,00\r\n"));
}

// The owners are added in a different order from the expected lines: the later entrance first, a
// changed payer between two new ones.
TEST_F(SipoAdvances, LinesFollowKindThenEntranceThenRoomAndOneWordEntranceHasNoNumber)
{
    const int32_t garden = Owner(QStringLiteral("Záhradník"), QString(), 2, QStringLiteral("1"));
    Plan(garden, 2010, 1, 10);
    Sipo(garden, 2010, 5, true);
    const int32_t changed = Owner(QStringLiteral("Zmenený"), QStringLiteral("3333333333"), 1, QStringLiteral("5"));
    Plan(changed, 2010, 1, 25);
    Plan(changed, 2010, 5, 26);
    Sipo(changed, 2010, 2, true);
    const int32_t lipova = Owner(QStringLiteral("Lipový"), QString(), 1, QStringLiteral("9"));
    Plan(lipova, 2010, 1, 12);
    Sipo(lipova, 2010, 5, true);

    ASSERT_EQ(Classify().Stop, QString());
    const QStringList lines = FileText().split(QStringLiteral("\r\n"));
    // Header, three payer lines and the trailer make five; the sixth is the empty piece after the
    // closing line break.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[1].contains(QStringLiteral("\"Lipový\"")));
    // An entrance name of one word is taken as the street, and the house number stays empty.
    EXPECT_TRUE(lines[2].contains(QStringLiteral("\"Záhradník\";\"Ján\";\"\";\"\";\"Žilina\";\"Záhradná\";\"\";")));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("\"IS\"")));
    // 12 + 10 + 26 = 48 over the three lines.
    EXPECT_EQ(lines[4], QStringLiteral("3;48,00"));
}

TEST_F(SipoAdvances, FileIsWindows1250)
{
    Joining(QStringLiteral("Kráľ"), QString(), 20);
    ASSERT_EQ(Classify().Stop, QString());
    const QByteArray bytes = IpzFileBytes(
        SipoAdvancesFile(Lists, Choices(), QStringLiteral("ECF001"), QStringLiteral("ABCDE12345"), QDate(2010, 4, 20)));
    // In Windows-1250 á is the byte E1 and ľ the byte BE, one byte each where UTF-8 takes two.
    EXPECT_TRUE(bytes.contains(QByteArray("\"Kr\xE1\xBE\"")));
    EXPECT_EQ(DecodeWin1250(bytes), FileText());
}

// The export proposes the month after today's, also on the last days of a
// month whose next month is shorter, and at most the latest allowed month.
TEST(SipoCollectionMonth, ProposedIsTheMonthAfterTodaysUpToTheLatest)
{
    const TDateTime latest = EncodeDate(2012, 12, 1);
    // Adding a month to 31 January must give February and not spill into March; 31 December moves
    // to the next year. In December 2012 the next month would be January 2013, past the latest, so
    // the latest is kept.
    const struct {
        QDate Today;
        TDateTime Proposed;
    } cases[] = {
        {QDate(2010, 4, 20), EncodeDate(2010, 5, 1)},   {QDate(2010, 1, 31), EncodeDate(2010, 2, 1)},
        {QDate(2012, 1, 31), EncodeDate(2012, 2, 1)},   {QDate(2010, 3, 31), EncodeDate(2010, 4, 1)},
        {QDate(2010, 8, 31), EncodeDate(2010, 9, 1)},   {QDate(2010, 12, 31), EncodeDate(2011, 1, 1)},
        {QDate(2012, 11, 30), EncodeDate(2012, 12, 1)}, {QDate(2012, 12, 31), latest},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ProposedCollectionMonth(c.Today, latest), c.Proposed) << c.Today.toString().toStdString();
}
