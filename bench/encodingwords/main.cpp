// Reads word forms through the decision every import makes of a file's
// encoding, by the text imports' reader (CSV) and by the bank statements'
// (bank), and counts how each comes out:
//
// - every Latin letter Unicode has (QChar::Script_Latin, on every plane), in
//   five shapes of word ("%1ata", "ka%1ta", "kat%1", "l%1" as "Lê",
//   "tr%1%1ng" as "TRƯƠNG"), in small letters, with a capital and in
//   capitals, alone on the line of a file and beside Slovak text;
// - every pair of a Windows-1250 capital and a Windows-1250 letter whose
//   two bytes are UTF-8 of a letter Windows-1250 lacks ("ČŽ" is "Ȏ", "ĐŠ"
//   is "Њ"), in three shapes ("%1ATA", "KA%1TA", "KAT%1", the rest of the
//   word in the case of the pair's second letter) both ways: the pair in
//   Windows-1250, and the letter its bytes are in UTF-8; alone and beside
//   Slovak text;
// - the words of the imports' tests (Slovak words, the neighbours' names,
//   the names of foreign owners), alone and beside Slovak text;
// - every word form of the spelling dictionaries that Debian packages
//   (hunspell-sk, -cs, -hu, -pl, -de-de by default, any other by its name:
//   ro_RO, sl_SI; the forms expanded by hunspell-tools' unmunch) and of any
//   list of words (a file NAME.txt in UTF-8, one form a line), in the same
//   three cases (an abbreviation the dictionary writes in capitals only so),
//   alone on the line of a file; a dictionary that expands to no form fails.
//
// Each in a file in Windows-1250, in UTF-8 and in UTF-8 with its byte-order
// mark. A form Windows-1250 has must read as written; a form holding a
// character it lacks, which Windows-1250 cannot write, must be refused
// naming that character by the CSV reader and be written with "?" in its
// place by the bank's. The user may be asked which encoding a file is in
// where its bytes are text of both; the bench answers the file's encoding,
// and the answer must give what the form must. Every form that comes out
// otherwise is misread, but for a form that is no text, which may read as
// the other encoding's text of its bytes, each counted in its own column:
// - "residue": a UTF-8 form alone of a letter that no living language's
//   alphabet holds (core/base/LivingAlphabets.h), or of two scripts in one
//   word, whose bytes are a word of Windows-1250 ("CHŎNG" is "CHĹŽNG",
//   "ĳsselmeer" "Äłsselmeer"), read as that word: the price of reading
//   "DĹŽKA" and "VEČŽILNI" without a question;
// - "no text: as 1250": a UTF-8 form in the cases of no word ("kaĿta"),
//   read as its Windows-1250 bytes;
// - "no text: as UTF-8": a Windows-1250 form in the cases of no word
//   ("kaĂąta", the bytes of "kaùta"), alone as the UTF-8 text of its bytes;
//   beside Slovak text of Windows-1250 refused as UTF-8 pasted in.
// And each form's line pasted into a file of the other encoding ("pasted":
// written in UTF-8 beside Slovak text of Windows-1250, and where
// Windows-1250 has it, written in Windows-1250 beside Slovak text of
// UTF-8): it must be refused, or asked (answered the encoding the line is
// in, and then refused), but for the forms of no text above.
// Prints, per reader, kind of form ("has", "lacks") and encoding (of the
// form's line, for the pasted ones), how many forms read as written, were
// refused by name (or written "?"), were asked (and answered right), came
// out so as no text, were refused as pasted, were refused for another
// reason and were misread; it fails on any form that came out otherwise
// than it must.
//
//   bench_encodingwords [--show N] [--jobs N] [--dir /usr/share/hunspell] [--sweep] [sk_SK cs_CZ ... words.txt]
//   bench_encodingwords --time
//
// --time prints how long the decision takes over a large file in each
// encoding, and nothing else.
// --sweep reads the Latin letters, the pairs and the tests' words only
// (seconds). Run by hand (apt-get install hunspell-sk hunspell-cs
// hunspell-hu hunspell-pl hunspell-de-de hunspell-tools); it takes a few
// minutes on three threads (--jobs, 3 unless told).

#include "bookkeeping/bankfiles/BankStatementFile.h"
#include "core/base/CodePages.h"
#include "core/base/CsvReader.h"
#include "core/base/LivingAlphabets.h"
#include "core/base/TextEncoding.h"
#include "core/base/WrittenTextShape.h"
#include "db/Win1250.h"
#include "tests/support/SlovakWords.h"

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

enum TOutcome { KRight, KRefusedByName, KAsked, KAsWin1250, KNoText, KAsUtf8, KPasted, KRefused, KMisread, KOutcomes };
const char *const KOutcomeNames[] = {"read right",
                                     "refused by name or ?",
                                     "asked",
                                     "as 1250 (residue)",
                                     "no text: as 1250",
                                     "no text: as UTF-8",
                                     "refused as pasted",
                                     "refused",
                                     "misread"};

