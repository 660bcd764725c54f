// The encoding of an import file, chosen by which reading of its bytes is
// Slovak text: every word as written, in Windows-1250, UTF-8 and UTF-8 with
// its mark, alone in the file or beside other accented text, reads as it
// was written; a line pasted from the other encoding is refused naming it;
// a file that both encodings read well and differently is the user's to
// tell; a UTF-8 file cut inside a letter is told as cut.
#include "core/base/TextEncoding.h"
#include "SlovakWords.h"
#include "core/base/CodePages.h"
#include "core/base/CsvReader.h"
#include "core/base/WrittenTextShape.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

const QString KOneEncoding = QStringLiteral(" Uložte celý súbor v jednom kódovaní (UTF-8 alebo Windows-1250).");

QStringList TextsRead(const QByteArray &bytes, QString &reason, TTextEncodingChoice *choice = nullptr)
{
    std::vector<TCsvLine> lines;
    QStringList texts;
    if (!CsvLinesOf(bytes, lines, reason, choice))
        return {};
    for (const TCsvLine &line : lines)
        texts << line.Text;
    return texts;
}

// Line 2 pasted whole into a file of the other encoding.
QByteArray Win1250FileWith(const QByteArray &line)
{
    return EncodeWin1250(QStringLiteral("Žilinská 1;Číslo\r\n")) + line +
           EncodeWin1250(QStringLiteral("\r\nRužová 2;Hlavná 12\r\n"));
}
QByteArray Utf8FileWith(const QByteArray &line)
{
    return QStringLiteral("Žilinská 1;Číslo\r\n").toUtf8() + line +
           QStringLiteral("\r\nRužová 2;Hlavná 12\r\n").toUtf8();
}

// "00EA": the code of a character as a refusal writes it.
QString CodeOf(const QString &character)
{
    return QStringLiteral("%1").arg(character.toUcs4().value(0), 4, 16, QLatin1Char('0')).toUpper();
}

// The refusal of a line of UTF-8 in a file of Windows-1250 that holds a
// character Windows-1250 lacks: it cannot be stored, said at once.
QString Utf8LineRefusal(int line, const QString &character)
{
    return QStringLiteral("Riadok %1: Riadok je v kódovaní UTF-8, zvyšok súboru v kódovaní Windows-1250. Znak „%2“ "
                          "(U+%3) sa nedá uložiť, kódovanie Windows-1250 ho nemá: napíšte meno alebo text bez neho a "
                          "uložte celý súbor v jednom kódovaní (UTF-8 alebo Windows-1250).")
        .arg(QString::number(line), character, CodeOf(character));
}

} // namespace

TEST(TextEncoding, TheShapeOfSlovakTextTellsItsReading)
{
    const struct {
        const char16_t *Text;
        int Oddity;
    } cases[] = {
        {u"Platba za byt č. 7", 0},
        {u"PÄŤ", 0},
        {u"DEVÄŤSILOVÁ 12", 0},
        {u"zäť", 0},
        {u"Celková plocha [m2] 2", 0},
        {u"20 °C, 5 m², § 3, „Dom“ – 12 €", 0},
        {u"Řehák Müller", 0}, // letters of the neighbours' alphabets
        {u"Mądry Fő Łódź", 0},
        {u"Pč", 1},        // PÄŤ in UTF-8: no vowel
        {u"Vč.", 0},       // an abbreviation
        {u"DEVč", 2},      // a small letter after capitals
        {u"maÄŤka", 4},    // a capital inside small letters; "ä" after no labial
        {u"Äľad", 4},      // "ä" at the front, before "ľ"
        {u"BRZÄŽ", 2},     // "ä" before "ž"
        {u"Ăśber", 4},     // "ă" at the front, beside "ś" of another alphabet
        {u"ZSĂŤR", 2},     // "ă" and "ť" of no one alphabet
        {u"Peñač", 2},     // "ñ" and "č": no language writes both
        {u"Ąžuolas", 0},   // "ą" and "ž" of one alphabet: Lithuanian
        {u"Ĺ KOLA", 3},    // "Ĺ" at the front and alone
        {u"NuĂ±ez", 6},    // a capital among small ones, a sign inside
        {u"mÂ˛", 6},       // a sign glued to a word of broken case
        {u"V\u074AKA", 4}, // a Syriac letter among Latin ones
        {u"Шевченко", 8},  // a word of another script
        {u"A\u0080B", 8},  // a control character

        {u"W\u030AATA", 0}, // a letter written with its accent: the capital of "ẘ"
        {u"KR\u034E", 4},   // an accent that makes no letter
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Text).toStdString());
        EXPECT_EQ(WrittenTextOddity(QString::fromUtf16(c.Text)), c.Oddity);
    }
}

TEST(TextEncoding, EveryWordReadsAsWrittenInEachEncodingAloneAndBesideAccentedText)
{
    for (const TWordCase &c : WordCases()) {
        SCOPED_TRACE(c.Trace());
        const QStringList lines = {c.Other(QStringLiteral("Žilinská 1;Číslo"), QStringLiteral("Vchod 1;1")),
                                   c.Word + c.Other(QStringLiteral(";Košice"), QStringLiteral(";2")),
                                   c.Other(QStringLiteral("Ružová 2;Hlavná 12"), QStringLiteral("Vchod 2;3"))};
        QString reason;
        QStringList read;
        EXPECT_TRUE(c.Read([&](TTextEncodingChoice &choice) {
            read = TextsRead(c.File(lines), reason, &choice);
            return !read.isEmpty();
        })) << reason.toStdString();
        EXPECT_EQ(read, lines);
        std::vector<TCsvLine> device;
        EXPECT_TRUE(c.Read([&](TTextEncodingChoice &choice) {
            return TextLinesOf(c.File(lines), device, reason, &choice);
        })) << reason.toStdString();
    }
}

// Every letter Windows-1250 has, between plain letters of its case, after
// one capital and at a word's ends: the letters of owners' names in the
// neighbouring languages read as written in each encoding, never asked.
TEST(TextEncoding, EveryLetterOfWindows1250ReadsAsWrittenBetweenPlainLetters)
{
    const QStringList smallPlaces = {QStringLiteral("ka%1ta"), QStringLiteral("%1ata"), QStringLiteral("kat%1"),
                                     QStringLiteral("Ka%1ta"), QStringLiteral("K%1"),   QStringLiteral("A%1ta")};
    const QStringList capitalPlaces = {QStringLiteral("KA%1TA"), QStringLiteral("%1ATA"), QStringLiteral("KAT%1"),
                                       QStringLiteral("%1ata"), QStringLiteral("K%1TA")};
    int tried = 0;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const QString letter = DecodeWin1250(QByteArray(1, static_cast<char>(byte)));
        if (letter.size() != 1 || !letter[0].isLetter() || letter[0] == QChar(0xB5))
            continue;
        for (const QString &place : letter[0].isUpper() ? capitalPlaces : smallPlaces) {
            const QString word = place.arg(letter);
            for (const TWordEncoding encoding :
                 {TWordEncoding::Win1250, TWordEncoding::Utf8, TWordEncoding::Utf8Marked}) {
                const TWordCase c{word, encoding, false};
                SCOPED_TRACE(c.Trace());
                ++tried;
                const QStringList lines = {QStringLiteral("Vchod;1"), word + QStringLiteral(";2")};
                TTextEncodingChoice choice;
                QString reason;
                EXPECT_EQ(TextsRead(c.File(lines), reason, &choice), lines) << reason.toStdString();
                EXPECT_EQ(choice.Question.Line, 0);
            }
        }
    }
    EXPECT_GT(tried, 1000);
}

