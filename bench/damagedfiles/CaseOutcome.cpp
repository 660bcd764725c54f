/*
 * Turns what a child process left behind, its printed lines and the way it ended, into an outcome
 * of using or validating a database copy, and puts such outcomes into words. Each step of the
 * child is known by a marker word at the start of a line; a missing marker means the step was not
 * completed, and then the end of the process decides between hung and crashed. The reading of a
 * use follows the steps in order: listing, use, good year, way out. A later stop can therefore
 * replace an earlier verdict. Nothing is shared between calls.
 */
#include "bench/damagedfiles/CaseOutcome.h"

#include "bench/damagedfiles/CaseRoles.h"
#include "db/engine/BoundedExit.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// The line that begins with word, and the words after it; false when there
// is none.
bool FindLine(const QStringList &lines, const QString &word, QString *words = nullptr)
{
    // The space after the word keeps a marker from matching a longer one that begins the same. The
    // first matching line wins, and without a match the caller's words stay as they were.
    for (const QString &line : lines)
        if (line == word || line.startsWith(word + QLatin1Char(' '))) {
            if (words)
                *words = line.mid(word.size() + 1);
            return true;
        }
    return false;
}

// How a process that did not end well ended, and in words.
bool EndedBadly(const TChildEnd &end)
{
    return end.Hung || end.Crashed || end.ExitCode != 0;
}
bool EndedHung(const TChildEnd &end)
{
    // A process that gave itself up with the overrun code counts as hung, though it did exit.
    return end.Hung || end.ExitCode == KExitOverrun;
}
QString EndWords(const TChildEnd &end)
{
    // The order matters: a process marked both hung and crashed is told as hung, in agreement with
    // EndedHung.
    if (end.Hung)
        return QStringLiteral("hung past the limit");
    if (end.ExitCode == KExitOverrun)
        return QStringLiteral("its way out overran the limit");
    if (end.Crashed)
        return QStringLiteral("crashed");
    return QStringLiteral("ended with %1").arg(end.ExitCode);
}

// The counts of a use's line, in TWholeDatabaseRead's order.
TWholeDatabaseRead ReadCounts(const QString &words)
{
    // A missing or unreadable number becomes 0, so a cut line gives low counts instead of an
    // access out of range. "12 3400 2" gives 12 tables, 3400 records, 2 blob columns and zeros for
    // the rest.
    const QStringList numbers = words.split(QLatin1Char(' '));
    TWholeDatabaseRead read;
    read.Tables = numbers.value(0).toInt();
    read.Records = numbers.value(1).toLongLong();
    read.Blobs = numbers.value(2).toInt();
    read.Indices = numbers.value(3).toInt();
    read.IndexedRecords = numbers.value(4).toLongLong();
    read.Generators = numbers.value(5).toInt();
    return read;
}

// The counts in words; against those expected, only the ones that differ.
QString CountWords(const TWholeDatabaseRead &read, const std::optional<TWholeDatabaseRead> &expected)
{
    // Two tables are needed because a pointer to a qint64 member and one to an int member are
    // different types.
    const std::pair<const char *, qint64 TWholeDatabaseRead::*> KLongs[] = {
        {"records", &TWholeDatabaseRead::Records}, {"indexed records", &TWholeDatabaseRead::IndexedRecords}};
    const std::pair<const char *, int TWholeDatabaseRead::*> KInts[] = {
        {"tables", &TWholeDatabaseRead::Tables},
        {"blob columns", &TWholeDatabaseRead::Blobs},
        {"indices", &TWholeDatabaseRead::Indices},
        {"generators", &TWholeDatabaseRead::Generators}};
    QStringList words;
    // With 12 tables expected and 11 read this says "11 tables of 12"; equal counts add nothing.
    // An empty result thus means that all counts agree, which ReadUseEnd relies on.
    const auto say = [&](const char *name, qint64 value, qint64 wanted) {
        if (!expected)
            words << QStringLiteral("%1 %2").arg(value).arg(QLatin1String(name));
        else if (value != wanted)
            words << QStringLiteral("%1 %2 of %3").arg(value).arg(QLatin1String(name)).arg(wanted);
    };
    for (const auto &[name, count] : KInts)
        say(name, read.*count, expected ? (*expected).*count : 0);
    for (const auto &[name, count] : KLongs)
        say(name, read.*count, expected ? (*expected).*count : 0);
    return words.join(QStringLiteral(", "));
}

