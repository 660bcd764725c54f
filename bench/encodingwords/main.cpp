// Reads word forms through the decision every import makes of a file's
// encoding, and counts how each comes out:
//
// - every Latin letter Unicode has (QChar::Script_Latin, on every plane), in
//   five shapes of word ("%1ata", "ka%1ta", "kat%1", "l%1" as "Lê",
//   "tr%1%1ng" as "TRƯƠNG"), in small letters, with a capital and in
//   capitals, alone on the line of a file and beside Slovak text;
// - every word form of the spelling dictionaries that Debian packages
//   (hunspell-sk, -cs, -hu, -pl, -de-de; the forms expanded by
//   hunspell-tools' unmunch) in the same three cases (an abbreviation the
//   dictionary writes in capitals only so), alone on the line of a file;
//   a dictionary that expands to no form fails.
//
// Each in a file in Windows-1250, in UTF-8 and in UTF-8 with its byte-order
// mark. A form Windows-1250 has must read as written; a form holding a
// character it lacks, which Windows-1250 cannot write, must be refused
// naming that character. The user may be asked which encoding a file is in
// where its bytes are text of both; the bench answers the file's encoding,
// and the answer must give what the form must. Prints, per language, kind
// of form ("has", "lacks") and encoding, how many forms read as written,
// were refused by name, were asked (and answered right), were refused for
// another reason and were read as other text; it fails on any form that
// came out otherwise than it must.
//
//   bench_encodingwords [--show N] [--dir /usr/share/hunspell] [--sweep] [sk_SK cs_CZ ...]
//
// --sweep reads the Latin letters only (seconds). Run by hand (apt-get
// install hunspell-sk hunspell-cs hunspell-hu hunspell-pl hunspell-de-de
// hunspell-tools); it takes a few minutes.

#include "core/base/CodePages.h"
#include "core/base/CsvReader.h"
#include "core/base/TextEncoding.h"
#include "db/Win1250.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr int KUnmunchSeconds = 600;

enum TOutcome { KRight, KRefusedByName, KAsked, KRefused, KMisread, KOutcomes };
const char *const KOutcomeNames[] = {"read right", "refused by name", "asked", "refused", "misread"};

enum TFileEncoding { KWin1250, KUtf8, KUtf8Marked, KEncodings };
const char *const KEncodingNames[] = {"Windows-1250", "UTF-8", "UTF-8 + mark"};

// The encoding named by an affix file's SET line.
QByteArray DictionaryEncoding(const QString &affPath)
{
    QFile aff(affPath);
    if (!aff.open(QIODevice::ReadOnly))
        return "UTF-8";
    while (!aff.atEnd()) {
        const QByteArray line = aff.readLine().trimmed();
        if (line.startsWith("SET "))
            return line.mid(4).trimmed();
    }
    return "UTF-8";
}