// A byte-order mark decides UTF-8, and its lines are judged as those of any
// file of UTF-8: a line whose bytes are UTF-8 but tell Windows-1250 is
// refused ("PÄŤ" is no "Pč"), as a line that is no UTF-8 is.
TEST(TextEncoding, AByteOrderMarkRefusesALineOfWindows1250)
{
    const QByteArray pasted = EncodeWin1250(QStringLiteral("PÄŤ;2\r\n"));
    QString reason;
    EXPECT_TRUE(TextsRead(KUtf8ByteOrderMark + QStringLiteral("Mądry;1\r\n").toUtf8() + pasted, reason).isEmpty());
    EXPECT_EQ(reason, QStringLiteral("Riadok 2: Riadok nie je v kódovaní UTF-8 ako zvyšok súboru.") + KOneEncoding);
    EXPECT_EQ(TextsRead(KUtf8ByteOrderMark + QStringLiteral("Mądry;1\r\nVč. DPH;2\r\n").toUtf8(), reason),
              (QStringList{QStringLiteral("Mądry;1"), QStringLiteral("Vč. DPH;2")}))
        << reason.toStdString();
    EXPECT_TRUE(
        TextsRead(KUtf8ByteOrderMark + QStringLiteral("Mądry;1\r\n").toUtf8() + EncodeWin1250(QStringLiteral("Pä;2")),
                  reason)
            .isEmpty());
    EXPECT_EQ(reason, QStringLiteral("Riadok 2: Riadok nie je v kódovaní UTF-8 ako zvyšok súboru.") + KOneEncoding);
}

// A line pasted from the other encoding (Slovak words, names of
// neighbouring languages, characters Windows-1250 lacks) is refused naming
// it, never read as other text.
TEST(TextEncoding, ALinePastedFromTheOtherEncodingIsRefusedNamingIt)
{
    const QString utf8InWin1250 =
        QStringLiteral("Riadok 2: Riadok je v kódovaní UTF-8, zvyšok súboru v kódovaní Windows-1250.") + KOneEncoding;
    const QString notUtf8 =
        QStringLiteral("Riadok 2: Riadok nie je v kódovaní UTF-8 ako zvyšok súboru.") + KOneEncoding;
    int tried = 0;
    for (const QString &word : WordsOfImports()) {
        const QString line = word + QStringLiteral(";Košice");
        SCOPED_TRACE(word.toStdString());
        ++tried;
        QString reason;
        EXPECT_TRUE(TextsRead(Win1250FileWith(line.toUtf8()), reason).isEmpty());
        EXPECT_EQ(reason, utf8InWin1250);
        for (const QByteArray &mark : {QByteArray(), KUtf8ByteOrderMark}) {
            EXPECT_TRUE(TextsRead(mark + Utf8FileWith(EncodeWin1250(line)), reason).isEmpty());
            EXPECT_EQ(reason, notUtf8);
        }
    }
    EXPECT_GT(tried, 300);
    // The first character of each that Windows-1250 lacks.
    const QStringList lacking = {QStringLiteral("ñ"), QStringLiteral("ø"), QStringLiteral("²"), QStringLiteral("²"),
                                 QStringLiteral("Å"), QStringLiteral("Œ"), QStringLiteral("ê"), QStringLiteral("Ș"),
                                 QStringLiteral("Ш"), QStringLiteral("ễ")};
    ASSERT_EQ(TextsWithoutWin1250().size(), lacking.size());
    for (qsizetype i = 0; i < lacking.size(); ++i) {
        const QString &text = TextsWithoutWin1250()[i];
        SCOPED_TRACE(text.toStdString());
        QString reason;
        EXPECT_TRUE(TextsRead(Win1250FileWith(text.toUtf8()), reason).isEmpty());
        // Saving the file in one encoding would only meet the character's
        // refusal: the refusal says at once that it cannot be stored.
        EXPECT_EQ(reason, Utf8LineRefusal(2, lacking[i]));
        // In a file of UTF-8 it is UTF-8, and no text the database can hold.
        EXPECT_TRUE(TextsRead(Utf8FileWith(text.toUtf8()), reason).isEmpty());
        EXPECT_EQ(
            reason,
            QStringLiteral("Riadok 2, 1. pole: Pole obsahuje znak „%1“ (U+%2), ktorý nie je v kódovaní "
                           "Windows-1250.")
                .arg(lacking[i], QStringLiteral("%1").arg(lacking[i].toUcs4()[0], 4, 16, QLatin1Char('0')).toUpper()));
    }
}

// Bytes that read as words in both encodings, differently, and nothing else
// that tells (an abbreviation of no vowel, "vč.", and a word of capitals,
// "VÄŤ."): the reader stops with the question, showing the first line that
// differs; the encoding chosen reads the file. Beside a word that tells,
// the file is read without a question; a reading that bears the mark of
// UTF-8 read as Windows-1250 ("PAĂ‚") is no word.
TEST(TextEncoding, AFileBothEncodingsReadAsWordsIsTheUsersToTell)
{
    const QByteArray bytes = QStringLiteral("Vchod;Cislo\r\nA;1\r\nVč. DPH;2\r\nPč.;3\r\n").toUtf8();
    TTextEncodingChoice choice;
    QString reason;
    EXPECT_TRUE(TextsRead(bytes, reason, &choice).isEmpty());
    EXPECT_EQ(choice.Question.Line, 3);
    EXPECT_EQ(choice.Question.Win1250Text, QStringLiteral("VÄŤ. DPH;2"));
    EXPECT_EQ(choice.Question.Utf8Text, QStringLiteral("Vč. DPH;2"));
    EXPECT_EQ(reason, QStringLiteral("Riadok 3: Riadok sa dá prečítať v kódovaní Windows-1250 („VÄŤ. DPH;2“) aj "
                                     "UTF-8 („Vč. DPH;2“) a súbor neukazuje, v ktorom je uložený."));
    EXPECT_TRUE(TextEncodingQuestionText(choice.Question)
                    .contains(QStringLiteral("Riadok 3:\n    Windows-1250:  VÄŤ. DPH;2\n    UTF-8:  Vč. DPH;2")));
    const TTextEncodingQuestion question = choice.Question;
    choice.Answer(question, TTextEncoding::Win1250);
    EXPECT_EQ(TextsRead(bytes, reason, &choice), (QStringList{QStringLiteral("Vchod;Cislo"), QStringLiteral("A;1"),
                                                              QStringLiteral("VÄŤ. DPH;2"), QStringLiteral("PÄŤ.;3")}));
    EXPECT_EQ(choice.Question.Line, 0);
    choice.Answer(question, TTextEncoding::Utf8);
    EXPECT_EQ(TextsRead(bytes, reason, &choice), (QStringList{QStringLiteral("Vchod;Cislo"), QStringLiteral("A;1"),
                                                              QStringLiteral("Vč. DPH;2"), QStringLiteral("Pč.;3")}));
    // One word that tells decides without a question, in either encoding.
    for (const TWordEncoding encoding : {TWordEncoding::Win1250, TWordEncoding::Utf8}) {
        choice = {};
        const QStringList lines = {QStringLiteral("Žilina;1"), encoding == TWordEncoding::Utf8
                                                                   ? QStringLiteral("Vč. DPH;2")
                                                                   : QStringLiteral("VÄŤ. DPH;2")};
        EXPECT_EQ(TextsRead(EncodedFileOf(lines, encoding), reason, &choice), lines) << reason.toStdString();
        EXPECT_EQ(choice.Question.Line, 0);
    }
    choice = {};
    EXPECT_EQ(TextsRead(EncodeWin1250(QStringLiteral("Vchod;1\r\nPAĂ‚;2\r\n")), reason, &choice),
              (QStringList{QStringLiteral("Vchod;1"), QStringLiteral("PAÂ;2")}));
    EXPECT_EQ(choice.Question.Line, 0);
}

