#pragma once
// Texts of imported files as people write them, to read in each encoding:
// Slovak words with every accented letter at the front, inside and at the
// end, in small letters, with a capital and in capitals (the capitals of
// Windows-1250 pair into UTF-8 most often: "PÄŤ", "VÝŠKA", "MÔŽE"), names
// of neighbouring languages, and texts of characters that Windows-1250
// lacks.
//
//   for (const QString &word : SlovakWordsInEveryCase()) ...
//   for (const QString &text : Win1250OtherLetters()) ...   // "Řehák", "Szőke"
//   for (const QString &text : NeighbourWordsInEveryCase()) ... // "Mądry", "Fő utca"
//   for (const QString &text : TextsWithoutWin1250()) ...   // "Nuñez", "m²"
//   for (const TWordCase &c : WordCases()) {                // each word in each file
//       SCOPED_TRACE(c.Trace());
//       const QByteArray bytes = c.File({header, c.Beside ? c.Word + ";Košice" : c.Word + ";1"});

#include "core/base/CodePages.h"
#include "core/base/TextEncoding.h"
#include "db/Win1250.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

inline QStringList SlovakWords()
{
    return {
        // The capitals of these pair into UTF-8 in Windows-1250.
        QStringLiteral("päť"),
        QStringLiteral("deväť"),
        QStringLiteral("späť"),
        QStringLiteral("opäť"),
        QStringLiteral("zäť"),
        QStringLiteral("deväťsilová 12"),
        QStringLiteral("späť vrátené"),
        QStringLiteral("opäťovná"),
        QStringLiteral("špäť"),
        QStringLiteral("výška"),
        QStringLiteral("môže"),
        QStringLiteral("dĺžka"),
        QStringLiteral("úžitok"),
        QStringLiteral("úžasný"),
        QStringLiteral("ďžbán"),
        QStringLiteral("číšnik"),
        QStringLiteral("kôš"),
        QStringLiteral("úľ"),
        QStringLiteral("kĺž"),
        QStringLiteral("vôňa"),
        QStringLiteral("ňuňo"),
        QStringLiteral("pôžička"),
        QStringLiteral("účtovníctvo"),
        // Every letter.
        QStringLiteral("mäso"),
        QStringLiteral("väčší"),
        QStringLiteral("pamäť"),
        QStringLiteral("ťava"),
        QStringLiteral("ťažký"),
        QStringLiteral("šťastie"),
        QStringLiteral("štvrtok"),
        QStringLiteral("žena"),
        QStringLiteral("žltý"),
        QStringLiteral("ďateľ"),
        QStringLiteral("ďalší"),
        QStringLiteral("ľad"),
        QStringLiteral("ľudia"),
        QStringLiteral("vĺča"),
        QStringLiteral("kĺb"),
        QStringLiteral("stĺp"),
        QStringLiteral("vŕba"),
        QStringLiteral("štvŕť"),
        QStringLiteral("kôň"),
        QStringLiteral("deň"),
        QStringLiteral("ňufák"),
        QStringLiteral("óda"),
        QStringLiteral("úver"),
        QStringLiteral("ústav"),
        QStringLiteral("mýto"),
        QStringLiteral("áno"),
        QStringLiteral("éra"),
        QStringLiteral("pekné"),
        QStringLiteral("íl"),
        QStringLiteral("ísť"),
        QStringLiteral("čaj"),
        QStringLiteral("čo"),
        QStringLiteral("č. 5"),
        QStringLiteral("ŠS"),
        QStringLiteral("platba nájmu"),
        QStringLiteral("príkaz na úhradu"),
        QStringLiteral("záloha za byt"),
        QStringLiteral("preddavok"),
        QStringLiteral("nedoplatok 2011"),
        QStringLiteral("celková plocha [m2] 2"),
        QStringLiteral("podlahová plocha"),
        QStringLiteral("počet osôb"),
        QStringLiteral("teplá voda"),
        QStringLiteral("studená voda"),
        QStringLiteral("výťah"),
        QStringLiteral("fond opráv"),
        QStringLiteral("správa domu"),
        QStringLiteral("elektrina spoločných priestorov"),
        // Places and names.
        QStringLiteral("žilina"),
        QStringLiteral("košice"),
        QStringLiteral("prešov"),
        QStringLiteral("trenčín"),
        QStringLiteral("piešťany"),
        QStringLiteral("bánovce nad bebravou"),
        QStringLiteral("šaľa"),
        QStringLiteral("púchov"),
        QStringLiteral("čadca"),
        QStringLiteral("ružomberok"),
        QStringLiteral("levoča"),
        QStringLiteral("spišská nová ves"),
        QStringLiteral("šamorín"),
        QStringLiteral("ľubochňa"),
        QStringLiteral("ďumbier"),
        QStringLiteral("štúrova"),
        QStringLiteral("hviezdoslavova"),
        QStringLiteral("sládkovičova"),
        QStringLiteral("námestie snp"),
        QStringLiteral("mierová"),
        QStringLiteral("lipová"),
        QStringLiteral("jánošíková"),
        QStringLiteral("ľubomír"),
        QStringLiteral("ľudmila"),
        QStringLiteral("ďurica"),
        QStringLiteral("šťastný"),
        QStringLiteral("žofia"),
        QStringLiteral("čierna"),
        QStringLiteral("kováč"),
        QStringLiteral("horváth"),
        QStringLiteral("balážová"),
        QStringLiteral("tóth"),
        QStringLiteral("molnár"),
        QStringLiteral("ján"),
        QStringLiteral("jozef"),
        QStringLiteral("mária"),
        QStringLiteral("zuzana"),
        QStringLiteral("peter"),
        QStringLiteral("mgr. ondrej"),
    };
}