enum TFileEncoding { KWin1250, KUtf8, KUtf8Marked, KEncodings };
const char *const KEncodingNames[] = {"Windows-1250", "UTF-8", "UTF-8 + mark"};

enum TReader { KCsv, KBank, KReaders };
const char *const KReaderNames[] = {"CSV", "bank"};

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

// Each form of a text once, in its order: "form/FLAGS" or
// "form<TAB>morphology" a line.
void AddForms(const QString &text, QStringList &forms)
{
    QSet<QString> seen;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        const QStringView first = line.trimmed().split(QLatin1Char('\t')).value(0).split(QLatin1Char(' ')).value(0);
        const qsizetype flags = first.indexOf(QLatin1Char('/'));
        const QString word = (flags > 0 ? first.left(flags) : first).toString();
        if (!word.isEmpty() && !seen.contains(word)) {
            seen.insert(word);
            forms << word;
        }
    }
}

// The forms of a list of words: a file in UTF-8, one form a line.
bool ListForms(const QString &path, QStringList &forms)
{
    QFile list(path);
    if (!list.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot be read\n", qPrintable(path));
        return false;
    }
    AddForms(QString::fromUtf8(list.readAll()), forms);
    return true;
}

// Every word form of a dictionary, without its flags, each once.
bool WordForms(const QString &dir, const QString &name, QStringList &forms)
{
    if (name.endsWith(QLatin1String(".txt")))
        return ListForms(name, forms);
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
    AddForms(decoder.decode(output), forms);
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
    // Its line pasted into a file of the other encoding: beside Slovak text
    // of Windows-1250 where the form is written in UTF-8, of UTF-8 (with and
    // without its byte-order mark) where it is written in Windows-1250.
    bool Pasted = false;
    // Of a pasted form: the form alone written in UTF-8 inside a line of
    // Windows-1250 whose other words tell it ("Platba Țiriac Ľubomír").
    bool Inside = false;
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

QByteArray BytesIn(const QString &text, TFileEncoding encoding)
{
    return encoding == KWin1250 ? EncodeWin1250(text) : text.toUtf8();
}

// A file of Slovak text in one encoding whose middle line, the form's, is
// written in the other (form: the form's line as it stands, written in
// formEncoding; marked: the file of UTF-8 begins with its byte-order mark).
QByteArray PastedFileOf(const QByteArray &formLine, TFileEncoding formEncoding, bool marked = false)
{
    const TFileEncoding rest = formEncoding == KWin1250 ? KUtf8 : KWin1250;
    const QString end = QStringLiteral("\r\n");
    return (marked ? KUtf8ByteOrderMark : QByteArray()) + BytesIn(KBesideBefore.join(end) + end, rest) + formLine +
           BytesIn(end + KBesideBelow.join(end) + end, rest);
}

// The words of Windows-1250 beside which a form of UTF-8 is pasted inside
// their line.
const QString KInsideBefore = QStringLiteral("Platba "), KInsideAfter = QStringLiteral(" Ľubomír;2");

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

// Whether a text holds a letter that no living language's alphabet holds.
bool HoldsLetterOfNoAlphabet(const QString &text)
{
    const QList<uint> all = text.toUcs4();
    return std::any_of(all.begin(), all.end(), [](uint c) { return QChar::isLetter(c) && !InLivingAlphabet(c); });
}

// Whether a UTF-8 form is no text anyone writes: a letter of no alphabet
// ("KAȎTA") or letters of two scripts in one word ("KAΪTA").
bool NoUtf8Text(const QString &form)
{
    return HoldsLetterOfNoAlphabet(form) || WrittenInTwoScripts(form);
}

// Whether a Windows-1250 form has no shape of a word: its letters in the
// cases of no word, a capital among small letters ("kaĂąta", the bytes of
// "kaùta"; "ChĹŹng", of "Chŏng").
bool NoWin1250Word(const QString &form)
{
    return WrittenCaseBroken(form);
}

// The lines of a file read in Windows-1250, as its bank reader would.
QStringList Win1250LinesOf(const QByteArray &bytes)
{
    QStringList lines = DecodeWin1250(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

// The texts of a file by a reader; false when it refuses the file (the
// question in choice).
bool CsvTexts(const QByteArray &bytes, TTextEncodingChoice &choice, QStringList &texts, QString &reason)
{
    std::vector<TCsvLine> lines;
    texts.clear();
    if (!CsvLinesOf(bytes, lines, reason, &choice))
        return false;
    for (const TCsvLine &line : lines)
        texts << line.Text;
    return true;
}

bool BankTexts(const QByteArray &bytes, TTextEncodingChoice &choice, QStringList &texts, QString &reason)
{
    TBankFileRead read;
    read.Encoding = choice;
    texts.clear();
    TBankStatementLines lines(bytes, &read);
    choice = read.Encoding;
    if (lines.EncodingRefused(&read)) {
        reason = read.Reason;
        return false;
    }
    QString line;
    while (!lines.AtEnd()) {
        if (!lines.NextText(line)) {
            reason = QStringLiteral("no text");
            return false;
        }
        texts << line;
    }
    return true;
}

// What a file must read as: its lines, the encoding it is in, the first
// character of the form that Windows-1250 lacks, and where its bytes alone
// are also the other encoding's text, that text.
struct TExpected {
    QStringList Lines;
    TTextEncoding Encoding = TTextEncoding::Win1250;
    char32_t Lacking = 0;
    // A UTF-8 form alone of a letter of no alphabet whose bytes are a word
    // of Windows-1250 (Win1250WordResidue), or that is in the cases of no
    // word itself: the Windows-1250 reading of its bytes.
    bool Win1250WordToo = false;
    bool Utf8NoWord = false; // of the two, in the cases of no word
    // A Windows-1250 form that has no shape of a word (NoWin1250Word) whose
    // bytes are UTF-8 of a letter of an alphabet that Windows-1250 lacks:
    // alone, that UTF-8 text and the letter; beside Slovak text of
    // Windows-1250, its line may be refused as UTF-8 pasted in.
    QStringList Utf8Twin;
    char32_t Utf8TwinLacking = 0;
    bool PastedUtf8 = false;
};

// Whether texts read are the lines, with a character Windows-1250 lacks
// refused by name or written "?" (lacking).
bool ReadAs(TReader reader, bool read, const QStringList &texts, const QString &reason, const QStringList &lines,
            char32_t lacking)
{
    if (lacking == 0)
        return read && texts == lines;
    if (reader == KCsv)
        return !read && reason.contains(CodeOf(lacking));
    QStringList kept = lines;
    for (QString &line : kept)
        line = DecodeWin1250(EncodeWin1250(line));
    return read && texts == kept;
}

// How a file reads by a reader. A form Windows-1250 has must read as
// written; one holding a character it lacks must be refused naming that
// character by the CSV reader and be written with "?" by the bank's (its
// lines as Windows-1250 keeps them). A file whose bytes are text of both
// encodings may be the user's to tell: asked, the user answers the encoding
// the file is in, and the answer must read it so. A file alone whose bytes
// are both a form of one encoding and a text of the other may read as
// that other text where it is no text itself: a UTF-8 form of a letter
// that no alphabet holds or of two scripts as its Windows-1250 word, a
// Windows-1250 form that has no shape of a word as UTF-8 of a letter of an
// alphabet; beside Slovak text of Windows-1250, such a form's line may be
// refused as UTF-8 pasted into the file.
// Reads a file by a reader, answering its question, where it asks, with
// the encoding given; false when it refuses the file.
bool ReadAnswering(TReader reader, const QByteArray &bytes, TTextEncoding answer, QStringList &texts, QString &reason,
                   bool &asked)
{
    const auto read = reader == KCsv ? CsvTexts : BankTexts;
    int questions = 0;
    const bool done = ReadAnsweringEach([&](TTextEncodingChoice &choice) { return read(bytes, choice, texts, reason); },
                                        answer, &questions);
    asked = questions > 0;
    return done;
}

TOutcome OutcomeOf(TReader reader, const TExpected &expected, const QByteArray &bytes)
{
    QStringList texts;
    QString reason;
    bool asked = false;
    const bool done = ReadAnswering(reader, bytes, expected.Encoding, texts, reason, asked);
    TOutcome outcome = KMisread;
    if (ReadAs(reader, done, texts, reason, expected.Lines, expected.Lacking))
        outcome = asked ? KAsked : expected.Lacking != 0 ? KRefusedByName : KRight;
    else if (!asked && expected.Win1250WordToo && done && texts == Win1250LinesOf(bytes))
        outcome = expected.Utf8NoWord ? KNoText : KAsWin1250;
    else if (!asked && !expected.Utf8Twin.isEmpty() &&
             ReadAs(reader, done, texts, reason, expected.Utf8Twin, expected.Utf8TwinLacking))
        outcome = KAsUtf8;
    else if (!asked && expected.PastedUtf8 && !done && reason.contains(QLatin1String("UTF-8")))
        outcome = KPasted;
    else if (!done)
        outcome = KRefused;
    return outcome;
}

struct TTally {
    // [reader][form lacks a character][encoding][outcome]
    std::array<std::array<std::array<std::array<long, KOutcomes>, KEncodings>, 2>, KReaders> Counts{};
    std::array<std::array<std::array<std::array<QStringList, KOutcomes>, KEncodings>, 2>, KReaders> Examples;
    long Forms = 0, Lacking = 0;
    // Lines pasted into a file of the other encoding: refused as pasted is
    // what they must be.
    bool Pasted = false;

    void Add(const TTally &other, int show)
    {
        Forms += other.Forms;
        Lacking += other.Lacking;
        for (int r = 0; r < KReaders; ++r)
            for (int l = 0; l < 2; ++l)
                for (int e = 0; e < KEncodings; ++e)
                    for (int o = 0; o < KOutcomes; ++o) {
                        Counts[r][l][e][o] += other.Counts[r][l][e][o];
                        for (const QString &example : other.Examples[r][l][e][o])
                            if (Examples[r][l][e][o].size() < show)
                                Examples[r][l][e][o] << example;
                    }
    }
    // Whether every form came out as it must (asked, the answer read it so;
    // "as 1250", "as UTF-8" and "refused as pasted" only where the form is
    // no text and its bytes are the other encoding's).
    bool Good() const
    {
        for (int r = 0; r < KReaders; ++r)
            for (int e = 0; e < KEncodings; ++e) {
                const auto &fits = Counts[r][0][e], &lacks = Counts[r][1][e];
                if (Pasted) {
                    if (fits[KMisread] + lacks[KMisread] + fits[KRefused] + lacks[KRefused] > 0)
                        return false;
                    continue;
                }
                if (fits[KRefused] + fits[KMisread] + fits[KRefusedByName] + fits[KAsWin1250] + fits[KNoText] +
                        lacks[KRight] + lacks[KAsUtf8] + lacks[KPasted] + lacks[KRefused] + lacks[KMisread] >
                    0)
                    return false;
            }
        return true;
    }
};

// Where a Windows-1250 form has no shape of a word and its bytes are UTF-8
// of a letter of an alphabet that Windows-1250 lacks: alone, the UTF-8 text
// of the file; beside Slovak text, that its line may be refused as pasted.
void Utf8TwinOf(const QString &form, const QByteArray &bytes, bool beside, TExpected &must)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QByteArray formBytes = EncodeWin1250(form);
    const QString formText = QString(decoder.decode(formBytes)).normalized(QString::NormalizationForm_C);
    if (decoder.hasError() || !NoWin1250Word(form) || formText == form)
        return;
    must.PastedUtf8 = beside;
    if (beside)
        return;
    const QString text = QString(decoder.decode(bytes)).normalized(QString::NormalizationForm_C);
    const char32_t lacking = FirstLacking(text);
    must.Utf8Twin = text.split(QStringLiteral("\r\n"));
    must.Utf8Twin.removeLast();
    must.Utf8TwinLacking = lacking;
}

// Whether a UTF-8 form is the residue that may read as its Windows-1250
// word: no text (a letter of no alphabet, two scripts in one word) whose
// bytes read in Windows-1250 have the shape of a word ("CHŎNG" as
// "CHĹŽNG", "ĳsselmeer" as "Äłsselmeer").
bool Win1250WordResidue(const QString &form)
{
    return FirstLacking(form) != 0 && NoUtf8Text(form) && !NoWin1250Word(DecodeWin1250(form.toUtf8()));
}

// How a form's line pasted into a file of the other encoding reads by a
// reader. It must be refused (naming its line, its letter, or after the
// user's word), or asked; the residue (Win1250WordResidue) may read as its
// Windows-1250 word; a Windows-1250 form of no word's shape may read as
// the UTF-8 text of its bytes. Anything else read is misread.
TOutcome PastedOutcomeOf(TReader reader, const QString &form, TFileEncoding formEncoding, bool marked = false,
                         bool inside = false)
{
    const QString line = inside ? KInsideBefore + form + KInsideAfter : form + QStringLiteral(";2");
    const QByteArray lineBytes = inside ? EncodeWin1250(KInsideBefore) + form.toUtf8() + EncodeWin1250(KInsideAfter)
                                        : BytesIn(line, formEncoding);
    const QByteArray bytes = PastedFileOf(lineBytes, formEncoding, marked);
    QStringList texts;
    QString reason;
    bool asked = false;
    const bool done = ReadAnswering(
        reader, bytes, formEncoding == KWin1250 ? TTextEncoding::Win1250 : TTextEncoding::Utf8, texts, reason, asked);
    const QStringList written = KBesideBefore + QStringList{line} + KBesideBelow;
    if (!done)
        return asked ? KAsked : KPasted;
    if (texts == written) // the form is ASCII: the same in both
        return asked ? KAsked : KRight;
    if (asked || texts.size() != written.size())
        return KMisread;
    if (formEncoding != KWin1250 && texts[1] == DecodeWin1250(lineBytes)) {
        if (Win1250WordResidue(form))
            return KAsWin1250;
        if (WrittenCaseBroken(form))
            return KNoText;
    }
    if (formEncoding == KWin1250 && NoWin1250Word(form)) {
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString utf8 = QString(decoder.decode(EncodeWin1250(line))).normalized(QString::NormalizationForm_C);
        if (!decoder.hasError() && texts[1] == (reader == KCsv ? utf8 : DecodeWin1250(EncodeWin1250(utf8))))
            return KAsUtf8;
    }
    return KMisread;
}

// A form's line pasted into a file of the other encoding: written in UTF-8
// into one of Windows-1250 (inside: the form alone inside a line of
// Windows-1250), and where Windows-1250 has it, written in Windows-1250
// into one of UTF-8, without and with its byte-order mark (counted under
// "UTF-8 + mark").
void TallyPasted(const QString &written, const QString &form, char32_t lacking, bool inside, int show, TTally &tally)
{
    for (const TFileEncoding e : {KWin1250, KUtf8, KUtf8Marked}) {
        if ((e != KUtf8 && (lacking != 0 || inside)))
            continue;
        const TFileEncoding formEncoding = e == KUtf8 ? KUtf8 : KWin1250;
        for (int r = 0; r < KReaders; ++r) {
            const TOutcome outcome = PastedOutcomeOf(TReader(r), formEncoding == KWin1250 ? form : written,
                                                     formEncoding, e == KUtf8Marked, inside);
            ++tally.Counts[r][lacking != 0][e][outcome];
            auto &examples = tally.Examples[r][lacking != 0][e][outcome];
            if (outcome != KPasted && outcome != KRight && examples.size() < show)
                examples << written;
        }
    }
}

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
        if (t.Pasted) {
            TallyPasted(t.Form, form, lacking, t.Inside, show, tally);
            continue;
        }
        const QStringList expected = LinesOf(t, form);
        for (int e = 0; e < KEncodings; ++e) {
            if (e == KWin1250 && lacking != 0)
                continue; // Windows-1250 cannot write it
            // Windows-1250 writes the composed form; UTF-8 the form as it is.
            const QStringList written = e == KWin1250 ? expected : LinesOf(t, t.Form);
            const QByteArray bytes = FileOf(written, TFileEncoding(e));
            TExpected must;
            must.Lines = expected;
            must.Encoding = e == KWin1250 ? TTextEncoding::Win1250 : TTextEncoding::Utf8;
            must.Lacking = lacking;
            must.Utf8NoWord = lacking != 0 && WrittenCaseBroken(form);
            must.Win1250WordToo = e == KUtf8 && !t.Beside && (Win1250WordResidue(form) || must.Utf8NoWord);
            if (e == KWin1250)
                Utf8TwinOf(form, bytes, t.Beside, must);
            for (int r = 0; r < KReaders; ++r) {
                const TOutcome outcome = OutcomeOf(TReader(r), must, bytes);
                ++tally.Counts[r][lacking != 0][e][outcome];
                auto &examples = tally.Examples[r][lacking != 0][e][outcome];
                if (outcome != (lacking != 0 ? KRefusedByName : KRight) && examples.size() < show)
                    examples << t.Form + (t.Beside ? QStringLiteral(" (beside)") : QString());
            }
        }
    }
    return tally;
}

