// What a damaged database file does to the program, and whether the chooser
// keeps it from the program. The damaged copies: of the first pages of a
// new year (DamageSweep and the damages that once stopped the program,
// tests/support/DamagedDatabases.h), and of the pages past the first four
// of a populated year (DeepDamages, PopulatedYear.h). Each copy is put as
// the newest year beside a good year; a process of the program lists the
// folder as the chooser does, uses a copy listed sound as the program uses
// a year (opened, read whole, written once, closed) and then lists and
// opens the good year again; another process runs the engine's validation
// of the copy (CaseRoles.h). Both run under a limit, several copies at
// once. Printed: the counts by kind of damage, by form of the deep damages
// and in all (DamageTally.h), and the line of each copy that missed a goal,
// on which the validation itself hung or crashed, or whose damage broke
// the use though the validation found it clean. The goals: a copy listed
// sound is validated clean, reads whole and neither hangs, crashes nor
// stops the engine in use, and the good year is always listed and opened.
// The undamaged years run first, as copies that must meet every goal; what
// they read is expected of their copies.
//
//   bench_damagedfiles [random changes = 300] [series = 1] [deep copies of each kind = 20] [-v]
//                      [--deep-only | --first-pages-only]
//
// The series picks the random changes of both; -v prints every copy's line.

#include "bench/damagedfiles/CaseOutcome.h"
#include "bench/damagedfiles/CaseRoles.h"
#include "bench/damagedfiles/ChildRuns.h"
#include "bench/damagedfiles/DamageTally.h"
#include "bench/damagedfiles/PopulatedYear.h"
#include "db/schema/NewDatabase.h"
#include "tests/support/ChildRole.h"
#include "tests/support/DamagedDatabases.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Longer than a trial, an opening and a whole reading of the populated year
// take on a busy machine: past it the process hung.
constexpr int KCaseLimitMs = 120000;
// Processes at once: two copies, each with its use and its validation.
constexpr int KProcessesAtOnce = 4;
const QString KFirstPagesKind = QStringLiteral("prvé stránky");
const QString KUndamagedKind = QStringLiteral("nepoškodené");
const QString KNewYearRunsKind = QStringLiteral("náhodné bajty, nový rok");

struct TOptions {
    bool Verbose = false;
    bool DeepOnly = false;
    bool FirstPagesOnly = false;
    int RandomChanges = 300;
    uint32_t Series = 1;
    int DeepCount = 20;
};

TOptions ReadOptions(QStringList arguments)
{
    TOptions options;
    options.Verbose = arguments.removeAll(QStringLiteral("-v")) > 0;
    options.DeepOnly = arguments.removeAll(QStringLiteral("--deep-only")) > 0;
    options.FirstPagesOnly = arguments.removeAll(QStringLiteral("--first-pages-only")) > 0;
    if (arguments.size() > 0)
        options.RandomChanges = arguments[0].toInt();
    if (arguments.size() > 1)
        options.Series = arguments[1].toUInt();
    if (arguments.size() > 2)
        options.DeepCount = arguments[2].toInt();
    return options;
}

struct TCopy {
    TDamagedDatabase Damage;
    const QByteArray *Good = nullptr; // the year it damages
    std::optional<TUseOutcome> Use;
    std::optional<TValidationOutcome> Validation;
};

// The undamaged years first (undamaged of them), then the damaged copies.
std::vector<TCopy> Copies(const TOptions &options, const QByteArray &newYear, const QByteArray &populated,
                          size_t *undamaged)
{
    std::vector<TCopy> copies;
    const auto add = [&copies](std::vector<TDamagedDatabase> damages, const QByteArray &of, const QString &kind) {
        for (TDamagedDatabase &damage : damages) {
            if (damage.Kind.isEmpty())
                damage.Kind = kind;
            copies.push_back({std::move(damage), &of, {}, {}});
        }
    };
    add({{QStringLiteral("nový rok"), {}, {}}}, newYear, KUndamagedKind);
    if (!options.FirstPagesOnly)
        add({{QStringLiteral("zaplnený rok"), {}, {}}}, populated, KUndamagedKind);
    *undamaged = copies.size();
    if (!options.FirstPagesOnly) {
        add(DeepDamages(populated, options.DeepCount, options.Series), populated, {});
        add(RandomRuns(populated, options.DeepCount, options.Series), populated, {});
    }
    if (!options.DeepOnly) {
        add(StoppingDamages(newYear), newYear, KFirstPagesKind);
        add(DamageSweep(newYear, options.RandomChanges, options.Series), newYear, KFirstPagesKind);
        std::vector<TDamagedDatabase> runs = RandomRuns(newYear, options.DeepCount, options.Series);
        for (TDamagedDatabase &run : runs)
            run.Kind = KNewYearRunsKind;
        add(std::move(runs), newYear, {});
    }
    return copies;
}

// The page types of the populated year, as the deep damages find them.
void PrintPages(const QByteArray &bytes)
{
    const int page = PageSizeOf(bytes);
    std::vector<int> types(256, 0);
    for (qsizetype at = 0; at + page <= bytes.size(); at += page)
        ++types[static_cast<uint8_t>(bytes[at])];
    std::printf("populated year: %lld KB, pages of type", static_cast<long long>(bytes.size() / 1024));
    for (int type = 0; type < 256; ++type)
        if (types[type] > 0)
            std::printf(" %d: %d,", type, types[type]);
    std::printf("\n");
}