// Each word in small letters, with its first letter a capital, and in
// capitals.
inline QStringList SlovakWordsInEveryCase()
{
    QStringList all;
    for (const QString &word : SlovakWords()) {
        all << word << word.left(1).toUpper() + word.mid(1) << word.toUpper();
    }
    all.removeDuplicates();
    return all;
}

// Letters of neighbouring languages that Windows-1250 has.
inline QStringList Win1250OtherLetters()
{
    return {QStringLiteral("Řehák"), QStringLiteral("Dvořák"), QStringLiteral("Müller"), QStringLiteral("Szőke"),
            QStringLiteral("Öllös"), QStringLiteral("Kůrka"),  QStringLiteral("ŘEHÁK"),  QStringLiteral("MÜLLER"),
            QStringLiteral("Ăna"),   QStringLiteral("Łukasz"), QStringLiteral("Śląsk"),  QStringLiteral("Gärtner")};
}

// Words of owners' names and addresses in the neighbouring languages, all
// of letters Windows-1250 has; their UTF-8 reads in Windows-1250 as letters
// beside signs ("Mądry" as "MÄ…dry", "Fő" as "FĹ‘") or as other letters
// ("Über" as "Ăśber", "brzď" as "brzÄŹ", "PŠENKA" as "PĹ ENKA").
inline QStringList NeighbourWords()
{
    return {
        // Czech.
        QStringLiteral("Řehoř"),
        QStringLiteral("domů"),
        QStringLiteral("př. Nováka"),
        QStringLiteral("100 Kč"),
        QStringLiteral("brzď"),
        QStringLiteral("bezďka"),
        QStringLiteral("Dvořáková"),
        // Hungarian.
        QStringLiteral("Fő utca"),
        QStringLiteral("Győr"),
        QStringLiteral("Kő"),
        QStringLiteral("zenemű"),
        QStringLiteral("Vő"),
        QStringLiteral("ü"),
        QStringLiteral("zsír"),
        QStringLiteral("Szőlő"),
        QStringLiteral("Erdős"),
        // Polish.
        QStringLiteral("Mądry"),
        QStringLiteral("Wąsik"),
        QStringLiteral("Błażej"),
        QStringLiteral("Świątek"),
        QStringLiteral("Źródło"),
        QStringLiteral("Żółć"),
        QStringLiteral("Łódź"),
        QStringLiteral("gęś"),
        QStringLiteral("śp. Józef"),
        QStringLiteral("chwyćże"), // "ĆŻ" in capitals is also UTF-8 of "Ư"
        // German.
        QStringLiteral("Über"),
        QStringLiteral("Ä"),
        QStringLiteral("Größe"),
        QStringLiteral("Straße"),
        QStringLiteral("Abendröte"),
        QStringLiteral("Jürgen"),
        QStringLiteral("Möller"),
        QStringLiteral("Böhm"),
        // Slovene: "ČŽ" in capitals is also UTF-8 of "Ȏ", a letter of no
        // alphabet.
        QStringLiteral("Večžilni kabel"),
        // Romanian, Croatian.
        QStringLiteral("Ştefan"),
        QStringLiteral("Brăila"),
        QStringLiteral("Târgu Mureş"),
        QStringLiteral("Đurić"),
        QStringLiteral("Ćosić"),
        // Slovak words whose UTF-8 holds a sign in Windows-1250.
        QStringLiteral("Pšenka"),
        QStringLiteral("všetko"),
        QStringLiteral("ZŠ"),
        QStringLiteral("MŠ"),
        QStringLiteral("ä"),
    };
}

// Each neighbour's word as written, in small letters and in capitals.
inline QStringList NeighbourWordsInEveryCase()
{
    QStringList all;
    for (const QString &word : NeighbourWords())
        all << word << word.toLower() << word.toUpper();
    all.removeDuplicates();
    return all;
}