TTally TallyInParallel(const std::vector<TTry> &tries, int show, unsigned jobs)
{
    const unsigned threads = std::max(1u, jobs);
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
    all.Pasted = !tries.empty() && tries.front().Pasted;
    return all;
}

// Prints a tally by reader and encoding: the forms Windows-1250 has, then
// those holding a character it lacks. True when every form came out as it
// must.
bool PrintTally(const QString &name, const TTally &tally)
{
    const char *const kinds[] = {"has", "lacks"};
    for (int r = 0; r < KReaders; ++r)
        for (int l = 0; l < 2; ++l)
            for (int e = 0; e < KEncodings; ++e) {
                const auto &c = tally.Counts[r][l][e];
                long all = 0;
                for (const long count : c)
                    all += count;
                if (all == 0)
                    continue;
                std::printf("%-7s %-4s %-5s %-13s %9ld %10ld %9ld %7ld %7ld %7ld %8ld %7ld %8ld %8ld\n",
                            qPrintable(name), KReaderNames[r], kinds[l], KEncodingNames[e], all, c[KRight],
                            c[KRefusedByName], c[KAsked], c[KAsWin1250], c[KNoText], c[KAsUtf8], c[KPasted],
                            c[KRefused], c[KMisread]);
                for (int o = 0; o < KOutcomes; ++o)
                    if (!tally.Examples[r][l][e][o].isEmpty())
                        std::printf("    %s: %s\n", KOutcomeNames[o],
                                    qPrintable(tally.Examples[r][l][e][o].join(QStringLiteral(", "))));
            }
    std::printf("%-7s %ld of %ld forms hold a character Windows-1250 lacks\n", qPrintable(name), tally.Lacking,
                tally.Forms);
    std::fflush(stdout);
    return tally.Good();
}