// The question of a file no word tells shows every line that reads
// differently, with its number and both readings, and its answer decides
// those lines alone: more lines than one question shows get the next
// question, and an answer to it of another encoding refuses the file, which
// is read in one encoding.
TEST(TextEncoding, TheFilesQuestionShowsEveryLineItsAnswerDecides)
{
    using E = TTextEncoding;
    const QString oneEncoding = KOneEncoding;
    const struct {
        int Lines; // lines of Windows-1250 that read as UTF-8 words too
        std::vector<E> Answers;
        std::vector<std::vector<int>> Shown; // the lines each question showed
        QString Reason;                      // empty: the file is read
    } cases[] = {
        {2, {E::Win1250}, {{2, 3}}, QString()},
        {2, {E::Utf8}, {{2, 3}}, QString()},
        {10, {E::Win1250, E::Win1250}, {{2, 3, 4, 5, 6, 7, 8, 9}, {10, 11}}, QString()},
        {10,
         {E::Win1250, E::Utf8},
         {{2, 3, 4, 5, 6, 7, 8, 9}, {10, 11}},
         QStringLiteral("Riadok 10: Tento riadok ste určili v kódovaní UTF-8, riadok 2 v kódovaní Windows-1250.") +
             oneEncoding},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Lines);
        SCOPED_TRACE(c.Answers.size());
        QString file = QStringLiteral("Vchod;Cislo\r\n");
        QStringList asWin1250 = {QStringLiteral("Vchod;Cislo")}, asUtf8 = asWin1250;
        for (int i = 1; i <= c.Lines; ++i) {
            file += QStringLiteral("VÄŤ. DPH;%1\r\n").arg(i);
            asWin1250 << QStringLiteral("VÄŤ. DPH;%1").arg(i);
            asUtf8 << QStringLiteral("Vč. DPH;%1").arg(i);
        }
        const QByteArray bytes = EncodeWin1250(file);
        TTextEncodingChoice choice;
        QString reason;
        std::vector<std::vector<int>> shown;
        QStringList read;
        for (read = TextsRead(bytes, reason, &choice); choice.Question.Line > 0;
             read = TextsRead(bytes, reason, &choice)) {
            // Nothing is read until every line that reads differently is
            // answered.
            EXPECT_TRUE(read.isEmpty());
            ASSERT_LT(shown.size(), c.Answers.size());
            const TTextEncodingQuestion &question = choice.Question;
            const QString text = TextEncodingQuestionText(question);
            std::vector<int> numbers;
            for (const TTextEncodingQuestion::TLine &line : question.FileLines) {
                numbers.push_back(line.Line);
                const int value = line.Line - 1;
                EXPECT_EQ(line.Win1250Text, asWin1250[value]);
                EXPECT_EQ(line.Utf8Text, asUtf8[value]);
                EXPECT_TRUE(text.contains(QStringLiteral("Riadok %1:\n    Windows-1250:  %2\n    UTF-8:  %3")
                                              .arg(QString::number(line.Line), asWin1250[value], asUtf8[value])))
                    << text.toStdString();
            }
            EXPECT_EQ(question.LinesBeforeIn.has_value(), !shown.empty());
            EXPECT_EQ(question.LinesAfter > 0, shown.size() + 1 < c.Shown.size()) << text.toStdString();
            choice.Answer(question, c.Answers[shown.size()]);
            shown.push_back(numbers);
        }
        EXPECT_EQ(shown, c.Shown);
        if (c.Reason.isEmpty()) {
            EXPECT_EQ(read, c.Answers.front() == E::Utf8 ? asUtf8 : asWin1250) << reason.toStdString();
        } else {
            EXPECT_EQ(reason, c.Reason);
            EXPECT_TRUE(read.isEmpty());
        }
    }
}

// A UTF-8 file that ends inside a letter was cut off: told so, not as a
// file of two encodings. A Windows-1250 file ending in a letter that leads
// a UTF-8 sequence is no cut file.
TEST(TextEncoding, AUtf8FileCutInsideALetterIsToldAsCut)
{
    const QString cut = QStringLiteral("Riadok 2: Súbor končí uprostred znaku v kódovaní UTF-8, je orezaný. Uložte "
                                       "alebo skopírujte ho znova celý.");
    const QByteArray utf8 = QStringLiteral("Žilinská 1;Číslo\r\nLipová;Nová").toUtf8();
    for (const QByteArray &mark : {QByteArray(), KUtf8ByteOrderMark}) {
        for (const qsizetype size : {utf8.size() - 1, utf8.size() - 7}) { // inside "á" of "Nová", of "Lipová"
            SCOPED_TRACE(size);
            QString reason;
            EXPECT_TRUE(TextsRead(mark + utf8.left(size), reason).isEmpty());
            EXPECT_EQ(reason, cut);
        }
    }
    // Alone among ASCII text, the cut letter still tells UTF-8.
    QString reason;
    EXPECT_TRUE(TextsRead(QStringLiteral("Vchod;1\r\nNová").toUtf8().chopped(1), reason).isEmpty());
    EXPECT_EQ(reason, cut);
    for (const QString &text : {QStringLiteral("Vchod;1\r\nNová"), QStringLiteral("Vchod;1\r\nPekné"),
                                QStringLiteral("Žilinská;1\r\nBiely dom;Hlavná")}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(TextsRead(EncodeWin1250(text), reason), text.split(QStringLiteral("\r\n"))) << reason.toStdString();
    }
}

// A name holding a letter that Windows-1250 lacks, in a file of UTF-8: alone
// among ASCII text, beside Slovak text, in capitals or decomposed, it is
// refused naming the letter, its field and its line; never read in
// Windows-1250 unasked ("Lê" is no "LĂŞ", "Țiriac" no "Čširiac") nor the
// file refused as no UTF-8. Where its bytes are also text of Windows-1250
// ("LĂŞ", "Čširiac") and nothing beside it tells, the user is asked first,
// and the answer UTF-8 refuses it by name.
TEST(TextEncoding, ALetterWindows1250LacksIsRefusedByNameInEveryPlace)
{
    const struct {
        const char16_t *Name;
        const char16_t *Letter;
        const char *Code;
        bool Win1250TextToo;
    } cases[] = {
        {u"Lê", u"ê", "00EA", true},
        {u"Țiriac", u"Ț", "021A", true},
        {u"TRƯƠNG", u"Ư", "01AF", false},
        {u"DƯƠNG", u"Ư", "01AF", false},
        {u"LƯƠNG", u"Ư", "01AF", false},
        {u"PHƯƠNG", u"Ư", "01AF", false},
        {u"LÊ THI", u"Ê", "00CA", true},
        {u"Le\u0302", u"ê", "00EA", false},
        {u"Nguyê\u0303n", u"ễ", "1EC5", false},
        {u"Lê Thi Hoa", u"ê", "00EA", true},
        {u"Jo\u0302\u0323", u"ộ", "1ED9", false},
        {u"Ǉubović", u"Ǉ", "01C7", false},
        {u"ϒ-ná", u"ϒ", "03D2", false},
    };
    for (const auto &c : cases) {
        for (const TWordEncoding encoding : {TWordEncoding::Utf8, TWordEncoding::Utf8Marked}) {
            for (const bool beside : {false, true}) {
                const TWordCase file{QString::fromUtf16(c.Name), encoding, beside};
                SCOPED_TRACE(file.Trace());
                const QStringList lines = {file.Other(QStringLiteral("Žilinská 1;Číslo"), QStringLiteral("Vchod 1;1")),
                                           file.Other(QStringLiteral("Ružová 2;"), QStringLiteral("Vchod 1;")) +
                                               file.Word + file.Other(QStringLiteral(";Košice"), QStringLiteral(";2"))};
                QString reason;
                TTextEncodingChoice choice;
                EXPECT_TRUE(TextsRead(file.File(lines), reason, &choice).isEmpty());
                // Alone, the file (or with its mark, the line) is the user's
                // to tell.
                const bool asked = c.Win1250TextToo && !beside;
                EXPECT_EQ(choice.Question.Line, asked ? 2 : 0);
                if (asked) {
                    choice.Answer(choice.Question, TTextEncoding::Utf8);
                    EXPECT_TRUE(TextsRead(file.File(lines), reason, &choice).isEmpty());
                }
                EXPECT_EQ(reason, QStringLiteral("Riadok 2, 2. pole: Pole obsahuje znak „%1“ (U+%2), ktorý nie je v "
                                                 "kódovaní Windows-1250.")
                                      .arg(QString::fromUtf16(c.Letter), QLatin1String(c.Code)));
            }
        }
    }
}