// Texts that UTF-8 holds and Windows-1250 does not.
inline QStringList TextsWithoutWin1250()
{
    return {QStringLiteral("Nuñez"),
            QStringLiteral("Søren"),
            QStringLiteral("m²"),
            QStringLiteral("Celková plocha [m²] 2"),
            QStringLiteral("Jiří Ångström"),
            QStringLiteral("Œuvre"),
            QStringLiteral("Crêpe"),
            QStringLiteral("Ștefan"),
            QStringLiteral("Шевченко"),
            QStringLiteral("Nguyễn")};
}

// The words of every case, the other letters and the neighbours' words.
inline QStringList WordsOfImports()
{
    return SlovakWordsInEveryCase() + Win1250OtherLetters() + NeighbourWordsInEveryCase();
}

enum class TWordEncoding { Win1250, Utf8, Utf8Marked };

// The lines as a file in the encoding, CR LF after each.
inline QByteArray EncodedFileOf(const QStringList &lines, TWordEncoding encoding)
{
    const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    switch (encoding) {
    case TWordEncoding::Win1250:
        return EncodeWin1250(text);
    case TWordEncoding::Utf8:
        return text.toUtf8();
    case TWordEncoding::Utf8Marked:
        break;
    }
    return KUtf8ByteOrderMark + text.toUtf8();
}

// Whether a word's bytes in Windows-1250 are also UTF-8 of text holding a
// letter of Latin text (a Greek unit too) that Windows-1250 lacks ("DĹŽKA"
// is the bytes of "DŎKA"): alone among ASCII text, the file may be the
// user's to tell.
inline bool Win1250BytesReadAlsoAsALetterItLacks(const QString &word)
{
    QString read;
    if (!DecodeTextLine(EncodeWin1250(word), TTextEncoding::Utf8, read))
        return false;
    const QList<uint> characters = read.toUcs4();
    return std::any_of(characters.begin(), characters.end(), [](uint c) {
        const QChar::Script script = QChar::script(c);
        return !Win1250Has(c) && (QChar::isMark(c) || (QChar::isLetter(c) && (script == QChar::Script_Latin ||
                                                                              script == QChar::Script_Greek)));
    });
}

// Reads by `read` (a reader given the choice, true when it read the
// file), answering each question it asks with `answer`, one at a time as
// an import asks them; false when the reader refuses the file, or asks
// where no answer is given. *asked (when given) receives how many
// questions were answered.
template <class TRead> bool ReadAnsweringEach(TRead &&read, std::optional<TTextEncoding> answer, int *asked = nullptr)
{
    constexpr int KMostQuestions = 1000; // a reader that asks again of what was answered fails
    TTextEncodingChoice choice;
    int questions = 0;
    bool done = read(choice);
    for (; !done && answer && choice.Question.Line > 0 && questions < KMostQuestions; ++questions) {
        choice.Answer(choice.Question, *answer);
        done = read(choice);
    }
    if (asked)
        *asked = questions;
    return done;
}

// A word in a file of an encoding, alone among ASCII text or beside other
// accented text (Beside: the import's file puts accented text in its other
// lines and fields).
struct TWordCase {
    QString Word;
    TWordEncoding Encoding = TWordEncoding::Win1250;
    bool Beside = false;

    QByteArray File(const QStringList &lines) const { return EncodedFileOf(lines, Encoding); }
    // Text beside the word: accented when Beside, else ASCII.
    QString Other(const QString &accented, const QString &ascii) const { return Beside ? accented : ascii; }
    // What the user answers where the file, the word's line or the word is
    // theirs to tell (a word of Windows-1250 whose bytes are also UTF-8 of a
    // letter it lacks, alone or beside text of Windows-1250): its encoding;
    // elsewhere nothing, so that a question fails the read.
    std::optional<TTextEncoding> Answer() const
    {
        if (Encoding == TWordEncoding::Win1250 && Win1250BytesReadAlsoAsALetterItLacks(Word))
            return TTextEncoding::Win1250;
        return std::nullopt;
    }
    // Reads by `read` (a reader given the choice), answering each question
    // as Answer tells.
    template <class TRead> bool Read(TRead &&read) const { return ReadAnsweringEach(read, Answer()); }
    std::string Trace() const
    {
        static const char *const names[] = {"Windows-1250", "UTF-8", "UTF-8 with its mark"};
        return (QString::fromLatin1(names[static_cast<int>(Encoding)]) +
                (Beside ? QStringLiteral(", beside accented text: ") : QStringLiteral(", alone: ")) + Word)
            .toStdString();
    }
};

inline std::vector<TWordCase> WordCases()
{
    std::vector<TWordCase> cases;
    for (const TWordEncoding encoding : {TWordEncoding::Win1250, TWordEncoding::Utf8, TWordEncoding::Utf8Marked})
        for (const bool beside : {false, true})
            for (const QString &word : WordsOfImports())
                cases.push_back({word, encoding, beside});
    return cases;
}