// Tells an engine that halted on its own internal check from one that merely reported an error.
bool IsStop(const QString &engineWords)
{
    return engineWords.contains(QStringLiteral("bugcheck"), Qt::CaseInsensitive) ||
           engineWords.contains(QStringLiteral("consistency check"), Qt::CaseInsensitive);
}

} // namespace

TUseOutcome ReadUseEnd(const TChildEnd &end, const std::optional<TWholeDatabaseRead> &expected)
{
    TUseOutcome outcome;
    // The verdict for whichever step lacks its marker. Even a process that exited with 0 is
    // Crashed then, because it did not say what it should have.
    const TUse stopped = EndedHung(end) ? TUse::Hung : TUse::Crashed;
    const bool sound = FindLine(end.Lines, CaseWords::ListedSound);
    const bool refused = FindLine(end.Lines, CaseWords::ListedRefused, &outcome.Message);
    // The damaged marker is looked for only when the other two are absent. Without any of the
    // three, the listing itself was not finished and the later steps are not examined.
    if (!sound && !refused && !FindLine(end.Lines, CaseWords::ListedDamaged, &outcome.Message)) {
        outcome.Use = stopped;
        outcome.Text = QStringLiteral("while listing: ") + EndWords(end);
        return outcome;
    }
    // For a copy listed sound this value is provisional; each branch below replaces it.
    outcome.Use = refused ? TUse::ListedRefused : TUse::ListedDamaged;
    if (sound) {
        QString words;
        if (FindLine(end.Lines, CaseWords::Used, &words)) {
            outcome.Read = ReadCounts(words);
            // Without expected counts nothing can differ, so any line of counts is taken as Used.
            const QString differing = expected ? CountWords(*outcome.Read, expected) : QString();
            outcome.Use = differing.isEmpty() ? TUse::Used : TUse::ReadShort;
            // A full read is told with all its counts, a short one only with those that differ, as
            // in "read 11 tables of 12".
            words = differing.isEmpty() ? CountWords(*outcome.Read, std::nullopt) : QStringLiteral("read ") + differing;
        } else if (FindLine(end.Lines, CaseWords::Failed, &words)) {
            outcome.Use = IsStop(words) ? TUse::Stopped : TUse::Failed;
        } else {
            outcome.Use = stopped;
            words = QStringLiteral("while used: ") + EndWords(end);
        }
        outcome.Text = words;
    }
    QString goodWords;
    if (FindLine(end.Lines, CaseWords::GoodNotListed))
        outcome.Good = TGoodYear::NotListed;
    else if (FindLine(end.Lines, CaseWords::GoodNotOpened, &goodWords))
        outcome.Good = TGoodYear::NotOpened;
    else if (FindLine(end.Lines, CaseWords::GoodOpened))
        outcome.Good = TGoodYear::Well;
    // When the use itself stopped the process, the good year was not reached as a consequence, and
    // the stop must not be counted a second time.
    const bool stoppedInUse = outcome.Use == TUse::Hung || outcome.Use == TUse::Crashed;
    if (outcome.Good == TGoodYear::NotReached && !stoppedInUse) {
        // Stopped after the use, listing again or opening the good year:
        // the program stopped, or the good year stopped it.
        if (sound) {
            // The verdict of the use gives way to the stop, but its text stays, so the counts or
            // the engine's words are still reported.
            outcome.Use = stopped;
            outcome.Text += QStringLiteral(" (then the good year: %1)").arg(EndWords(end));
        } else {
            outcome.Good = TGoodYear::NotOpened;
            goodWords = EndWords(end);
        }
    } else if (outcome.Good != TGoodYear::NotReached && EndedBadly(end)) {
        // Every step done, the way out stopped: after a copy listed sound the
        // program stopped, after one listed damaged the good year stopped it.
        if (sound) {
            outcome.Use = stopped;
            outcome.Text += QStringLiteral(" (on the way out: %1)").arg(EndWords(end));
        } else {
            outcome.Good = TGoodYear::NotOpened;
            goodWords = QStringLiteral("on the way out: ") + EndWords(end);
        }
    }
    if (!goodWords.isEmpty())
        outcome.Text += QStringLiteral(" (good year: %1)").arg(goodWords);
    return outcome;
}