namespace {

QString LackedLetterRefusal(const QString &letter, const char *code, int line, int field)
{
    return QStringLiteral("Riadok %1, %2. pole: Pole obsahuje znak „%3“ (U+%4), ktorý nie je v kódovaní "
                          "Windows-1250.")
        .arg(line)
        .arg(field)
        .arg(letter, QLatin1String(code));
}

// A word of UTF-8 holding a letter Windows-1250 lacks whose bytes are also
// a word of Windows-1250.
struct TTwinWords {
    QString Utf8, Win1250, Letter;
    const char *Code;
    // The UTF-8 word holds letters of two scripts ("Μm"): no text people
    // write, so beside text of Windows-1250 it is read so unasked.
    bool TwoScripts = false;
};

// Twins whose letter a living language's alphabet holds, and twins whose
// letter no alphabet holds.
const std::vector<TTwinWords> KAlphabetTwins = {
    {QStringLiteral("KAƯTA"), QStringLiteral("KAĆŻTA"), QStringLiteral("Ư"), "01AF"},
    {QStringLiteral("CHWYƯE"), QStringLiteral("CHWYĆŻE"), QStringLiteral("Ư"), "01AF"},
    {QStringLiteral("Μm-rel"), QStringLiteral("Îśm-rel"), QStringLiteral("Μ"), "039C", true},
    {QStringLiteral("Țata"), QStringLiteral("Čšata"), QStringLiteral("Ț"), "021A"},
};
const std::vector<TTwinWords> KNoAlphabetTwins = {
    {QStringLiteral("VEȎILNI KABEL"), QStringLiteral("VEČŽILNI KABEL"), QStringLiteral("Ȏ"), "020E"},
    {QStringLiteral("DŎKA"), QStringLiteral("DĹŽKA"), QStringLiteral("Ŏ"), "014E"},
    {QStringLiteral("LȊ"), QStringLiteral("LČŠ"), QStringLiteral("Ȋ"), "020A"},
    {QStringLiteral("TRɎɎNG"), QStringLiteral("TRÉŽÉŽNG"), QStringLiteral("Ɏ"), "024E"},
    {QStringLiteral("AKɎE"), QStringLiteral("AKÉŽE"), QStringLiteral("Ɏ"), "024E"},
    {QStringLiteral("BANGLADɊ"), QStringLiteral("BANGLADÉŠ"), QStringLiteral("Ɋ"), "024A"},
    {QStringLiteral("kaꜿta"), QStringLiteral("kaęśżta"), QStringLiteral("ꜿ"), "A73F"},
};

} // namespace

// A UTF-8 word whose letter Windows-1250 lacks has the bytes of a word of
// Windows-1250 ("KAƯTA" is "KAĆŻTA", "Μm" is "Îśm"): where a living
// language's alphabet holds the letter, alone among ASCII text the file is
// the user's to tell, and each answer reads it as that encoding does; never
// read as the other text unasked. Beside text of Windows-1250 its line is
// the user's to tell (UTF-8 pasted in, or Windows-1250 as the rest), unless
// its UTF-8 reading mixes two scripts; beside text of UTF-8 it is UTF-8.
// A decomposed letter ("W\u030A") is UTF-8 by its shape.
TEST(TextEncoding, AWordOfALetterWindows1250LacksThatIsAlsoAWin1250WordIsTheUsersToTell)
{
    for (const TTwinWords &c : KAlphabetTwins) {
        const QString &utf8 = c.Utf8, &win = c.Win1250;
        SCOPED_TRACE(utf8.toStdString());
        const QByteArray bytes = QStringLiteral("Vchod 1;1\r\n%1;2\r\n").arg(utf8).toUtf8();
        ASSERT_EQ(bytes, EncodeWin1250(QStringLiteral("Vchod 1;1\r\n%1;2\r\n").arg(win)));
        TTextEncodingChoice choice;
        QString reason;
        EXPECT_TRUE(TextsRead(bytes, reason, &choice).isEmpty());
        EXPECT_EQ(choice.Question.Line, 2);
        EXPECT_EQ(choice.Question.Utf8Text, utf8 + QStringLiteral(";2"));
        EXPECT_EQ(choice.Question.Win1250Text, win + QStringLiteral(";2"));
        const TTextEncodingQuestion fileQuestion = choice.Question;
        choice.Answer(fileQuestion, TTextEncoding::Utf8);
        EXPECT_TRUE(TextsRead(bytes, reason, &choice).isEmpty());
        EXPECT_EQ(reason, LackedLetterRefusal(c.Letter, c.Code, 2, 1));
        choice.Answer(fileQuestion, TTextEncoding::Win1250);
        EXPECT_EQ(TextsRead(bytes, reason, &choice),
                  (QStringList{QStringLiteral("Vchod 1;1"), win + QStringLiteral(";2")}));
        // Beside a word of Windows-1250, the line's question; the answer
        // Windows-1250 reads it as written.
        const QByteArray besideWin1250 = EncodeWin1250(QStringLiteral("Žilinská;1\r\n%1;2\r\n").arg(win));
        const QStringList asWin1250 = {QStringLiteral("Žilinská;1"), win + QStringLiteral(";2")};
        choice = {};
        if (c.TwoScripts) {
            EXPECT_EQ(TextsRead(besideWin1250, reason, &choice), asWin1250) << reason.toStdString();
        } else {
            EXPECT_TRUE(TextsRead(besideWin1250, reason, &choice).isEmpty());
            EXPECT_EQ(choice.Question.Line, 2);
            EXPECT_EQ(choice.Question.RestIn, TTextEncoding::Win1250);
            const TTextEncodingQuestion question = choice.Question;
            choice.Answer(question, TTextEncoding::Win1250);
            EXPECT_EQ(TextsRead(besideWin1250, reason, &choice), asWin1250) << reason.toStdString();
        }
        // Beside a word of UTF-8 in its line, UTF-8: its letter refused by
        // name.
        choice = {};
        EXPECT_TRUE(TextsRead(QStringLiteral("Žilinská;1\r\n%1;ré\r\n").arg(utf8).toUtf8(), reason, &choice).isEmpty());
        EXPECT_EQ(choice.Question.Line, 0);
        EXPECT_EQ(reason, LackedLetterRefusal(c.Letter, c.Code, 2, 1));
    }
    for (const QString &decomposed : {QStringLiteral("W\u030AATA"), QStringLiteral("KAY\u030ATA")}) {
        SCOPED_TRACE(decomposed.toStdString());
        QString reason;
        TTextEncodingChoice choice;
        EXPECT_TRUE(
            TextsRead(QStringLiteral("Vchod 1;1\r\n%1;2\r\n").arg(decomposed).toUtf8(), reason, &choice).isEmpty());
        EXPECT_EQ(choice.Question.Line, 0);
        EXPECT_EQ(reason, LackedLetterRefusal(QStringLiteral("\u25CC\u030A"), "030A", 2, 1));
    }
}

// A letter that no living language's alphabet holds ("Ȏ", "Ŏ", "Ɏ", "ꜿ")
// makes a UTF-8 reading no text: the bytes are the word of Windows-1250
// they also are ("VEČŽILNI" of Slovene, "DĹŽKA"), alone among ASCII text
// and beside Slovak text, without a question. In a file of UTF-8 the word
// is UTF-8 all the same and its letter refused by name, once the user has
// told its line UTF-8, with or without the file's byte-order mark: the
// mark tells the file's encoding, not a line's.
TEST(TextEncoding, AWordWhoseUtf8HoldsALetterOfNoAlphabetIsItsWindows1250Word)
{
    for (const TTwinWords &c : KNoAlphabetTwins) {
        const QString &utf8 = c.Utf8, &win = c.Win1250;
        SCOPED_TRACE(win.toStdString());
        ASSERT_EQ(EncodeWin1250(win), utf8.toUtf8());
        for (const bool beside : {false, true}) {
            const TWordCase file{win, TWordEncoding::Win1250, beside};
            const QStringList lines = {file.Other(QStringLiteral("Žilinská 1;Číslo"), QStringLiteral("Vchod 1;1")),
                                       win + file.Other(QStringLiteral(";Košice"), QStringLiteral(";2"))};
            TTextEncodingChoice choice;
            QString reason;
            EXPECT_EQ(TextsRead(file.File(lines), reason, &choice), lines) << reason.toStdString();
            EXPECT_EQ(choice.Question.Line, 0);
        }
        for (const TWordEncoding encoding : {TWordEncoding::Utf8, TWordEncoding::Utf8Marked}) {
            QString reason;
            TTextEncodingChoice choice;
            const QByteArray bytes =
                EncodedFileOf({QStringLiteral("Žilinská 1;Číslo"), utf8 + QStringLiteral(";2")}, encoding);
            EXPECT_TRUE(TextsRead(bytes, reason, &choice).isEmpty());
            // Its line may be the Windows-1250 word pasted in: the user's to
            // tell.
            EXPECT_EQ(choice.Question.Line, 2);
            EXPECT_EQ(choice.Question.RestIn, TTextEncoding::Utf8);
            const TTextEncodingQuestion question = choice.Question;
            choice.Answer(question, TTextEncoding::Utf8);
            EXPECT_TRUE(TextsRead(bytes, reason, &choice).isEmpty());
            EXPECT_EQ(reason, LackedLetterRefusal(c.Letter, c.Code, 2, 1));
        }
    }
}