// A folder of the run's own for one process, holding the copy as the
// damaged year (and the good year beside it when given).
std::shared_ptr<QTemporaryDir> CopyFolder(const QString &run, const TCopy &copy, const QString &goodYear)
{
    auto folder = std::make_shared<QTemporaryDir>(QDir(run).filePath(QStringLiteral("copy-XXXXXX")));
    WriteFileBytes(QDir(folder->path()).filePath(KDamagedYear), copy.Damage.Of(*copy.Good));
    if (!goodYear.isEmpty())
        QFile::copy(goodYear, QDir(folder->path()).filePath(KGoodYear));
    return folder;
}

// Counts a copy whose processes both ended, and prints its line when it
// missed a goal, its validation stopped, the validation let its damage
// through or every line is asked for; false when an undamaged year did not
// meet every goal.
bool Tell(const TCopy &copy, bool verbose, TDamageTally &tally)
{
    tally.Add(copy.Damage.Kind, copy.Damage.Form, *copy.Use, *copy.Validation);
    const QStringList missed = MissedGoals(*copy.Use, *copy.Validation);
    const bool undamaged = copy.Damage.Kind == KUndamagedKind;
    const bool validationStopped =
        copy.Validation->Validation == TValidation::Hung || copy.Validation->Validation == TValidation::Crashed;
    if (verbose || undamaged || validationStopped || CleanYetBroken(*copy.Use, *copy.Validation) || !missed.isEmpty())
        std::printf("%s%s\n    %s\n    %s\n", qPrintable(copy.Damage.What),
                    missed.isEmpty() ? "" : qPrintable(QStringLiteral(" — MISSED: ") + missed.join(", ")),
                    qPrintable(UseWords(*copy.Use)), qPrintable(ValidationWords(*copy.Validation)));
    return !undamaged || (copy.Use->Use == TUse::Used && copy.Validation->Validation == TValidation::Clean);
}

} // namespace

int main(int argc, char **argv)
{
    if (const std::optional<int> role = RunChildRole(argc, argv))
        return *role;
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each copy's line as it ends
    const TOptions options = ReadOptions(QCoreApplication::arguments().mid(1));

    QElapsedTimer whole;
    whole.start();
    QTemporaryDir run;
    const QString good = QDir(run.path()).filePath(KGoodYear);
    MakeNewDatabase(good, TBookkeeping::SingleEntry);
    const QByteArray newYear = ReadFileBytes(good);
    QByteArray populated;
    if (!options.FirstPagesOnly) {
        const QString made = QDir(run.path()).filePath(QStringLiteral("populated.fdb"));
        MakePopulatedYear(made);
        populated = ReadFileBytes(made);
        PrintPages(populated);
        std::printf("made in %.0f s\n", whole.elapsed() / 1000.0);
    }
    size_t undamaged = 0;
    std::vector<TCopy> copies = Copies(options, newYear, populated, &undamaged);

    TDamageTally tally;
    bool undamagedWell = true;
    size_t ended = 0;
    const auto tell = [&](const TCopy &copy) {
        if (!copy.Use || !copy.Validation)
            return;
        undamagedWell = Tell(copy, options.Verbose, tally) && undamagedWell;
        if (++ended % 100 == 0)
            std::printf("… %zu of %zu copies, %.0f s\n", ended, copies.size(), whole.elapsed() / 1000.0);
    };
    // What each undamaged year read, expected of its copies.
    std::map<const QByteArray *, TWholeDatabaseRead> expected;
    {
        TChildRuns runs(KProcessesAtOnce, KCaseLimitMs);
        for (size_t i = 0; i < copies.size(); ++i) {
            TCopy &copy = copies[i];
            if (i == undamaged) {
                runs.FinishAll();
                for (size_t u = 0; u < undamaged; ++u)
                    if (copies[u].Use && copies[u].Use->Read)
                        expected[copies[u].Good] = *copies[u].Use->Read;
            }
            auto useFolder = CopyFolder(run.path(), copy, good);
            runs.Start(KUseRole, {useFolder->path()}, [&copy, &tell, &expected, useFolder](const TChildEnd &end) {
                const auto found = expected.find(copy.Good);
                copy.Use = ReadUseEnd(end, found != expected.end() ? std::optional(found->second) : std::nullopt);
                tell(copy);
            });
            auto validationFolder = CopyFolder(run.path(), copy, {});
            runs.Start(KValidationRole, {QDir(validationFolder->path()).filePath(KDamagedYear)},
                       [&copy, &tell, validationFolder](const TChildEnd &end) {
                           copy.Validation = ReadValidationEnd(end);
                           tell(copy);
                       });
        }
        runs.FinishAll();
    }
    std::printf("\ndamaged copies: %zu (random changes %d of series %u, deep copies %d of each kind), %.0f s\n",
                copies.size(), options.RandomChanges, options.Series, options.DeepCount, whole.elapsed() / 1000.0);
    const bool goals = tally.Print() && undamagedWell;
    if (!undamagedWell)
        std::printf("AN UNDAMAGED YEAR WAS NOT USED WELL OR VALIDATED CLEAN\n");
    std::printf("%s\n", goals ? "goals met" : "GOAL MISSED");
    return goals ? 0 : 1;
}
