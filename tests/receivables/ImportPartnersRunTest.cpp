// A run of the partner import on database files beside the open one: the
// refused sources, the comparisons and the question, and the open database
// after each run, with the import connection closed whatever the end.

#include "core/rules/MoneyLookups.h"
#include "db/tables/Liabilities.h"
#include "receivables/partners/PartnerImportRun.h"
#include "receivables/partners/PartnerImportTexts.h"
#include "tests/receivables/PartnerFixture.h"

#include <QFile>
#include <random>

namespace {

// Runs RunPartnerImport on source files made in the fixture's folder and checks how each run
// ended, what it asked and what the open database holds afterwards. Import is the common path: it
// loads the register, clears the records of the previous run and passes two callbacks, the
// scripted answers to duplicates and a confirmation that notes its question. Script.Answers and
// ConfirmAnswer therefore have to be set before Import, and Script.Asked and Questions read before
// the next call clears them. Stored reads the open database anew, so the tests compare rows really
// written, not the plan.
class ImportPartnersRun : public TPartnerTest {
protected:
    std::vector<TPartnerRec> Register; // the register's list as loaded
    TScriptedAnswers Script;
    // Returned to the run when it asks for its final consent; false makes it end as Declined.
    bool ConfirmAnswer = true;
    // Empty after a run that ended before the final question.
    QStringList Questions;

    // Runs the import of the file with the register loaded first.
    TPartnerImportOutcome Import(const QString &file, TDuplicatePolicy policy = TDuplicatePolicy::Ask)
    {
        // Loaded again for every run: after a committed import the old list would make the
        // partners just written look new or changed.
        Register = StoredPartners();
        // Only the record of questions is cleared; the answers were set by the test before the
        // call and have to survive it.
        Script.Asked.clear();
        Questions.clear();
        TPartnerImportRequest request;
        request.SourceFile = file;
        request.Policy = policy;
        // The request takes an address, so the list is a member that outlives the call.
        request.Existing = &Register;
        request.Ask = Script.Ask();
        request.Confirm = [this](const QString &question) {
            Questions << question;
            return ConfirmAnswer;
        };
        const TPartnerImportOutcome outcome = RunPartnerImport(request);
        // Checked here so that it covers every end a test reaches: committed, declined, cancelled,
        // refused or failed.
        EXPECT_FALSE(Db->Dm().Import().IsConnected()) << "the import connection stayed open";
        return outcome;
    }

    // The open database's partners as "name:ico:city".
    static QStringList Stored()
    {
        QStringList rows;
        for (const TPartnerRec &p : StoredPartners())
            rows << QStringLiteral("%1:%2:%3").arg(p.Name, p.ICO, p.City);
        return rows;
    }