// A word whose bytes alone are UTF-8 of a letter of an alphabet, "Țata" as
// "Țiriac" is, may be UTF-8 pasted into a file of Windows-1250 as well as
// Windows-1250 as the rest: "Čšata" on a line of its own beside Slovak text
// is the user's to tell, and the answer Windows-1250 reads it as written;
// beside a word of Windows-1250 in its line ("Košice") the word alone is
// the user's to tell, whatever the line's other words tell. A word whose
// Windows-1250 reading is odder by its shape is refused there as UTF-8:
// "Crêpe" is no "CrĂŞpe".
TEST(TextEncoding, AWordOfWindows1250WhoseBytesAloneAreUtf8IsTheUsersToTellBesideItsText)
{
    const QString file = QStringLiteral("Žilinská 1;Číslo\r\n%1\r\n");
    const QByteArray bytes = EncodeWin1250(file.arg(QStringLiteral("Čšata;2")));
    TTextEncodingChoice choice;
    QString reason;
    EXPECT_TRUE(TextsRead(bytes, reason, &choice).isEmpty());
    EXPECT_EQ(choice.Question.Line, 2);
    const TTextEncodingQuestion question = choice.Question;
    choice.Answer(question, TTextEncoding::Win1250);
    EXPECT_EQ(TextsRead(bytes, reason, &choice),
              (QStringList{QStringLiteral("Žilinská 1;Číslo"), QStringLiteral("Čšata;2")}))
        << reason.toStdString();
    choice = {};
    const QByteArray besideItsWord = EncodeWin1250(file.arg(QStringLiteral("Čšata;Košice")));
    EXPECT_TRUE(TextsRead(besideItsWord, reason, &choice).isEmpty());
    EXPECT_EQ(choice.Question.Line, 2);
    EXPECT_EQ(choice.Question.WordAt, 0);
    EXPECT_EQ(choice.Question.Win1250Text, QStringLiteral("Čšata"));
    EXPECT_EQ(choice.Question.Utf8Text, QStringLiteral("Țata"));
    choice.Answer(choice.Question, TTextEncoding::Win1250);
    EXPECT_EQ(TextsRead(besideItsWord, reason, &choice),
              (QStringList{QStringLiteral("Žilinská 1;Číslo"), QStringLiteral("Čšata;Košice")}))
        << reason.toStdString();
    EXPECT_TRUE(TextsRead(Win1250FileWith(QStringLiteral("Crêpe").toUtf8()), reason).isEmpty());
    EXPECT_EQ(reason, Utf8LineRefusal(2, QStringLiteral("ê")));
}

