// What the partner import makes of the source partners, without a
// database: new, equal, kept and replaced partners by policy and answer,
// and the texts of a run.

#include "receivables/partners/PartnerImport.h"
#include "receivables/partners/PartnerImportTexts.h"
#include "tests/receivables/PartnerFixture.h"

#include <gtest/gtest.h>

namespace {

// Feeds PlanPartnerImport a fixed source and register and compares the partners it plans to insert
// and to update, then checks the Slovak texts built for a run. The partners are records made in
// memory, with ids set by hand so that a planned write can be traced to the side it came from.
// Answers to duplicates come from a script that also records what was asked, so the questions are
// compared as well as the outcome. Register and Source belong together: the expected lists rest on
// their names, ids, IČO and order, so a change to either changes those lists.
TPartnerRec Existing(int32_t id, const QString &name, const QString &ico)
{
    // The city is the same for all of them, so apart from the id only the name and the IČO can
    // make two partners differ.
    TPartnerRec partner = APartnerRec(name, ico, QStringLiteral("Žilina"));
    partner.PartnerId = id;
    return partner;
}

// The register: three partners, by name.
const std::vector<TPartnerRec> &Register()
{
    // Built once and handed out by reference; a test that wants other data changes a copy.
    static const std::vector<TPartnerRec> partners = {Existing(11, QStringLiteral("Alfa"), QStringLiteral("111")),
                                                      Existing(12, QStringLiteral("Beta"), QStringLiteral("222")),
                                                      Existing(13, QStringLiteral("Gama"), QStringLiteral("333"))};
    return partners;
}

// The source: Alfa as it is here, Beta and Gama with another IČO, a new
// Delta and "ALFA", which differs from Alfa only in letter case.
std::vector<TPartnerRec> Source()
{
    // The ids 501 to 505 overlap none of the register's, so an update that carried the source's id
    // would show at once.
    std::vector<TPartnerRec> source = {Existing(501, QStringLiteral("ALFA"), QStringLiteral("999")),
                                       Existing(502, QStringLiteral("Alfa"), QStringLiteral("111")),
                                       Existing(503, QStringLiteral("Beta"), QStringLiteral("2222")),
                                       Existing(504, QStringLiteral("Delta"), QStringLiteral("444")),
                                       Existing(505, QStringLiteral("Gama"), QStringLiteral("3333"))};
    return source;
}

// Writes a partner as name:id:IČO, so that one comparison also covers the id a write would carry:
// -1 for an insert, the register's id for an update.
QStringList Names(const std::vector<TPartnerRec> &partners)
{
    QStringList names;
    for (const TPartnerRec &p : partners)
        names << QStringLiteral("%1:%2:%3").arg(p.Name).arg(p.PartnerId).arg(p.ICO);
    return names;
}

using C = TDuplicateChoice;

TEST(ImportPartnersPlan, PoliciesAndAnswersDecideTheDifferingDuplicates)
{
    // The same under every policy, as neither name is in the register: ALFA and Delta drop their
    // ids 501 and 504 for -1.
    const QStringList created = {QStringLiteral("ALFA:-1:999"), QStringLiteral("Delta:-1:444")};
    const struct {
        const char *What;
        TDuplicatePolicy Policy;
        // Used in the order the duplicates come up, Beta before Gama; true in an answer extends it
        // to the duplicates after it.
        std::vector<TDuplicateAnswer> Answers;
        // Each question as the source partner's name/IČO.
        QStringList Asked;
        QStringList Replaced;
    } cases[] = {
        {"keep", TDuplicatePolicy::Keep, {}, {}, {}},
        {"replace", TDuplicatePolicy::Replace, {}, {}, {"Beta:12:2222", "Gama:13:3333"}},
        {"ask: replace, keep",
         TDuplicatePolicy::Ask,
         {{C::Replace, false}, {C::Keep, false}},
         {"Beta/2222", "Gama/3333"},
         {"Beta:12:2222"}},
        {"ask: keep, replace",
         TDuplicatePolicy::Ask,
         {{C::Keep, false}, {C::Replace, false}},
         {"Beta/2222", "Gama/3333"},
         {"Gama:13:3333"}},
        {"ask: replace all",
         TDuplicatePolicy::Ask,
         {{C::Replace, true}},
         {"Beta/2222"},
         {"Beta:12:2222", "Gama:13:3333"}},
        {"ask: keep all", TDuplicatePolicy::Ask, {{C::Keep, true}}, {"Beta/2222"}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        TScriptedAnswers answers{c.Answers, {}};
        const TPartnerImportPlan plan = PlanPartnerImport(Source(), Register(), c.Policy, answers.Ask());
        EXPECT_FALSE(plan.Cancelled);
        EXPECT_EQ(answers.Asked, c.Asked);
        // No answer may be left over: with "replace all" the single answer has to serve both Beta
        // and Gama.
        EXPECT_TRUE(answers.Answers.empty());
        EXPECT_EQ(Names(plan.Inserts), created);
        // An update joins the register's id with the source's data: Beta, 503 in the source and 12
        // here, becomes Beta:12:2222.
        EXPECT_EQ(Names(plan.Updates), c.Replaced);
        EXPECT_EQ(plan.Created(), 2);
        EXPECT_EQ(plan.Replaced(), c.Replaced.size());
    }
}

// Cancel abandons the whole run, also the partners decided before it.
TEST(ImportPartnersPlan, CancelOnAnyDuplicateLeavesNothingToWrite)
{
    // The first script cancels at Beta, the second at Gama after Beta was already to be replaced.
    for (const std::vector<TDuplicateAnswer> &script :
         {std::vector<TDuplicateAnswer>{{C::Cancel, false}},
          std::vector<TDuplicateAnswer>{{C::Replace, false}, {C::Cancel, true}}}) {
        TScriptedAnswers answers{script, {}};
        const TPartnerImportPlan plan = PlanPartnerImport(Source(), Register(), TDuplicatePolicy::Ask, answers.Ask());
        EXPECT_TRUE(plan.Cancelled);
        // ALFA stands before Beta in the source, so this also shows that new partners met before
        // the cancel are dropped.
        EXPECT_TRUE(plan.Inserts.empty());
        EXPECT_TRUE(plan.Updates.empty());
        EXPECT_TRUE(answers.Answers.empty());
    }
}

TEST(ImportPartnersPlan, EqualOrEmptySourcesPlanNothing)
{
    // Fails the test when called: under the Ask policy an equal partner has to be passed over
    // before any question. The empty answer only lets the run go on.
    const TAskDuplicate never = [](const TPartnerRec &, const TPartnerRec &) {
        ADD_FAILURE() << "asked about an equal partner";
        return TDuplicateAnswer{};
    };
    // Equal in every text but the id: nothing; an empty text equals a null one.
    std::vector<TPartnerRec> same = Register();
    // Differs from the register's 12, so ids must play no part in the comparison.
    same[1].PartnerId = 77;
    same[1].Note = QStringLiteral("");
    for (const auto &source : {same, std::vector<TPartnerRec>{}}) {
        const TPartnerImportPlan plan = PlanPartnerImport(source, Register(), TDuplicatePolicy::Ask, never);
        EXPECT_FALSE(plan.Cancelled);
        EXPECT_EQ(plan.Created() + plan.Replaced(), 0);
    }
}

TEST(ImportPartnersTexts, QuestionCountsAndVersionRefusals)
{
    const QString head = QStringLiteral("Súhlasíte s tým, aby Import:         \r\n\n");
    // A count of zero leaves its line out; one takes "partnera", three and five take "partnerov".
    EXPECT_EQ(PartnerImportQuestion(1, 0), head + QStringLiteral("     vytvoril 1 partnera"));
    EXPECT_EQ(PartnerImportQuestion(0, 3), head + QStringLiteral("     nahradil 3 partnerov"));
    EXPECT_EQ(PartnerImportQuestion(5, 1),
              head + QStringLiteral("     vytvoril 5 partnerov\r\n     nahradil 1 partnera"));

    // The source's version comes first, the program's second; equal versions give no text. Two
    // digits hold each lower part: 50703 reads 5.7.3, while 50800 reads 5.8 because a last part of
    // zero is not printed.
    EXPECT_EQ(ImportVersionText(50703, 50703), QString());
    EXPECT_EQ(ImportVersionText(50800, 50703),
              QStringLiteral("Zvolená databáza si vyžaduje novšiu verziu programu.       \r\n\n"
                             "   Nainštalovaná verzia:    5.7.3\r\n"
                             "   Požadovaná verzia:       5.8"));
    EXPECT_EQ(ImportVersionText(0, 50703),
              QStringLiteral("Zvolená databáza je v staršej verzii ako program.       \r\n\n"
                             "   Verzia databázy:    0.0\r\n"
                             "   Verzia programu:    5.7.3\r\n\n"
                             "Otvorte najprv túto databázu v aktuálnej verzii programu.   "));
    // True stands for a source without partners, false for one whose partners are all here
    // already.
    EXPECT_EQ(NothingToImportText(true), QStringLiteral("V zvolenej databáze nie je žiadny partner.   "));
    EXPECT_EQ(NothingToImportText(false), QStringLiteral("Všetci partneri z tejto databázy už boli naimportovaní.   "));
}

TEST(ImportPartnersTexts, ComparisonShowsElevenLinesInTheirOrder)
{
    TPartnerRec partner =
        APartnerRec(QStringLiteral("Tepláreň a.s."), QStringLiteral("36403008"), QStringLiteral("Žilina"));
    partner.DIC = QStringLiteral("2020171244");
    partner.Street = QStringLiteral("Vysokoškolákov");
    partner.StreetNr = QStringLiteral("8");
    partner.ZIP = QStringLiteral("01008");
    partner.AccountNr = QStringLiteral("1234567890");
    partner.BankCode = QStringLiteral("0900");
    partner.Proxy = QStringLiteral("Ing. Novák");
    partner.Phone = QStringLiteral("041 111");
    partner.Mobile = QStringLiteral("0905 222");
    partner.Email = QStringLiteral("info@teplaren.sk");
    partner.Note = QStringLiteral("dodávateľ tepla");
    // Fourteen fields make eleven lines, since IČO with DIČ, street with number, and account with
    // bank code share one each.
    EXPECT_EQ(
        PartnerComparisonLines(partner),
        (QStringList{"Tepláreň a.s.", "36403008, 2020171244", "Vysokoškolákov 8", "Žilina", "01008",
                     "1234567890 / 0900", "Ing. Novák", "041 111", "0905 222", "info@teplaren.sk", "dodávateľ tepla"}));
    // Missing parts leave no separators behind; the lines stay eleven.
    const TPartnerRec sparse = APartnerRec(QStringLiteral("Len názov"), QString(), QString());
    // Holds only the second half of two pairs, so a separator printed regardless would show as ",
    // 2020" or "/ 0200".
    TPartnerRec dicOnly = sparse;
    dicOnly.DIC = QStringLiteral("2020");
    dicOnly.BankCode = QStringLiteral("0200");
    const QStringList lines = PartnerComparisonLines(dicOnly);
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[1], QStringLiteral("2020"));
    EXPECT_EQ(lines[5], QStringLiteral("0200"));
    // Joined with nothing between them, the lines give just the name, so the other ten are empty.
    EXPECT_EQ(PartnerComparisonLines(sparse).join(QString()), QStringLiteral("Len názov"));
}

} // namespace