// Each form alone and beside Slovak text.
std::vector<TTry> AloneAndBeside(const QStringList &forms)
{
    std::vector<TTry> tries;
    for (const bool beside : {false, true})
        for (const QString &form : forms)
            tries.push_back({form, beside});
    return tries;
}

// The shapes of a word in which the sweep puts each letter: at the front,
// inside, at the end, in a short name ("Lê") and twice ("TRƯƠNG").
const QStringList KSweepShapes = {QStringLiteral("%1ata"), QStringLiteral("ka%1ta"), QStringLiteral("kat%1"),
                                  QStringLiteral("l%1"), QStringLiteral("tr%1%1ng")};

// Every letter of the Latin script that Unicode has above ASCII, in each
// shape, in small letters, with a capital, in capitals and as the shape
// stands; letters and lettersLacking (when given) count the letters and
// those that Windows-1250 lacks.
QStringList LatinLetterForms(const QStringList &shapes, long *letters = nullptr, long *lettersLacking = nullptr)
{
    QStringList forms;
    for (char32_t c = 0x80; c <= 0x10FFFF; ++c) {
        if (!QChar::isLetter(c) || QChar::script(c) != QChar::Script_Latin)
            continue;
        const QString letter = QString::fromUcs4(&c, 1);
        if (letters)
            ++*letters;
        if (lettersLacking)
            *lettersLacking += FirstLacking(letter.normalized(QString::NormalizationForm_C)) != 0;
        QStringList its;
        for (const QString &shape : shapes) {
            const QString word = shape.arg(letter), small = word.toLower();
            its << small << small.left(1).toUpper() + small.mid(1) << word.toUpper() << word;
        }
        its.removeDuplicates();
        forms << its;
    }
    return forms;
}