// A word of Windows-1250 whose bytes are also UTF-8 of a letter of an
// alphabet ("ĂŠATA" of "ÊATA"), whose Windows-1250 reading has the shape of
// a word but letters no one language writes together: beside Slovak text
// of Windows-1250 it may be Windows-1250 as the rest or UTF-8 pasted into
// the file, and its line is the user's to tell, never refused unasked. The
// answer Windows-1250 reads it as written; UTF-8 refuses the line as one
// of the other encoding; a file refused for another line is not asked
// about. Alone among ASCII text, the file is the user's to tell as a whole.
TEST(TextEncoding, AWordOfWindows1250ThatMayBeUtf8PastedIntoItIsTheUsersToTell)
{
    const struct {
        QString Win1250, Utf8, Letter;
    } cases[] = {
        {QStringLiteral("ĂŠATA"), QStringLiteral("ÊATA"), QStringLiteral("Ê")},
        {QStringLiteral("KAÄŠTA"), QStringLiteral("KAĊTA"), QStringLiteral("Ċ")},
        {QStringLiteral("KATĹŠ"), QStringLiteral("KATŊ"), QStringLiteral("Ŋ")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Win1250.toStdString());
        ASSERT_EQ(EncodeWin1250(c.Win1250), c.Utf8.toUtf8());
        const QStringList lines = {QStringLiteral("Žilinská 1;Číslo"), c.Win1250 + QStringLiteral(";2")};
        const QByteArray beside = EncodeWin1250(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        TTextEncodingChoice choice;
        QString reason;
        EXPECT_TRUE(TextsRead(beside, reason, &choice).isEmpty());
        EXPECT_EQ(choice.Question.Line, 2);
        EXPECT_EQ(choice.Question.RestIn, TTextEncoding::Win1250);
        EXPECT_EQ(choice.Question.Win1250Text, lines[1]);
        EXPECT_EQ(choice.Question.Utf8Text, c.Utf8 + QStringLiteral(";2"));
        EXPECT_EQ(reason, QStringLiteral("Riadok 2: Riadok sa dá prečítať v kódovaní Windows-1250 ako zvyšok súboru "
                                         "(„%1;2“) aj v kódovaní UTF-8 („%2;2“).")
                              .arg(c.Win1250, c.Utf8));
        EXPECT_EQ(TextEncodingQuestionText(choice.Question),
                  QStringLiteral("Súbor je v kódovaní Windows-1250, ale riadok 2 sa dá prečítať aj v kódovaní UTF-8 a "
                                 "jeho text sa v nich líši.\n\nRiadok 2 v kódovaní Windows-1250:\n    %1;2\nRiadok 2 "
                                 "v kódovaní UTF-8:\n    %2;2\n\nV ktorom kódovaní je tento riadok uložený?")
                      .arg(c.Win1250, c.Utf8));
        const TTextEncodingQuestion question = choice.Question;
        choice.Answer(question, TTextEncoding::Win1250);
        EXPECT_EQ(TextsRead(beside, reason, &choice), lines) << reason.toStdString();
        choice.Answer(question, TTextEncoding::Utf8);
        EXPECT_TRUE(TextsRead(beside, reason, &choice).isEmpty());
        EXPECT_EQ(reason, Utf8LineRefusal(2, c.Letter));

        // A file refused for another line is not asked about.
        choice = {};
        EXPECT_TRUE(TextsRead(beside + QStringLiteral("Crêpe;3\r\n").toUtf8(), reason, &choice).isEmpty());
        EXPECT_EQ(choice.Question.Line, 0);
        EXPECT_EQ(reason, Utf8LineRefusal(3, QStringLiteral("ê")));

        const QByteArray alone = EncodeWin1250(QStringLiteral("Vchod 1;1\r\n%1;2\r\n").arg(c.Win1250));
        choice = {};
        EXPECT_TRUE(TextsRead(alone, reason, &choice).isEmpty());
        EXPECT_EQ(choice.Question.Line, 2);
        EXPECT_FALSE(choice.Question.RestIn);
        choice.Answer(choice.Question, TTextEncoding::Win1250);
        EXPECT_EQ(TextsRead(alone, reason, &choice), (QStringList{QStringLiteral("Vchod 1;1"), lines[1]}))
            << reason.toStdString();
    }
}

// Text written decomposed (a letter followed by its combining accent, as
// some programs write it) is read composed, in every line and field.
TEST(TextEncoding, DecomposedTextIsReadComposed)
{
    const QStringList written = {QStringLiteral("Vchod 1;1"), QStringLiteral("L\u030Cubica;Kova\u0301c\u030Cova\u0301"),
                                 QStringLiteral("DL\u030C\u0301ZKA;Ruz\u030Cova\u0301 2")};
    const QStringList composed = {QStringLiteral("Vchod 1;1"), QStringLiteral("Ľubica;Kováčová")};
    for (const TWordEncoding encoding : {TWordEncoding::Utf8, TWordEncoding::Utf8Marked}) {
        const QByteArray bytes = EncodedFileOf(written.mid(0, 2), encoding);
        QString reason;
        EXPECT_EQ(TextsRead(bytes, reason), composed) << reason.toStdString();
        std::vector<TCsvLine> device;
        ASSERT_TRUE(TextLinesOf(bytes, device, reason)) << reason.toStdString();
        EXPECT_EQ(device[1].Text, composed[1]);
        // An accent that makes no letter of Windows-1250 is refused shown on
        // its circle.
        EXPECT_TRUE(TextsRead(EncodedFileOf(written, encoding), reason).isEmpty());
        EXPECT_EQ(reason, QStringLiteral("Riadok 3, 1. pole: Pole obsahuje znak „\u25CC\u0301“ (U+0301), ktorý nie "
                                         "je v kódovaní Windows-1250."));
    }
}

// A line of UTF-8 pasted into a file of Windows-1250 is never read as
// Windows-1250 unasked where its UTF-8 reading is text people write: a
// name of a living language's letters ("Țiriac", "Lê") whose Windows-1250
// reading is a word too ("Čširiac", "LĂŞ") is the user's to tell, and one
// whose Windows-1250 reading is in the cases of no word ("ChĹŹng" of
// "Chŏng", "LÇš" of pinyin "Lǚ") is refused as UTF-8 pasted in. A UTF-8
// reading of a letter no alphabet holds stays the Windows-1250 word it
// also is ("VEČŽILNI").
TEST(TextEncoding, ALineOfUtf8PastedIntoWindows1250IsNeverReadAsWindows1250Unasked)
{
    enum TOutcome { Asked, RefusedAsPasted, ReadAsWin1250 };
    const struct {
        QString Line;
        TOutcome Outcome;
        QString Letter; // the first that Windows-1250 lacks
    } cases[] = {
        {QStringLiteral("Țiriac;Ion"), Asked, QStringLiteral("Ț")},
        {QStringLiteral("Lê;Thi Hoa"), Asked, QStringLiteral("ê")},
        {QStringLiteral("Nguyen;Lê Thi Hoa"), Asked, QStringLiteral("ê")},
        {QStringLiteral("ZALOHA BYT 2 LÊ THI HOA;7"), Asked, QStringLiteral("Ê")},
        {QStringLiteral("Țata;2"), Asked, QStringLiteral("Ț")},
        {QStringLiteral("Chŏng;Min"), RefusedAsPasted, QStringLiteral("ŏ")},
        {QStringLiteral("Lǚ;Wei"), RefusedAsPasted, QStringLiteral("ǚ")},
        {QStringLiteral("Ngǎn;Thi"), RefusedAsPasted, QStringLiteral("ǎ")},
        {QStringLiteral("kaùta;2"), RefusedAsPasted, QStringLiteral("ù")},
    };
    for (const auto &c : cases) {
        const QString pasted = Utf8LineRefusal(2, c.Letter);
        SCOPED_TRACE(c.Line.toStdString());
        const QByteArray bytes = Win1250FileWith(c.Line.toUtf8());
        TTextEncodingChoice choice;
        QString reason;
        const QStringList read = TextsRead(bytes, reason, &choice);
        EXPECT_TRUE(read.isEmpty()) << read.join(QLatin1Char('|')).toStdString();
        if (c.Outcome == RefusedAsPasted) {
            EXPECT_EQ(choice.Question.Line, 0);
            EXPECT_EQ(reason, pasted);
            continue;
        }
        EXPECT_EQ(choice.Question.Line, 2);
        EXPECT_EQ(choice.Question.RestIn, TTextEncoding::Win1250);
        EXPECT_EQ(choice.Question.Utf8Text, c.Line);
        const TTextEncodingQuestion question = choice.Question;
        choice.Answer(question, TTextEncoding::Utf8);
        EXPECT_TRUE(TextsRead(bytes, reason, &choice).isEmpty());
        EXPECT_EQ(reason, pasted);
        choice.Answer(question, TTextEncoding::Win1250);
        EXPECT_EQ(TextsRead(bytes, reason, &choice).value(1), DecodeWin1250(c.Line.toUtf8())) << reason.toStdString();
    }
    // Slovene "VEČŽILNI" and Slovak "DĹŽKA" are no "VEȎILNI", "DŎKA".
    for (const QString &word : {QStringLiteral("VEČŽILNI KABEL;1"), QStringLiteral("PREDĹŽENIE DĹŽKY;2")}) {
        TTextEncodingChoice choice;
        QString reason;
        EXPECT_EQ(TextsRead(Win1250FileWith(EncodeWin1250(word)), reason, &choice).value(1), word)
            << reason.toStdString();
        EXPECT_EQ(choice.Question.Line, 0);
    }
}

// A file of UTF-8 whose only word above ASCII is a name whose Windows-1250
// reading is in the cases of no word is UTF-8: its letter refused by name,
// never stored as "ChĹŹng" or "LÇš".
TEST(TextEncoding, AWin1250ReadingInTheCasesOfNoWordIsNoText)
{
    const struct {
        QString Word, Letter;
        const char *Code;
    } cases[] = {
        {QStringLiteral("Chŏng"), QStringLiteral("ŏ"), "014F"},
        {QStringLiteral("Lǚ"), QStringLiteral("ǚ"), "01DA"},
        {QStringLiteral("Ngǎn"), QStringLiteral("ǎ"), "01CE"},
        {QStringLiteral("kaùta"), QStringLiteral("ù"), "00F9"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Word.toStdString());
        TTextEncodingChoice choice;
        QString reason;
        EXPECT_TRUE(TextsRead(QStringLiteral("Vchod 1;1\r\n%1;2\r\n").arg(c.Word).toUtf8(), reason, &choice).isEmpty());
        EXPECT_EQ(choice.Question.Line, 0);
        EXPECT_EQ(reason, LackedLetterRefusal(c.Letter, c.Code, 2, 1));
    }
}

// The question of a long line shows where its readings differ: the part
// from a little before the first word that differs, not the line's front
// that reads alike in both.
TEST(TextEncoding, TheQuestionShowsWhereTheReadingsDiffer)
{
    const QString front = QStringLiteral("05.03.2013;0123456789;SK3102000000000123456789;PLATBA ZA ZALOHY A FOND "
                                         "OPRAV ZA MESIAC MAREC;");
    const QString line = front + QStringLiteral("LÊ THI HOA;125,50");
    TTextEncodingChoice choice;
    QString reason;
    EXPECT_TRUE(TextsRead(Win1250FileWith(line.toUtf8()), reason, &choice).isEmpty());
    ASSERT_EQ(choice.Question.Line, 2);
    const QString text = TextEncodingQuestionText(choice.Question);
    EXPECT_TRUE(text.contains(QStringLiteral("Windows-1250:\n    …OPRAV ZA MESIAC MAREC;LĂŠ THI HOA;125,50\n")))
        << text.toStdString() << "\n"
        << reason.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("UTF-8:\n    …OPRAV ZA MESIAC MAREC;LÊ THI HOA;125,50\n")))
        << text.toStdString();
    EXPECT_TRUE(reason.contains(QStringLiteral("(„…OPRAV ZA MESIAC MAREC;LÊ THI HOA;125,50“)")))
        << reason.toStdString();
    // A short line is shown whole.
    EXPECT_EQ(choice.Question.Utf8Text, line);
    choice = {};
    EXPECT_TRUE(TextsRead(Win1250FileWith(QStringLiteral("Lê;Thi Hoa").toUtf8()), reason, &choice).isEmpty());
    EXPECT_TRUE(TextEncodingQuestionText(choice.Question).contains(QStringLiteral("UTF-8:\n    Lê;Thi Hoa\n")));
}

// Composing a line never makes a field's separator: a Greek question mark
// (U+037E, whose canonical form is ";") stays in its field, where it is
// refused by name, and splits no field in silence.
TEST(TextEncoding, ComposingMakesNoSeparator)
{
    QString reason;
    const QByteArray bytes = QStringLiteral("Žilinská 1;Číslo\r\nNovák\u037EJán;2\r\n").toUtf8();
    EXPECT_TRUE(TextsRead(bytes, reason).isEmpty());
    EXPECT_EQ(reason, LackedLetterRefusal(QStringLiteral("\u037E"), "037E", 2, 1));
    QString text;
    ASSERT_TRUE(DecodeTextLine(QStringLiteral("a\u037Eb;Kova\u0301c\u030C").toUtf8(), TTextEncoding::Utf8, text));
    EXPECT_EQ(text, QStringLiteral("a\u037Eb;Kováč"));
}