// Every word form of a dictionary, without its flags, each once.
bool WordForms(const QString &dir, const QString &name, QStringList &forms)
{
    const QString dic = dir + QLatin1Char('/') + name + QStringLiteral(".dic");
    const QString aff = dir + QLatin1Char('/') + name + QStringLiteral(".aff");
    if (!QFile::exists(dic) || !QFile::exists(aff)) {
        std::fprintf(stderr, "%s: no %s or %s\n", qPrintable(name), qPrintable(dic), qPrintable(aff));
        return false;
    }
    QProcess unmunch;
    unmunch.setStandardErrorFile(QProcess::nullDevice());
    unmunch.start(QStringLiteral("unmunch"), {dic, aff});
    if (!unmunch.waitForStarted(10'000)) {
        std::fprintf(stderr, "unmunch does not start (apt-get install hunspell-tools)\n");
        return false;
    }
    QByteArray output;
    QElapsedTimer clock;
    clock.start();
    while (unmunch.state() != QProcess::NotRunning) {
        unmunch.waitForReadyRead(1000);
        output += unmunch.readAllStandardOutput();
        if (clock.elapsed() > KUnmunchSeconds * 1000) {
            unmunch.kill();
            unmunch.waitForFinished(10'000);
            std::fprintf(stderr, "%s: unmunch ran over %d s\n", qPrintable(name), KUnmunchSeconds);
            return false;
        }
    }
    output += unmunch.readAllStandardOutput();
    const QByteArray encoding = DictionaryEncoding(aff);
    QStringDecoder decoder(encoding.constData());
    if (!decoder.isValid()) {
        std::fprintf(stderr, "%s: unknown encoding %s\n", qPrintable(name), encoding.constData());
        return false;
    }
    const QString text = decoder.decode(output);
    QSet<QString> seen;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        // "form/FLAGS" or "form<TAB>morphology".
        const QStringView first = line.trimmed().split(QLatin1Char('\t')).value(0).split(QLatin1Char(' ')).value(0);
        const qsizetype flags = first.indexOf(QLatin1Char('/'));
        const QString word = (flags > 0 ? first.left(flags) : first).toString();
        if (!word.isEmpty() && !seen.contains(word)) {
            seen.insert(word);
            forms << word;
        }
    }
    return true;
}

// A form in its three cases, each once; an abbreviation written in
// capitals ("MČ", "SNP") only so.
QStringList CaseForms(const QString &word)
{
    if (word.size() >= 2 && word == word.toUpper() && word != word.toLower())
        return {word};
    const QString small = word.toLower();
    QStringList cases = {small, small.left(1).toUpper() + small.mid(1), word.toUpper()};
    cases.removeDuplicates();
    return cases;
}

// A form to read: alone on the line of a file, or on the middle line of
// three beside Slovak text.
struct TTry {
    QString Form;
    bool Beside = false;
};

const QStringList KBesideBefore = {QStringLiteral("Žilinská 1;Číslo")};
const QString KBesideAfter = QStringLiteral(";Košice");
const QStringList KBesideBelow = {QStringLiteral("Ružová 2;Hlavná 12")};

QStringList LinesOf(const TTry &t, const QString &form)
{
    return t.Beside ? KBesideBefore + QStringList{form + KBesideAfter} + KBesideBelow : QStringList{form};
}

QByteArray FileOf(const QStringList &lines, TFileEncoding encoding)
{
    const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    if (encoding == KWin1250)
        return EncodeWin1250(text);
    return (encoding == KUtf8Marked ? KUtf8ByteOrderMark : QByteArray()) + text.toUtf8();
}

// "U+00EA": how a refusal names a character.
QString CodeOf(char32_t c)
{
    return QStringLiteral("U+%1").arg(QString::number(static_cast<uint>(c), 16).toUpper(), 4, QLatin1Char('0'));
}

// The first character of a text that Windows-1250 lacks; 0 when it has all.
char32_t FirstLacking(const QString &text)
{
    for (const uint c : text.toUcs4())
        if (!Win1250Has(c))
            return c;
    return 0;
}

// How a file reads. A form Windows-1250 has must read as written; one
// holding a character it lacks must be refused naming that character
// (lacking). A file whose bytes are text of both encodings may be the
// user's to tell: asked, the user answers the encoding the file is in, and
// the answer must read it so.
TOutcome OutcomeOf(const QStringList &expected, const QByteArray &bytes, TTextEncoding encoding, char32_t lacking)
{
    std::vector<TCsvLine> lines;
    QString reason;
    TTextEncodingChoice choice;
    bool read = CsvLinesOf(bytes, lines, reason, &choice);
    const bool asked = !read && choice.Question.Line > 0;
    if (asked) {
        choice.Chosen = encoding;
        read = CsvLinesOf(bytes, lines, reason, &choice);
    }
    TOutcome outcome = KMisread;
    if (!read) {
        outcome = lacking != 0 && reason.contains(CodeOf(lacking)) ? KRefusedByName : KRefused;
    } else {
        QStringList texts;
        for (const TCsvLine &line : lines)
            texts << line.Text;
        outcome = lacking == 0 && texts == expected ? KRight : KMisread;
    }
    return asked && outcome == (lacking != 0 ? KRefusedByName : KRight) ? KAsked : outcome;
}

struct TTally {
    // [form lacks a character][encoding][outcome]
    std::array<std::array<std::array<long, KOutcomes>, KEncodings>, 2> Counts{};
    std::array<std::array<std::array<QStringList, KOutcomes>, KEncodings>, 2> Examples;
    long Forms = 0, Lacking = 0;

    void Add(const TTally &other, int show)
    {
        Forms += other.Forms;
        Lacking += other.Lacking;
        for (int l = 0; l < 2; ++l)
            for (int e = 0; e < KEncodings; ++e)
                for (int o = 0; o < KOutcomes; ++o) {
                    Counts[l][e][o] += other.Counts[l][e][o];
                    for (const QString &example : other.Examples[l][e][o])
                        if (Examples[l][e][o].size() < show)
                            Examples[l][e][o] << example;
                }
    }
    // Whether every form came out as it must (asked, the answer read it so).
    bool Good() const
    {
        for (int e = 0; e < KEncodings; ++e) {
            const auto &fits = Counts[0][e], &lacks = Counts[1][e];
            if (fits[KRefused] + fits[KMisread] + fits[KRefusedByName] + lacks[KRight] + lacks[KRefused] +
                    lacks[KMisread] >
                0)
                return false;
        }
        return true;
    }
};

TTally TallyOf(const std::vector<TTry> &tries, size_t from, size_t to, int show)
{
    TTally tally;
    for (size_t i = from; i < to; ++i) {
        const TTry &t = tries[i];
        ++tally.Forms;
        // What a file holds is read composed (a letter and its accent as one).
        const QString form = t.Form.normalized(QString::NormalizationForm_C);
        const char32_t lacking = FirstLacking(form);
        tally.Lacking += lacking != 0;
        const QStringList expected = LinesOf(t, form);
        for (int e = 0; e < KEncodings; ++e) {
            if (e == KWin1250 && lacking != 0)
                continue; // Windows-1250 cannot write it
            // Windows-1250 writes the composed form; UTF-8 the form as it is.
            const QStringList written = e == KWin1250 ? expected : LinesOf(t, t.Form);
            const TOutcome outcome = OutcomeOf(expected, FileOf(written, TFileEncoding(e)),
                                               e == KWin1250 ? TTextEncoding::Win1250 : TTextEncoding::Utf8, lacking);
            ++tally.Counts[lacking != 0][e][outcome];
            auto &examples = tally.Examples[lacking != 0][e][outcome];
            if (outcome != (lacking != 0 ? KRefusedByName : KRight) && examples.size() < show)
                examples << t.Form;
        }
    }
    return tally;
}

TTally TallyInParallel(const std::vector<TTry> &tries, int show)
{
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<TTally> parts(threads);
    std::vector<std::thread> workers;
    const size_t chunk = (tries.size() + threads - 1) / threads;
    for (unsigned t = 0; t < threads; ++t) {
        const size_t from = std::min(tries.size(), t * chunk);
        const size_t to = std::min(tries.size(), from + chunk);
        workers.emplace_back([&, t, from, to] { parts[t] = TallyOf(tries, from, to, show); });
    }
    for (std::thread &worker : workers)
        worker.join();
    TTally all;
    for (const TTally &part : parts)
        all.Add(part, show);
    return all;
}

// Prints a tally by encoding: the forms Windows-1250 has, then those
// holding a character it lacks. True when every form came out as it must.
bool PrintTally(const QString &name, const TTally &tally)
{
    const char *const kinds[] = {"has", "lacks"};
    for (int l = 0; l < 2; ++l)
        for (int e = 0; e < KEncodings; ++e) {
            const auto &c = tally.Counts[l][e];
            long all = 0;
            for (const long count : c)
                all += count;
            if (all == 0)
                continue;
            std::printf("%-7s %-5s %-13s %9ld %10ld %9ld %7ld %8ld %8ld\n", qPrintable(name), kinds[l],
                        KEncodingNames[e], all, c[KRight], c[KRefusedByName], c[KAsked], c[KRefused], c[KMisread]);
            for (int o = 0; o < KOutcomes; ++o)
                if (!tally.Examples[l][e][o].isEmpty())
                    std::printf("    %s: %s\n", KOutcomeNames[o], qPrintable(tally.Examples[l][e][o].join(u' ')));
        }
    std::printf("%-7s %ld of %ld forms hold a character Windows-1250 lacks\n", qPrintable(name), tally.Lacking,
                tally.Forms);
    std::fflush(stdout);
    return tally.Good();
}

// The shapes of a word in which the sweep puts each letter: at the front,
// inside, at the end, in a short name ("Lê") and twice ("TRƯƠNG").
const QStringList KSweepShapes = {QStringLiteral("%1ata"), QStringLiteral("ka%1ta"), QStringLiteral("kat%1"),
                                  QStringLiteral("l%1"), QStringLiteral("tr%1%1ng")};

// Every letter of the Latin script that Unicode has, in each shape and case,
// alone and beside Slovak text.
std::vector<TTry> LatinSweep(long &letters, long &lettersLacking)
{
    std::vector<TTry> tries;
    letters = lettersLacking = 0;
    for (char32_t c = 0x80; c <= 0x10FFFF; ++c) {
        if (!QChar::isLetter(c) || QChar::script(c) != QChar::Script_Latin)
            continue;
        const QString letter = QString::fromUcs4(&c, 1);
        ++letters;
        lettersLacking += FirstLacking(letter.normalized(QString::NormalizationForm_C)) != 0;
        QStringList forms;
        for (const QString &shape : KSweepShapes) {
            const QString word = shape.arg(letter), small = word.toLower();
            forms << small << small.left(1).toUpper() + small.mid(1) << word.toUpper() << word;
        }
        forms.removeDuplicates();
        for (const bool beside : {false, true})
            for (const QString &form : forms)
                tries.push_back({form, beside});
    }
    return tries;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int show = 0;
    bool sweepOnly = false;
    QString dir = QStringLiteral("/usr/share/hunspell");
    QStringList names;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--show") && i + 1 < args.size())
            show = args[++i].toInt();
        else if (args[i] == QLatin1String("--dir") && i + 1 < args.size())
            dir = args[++i];
        else if (args[i] == QLatin1String("--sweep"))
            sweepOnly = true;
        else
            names << args[i];
    }
    if (names.isEmpty())
        names = {QStringLiteral("sk_SK"), QStringLiteral("cs_CZ"), QStringLiteral("hu_HU"), QStringLiteral("pl_PL"),
                 QStringLiteral("de_DE")};
    std::printf("%-7s %-5s %-13s %9s %10s %9s %7s %8s %8s\n", "", "", "", "forms", "read right", "by name", "asked",
                "refused", "misread");
    long letters = 0, lettersLacking = 0;
    const std::vector<TTry> sweep = LatinSweep(letters, lettersLacking);
    bool allRead = PrintTally(QStringLiteral("Latin"), TallyInParallel(sweep, show));
    std::printf("Latin   %ld letters, %ld of them lacking in Windows-1250, in %lld shapes and three cases\n", letters,
                lettersLacking, static_cast<long long>(KSweepShapes.size()));
    if (sweepOnly)
        return allRead ? 0 : 1;
    for (const QString &name : names) {
        QStringList words;
        if (!WordForms(dir, name, words))
            return 2;
        if (words.isEmpty()) {
            std::fprintf(stderr, "%s: the dictionary expands to no word form\n", qPrintable(name));
            return 2;
        }
        std::vector<TTry> tries;
        for (const QString &word : words)
            for (const QString &form : CaseForms(word))
                tries.push_back({form, false});
        allRead = PrintTally(name, TallyInParallel(tries, show)) && allRead;
    }
    return allRead ? 0 : 1;
}