// Every letter of the Latin script that Unicode has, in each shape and case,
// alone and beside Slovak text.
std::vector<TTry> LatinSweep(long &letters, long &lettersLacking)
{
    letters = lettersLacking = 0;
    return AloneAndBeside(LatinLetterForms(KSweepShapes, &letters, &lettersLacking));
}

// A Windows-1250 character's byte; -1 for one it lacks.
int Win1250ByteOf(QChar c)
{
    bool valid = true;
    const QByteArray byte = EncodeWin1250(QString(c));
    const QString back = DecodeWin1250(byte, &valid);
    return valid && byte.size() == 1 && back == QString(c) ? static_cast<unsigned char>(byte[0]) : -1;
}

// Every pair of a Windows-1250 capital and a Windows-1250 letter of the
// Latin script (not the caron "ˇ" nor the micro sign) whose two bytes are
// UTF-8 of a letter of any script that Windows-1250 lacks, as Windows-1250
// text ("ČŽ", "ĐŠ") and the letter its bytes are in UTF-8 ("Ȏ", "Њ").
struct TLetterPair {
    QString Win1250;
    QString Utf8;
};

std::vector<TLetterPair> LetterPairs()
{
    std::vector<TLetterPair> pairs;
    for (int first = 0x80; first <= 0xFF; ++first) {
        const QString capital = DecodeWin1250(QByteArray(1, static_cast<char>(first)));
        if (capital.size() != 1 || !capital[0].isLetter() || !capital[0].isUpper() || Win1250ByteOf(capital[0]) < 0)
            continue;
        for (int second = 0x80; second <= 0xBF; ++second) {
            const QString letter = DecodeWin1250(QByteArray(1, static_cast<char>(second)));
            if (letter.size() != 1 || !letter[0].isLetter() || letter[0].script() != QChar::Script_Latin ||
                Win1250ByteOf(letter[0]) < 0)
                continue;
            const QByteArray bytes = QByteArray(1, static_cast<char>(first)) + QByteArray(1, static_cast<char>(second));
            QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
            const QString read = decoder.decode(bytes);
            if (decoder.hasError() || read.toUcs4().size() != 1)
                continue;
            const char32_t c = read.toUcs4()[0];
            if (QChar::isLetter(c) && !Win1250Has(c))
                pairs.push_back({capital + letter, read});
        }
    }
    return pairs;
}