    // Here: Alfa, Beta, Gama; in the source "zdroj.d25": Alfa equal, Beta and
    // Gama changed, Delta new, "BETA" new (letter case).
    QString TwoDatabases()
    {
        // All three start with IČO 1 and Žilina, while the changed and new source partners have 2
        // to 5 and other cities, so a stored row tells which record it came from.
        for (const char *name : {"Alfa", "Beta", "Gama"})
            StorePartner(APartnerRec(QString::fromLatin1(name), QStringLiteral("1"), QStringLiteral("Žilina")));
        return SourceDatabase(QStringLiteral("zdroj.d25"),
                              {APartnerRec(QStringLiteral("Alfa"), QStringLiteral("1"), QStringLiteral("Žilina")),
                               APartnerRec(QStringLiteral("Beta"), QStringLiteral("2"), QStringLiteral("Martin")),
                               APartnerRec(QStringLiteral("BETA"), QStringLiteral("3"), QStringLiteral("Nitra")),
                               APartnerRec(QStringLiteral("Delta"), QStringLiteral("4"), QStringLiteral("Trnava")),
                               APartnerRec(QStringLiteral("Gama"), QStringLiteral("5"), QStringLiteral("Košice"))});
    }
    // The rows of the open database after TwoDatabases and before any import.
    const QStringList KBefore = {"Alfa:1:Žilina", "Beta:1:Žilina", "Gama:1:Žilina"};
};

using Choice = TDuplicateChoice;
using E = TPartnerImportEnd;

TEST_F(ImportPartnersRun, RefusedSourcesLeaveTheDatabaseAsItWas)
{
    // Stored without a city, hence the row "Alfa:1:" below; a partner let through from a source
    // would add "Nový" to it.
    StorePartner(APartnerRec(QStringLiteral("Alfa"), QStringLiteral("1")));
    const std::vector<TPartnerRec> one = {APartnerRec(QStringLiteral("Nový"))};
    const QString older = SourceDatabase(QStringLiteral("stara.d24"), one, ProgVersion - 1);
    const QString newer = SourceDatabase(QStringLiteral("nova.d27"), one, ProgVersion + 1);
    // A source without a version is reported as version 0, so its text is the one for an older
    // database.
    const QString unversioned = SourceDatabase(QStringLiteral("bez.d23"), one, NullInt);
    const QString damaged = QDir(Db->Folder()).filePath(QStringLiteral("poskodena.d22"));
    {
        // The block closes the file, so that its bytes are written out before the import opens it.
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A file of full size with one repeated byte: it exists, yet the connection to it must
        // fail just as for the missing one.
        file.write(QByteArray(64 * 1024, '\x5a'));
    }
    // A database of another program: no settings, no partners.
    const QString foreign = QDir(Db->Folder()).filePath(QStringLiteral("cudzia.d21"));
    CopySchemaDatabase(TTestDatabase::Schema::None, foreign);

    const struct {
        const char *What;
        QString File;
        TPartnerImportEnd End;
        QString Text;
    } cases[] = {
        {"one release behind", older, E::VersionRefused, ImportVersionText(ProgVersion - 1, ProgVersion)},
        {"one release ahead", newer, E::VersionRefused, ImportVersionText(ProgVersion + 1, ProgVersion)},
        {"no version", unversioned, E::VersionRefused, ImportVersionText(0, ProgVersion)},
        {"missing", QDir(Db->Folder()).filePath(QStringLiteral("chyba.d20")), E::ConnectionFailed,
         QStringLiteral("Nepodarilo sa vytvoriť spojenie so zvolenou databázou.   ")},
        {"damaged", damaged, E::ConnectionFailed,
         QStringLiteral("Nepodarilo sa vytvoriť spojenie so zvolenou databázou.   ")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        const TPartnerImportOutcome outcome = Import(c.File);
        EXPECT_EQ(outcome.End, c.End);
        EXPECT_EQ(outcome.Text, c.Text);
        // A refusal comes before the user is asked to confirm anything.
        EXPECT_TRUE(Questions.empty());
        EXPECT_EQ(Stored(), QStringList{"Alfa:1:"});
    }
    // The table takes its texts from the same function as the run, so their direction is checked
    // by words here: one release behind must read as older, one ahead as newer.
    EXPECT_TRUE(ImportVersionText(ProgVersion - 1, ProgVersion).contains(QStringLiteral("staršej verzii")));
    EXPECT_TRUE(ImportVersionText(ProgVersion + 1, ProgVersion).contains(QStringLiteral("novšiu verziu")));

    // The engine's own text for a source it can open but not read.
    const TPartnerImportOutcome outcome = Import(foreign);
    // The file did open, so the end is not ConnectionFailed; the wording is the engine's, so only
    // its presence is checked.
    EXPECT_EQ(outcome.End, E::DatabaseError);
    EXPECT_FALSE(outcome.Text.isEmpty());
    EXPECT_EQ(Stored(), QStringList{"Alfa:1:"});
}

TEST_F(ImportPartnersRun, TheSameDatabaseTwiceWritesNothingTheSecondTime)
{
    const QString source = TwoDatabases();
    const TPartnerImportOutcome first = Import(source, TDuplicatePolicy::Replace);
    EXPECT_EQ(first.End, E::Committed);
    // BETA and Delta are new, Beta and Gama replaced; Alfa is equal and counts in neither number.
    EXPECT_EQ(first.Created, 2);
    EXPECT_EQ(first.Replaced, 2);
    ASSERT_EQ(Questions.size(), 1);
    EXPECT_EQ(Questions[0], PartnerImportQuestion(2, 2));
    // BETA and Beta stay two partners, as names are matched with their letter case.
    const QStringList after = {"Alfa:1:Žilina", "BETA:3:Nitra", "Beta:2:Martin", "Delta:4:Trnava", "Gama:5:Košice"};
    EXPECT_EQ(Stored(), after);

    // After the first run every source partner equals a stored one, so the policy no longer
    // matters, and even Ask raises no comparison.
    for (const TDuplicatePolicy policy : {TDuplicatePolicy::Keep, TDuplicatePolicy::Replace, TDuplicatePolicy::Ask}) {
        const TPartnerImportOutcome again = Import(source, policy);
        EXPECT_EQ(again.End, E::NothingToImport);
        EXPECT_EQ(again.Text, QStringLiteral("Všetci partneri z tejto databázy už boli naimportovaní.   "));
        EXPECT_TRUE(Script.Asked.empty());
        EXPECT_TRUE(Questions.empty());
        EXPECT_EQ(Stored(), after);
    }
    // Ends the same way as a source already imported, but with a text of its own.
    const TPartnerImportOutcome empty = Import(SourceDatabase(QStringLiteral("prazdna.d25"), {}));
    EXPECT_EQ(empty.End, E::NothingToImport);
    EXPECT_EQ(empty.Text, QStringLiteral("V zvolenej databáze nie je žiadny partner.   "));
}

TEST_F(ImportPartnersRun, ReplaceAllOnTheFirstDuplicateAsksNoMore)
{
    const QString source = TwoDatabases();
    // One answer with true has to cover Gama too; a second question would find the script empty.
    Script.Answers = {{Choice::Replace, true}};
    const TPartnerImportOutcome outcome = Import(source);
    EXPECT_EQ(outcome.End, E::Committed);
    EXPECT_EQ(Script.Asked, QStringList{"Beta/2"});
    EXPECT_EQ(Stored(),
              (QStringList{"Alfa:1:Žilina", "BETA:3:Nitra", "Beta:2:Martin", "Delta:4:Trnava", "Gama:5:Košice"}));
}

// Cancel on any comparison, or No to the question, and the database is as
// it was, also for the partners decided before.
TEST_F(ImportPartnersRun, CancelOrNoLeavesTheDatabaseAsItWas)
{
    const QString source = TwoDatabases();
    const struct {
        const char *What;
        std::vector<TDuplicateAnswer> Answers;
        // Matters only when all comparisons were answered, as a cancel ends the run before the
        // question.
        bool Confirm;
        TPartnerImportEnd End;
        QStringList Asked;
    } cases[] = {
        {"cancel at once", {{Choice::Cancel, false}}, true, E::Abandoned, {"Beta/2"}},
        {"replace, then cancel", {{Choice::Replace, false}, {Choice::Cancel, false}}, true, E::Abandoned, {"Beta/2", "Gama/5"}},
        {"answered, then no", {{Choice::Replace, false}, {Choice::Keep, false}}, false, E::Declined, {"Beta/2", "Gama/5"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        // Replaces the whole script, so answers left over from one case cannot reach the next.
        Script.Answers = c.Answers;
        ConfirmAnswer = c.Confirm;
        const TPartnerImportOutcome outcome = Import(source);
        EXPECT_EQ(outcome.End, c.End);
        // The user ended these runs, so there is no message to show.
        EXPECT_TRUE(outcome.Text.isEmpty());
        EXPECT_EQ(Script.Asked, c.Asked);
        // The question comes after the last comparison: asked once when declined, not at all when
        // a comparison was cancelled.
        EXPECT_EQ(Questions.size(), c.End == E::Declined ? 1 : 0);
        EXPECT_EQ(Stored(), KBefore);
    }
    // Then a run answered to the end commits.
    Script.Answers = {{Choice::Keep, false}, {Choice::Replace, false}};
    // The last case left it false, which would end this run as Declined too.
    ConfirmAnswer = true;
    EXPECT_EQ(Import(source).End, E::Committed);
    EXPECT_EQ(Stored(),
              (QStringList{"Alfa:1:Žilina", "BETA:3:Nitra", "Beta:1:Žilina", "Delta:4:Trnava", "Gama:5:Košice"}));
}

// A replaced partner keeps its id: the documents naming it show the
// imported data.
TEST_F(ImportPartnersRun, ALiabilityNamingAReplacedPartnerShowsTheImportedData)
{
    const QString source = TwoDatabases();
    // Index 1 is Beta, as the list comes by name: Alfa, Beta, Gama.
    const TPartnerRec beta = StoredPartners()[1];
    TLiabilityRec liability;
    liability.LiabilityId = -1;
    liability.PartnerId = beta.PartnerId;
    liability.VoucherNr = 110001;
    liability.IssueDate = EncodeDate(2011, 3, 1);
    liability.MaturityDate = EncodeDate(2011, 3, 15);
    liability.ServiceId = -1;
    liability.Payment = 80;
    liability.Amount = NullAmount;
    InsertLiability(TCommitted(), liability);

    EXPECT_EQ(Import(source, TDuplicatePolicy::Replace).End, E::Committed);
    TLiabilityList liabilities;
    GetLiabilities(&liabilities);
    ASSERT_EQ(liabilities.size(), 1u);
    TPartnerRec named;
    // Goes the way from document to partner: the id stored in the liability is looked up in the
    // partners read after the import. Had the replacement deleted Beta and inserted it anew, the
    // id would lead nowhere.
    FindPartnerById(liabilities[0].PartnerId, StoredPartners(), named);
    EXPECT_EQ(named.PartnerId, beta.PartnerId);
    EXPECT_EQ(named.Name, QStringLiteral("Beta"));
    EXPECT_EQ(named.ICO, QStringLiteral("2"));
    EXPECT_EQ(named.City, QStringLiteral("Martin"));
}

// Damaged copies of a good source (cut short, bytes changed, in its header
// pages too): each is read whole, or refused with a message; the open
// database never changes and the import connection is always closed.
TEST_F(ImportPartnersRun, DamagedSourcesAreReadWholeOrRefused)
{
    StorePartner(APartnerRec(QStringLiteral("Alfa"), QStringLiteral("1")));
    const QString good =
        SourceDatabase(QStringLiteral("dobra.d25"), {APartnerRec(QStringLiteral("Beta"), QStringLiteral("2")),
                                                     APartnerRec(QStringLiteral("Gama"), QStringLiteral("3"))});
    // The good file is read once, and every damaged copy is made from these bytes.
    QByteArray bytes;
    {
        QFile file(good);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
    }
    // Each damage as the bytes it leaves: a size to cut the file to, or one
    // byte changed in place (put back after the run).
    struct TDamage {
        // A damage uses either Size or At and Byte; -1 marks the part not used, since 0 is a valid
        // size and a valid position.
        qsizetype Size = -1;
        qsizetype At = -1;
        char Byte = 0;
    };
    constexpr qsizetype KPage = 4096;
    std::vector<TDamage> damages;
    // From an empty file through a piece of the first page and whole pages to a file short of its
    // last page.
    for (const qsizetype size :
         {qsizetype(0), qsizetype(100), KPage, 3 * KPage, bytes.size() / 2, bytes.size() - KPage})
        damages.push_back({size});
    // A fixed seed repeats the same damages for a file of the same size, so an index reported by a
    // failure can be run again.
    std::mt19937 random(20110301);
    for (int i = 0; i < 160; ++i) {
        // Every fourth in the header and allocation pages, the rest anywhere.
        const qsizetype range = i % 4 == 0 ? 4 * KPage : bytes.size();
        // The remainder keeps the position inside the range; for i = 0, 4, 8 and so on, 40 of the
        // 160, that is the first 16384 bytes.
        const auto at = static_cast<qsizetype>(random() % range);
        damages.push_back({-1, at, static_cast<char>(random() % 256)});
    }
    ConfirmAnswer = false; // a whole read is seen in the question; nothing is written
    int whole = 0;
    for (size_t i = 0; i < damages.size(); ++i) {
        SCOPED_TRACE(i);
        const TDamage &damage = damages[i];
        const QString damaged = QDir(Db->Folder()).filePath(QStringLiteral("poskodena.d25"));
        // Truncating rewrites the file from nothing; ReadWrite keeps its content, so a single byte
        // can be changed in place. The file closes on return, before the import opens it.
        const auto write = [&](qsizetype at, const QByteArray &part, bool truncate) {
            QFile file(damaged);
            ASSERT_TRUE(file.open(truncate ? QIODevice::WriteOnly | QIODevice::Truncate : QIODevice::ReadWrite));
            file.seek(at);
            file.write(part);
        };
        // Each cut writes the file anew. The first byte change, index 6 after the six cuts, still
        // finds the last cut file and writes the whole one; later changes start from a file whose
        // byte was put back.
        if (damage.Size >= 0)
            write(0, bytes.left(damage.Size), true);
        else if (i == 0 || damages[i - 1].Size >= 0)
            write(0, bytes, true);
        if (damage.At >= 0)
            write(damage.At, QByteArray(1, damage.Byte), false);
        const TPartnerImportOutcome outcome = Import(damaged, TDuplicatePolicy::Replace);
        // With the confirmation set to false, Declined is the end of a run that read its source
        // through to the question.
        if (outcome.End == E::Declined) {
            ++whole;
            // Beta and Gama are both new here, so a whole read counts two; one would mean that a
            // partner was lost without a message.
            EXPECT_EQ(outcome.Created + outcome.Replaced, 2);
        } else {
            EXPECT_FALSE(outcome.Text.isEmpty());
        }
        EXPECT_EQ(Stored(), QStringList{"Alfa:1:"});
        if (damage.At >= 0)
            write(damage.At, bytes.mid(damage.At, 1), false);
    }
    EXPECT_GT(whole, 100); // most bytes of the file are free space
}

TEST_F(ImportPartnersRun, TheSourcesAreTheOtherDatabasesOfTheFolder)
{
    SourceDatabase(QStringLiteral("brezova.d25"), {});
    // A title of its own tells the older database from the other one in the list.
    SourceDatabase(QStringLiteral("brezova.d24"), {}, ProgVersion, QStringLiteral("SVB Brezová stará"));
    const std::vector<TDatabaseInfo> sources = ListImportSources(Db->Path());
    QStringList texts;
    for (const TDatabaseInfo &database : sources)
        texts << ImportSourceText(database) + QStringLiteral(" ") + ImportSourceFile(Db->Path(), database);
    const QString folder = Db->Folder() + QLatin1Char('/');
    // The open database is not offered, and the year shown follows the extension: d25 gives 2025,
    // d24 gives 2024.
    EXPECT_EQ(texts, (QStringList{"SVB Brezová  - 2025 " + folder + "brezova.d25",
                                  "SVB Brezová stará  - 2024 " + folder + "brezova.d24"}));
}

} // namespace