// A line of Windows-1250 pasted into a file of UTF-8 whose bytes are also
// UTF-8 of a letter Windows-1250 lacks is the user's to tell where its
// Windows-1250 reading is a word (Polish "CHWYĆŻE" is the bytes of
// "CHWYƯE", "LĂŞ" of "Lê"), unless another word of its line tells UTF-8
// ("Záloha Lê"). A decomposed letter pasted into a file of Windows-1250 is
// refused as UTF-8.
TEST(TextEncoding, ALineOfWindows1250PastedIntoUtf8IsNeverReadAsUtf8Unasked)
{
    const QByteArray pasted = Utf8FileWith(EncodeWin1250(QStringLiteral("CHWYĆŻE;2")));
    TTextEncodingChoice choice;
    QString reason;
    EXPECT_TRUE(TextsRead(pasted, reason, &choice).isEmpty());
    EXPECT_EQ(choice.Question.Line, 2);
    EXPECT_EQ(choice.Question.RestIn, TTextEncoding::Utf8);
    EXPECT_EQ(reason, QStringLiteral("Riadok 2: Riadok sa dá prečítať v kódovaní UTF-8 ako zvyšok súboru "
                                     "(„CHWYƯE;2“) aj v kódovaní Windows-1250 („CHWYĆŻE;2“)."));
    EXPECT_TRUE(TextEncodingQuestionText(choice.Question)
                    .startsWith(QStringLiteral("Súbor je v kódovaní UTF-8, ale riadok 2 sa dá prečítať aj v kódovaní "
                                               "Windows-1250 a jeho text sa v nich líši.")));
    const TTextEncodingQuestion question = choice.Question;
    choice.Answer(question, TTextEncoding::Win1250);
    EXPECT_TRUE(TextsRead(pasted, reason, &choice).isEmpty());
    EXPECT_EQ(reason, QStringLiteral("Riadok 2: Riadok nie je v kódovaní UTF-8 ako zvyšok súboru.") + KOneEncoding);

    // "VÝŠKA" is the bytes of "V\u074AKA", a Syriac accent on a Latin letter.
    choice = {};
    EXPECT_TRUE(TextsRead(Utf8FileWith(EncodeWin1250(QStringLiteral("VÝŠKA;2"))), reason, &choice).isEmpty());
    EXPECT_EQ(choice.Question.Line, 2);

    choice = {};
    const QByteArray lê = Utf8FileWith(QStringLiteral("Lê;Thi Hoa").toUtf8());
    EXPECT_TRUE(TextsRead(lê, reason, &choice).isEmpty());
    EXPECT_EQ(choice.Question.Line, 2);
    const TTextEncodingQuestion questionOfLê = choice.Question;
    choice.Answer(questionOfLê, TTextEncoding::Utf8);
    EXPECT_TRUE(TextsRead(lê, reason, &choice).isEmpty());
    EXPECT_EQ(reason, LackedLetterRefusal(QStringLiteral("ê"), "00EA", 2, 1));
    choice = {};
    EXPECT_TRUE(TextsRead(Utf8FileWith(QStringLiteral("Záloha;Lê Thi Hoa").toUtf8()), reason, &choice).isEmpty());
    EXPECT_EQ(choice.Question.Line, 0);
    EXPECT_EQ(reason, LackedLetterRefusal(QStringLiteral("ê"), "00EA", 2, 2));

    for (const QString &decomposed : {QStringLiteral("W\u030AATA;2"), QStringLiteral("LY\u030A;2")}) {
        SCOPED_TRACE(decomposed.toStdString());
        choice = {};
        EXPECT_TRUE(TextsRead(Win1250FileWith(decomposed.toUtf8()), reason, &choice).isEmpty());
        EXPECT_EQ(choice.Question.Line, 0);
        EXPECT_EQ(reason, QStringLiteral("Riadok 2: Riadok je v kódovaní UTF-8, zvyšok súboru v kódovaní "
                                         "Windows-1250. Znak „\u25CC\u030A“ (U+030A) sa nedá uložiť, kódovanie "
                                         "Windows-1250 ho nemá: napíšte meno alebo text bez neho a uložte celý súbor "
                                         "v jednom kódovaní (UTF-8 alebo Windows-1250)."));
    }
}

// A word of UTF-8 pasted inside a line of Windows-1250 whose UTF-8 reading
// is a name of living alphabets and whose Windows-1250 reading is a word
// too is the user's to tell, whatever the other words of its line tell:
// the question shows the word in both readings, not the line's, which is
// no UTF-8 as a whole. The answer Windows-1250 reads it as written; UTF-8
// refuses it naming the word and its letter, to be written without it.
// Without a choice to answer, the file is refused with the question.
TEST(TextEncoding, AWordOfUtf8PastedInsideALineOfWindows1250IsTheUsersToTell)
{
    const struct {
        QString Before, Word, After, Win1250, Letter;
    } cases[] = {
        {QStringLiteral("8;"), QStringLiteral("Lê"), QStringLiteral(";Thi Hoa;Lipová 12;Žilina"), QStringLiteral("LĂŞ"),
         QStringLiteral("ê")},
        {QStringLiteral("Platba "), QStringLiteral("Țiriac"), QStringLiteral(" Ľubomír;3"), QStringLiteral("Čširiac"),
         QStringLiteral("Ț")},
        {QStringLiteral("Žilinská;"), QStringLiteral("CHWYƯE"), QStringLiteral(";2"), QStringLiteral("CHWYĆŻE"),
         QStringLiteral("Ư")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Word.toStdString());
        const QByteArray bytes = EncodeWin1250(QStringLiteral("Vchod;Číslo\r\n") + c.Before) + c.Word.toUtf8() +
                                 EncodeWin1250(c.After + QStringLiteral("\r\n"));
        const QString asWin1250 = c.Before + c.Win1250 + c.After;
        TTextEncodingChoice choice;
        QString reason;
        EXPECT_TRUE(TextsRead(bytes, reason, &choice).isEmpty());
        const TTextEncodingQuestion question = choice.Question;
        EXPECT_EQ(question.Line, 2);
        EXPECT_EQ(question.RestIn, TTextEncoding::Win1250);
        EXPECT_EQ(question.WordAt, c.Before.size());
        EXPECT_EQ(question.Win1250Text, c.Win1250);
        EXPECT_EQ(question.Utf8Text, c.Word);
        EXPECT_EQ(reason, QStringLiteral("Riadok 2: Slovo „%1“ sa dá prečítať v kódovaní Windows-1250 ako zvyšok "
                                         "riadku aj v kódovaní UTF-8 („%2“).")
                              .arg(c.Win1250, c.Word));
        EXPECT_EQ(TextEncodingQuestionText(question),
                  QStringLiteral("Súbor je v kódovaní Windows-1250, ale slovo na riadku 2 sa dá prečítať aj v kódovaní "
                                 "UTF-8 a jeho text sa v nich líši.\n\nRiadok 2:\n    %1\n\nSlovo v kódovaní "
                                 "Windows-1250:\n    %2\nSlovo v kódovaní UTF-8:\n    %3\n\nV ktorom kódovaní je toto "
                                 "slovo uložené?")
                      .arg(asWin1250, c.Win1250, c.Word));
        choice.Answer(question, TTextEncoding::Utf8);
        EXPECT_TRUE(TextsRead(bytes, reason, &choice).isEmpty());
        EXPECT_EQ(choice.Question.Line, 0);
        EXPECT_EQ(reason, QStringLiteral("Riadok 2: Slovo „%1“ je v kódovaní UTF-8, zvyšok riadku v kódovaní "
                                         "Windows-1250, a písmeno „%2“ (U+%3) sa nedá uložiť: kódovanie Windows-1250 "
                                         "ho nemá. Napíšte meno bez tohto písmena.")
                              .arg(c.Word, c.Letter, CodeOf(c.Letter)));
        choice.Answer(question, TTextEncoding::Win1250);
        EXPECT_EQ(TextsRead(bytes, reason, &choice), (QStringList{QStringLiteral("Vchod;Číslo"), asWin1250}))
            << reason.toStdString();
        std::vector<TCsvLine> lines;
        EXPECT_FALSE(CsvLinesOf(bytes, lines, reason));
        EXPECT_TRUE(reason.startsWith(QStringLiteral("Riadok 2: Slovo „%1“").arg(c.Win1250))) << reason.toStdString();
    }
}