// The shapes of the pairs' words: at the front, inside, at the end.
const QStringList KPairShapes = {QStringLiteral("%1ATA"), QStringLiteral("KA%1TA"), QStringLiteral("KAT%1")};

// A shape with the pair or the letter, the rest of the word in the case of
// its last letter ("KAČŽTA", "Čšata"), and in capitals as the shape stands
// ("KAĂąTA" of "KAùTA").
QStringList PairWords(const QString &shape, const QString &letters)
{
    QStringList words = {(letters.back().isLower() ? shape.toLower() : shape).arg(letters), shape.arg(letters)};
    words.removeDuplicates();
    return words;
}

// The pairs in each shape both ways, alone and beside Slovak text; prints
// how many pairs there are, by the script of their UTF-8 letter.
std::vector<TTry> PairSweep()
{
    const std::vector<TLetterPair> pairs = LetterPairs();
    long latin = 0, greek = 0, cyrillic = 0, ofAlphabets = 0;
    for (const TLetterPair &pair : pairs) {
        const QChar::Script script = QChar::script(pair.Utf8.toUcs4()[0]);
        latin += script == QChar::Script_Latin;
        greek += script == QChar::Script_Greek;
        cyrillic += script == QChar::Script_Cyrillic;
        ofAlphabets += !HoldsLetterOfNoAlphabet(pair.Utf8);
    }
    std::printf(
        "pairs   %zu pairs of a Windows-1250 capital and letter that are UTF-8 of a letter it lacks (Latin %ld, "
        "Greek %ld, Cyrillic %ld, other %ld), %ld of them of a letter of some alphabet, in %lld shapes both "
        "ways\n",
        pairs.size(), latin, greek, cyrillic, static_cast<long>(pairs.size()) - latin - greek - cyrillic, ofAlphabets,
        static_cast<long long>(KPairShapes.size()));
    QStringList forms;
    for (const TLetterPair &pair : pairs)
        for (const QString &shape : KPairShapes)
            forms << PairWords(shape, pair.Win1250) << PairWords(shape, pair.Utf8);
    return AloneAndBeside(forms);
}

