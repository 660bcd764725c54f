// Reads every word form of the spelling dictionaries that Debian packages
// (hunspell-sk, -cs, -hu, -pl, -de-de; the forms expanded by hunspell-tools'
// unmunch) through the decision every import makes of a file's encoding:
// each form in small letters, with a capital and in capitals, alone on the
// line of a file in Windows-1250, in UTF-8 and in UTF-8 with its byte-order
// mark (an abbreviation the dictionary writes in capitals only so). Prints per language and encoding how many forms
// read as written, asked for the encoding, were refused and were read as other text; forms holding a character
// Windows-1250 lacks are not tried (the database could not hold them) and are counted apart.
//
//   bench_encodingwords [--show N] [--dir /usr/share/hunspell] [sk_SK cs_CZ ...]
//
// Run by hand (apt-get install hunspell-sk hunspell-cs hunspell-hu
// hunspell-pl hunspell-de-de hunspell-tools); it takes about a minute.

#include "core/base/CodePages.h"
#include "core/base/CsvReader.h"
#include "core/base/TextEncoding.h"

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

enum TOutcome { KRight, KAsked, KRefused, KMisread, KOutcomes };
const char *const KOutcomeNames[] = {"read right", "asked", "refused", "misread"};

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

QByteArray FileOf(const QByteArray &encoded, TFileEncoding encoding)
{
    return (encoding == KUtf8Marked ? KUtf8ByteOrderMark : QByteArray()) + encoded + "\r\n";
}

TOutcome OutcomeOf(const QString &form, const QByteArray &bytes)
{
    std::vector<TCsvLine> lines;
    QString reason;
    TTextEncodingChoice choice;
    if (!CsvLinesOf(bytes, lines, reason, &choice))
        return choice.Question.Line > 0 ? KAsked : KRefused;
    return lines.size() == 1 && lines[0].Text == form ? KRight : KMisread;
}

struct TTally {
    std::array<std::array<long, KOutcomes>, KEncodings> Counts{};
    std::array<std::array<QStringList, KOutcomes>, KEncodings> Examples;
    long Forms = 0, Lacking = 0;

    void Add(const TTally &other, int show)
    {
        Forms += other.Forms;
        Lacking += other.Lacking;
        for (int e = 0; e < KEncodings; ++e)
            for (int o = 0; o < KOutcomes; ++o) {
                Counts[e][o] += other.Counts[e][o];
                for (const QString &example : other.Examples[e][o])
                    if (Examples[e][o].size() < show)
                        Examples[e][o] << example;
            }
    }
};

TTally TallyOf(const QStringList &words, qsizetype from, qsizetype to, int show)
{
    TTally tally;
    for (qsizetype i = from; i < to; ++i) {
        for (const QString &form : CaseForms(words[i])) {
            ++tally.Forms;
            bool fits = true;
            const QByteArray win1250 = EncodeWin1250(form, &fits);
            if (!fits) {
                ++tally.Lacking;
                continue;
            }
            const QByteArray utf8 = form.toUtf8();
            for (int e = 0; e < KEncodings; ++e) {
                const TOutcome outcome = OutcomeOf(form, FileOf(e == KWin1250 ? win1250 : utf8, TFileEncoding(e)));
                ++tally.Counts[e][outcome];
                if (outcome != KRight && tally.Examples[e][outcome].size() < show)
                    tally.Examples[e][outcome] << form;
            }
        }
    }
    return tally;
}

TTally TallyInParallel(const QStringList &words, int show)
{
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<TTally> parts(threads);
    std::vector<std::thread> workers;
    const qsizetype chunk = (words.size() + threads - 1) / threads;
    for (unsigned t = 0; t < threads; ++t) {
        const qsizetype from = std::min<qsizetype>(words.size(), t * chunk);
        const qsizetype to = std::min<qsizetype>(words.size(), from + chunk);
        workers.emplace_back([&, t, from, to] { parts[t] = TallyOf(words, from, to, show); });
    }
    for (std::thread &worker : workers)
        worker.join();
    TTally all;
    for (const TTally &part : parts)
        all.Add(part, show);
    return all;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int show = 0;
    QString dir = QStringLiteral("/usr/share/hunspell");
    QStringList names;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--show") && i + 1 < args.size())
            show = args[++i].toInt();
        else if (args[i] == QLatin1String("--dir") && i + 1 < args.size())
            dir = args[++i];
        else
            names << args[i];
    }
    if (names.isEmpty())
        names = {QStringLiteral("sk_SK"), QStringLiteral("cs_CZ"), QStringLiteral("hu_HU"), QStringLiteral("pl_PL"),
                 QStringLiteral("de_DE")};
    std::printf("%-6s %-13s %10s %10s %8s %8s %8s\n", "", "", "forms", "read right", "asked", "refused", "misread");
    bool allRead = true;
    for (const QString &name : names) {
        QStringList words;
        if (!WordForms(dir, name, words))
            return 2;
        const TTally tally = TallyInParallel(words, show);
        for (int e = 0; e < KEncodings; ++e) {
            const auto &c = tally.Counts[e];
            std::printf("%-6s %-13s %10ld %10ld %8ld %8ld %8ld\n", qPrintable(name), KEncodingNames[e],
                        c[KRight] + c[KAsked] + c[KRefused] + c[KMisread], c[KRight], c[KAsked], c[KRefused],
                        c[KMisread]);
            allRead = allRead && c[KRefused] == 0 && c[KMisread] == 0;
            for (int o = KAsked; o < KOutcomes; ++o)
                if (!tally.Examples[e][o].isEmpty())
                    std::printf("    %s: %s\n", KOutcomeNames[o], qPrintable(tally.Examples[e][o].join(u' ')));
        }
        std::printf("%-6s %ld of %ld forms hold a character Windows-1250 lacks, not tried\n", qPrintable(name),
                    tally.Lacking, tally.Forms);
        std::fflush(stdout);
    }
    return allRead ? 0 : 1;
}