// Once a marker is found, the way the process ended plays no part; it matters only when neither
// marker was printed. The words "2 5 pages" give 2 errors, 5 warnings and the text "pages".
TValidationOutcome ReadValidationEnd(const TChildEnd &end)
{
    TValidationOutcome outcome;
    QString words;
    if (FindLine(end.Lines, CaseWords::Validated, &words)) {
        const QStringList parts = words.split(QLatin1Char(' '));
        outcome.Errors = parts.value(0).toInt();
        outcome.Warnings = parts.value(1).toInt();
        // Warnings alone leave the outcome Clean; only their number is kept.
        outcome.Validation = outcome.Errors > 0 ? TValidation::PageErrors : TValidation::Clean;
        outcome.Text = parts.mid(2).join(QLatin1Char(' '));
    } else if (FindLine(end.Lines, CaseWords::Refused, &words)) {
        outcome.Validation = TValidation::Refused;
        outcome.Text = words;
    } else {
        outcome.Validation = EndedHung(end) ? TValidation::Hung : TValidation::Crashed;
        outcome.Text = EndWords(end);
    }
    return outcome;
}

// Makes messages that differ only in the quoted file name equal, so outcomes can be grouped by
// them.
QString MessageKind(const TUseOutcome &outcome)
{
    // A copy listed as damaged or refused should carry a message, so its absence is a kind of its
    // own, apart from the copies listed sound.
    if (outcome.Message.isEmpty())
        return outcome.Use == TUse::ListedDamaged || outcome.Use == TUse::ListedRefused ? QStringLiteral("(none)")
                                                                                        : QStringLiteral("sound");
    // "Poškodený súbor databázy „…/Dom.d26“: how." → "Poškodený …: how."
    static const QRegularExpression KNamed(QStringLiteral("„[^“]*“"));
    // The replacement works on a copy, and each quoted name is cut separately because the pattern
    // stops at the first closing quote. Only the part before the first " | " is kept.
    return QString(outcome.Message).replace(KNamed, QStringLiteral("…")).section(QStringLiteral(" | "), 0, 0);
}

QString UseWords(const TUseOutcome &outcome)
{
    // Both tables are indexed by the value of the enum, so their order must follow the
    // declarations of TUse and TGoodYear; a new value needs its name at the same place.
    static const char *const KNames[] = {"listed damaged", "LISTED REFUSED", "used", "READ SHORT",
                                         "failed",         "STOPPED",        "HUNG", "CRASHED"};
    static const char *const KGood[] = {"good year well", "GOOD YEAR NOT LISTED", "GOOD YEAR NOT OPENED",
                                        "good year not reached"};
    QString words = QString::fromLatin1(KNames[static_cast<int>(outcome.Use)]);
    if (!outcome.Message.isEmpty())
        words += QStringLiteral(" (") + outcome.Message + QLatin1Char(')');
    if (!outcome.Text.isEmpty())
        words += QStringLiteral(": ") + outcome.Text;
    return words + QStringLiteral("; ") + QString::fromLatin1(KGood[static_cast<int>(outcome.Good)]);
}

QString ValidationWords(const TValidationOutcome &outcome)
{
    switch (outcome.Validation) {
    case TValidation::Clean:
        return QStringLiteral("validated clean, %1 warnings").arg(outcome.Warnings);
    case TValidation::PageErrors:
        // The text goes in last, so a place marker such as %1 inside it is not filled by a later
        // arg.
        return QStringLiteral("validated with %1 errors, %2 warnings %3")
            .arg(outcome.Errors)
            .arg(outcome.Warnings)
            .arg(outcome.Text);
    case TValidation::Refused:
        return QStringLiteral("validation refused: ") + outcome.Text;
    case TValidation::Hung:
        return QStringLiteral("validation hung: ") + outcome.Text;
    // Leaves the switch for the return below, which also gives the function a result after the
    // last case. With no default, a compiler can warn of a value not handled.
    case TValidation::Crashed:
        break;
    }
    return QStringLiteral("validation crashed: ") + outcome.Text;
}