// Names of foreign owners and payments' texts that a pasted line holds:
// letters of living alphabets ("Lê", "Țiriac") and of none that people
// write all the same (Romanized Korean "Chŏng", pinyin "Lǚ", Dutch "ĳ").
const QStringList KPastedNames = {
    QStringLiteral("Lê;Thi Hoa"),
    QStringLiteral("Chŏng"),
    QStringLiteral("CHŎNG"),
    QStringLiteral("Lǚ"),
    QStringLiteral("ĳsselmeer"),
    QStringLiteral("ZALOHA BYT 2 Lê Thi Hoa"),
    QStringLiteral("Țiriac za vedenie"),
    QStringLiteral("LÊ THI HOA"),
    QStringLiteral("LƯU"),
    QStringLiteral("HƯNG"),
    QStringLiteral("Nguyễn Thị Ánh"),
    QStringLiteral("Ngô"),
};

// The words of the imports' tests: Slovak words, the neighbours' names and
// the texts of characters Windows-1250 lacks, with the names of foreign
// owners.
std::vector<TTry> TestWords()
{
    QStringList forms = WordsOfImports() + TextsWithoutWin1250();
    forms << QStringLiteral("Lê") << QStringLiteral("Țiriac") << QStringLiteral("TRƯƠNG") << QStringLiteral("DƯƠNG")
          << QStringLiteral("LƯƠNG") << QStringLiteral("PHƯƠNG") << QStringLiteral("LÊ THI")
          << QStringLiteral("Ǉubović") << QStringLiteral("Lê Thi Hoa") << QStringLiteral("Nguyễn Văn")
          << QStringLiteral("Øyvind") << QStringLiteral("João") << QStringLiteral("Ólafsdóttir")
          << QStringLiteral("Þór") << QStringLiteral("Özdemir Ağaoğlu") << QStringLiteral("Bērziņš")
          << QStringLiteral("Jūratė") << QStringLiteral("Ştefănescu") << QStringLiteral("Țărănescu")
          << QStringLiteral("Đặng") << KPastedNames;
    return AloneAndBeside(forms);
}

// The shapes of the pasted lines' made-up words: a short name, a name with
// the letter inside, a word with it at the front.
const QStringList KPastedShapes = {QStringLiteral("l%1"), QStringLiteral("ng%1n"), QStringLiteral("%1ata")};

// Lines pasted into a file of the other encoding: every Latin letter in
// the pasted shapes and three cases, the pairs both ways and the tests'
// words with the names of foreign owners.
std::vector<TTry> PastedSweep(const std::vector<TTry> &pairs, const std::vector<TTry> &words)
{
    QStringList forms = LatinLetterForms(KPastedShapes);
    for (const std::vector<TTry> *some : {&pairs, &words})
        for (const TTry &t : *some)
            if (!t.Beside)
                forms << t.Form;
    std::vector<TTry> tries;
    for (const QString &form : forms)
        tries.push_back({form, false, true});
    return tries;
}

// The pasted lines' forms written in UTF-8 alone inside a line of
// Windows-1250.
std::vector<TTry> InsideSweep(const std::vector<TTry> &pasted)
{
    std::vector<TTry> tries;
    for (const TTry &t : pasted)
        tries.push_back({t.Form, false, true, true});
    return tries;
}

// Lines of the imports' files as people write them: owners, rooms,
// readings and bank statements, with units, degrees, euros, dashes and
// quotes among their words.
const QStringList KRealisticLines = {
    QStringLiteral("Lipová 12;007;01.03.2010;;7;Kováčová;Ľubica;Ing.;;Štúrova;5;Piešťany;92101"),
    QStringLiteral("Žilinská 1;008;01.09.2012;;8;Ďurica;Ján;;Mária Ďuricová;Hlavná;12;Košice;04001"),
    QStringLiteral("Námestie SNP 3;1;2;1;01.01.2011;55,5;3"),
    QStringLiteral("Celková plocha [m²] 2"),
    QStringLiteral("05.03.2013;SK3102000000000123456789;Záloha za byt č. 7 – marec;125,50 €"),
    QStringLiteral("06.03.2013;;Úhrada „Fond opráv“ 2013;-1 200,00 €"),
    QStringLiteral("Teplota v kotolni 20 °C, prietok 3,5 m³/h"),
    QStringLiteral("Vyúčtovanie – teplá voda 12,3 m³; studená voda 45,6 m³"),
    QStringLiteral("M1234567;31.01.2026;1 234,5"),
    QStringLiteral("Odpočet – Žilina, 2. poschodie, byt č. 12 (pán Šťastný)"),
    QStringLiteral("DEVÄŤSILOVÁ 9;VRÁTENÉ SPÄŤ;VÝŠKA ZÁLOHY;KÔŠ;DĹŽKA"),
    QStringLiteral("Platba nájmu – „Dom pod Zoborom“, § 5, 10 % zľava"),
};