// Each answer decides only the line or the word its question showed: a
// file of Windows-1250 with names of UTF-8 pasted at lines 3 and 5, and two
// words pasted inside line 7, asks of each in turn, and reads the file
// once every one is answered; an answer never reads another line unshown.
TEST(TextEncoding, EachAnswerDecidesOnlyTheLineOrTheWordItsQuestionShowed)
{
    const auto win = [](const QString &text) { return EncodeWin1250(text + QStringLiteral("\r\n")); };
    const QByteArray bytes = win(QStringLiteral("Vchod;Meno")) + win(QStringLiteral("Žilinská;Novák")) +
                             QStringLiteral("Lê;Thi Hoa\r\n").toUtf8() + win(QStringLiteral("Hlavná;Kováč")) +
                             QStringLiteral("Țiriac;Ion\r\n").toUtf8() + win(QStringLiteral("Lipová;Šťastný")) +
                             EncodeWin1250(QStringLiteral("Nová;")) + QStringLiteral("Lê").toUtf8() +
                             EncodeWin1250(QStringLiteral(" Ľubomír ")) + QStringLiteral("Țiriac").toUtf8() +
                             win(QString());
    const struct {
        int Line;
        qsizetype WordAt;
        QString Utf8;
    } asked[] = {
        {3, -1, QStringLiteral("Lê;Thi Hoa")},
        {5, -1, QStringLiteral("Țiriac;Ion")},
        {7, 5, QStringLiteral("Lê")},
        {7, 17, QStringLiteral("Țiriac")}, // bytes: "Lê" is three
    };
    TTextEncodingChoice choice;
    QString reason;
    for (const auto &a : asked) {
        SCOPED_TRACE(a.Line);
        EXPECT_TRUE(TextsRead(bytes, reason, &choice).isEmpty());
        EXPECT_EQ(choice.Question.Line, a.Line);
        EXPECT_EQ(choice.Question.WordAt, a.WordAt);
        EXPECT_EQ(choice.Question.Utf8Text, a.Utf8);
        choice.Answer(choice.Question, TTextEncoding::Win1250);
    }
    EXPECT_EQ(TextsRead(bytes, reason, &choice),
              (QStringList{QStringLiteral("Vchod;Meno"), QStringLiteral("Žilinská;Novák"),
                           QStringLiteral("LĂŞ;Thi Hoa"), QStringLiteral("Hlavná;Kováč"), QStringLiteral("Čširiac;Ion"),
                           QStringLiteral("Lipová;Šťastný"), QStringLiteral("Nová;LĂŞ Ľubomír Čširiac")}))
        << reason.toStdString();
    EXPECT_EQ(choice.Question.Line, 0);
}

// A byte-order mark tells the file's encoding, not a line's: a line of
// Windows-1250 pasted into a marked file whose bytes happen to be UTF-8 is
// refused or asked about as in a file without the mark: where its UTF-8
// reading is in the cases of no word ("SPč" of "SPÄŤ") or odder than its
// Windows-1250 word ("Pč"), where it holds a character that no letter of a
// living alphabet is ("V\u074AKA" of "VÝŠKA"; "DŎKA" of "DĹŽKA"), and where
// its letter is one Windows-1250 lacks ("ÊATA" of "ĂŠATA"); never read so. A marked file of such words
// written in UTF-8, and of units, degrees, euros, dashes and quotes, reads
// without a question.
TEST(TextEncoding, AByteOrderMarkDecidesTheFileNotALinePastedIntoIt)
{
    enum TOutcome { Refused, Asked };
    const struct {
        QString Pasted;
        TOutcome Outcome;
    } cases[] = {
        {QStringLiteral("SPÄŤ;2"), Refused},  {QStringLiteral("DEVÄŤ;2"), Refused},
        {QStringLiteral("PÄŤ;2"), Refused},   {QStringLiteral("ĂŠATA;2"), Asked},
        {QStringLiteral("PÄŤKO;2"), Refused}, {QStringLiteral("VRÁTENÉ SPÄŤ;2"), Refused},
        {QStringLiteral("VÝŠKA;2"), Asked},   {QStringLiteral("KÔŠ;2"), Asked},
        {QStringLiteral("DĹŽKA;2"), Asked},   {QStringLiteral("VEČŽILNI KABEL;2"), Asked},
    };
    const QString notUtf8 =
        QStringLiteral("Riadok 2: Riadok nie je v kódovaní UTF-8 ako zvyšok súboru.") + KOneEncoding;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Pasted.toStdString());
        for (const QByteArray &mark : {QByteArray(), KUtf8ByteOrderMark}) {
            const QByteArray bytes = mark + Utf8FileWith(EncodeWin1250(c.Pasted));
            TTextEncodingChoice choice;
            QString reason;
            EXPECT_TRUE(TextsRead(bytes, reason, &choice).isEmpty());
            EXPECT_EQ(choice.Question.Line, c.Outcome == Asked ? 2 : 0);
            if (c.Outcome == Asked) {
                EXPECT_EQ(choice.Question.RestIn, TTextEncoding::Utf8);
                EXPECT_EQ(choice.Question.Win1250Text, c.Pasted);
                choice.Answer(choice.Question, TTextEncoding::Win1250);
                EXPECT_TRUE(TextsRead(bytes, reason, &choice).isEmpty());
            }
            EXPECT_EQ(reason, notUtf8);
        }
    }
    const QStringList written = {QStringLiteral("Vchod;Popis"), QStringLiteral("Spoločné;Teplota 20 °C – „kotolňa“"),
                                 QStringLiteral("Žilinská;Fond opráv 12,50 €"), QStringLiteral("Hlavná;VRÁTENÉ SPÄŤ"),
                                 QStringLiteral("Lipová;DĹŽKA VÝŠKA KÔŠ")};
    TTextEncodingChoice choice;
    QString reason;
    EXPECT_EQ(TextsRead(EncodedFileOf(written, TWordEncoding::Utf8Marked), reason, &choice), written)
        << reason.toStdString();
    EXPECT_EQ(choice.Question.Line, 0);
    EXPECT_TRUE(
        TextsRead(EncodedFileOf(written + QStringList{QStringLiteral("Nová;Plocha 55 m²")}, TWordEncoding::Utf8Marked),
                  reason, &choice)
            .isEmpty());
    EXPECT_EQ(choice.Question.Line, 0);
    EXPECT_EQ(reason, LackedLetterRefusal(QStringLiteral("²"), "00B2", 6, 2));
}

// A line of UTF-8 whole refused in a file of Windows-1250 says so, not that
// it mixes both encodings, whatever some of its words read as in
// Windows-1250 ("CHŎNG" as "CHĹŽNG"); its letter that Windows-1250 lacks is
// named at once. A line that mixes them is told so.
TEST(TextEncoding, ALineOfUtf8WholeIsRefusedAsOneAndItsLetterNamed)
{
    const struct {
        QByteArray Line;
        QString Reason;
    } cases[] = {
        {QStringLiteral("CHŎNG ZÁLOHA;2").toUtf8(), Utf8LineRefusal(2, QStringLiteral("Ŏ"))},
        {QStringLiteral("Nguyễn Thị Ánh;2").toUtf8(), Utf8LineRefusal(2, QStringLiteral("ễ"))},
        {EncodeWin1250(QStringLiteral("MÔŽE;")) + QStringLiteral("č").toUtf8(),
         QStringLiteral("Riadok 2: Riadok mieša text v kódovaní UTF-8 a Windows-1250.") + KOneEncoding},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Reason.toStdString());
        QString reason;
        TTextEncodingChoice choice;
        EXPECT_TRUE(TextsRead(Win1250FileWith(c.Line), reason, &choice).isEmpty());
        EXPECT_EQ(choice.Question.Line, 0);
        EXPECT_EQ(reason, c.Reason);
    }
}