std::vector<TTry> RealisticFiles()
{
    return AloneAndBeside(KRealisticLines);
}

// The milliseconds, best of three, that the decision of a file's encoding
// takes over 50,000 lines of an owners' file: Slovak text in Windows-1250,
// in UTF-8, and in UTF-8 with the names of foreign owners (the first of
// them makes the alphabets be read, in the first round only).
void TimeDecision()
{
    const QString slovak =
        QStringLiteral("Žilinská 12;007;01.03.2010;;7;Kováčová;Ľubica;Ing.;;Štúrova;5;Piešťany;92101");
    const QString foreign = QStringLiteral("Lipová 3;008;01.03.2010;;8;Țiriac;Lê Thi;;;Hlavná;1;Košice;04001");
    QStringList plain, mixed;
    for (int i = 0; i < 50'000; ++i) {
        plain << slovak;
        mixed << (i % 10 == 0 ? foreign : slovak);
    }
    const struct {
        const char *Name;
        QByteArray Bytes;
    } files[] = {{"Windows-1250", FileOf(plain, KWin1250)},
                 {"UTF-8", FileOf(plain, KUtf8)},
                 {"UTF-8, foreign names", FileOf(mixed, KUtf8)}};
    for (const auto &file : files) {
        qint64 best = -1;
        for (int round = 0; round < 3; ++round) {
            QElapsedTimer clock;
            clock.start();
            TTextEncoding encoding;
            QString reason;
            DecideTextEncoding(file.Bytes, encoding, reason);
            best = best < 0 ? clock.elapsed() : std::min(best, clock.elapsed());
        }
        std::printf("decision of %-22s %6.1f MB in %5lld ms (best of 3)\n", file.Name, file.Bytes.size() / 1e6,
                    static_cast<long long>(best));
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int show = 0;
    unsigned jobs = 3;
    bool sweepOnly = false;
    QString dir = QStringLiteral("/usr/share/hunspell");
    QStringList names;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--show") && i + 1 < args.size())
            show = args[++i].toInt();
        else if (args[i] == QLatin1String("--jobs") && i + 1 < args.size())
            jobs = args[++i].toUInt();
        else if (args[i] == QLatin1String("--dir") && i + 1 < args.size())
            dir = args[++i];
        else if (args[i] == QLatin1String("--sweep"))
            sweepOnly = true;
        else if (args[i] == QLatin1String("--time")) {
            TimeDecision();
            return 0;
        } else
            names << args[i];
    }
    if (names.isEmpty())
        names = {QStringLiteral("sk_SK"), QStringLiteral("cs_CZ"), QStringLiteral("hu_HU"), QStringLiteral("pl_PL"),
                 QStringLiteral("de_DE")};
    std::printf("%-7s %-4s %-5s %-13s %9s %10s %9s %7s %7s %7s %8s %7s %8s %8s\n", "", "", "", "", "forms",
                "read right", "by name/?", "asked", "residue", "no text", "as UTF-8", "pasted", "refused", "misread");
    long letters = 0, lettersLacking = 0;
    const std::vector<TTry> sweep = LatinSweep(letters, lettersLacking);
    bool allRead = PrintTally(QStringLiteral("Latin"), TallyInParallel(sweep, show, jobs));
    std::printf("Latin   %ld letters, %ld of them lacking in Windows-1250, in %lld shapes and three cases\n", letters,
                lettersLacking, static_cast<long long>(KSweepShapes.size()));
    const std::vector<TTry> pairs = PairSweep();
    allRead = PrintTally(QStringLiteral("pairs"), TallyInParallel(pairs, show, jobs)) && allRead;
    const std::vector<TTry> words = TestWords();
    allRead = PrintTally(QStringLiteral("tests"), TallyInParallel(words, show, jobs)) && allRead;
    const std::vector<TTry> pasted = PastedSweep(pairs, words);
    allRead = PrintTally(QStringLiteral("pasted"), TallyInParallel(pasted, show, jobs)) && allRead;
    allRead = PrintTally(QStringLiteral("inside"), TallyInParallel(InsideSweep(pasted), show, jobs)) && allRead;
    allRead = PrintTally(QStringLiteral("files"), TallyInParallel(RealisticFiles(), show, jobs)) && allRead;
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
            for (const QString &form : CaseForms(word)) {
                tries.push_back({form, false});
                // Beside Slovak text in its line too, where its bytes in
                // Windows-1250 may be UTF-8 pasted inside the line.
                if (Win1250BytesReadAlsoAsALetterItLacks(form))
                    tries.push_back({form, true});
            }
        allRead = PrintTally(name.section(QLatin1Char('/'), -1), TallyInParallel(tries, show, jobs)) && allRead;
    }
    return allRead ? 0 : 1;
}
