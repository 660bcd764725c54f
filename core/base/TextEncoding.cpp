#include "core/base/TextEncoding.h"

#include "core/base/CodePages.h"
#include "core/base/LivingAlphabets.h"
#include "core/base/WrittenTextShape.h"
#include "db/Win1250.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <vector>

namespace {

unsigned ByteAt(const QByteArray &bytes, qsizetype i)
{
    return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u;
}

// The second byte's range and the length of a multi-byte UTF-8 sequence by
// its lead byte; length 0 for a byte that leads none.
struct TUtf8Lead {
    int Length = 0;
    unsigned Low = 0x80, High = 0xBF;
};

TUtf8Lead Utf8LeadOf(unsigned lead)
{
    const auto in = [](unsigned value, unsigned low, unsigned high) { return value >= low && value <= high; };
    if (in(lead, 0xC2, 0xDF))
        return {2};
    if (in(lead, 0xE0, 0xEF))
        return {3, lead == 0xE0 ? 0xA0u : 0x80u, lead == 0xED ? 0x9Fu : 0xBFu}; // no overlong form, no surrogate
    if (in(lead, 0xF0, 0xF4))
        return {4, lead == 0xF0 ? 0x90u : 0x80u, lead == 0xF4 ? 0x8Fu : 0xBFu}; // nothing above U+10FFFF
    return {};
}

// The bytes of a multi-byte UTF-8 sequence that begin at the position and
// keep its rules up to `end`: its length when whole, 0 when broken, and
// -(bytes kept) when `end` comes first (a sequence cut off).
int Utf8SequenceAt(const QByteArray &bytes, qsizetype at, qsizetype end)
{
    const TUtf8Lead lead = Utf8LeadOf(ByteAt(bytes, at));
    if (lead.Length == 0)
        return 0;
    for (int i = 1; i < lead.Length; ++i) {
        if (at + i >= end)
            return -i;
        const unsigned byte = ByteAt(bytes, at + i);
        const unsigned low = i == 1 ? lead.Low : 0x80u, high = i == 1 ? lead.High : 0xBFu;
        if (byte < low || byte > high)
            return 0;
    }
    return lead.Length;
}

// The character of a whole multi-byte UTF-8 sequence.
char32_t Utf8CodePoint(const QByteArray &bytes, qsizetype at, int length)
{
    char32_t point = ByteAt(bytes, at) & (0xFFu >> (length + 1));
    for (int i = 1; i < length; ++i)
        point = (point << 6) | (ByteAt(bytes, at + i) & 0x3Fu);
    return point;
}

void AppendCodePoint(QString &text, char32_t point)
{
    text += QChar::fromUcs4(point);
}

// Windows-1250 byte by byte: each byte is one character, five are none.
struct TWin1250Byte {
    QChar Character;
    bool Assigned = true;
};

const std::array<TWin1250Byte, 256> &Win1250Bytes()
{
    static const std::array<TWin1250Byte, 256> table = [] {
        std::array<TWin1250Byte, 256> all;
        for (int byte = 0; byte < 256; ++byte) {
            bool valid = true;
            const QString text = DecodeWin1250(QByteArray(1, static_cast<char>(byte)), &valid);
            all[byte] = {text.isEmpty() ? QChar(0xFFFD) : text[0], valid && text.size() == 1};
        }
        return all;
    }();
    return table;
}

// A letter of owners' texts written in Latin: of the Latin script or of
// none ("ʼ"), a combining accent, and a Greek letter, which stands beside
// Latin ones as a unit or a symbol ("kΩ", "μm", "Ξ-vel").
bool IsLetterOfLatinText(char32_t c)
{
    const QChar::Script script = QChar::script(c);
    return QChar::isMark(c) ||
           (QChar::isLetter(c) &&
            (script == QChar::Script_Latin || script == QChar::Script_Common || script == QChar::Script_Greek));
}

// A character that owners' texts in UTF-8 hold: one Windows-1250 has, a
// letter of Latin text (of every alphabet written in Latin: "ñ", "ș", "ư",
// "ɗ"; a combining accent of text written decomposed; a Greek unit: "kΩ"),
// a spacing accent, punctuation, a currency sign; a letter of another
// script only in a word of that script ("Шевченко").
bool FitsOwnersText(char32_t c, bool wordOfAnotherScript)
{
    const auto in = [c](char32_t low, char32_t high) { return c >= low && c <= high; };
    if (Win1250Has(c) || in(0xA0, 0xFF) || IsLetterOfLatinText(c))
        return true;
    if (in(0x2C6, 0x2DD) || in(0x2000, 0x206F) || in(0x20A0, 0x20CF) || in(0x2100, 0x214F))
        return true;
    return wordOfAnotherScript && QChar::isLetter(c);
}

// Whether a text's letters, one at least, are all of one script other than
// Latin.
bool WordOfAnotherScript(const QString &text)
{
    int letters = 0;
    QChar::Script script = QChar::Script_Unknown;
    for (const uint c : text.toUcs4()) {
        if (!QChar::isLetter(c))
            continue;
        const QChar::Script its = QChar::script(c);
        if (its == QChar::Script_Latin || (letters > 0 && its != script))
            return false;
        script = its;
        ++letters;
    }
    return letters > 0;
}

// What a word tells of the file's encoding.
enum class TWordTells { Nothing, Win1250, Utf8, Both, Neither };

// A word holding a byte above ASCII: a run of such bytes and of ASCII
// letters and digits.
struct TEncodingWord {
    int Line = 0;
    TWordTells Tells = TWordTells::Nothing;
    bool Cut = false;      // the file ends inside a UTF-8 character of it
    bool Utf8Valid = true; // its bytes are UTF-8
    // Its UTF-8 reading holds a character Windows-1250 lacks: in a file of
    // UTF-8 it is UTF-8, whatever it tells ("Lê" is no "LĂŞ" there).
    bool Utf8Lacking = false;
    // Its Windows-1250 reading is ordinary text bearing no mark of UTF-8,
    // in the cases of a word and no odder than its UTF-8 reading: in a file
    // of Windows-1250, a word whose UTF-8 reading holds a character
    // Windows-1250 lacks and is no text is Windows-1250 there, whatever it
    // tells ("VEČŽILNI" is no "VEȎILNI" there; "CrĂŞpe" is no text).
    bool Win1250Text = false;
    // Both readings are text that people write (TWordReadings::EitherText):
    // its UTF-8 reading holds a letter Windows-1250 lacks of a living
    // language's alphabet, its Windows-1250 reading is a word ("LĂŞ" of
    // "Lê", "Čširiac" of "Țiriac", "ĂŠATA" of "ÊATA"). In a file of
    // Windows-1250 it is the user's to tell, its line where nothing else in
    // the line tells Windows-1250, else the word alone (EitherPlaces).
    bool EitherText = false;
    // Its Windows-1250 reading is a word (TWordReadings::Win1250Word): in a
    // file of UTF-8, where its UTF-8 reading holds a letter Windows-1250
    // lacks, its line is the user's to tell where nothing else in the line
    // tells UTF-8 ("CHWYĆŻE" pasted in is "CHWYƯE").
    bool Win1250Word = false;
    // Its UTF-8 reading is no text: a letter that no alphabet holds, letters
    // of two scripts, the cases of no word ("VEȎILNI" of "VEČŽILNI"). In a
    // file of Windows-1250 the word is Windows-1250 whatever it tells.
    bool Utf8NoText = false;
    // Its UTF-8 reading holds a combining accent left as written, as only
    // programs of UTF-8 write text ("W\u030A", the capital of "ẘ").
    bool Utf8Decomposed = false;
    // Its UTF-8 reading is a word of Latin letters, one of them at least
    // lacking in Windows-1250 (TWordReadings::Utf8LatinWord): a line of
    // UTF-8 whatever its bytes read as in Windows-1250 ("CHŎNG" of
    // "CHĹŽNG" beside "ZÁLOHA").
    bool Utf8LatinWord = false;
    // Its bytes in the file (without a byte-order mark) and the first byte
    // of its line.
    qsizetype Begin = 0, End = 0, LineStart = 0;
};

bool IsWordByte(unsigned byte)
{
    return byte >= 0x80 || (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

// A word's bytes read three ways: in Windows-1250, in UTF-8, and mixed (its
// UTF-8 sequences as UTF-8, its other bytes as Windows-1250).
struct TWordReadings {
    QString Win1250, Utf8, Mixed;
    bool Win1250Valid = true, Utf8Valid = true, MixedValid = true;
    bool Others = false; // bytes of the mixed reading read in Windows-1250
    bool Cut = false;    // the UTF-8 reading ends inside a character at the file's end
    // The mark of UTF-8 read as Windows-1250: UTF-8 sequences of characters
    // of owners' texts whose Windows-1250 reading holds a sign ("ñ" read as
    // "Ă±", "ą" as "Ä…", "Ů" as "Ĺ®", "–" as "â€“").
    int Marks = 0;
    // The lesser mark: UTF-8 sequences of letters of Latin text that
    // Windows-1250 lacks and some text writes whose Windows-1250 reading is
    // letters that no word writes side by side ("ê" read as "ĂŞ", "Ț" as
    // "Čš"; LesserMarkOfUtf8).
    int Unwritten = 0;
    // Characters of the UTF-8 reading, composed, that Windows-1250 lacks;
    // of them letters of Latin text (IsLetterOfLatinText).
    int Lacking = 0, LackingLatin = 0;
    // UTF-8 sequences of letters of Latin text that Windows-1250 lacks and
    // no living language's alphabet holds (WrittenByText) whose bytes read
    // in Windows-1250 as letters: the UTF-8 reading is no text, the bytes
    // are a word of Windows-1250 ("Ȏ" of "KAȎTA" is "ČŽ"; not "ϒ", "Ď’").
    int Unalphabetic = 0;
    // The oddity of each reading's shape (OddityOf), by ShapeReadings.
    int Win1250Shape = 0, Utf8Shape = 0;
    // A reading's letters in other cases than "slovo", "Slovo", "SLOVO"
    // ("ChĹŹng" of "Chŏng", "LÇš" of "Lǚ"): no word people write.
    bool Win1250CaseBroken = false, Utf8CaseBroken = false;
    // The Windows-1250 reading is text that bears no mark of UTF-8 (a letter
    // beside a sign) and whose shape is no odder than the UTF-8 reading's
    // ("Čšata" beside "Țata", not "CrĂŞpe" beside "Crêpe").
    bool Win1250Text() const;
    // The UTF-8 reading is whole and holds letters Windows-1250 lacks, each
    // a letter of Latin text and of a living language's alphabet, and no
    // combining accent left alone ("ê", "Ț"; not "Ŏ", "W\u030A").
    bool Utf8OfAlphabets() const;
    // The UTF-8 reading is whole and a word of Latin letters, one of them
    // at least lacking in Windows-1250, whatever their alphabets: one
    // script, no combining accent left alone, its cases those of a word
    // ("Lê", "CHŎNG"; not "MԎE", "SPč").
    bool Utf8LatinWord() const;
    // The UTF-8 reading holds a letter Windows-1250 lacks and is text that
    // people write: whole, every such letter of Latin text and of a living
    // language's alphabet, no combining accent left alone, one script, its
    // cases those of a word ("Lê", "Țiriac", "ÊATA"; not "Chŏng", whose
    // "ŏ" no alphabet holds).
    bool Utf8LivingText() const;
    // The Windows-1250 reading is a word: whole, no mark of UTF-8, its cases
    // those of a word ("LĂŞ", "Čširiac", "CHĹŽNG"; not "ChĹŹng").
    bool Win1250Word() const;
    // Both readings are text that people write: Utf8LivingText and
    // Win1250Word.
    bool EitherText() const;
    // The UTF-8 reading is no text: a letter no alphabet holds, two scripts
    // in one word, the cases of no word.
    bool Utf8NoText() const;
    // The UTF-8 reading holds a combining accent written apart from its
    // letter (TEncodingWord::Utf8Decomposed).
    bool Utf8Decomposed() const;
};

// A character of Windows-1250 that is no letter of a word: a sign, and the
// micro sign and the caron "ˇ" that Unicode counts among the letters.
bool IsWin1250Sign(QChar c)
{
    return !c.isLetter() || c.script() != QChar::Script_Latin;
}

// A whole UTF-8 sequence of a word: its character, its bytes read in
// Windows-1250 and whether they hold a sign.
struct TWordSequence {
    char32_t Point = 0;
    std::array<QChar, 4> Win1250{};
    int Length = 0;
    bool SignInWin1250 = false;
};

// Whether a letter of Latin text that Windows-1250 lacks is written by
// some text: a letter of a living language's alphabet ("ê", "ț", "Ư", "Μ"),
// or a combining accent of text written decomposed. A UTF-8 reading holding
// a letter that no alphabet holds ("Ȏ", "Ŏ", "Ɏ", "ꜿ") is no text: "KAȎTA"
// is "KAČŽTA".
bool WrittenByText(char32_t c)
{
    return QChar::isMark(c) || InLivingAlphabet(c);
}

// The lesser mark of UTF-8 read as Windows-1250: the sequence of a letter
// of Latin text that Windows-1250 lacks and that some text writes,
// read as letters that no word writes side by side, that is other than
// letters of one case that one alphabet holds together ("ĂŞ" of "Lê": no
// alphabet has "ă" and "ş"; "Čš" of "Țiriac": a capital before a small
// letter), and a combining accent read as letters ("ĚŠ" of "Y\u030A"). The
// UTF-8 of "Ư" read as "ĆŻ" bears none: Polish writes "CHWYĆŻE".
bool LesserMarkOfUtf8(const TWordSequence &sequence)
{
    const char32_t c = sequence.Point;
    if (sequence.SignInWin1250 || !IsLetterOfLatinText(c) || Win1250Has(c) || !WrittenByText(c))
        return false;
    const QString letters(sequence.Win1250.data(), sequence.Length);
    const bool oneCase = letters == letters.toUpper() || letters == letters.toLower();
    return QChar::isMark(c) || !oneCase || !InOneLivingAlphabet(letters);
}

// The marks of UTF-8 in the Windows-1250 reading, and the UTF-8 reading
// composed as it is read (a letter and its combining accent as one letter).
void CountMarks(TWordReadings &r, const std::vector<TWordSequence> &sequences)
{
    r.Utf8 = r.Utf8.normalized(QString::NormalizationForm_C);
    r.Mixed = r.Mixed.normalized(QString::NormalizationForm_C);
    const bool anotherScript = WordOfAnotherScript(r.Utf8);
    for (const TWordSequence &sequence : sequences) {
        r.Marks += sequence.SignInWin1250 && FitsOwnersText(sequence.Point, anotherScript);
        r.Unwritten += LesserMarkOfUtf8(sequence);
        r.Unalphabetic += !sequence.SignInWin1250 && QChar::isLetter(sequence.Point) &&
                          IsLetterOfLatinText(sequence.Point) && !Win1250Has(sequence.Point) &&
                          !WrittenByText(sequence.Point);
    }
    for (const uint c : r.Utf8.toUcs4()) {
        r.Lacking += !Win1250Has(c);
        r.LackingLatin += !Win1250Has(c) && IsLetterOfLatinText(c);
    }
}

TWordReadings ReadWord(const QByteArray &bytes, qsizetype begin, qsizetype end)
{
    const auto &win = Win1250Bytes();
    TWordReadings r;
    std::vector<TWordSequence> sequences;
    for (qsizetype at = begin; at < end; ++at) {
        const unsigned byte = ByteAt(bytes, at);
        r.Win1250 += win[byte].Character;
        r.Win1250Valid = r.Win1250Valid && win[byte].Assigned;
    }
    for (qsizetype at = begin; at < end;) {
        const unsigned byte = ByteAt(bytes, at);
        if (byte < 0x80) {
            r.Utf8 += QLatin1Char(static_cast<char>(byte));
            r.Mixed += QLatin1Char(static_cast<char>(byte));
            ++at;
            continue;
        }
        const int length = Utf8SequenceAt(bytes, at, end);
        if (length > 0) {
            const char32_t point = Utf8CodePoint(bytes, at, length);
            AppendCodePoint(r.Utf8, point);
            AppendCodePoint(r.Mixed, point);
            TWordSequence sequence{point};
            sequence.Length = length;
            for (int i = 0; i < length; ++i) {
                sequence.Win1250[i] = win[ByteAt(bytes, at + i)].Character;
                sequence.SignInWin1250 = sequence.SignInWin1250 || IsWin1250Sign(sequence.Win1250[i]);
            }
            sequences.push_back(sequence);
            at += length;
            continue;
        }
        if (length < 0 && at - length == end && end == bytes.size()) {
            r.Cut = true; // the file ends inside this character
            at = end;
            continue;
        }
        r.Utf8Valid = false;
        r.Mixed += win[byte].Character;
        r.MixedValid = r.MixedValid && win[byte].Assigned;
        r.Others = true;
        ++at;
    }
    CountMarks(r, sequences);
    return r;
}

// The scale of a word's two readings, in one place. WordTells compares
//
//   Windows-1250: shape + 8 × mark of UTF-8 + 2 × lesser mark of UTF-8
//   UTF-8:        shape + 1 × character Windows-1250 lacks
//                       + 8 × letter of no living alphabet
//
// and the less odd reading tells the word's encoding; a tie tells nothing.
// "shape" is WrittenTextOddity (core/base/WrittenTextShape.h lists each
// oddity: a letter of another script 1 or 4, letters in the cases of no word
// 2, small letters without a vowel 1, accents that no living language
// writes together 2, a sign between letters 4, a control character 8). The
// trades:
//
// - a mark of UTF-8 ("Ă±" of "ñ", "Ä…" of "ą") outweighs the shape of an
//   ordinary Latin word read in UTF-8: one mark makes the Windows-1250
//   reading the odd one;
// - a lesser mark ("ĂŞ" of "ê") outweighs the one character Windows-1250
//   lacks that the UTF-8 reading holds for it, so that such a word reads as
//   UTF-8 unless its shape says otherwise;
// - a letter that no living alphabet holds ("Ŏ" of "DŎKA") weighs as a
//   full mark, so that the UTF-8 reading loses to a Windows-1250 word that
//   bears no mark ("DĹŽKA").
//
// Beside the sums, three rules are not weights: a reading in the cases of
// no word is no text (WrittenCaseBroken); a reading better only by letters
// of alphabets that Windows-1250 lacks tells nothing; and where both
// readings are text, the user is asked (EitherText, Win1250TextToo). To
// change the rule, change these constants or WrittenTextShape's oddities,
// then run bench/encodingwords (its sweep and its dictionaries must keep 0
// misread and their questions) and TextEncodingTest's tables.
constexpr int KUtf8MarkOddity = 8;
constexpr int KUtf8UnwrittenOddity = 2;
constexpr int KUnalphabeticOddity = 8;

// The oddity of a reading, or more than any when it is no text.
int OddityOf(const QString &text, bool valid, bool followedByStop)
{
    constexpr int KNoText = 1 << 20;
    if (!valid)
        return KNoText;
    return WrittenTextOddity(followedByStop ? text + QLatin1Char('.') : text);
}

bool TWordReadings::Win1250Text() const
{
    return Win1250Valid && Marks == 0 && Win1250Shape <= Utf8Shape && !(Win1250CaseBroken && !Utf8CaseBroken);
}

bool TWordReadings::Utf8Decomposed() const
{
    return Lacking > 0 && std::any_of(Utf8.begin(), Utf8.end(),
                                      [](QChar c) { return c.isMark() && c.script() == QChar::Script_Inherited; });
}

bool TWordReadings::Utf8OfAlphabets() const
{
    // A combining accent is written by a program of UTF-8 ("W\u030A"),
    // never read so from Windows-1250.
    return Utf8Valid && Lacking > 0 && LackingLatin == Lacking && Unalphabetic == 0 &&
           std::none_of(Utf8.begin(), Utf8.end(), [](QChar c) { return c.isMark(); });
}

bool TWordReadings::Utf8LatinWord() const
{
    return Utf8Valid && !Cut && Lacking > 0 && LackingLatin == Lacking && !Utf8CaseBroken &&
           std::none_of(Utf8.begin(), Utf8.end(), [](QChar c) { return c.isMark(); }) && !WrittenInTwoScripts(Utf8);
}

bool TWordReadings::Utf8LivingText() const
{
    return Utf8LatinWord() && Unalphabetic == 0;
}

bool TWordReadings::Utf8NoText() const
{
    return Lacking > 0 && (Unalphabetic > 0 || Utf8CaseBroken || WrittenInTwoScripts(Utf8));
}

bool TWordReadings::Win1250Word() const
{
    return Win1250Valid && Marks == 0 && !Win1250CaseBroken;
}

bool TWordReadings::EitherText() const
{
    return Utf8LivingText() && Win1250Word();
}

// Whether the Windows-1250 reading of a word whose UTF-8 reading holds
// letters Windows-1250 lacks (of alphabets, so that it could not be
// imported as it is) is text too: it bears no mark of UTF-8 and has the
// shape of a word (its cases, its syllables) as the UTF-8 reading has,
// whatever the alphabets of its letters ("ĂŠATA" of Romanian and Slovak
// letters beside "ÊATA"; not "CrĂŞpe" beside "Crêpe").
bool Win1250TextToo(const TWordReadings &r, bool followedByStop)
{
    if (!r.Win1250Valid || r.Marks > 0 || !r.Utf8OfAlphabets())
        return false;
    const auto shape = [followedByStop](const QString &text) {
        return WrittenTextOddity(followedByStop ? text + QLatin1Char('.') : text, TWrittenOddities::OfShape);
    };
    return shape(r.Win1250) <= shape(r.Utf8);
}

// The shapes of a word's two readings.
void ShapeReadings(TWordReadings &r, bool followedByStop)
{
    r.Win1250Shape = OddityOf(r.Win1250, r.Win1250Valid, followedByStop);
    r.Utf8Shape = OddityOf(r.Utf8, r.Utf8Valid, followedByStop);
    // Asked only where both readings are whole: one alone is the word's.
    if (r.Win1250Valid && r.Utf8Valid) {
        r.Win1250CaseBroken = WrittenCaseBroken(r.Win1250);
        r.Utf8CaseBroken = WrittenCaseBroken(r.Utf8);
    }
}

// A word tells the encoding whose reading is less odd: its shape as text
// (WrittenTextOddity), in Windows-1250 the marks of UTF-8, in UTF-8 each
// character that Windows-1250 lacks (so that "V\u074AKA" is "VÝŠKA", while
// "NuĂ±ez" is "Nuñez") and more each letter that no alphabet holds (so that
// "KAȎTA" is "KAČŽTA"). A letter of an alphabet that Windows-1250 lacks (a
// Greek unit too) is a letter of somebody's name or text all the same: a
// word whose Windows-1250 reading is less odd only by such letters tells
// nothing ("ĆŻ" of "KAĆŻTA" is "Ư", "Îśm" is "Μm"), and the rest of the
// file or the user decides. Nor does a word whose UTF-8 reading is the
// likelier where its Windows-1250 reading is text too (Win1250TextToo):
// "ĂŠATA" may be "ÊATA", "Čšata" "Țata". A Windows-1250 reading in the
// cases of no word is no text: the word tells UTF-8 ("ChĹŹng" is "Chŏng").
TWordTells WordTells(const TWordReadings &r, bool followedByStop)
{
    const int win = r.Win1250Shape + KUtf8MarkOddity * r.Marks + KUtf8UnwrittenOddity * r.Unwritten;
    const int utf8Shape = r.Utf8Shape;
    const int utf8 = utf8Shape + r.Lacking + KUnalphabeticOddity * r.Unalphabetic;
    if (r.Cut) // a character cut off at the file's end: what the rest of the word reads as
        return utf8 < win ? TWordTells::Utf8 : TWordTells::Win1250;
    if (r.Win1250Valid && r.Utf8Valid) {
        // A reading in the cases of no word is no text, whatever its
        // letters: "ChĹŹng" is "Chŏng", "kaĂąta" "kaùta".
        if (r.Win1250CaseBroken && !r.Utf8CaseBroken)
            return TWordTells::Utf8;
        const bool byLatinLettersOnly =
            r.Lacking > 0 && r.LackingLatin == r.Lacking && r.Unalphabetic == 0 && win >= utf8Shape;
        if (win < utf8)
            return byLatinLettersOnly ? TWordTells::Nothing : TWordTells::Win1250;
        if (utf8 >= win)
            return TWordTells::Nothing;
        return Win1250TextToo(r, followedByStop) ? TWordTells::Nothing : TWordTells::Utf8;
    }
    if (r.Utf8Valid)
        return TWordTells::Utf8;
    // UTF-8 sequences beside bytes of Windows-1250 in one word: text of
    // both when its UTF-8 bears the mark and it reads so better.
    const bool mixed = r.MixedValid && r.Marks > 0 && r.Others && OddityOf(r.Mixed, true, followedByStop) < win;
    if (mixed)
        return TWordTells::Both;
    return r.Win1250Valid ? TWordTells::Win1250 : TWordTells::Neither;
}

std::vector<TEncodingWord> EncodingWords(const QByteArray &bytes)
{
    std::vector<TEncodingWord> words;
    int line = 1;
    qsizetype lineStart = 0;
    for (qsizetype at = 0; at < bytes.size();) {
        const unsigned byte = ByteAt(bytes, at);
        if (!IsWordByte(byte)) {
            if (byte == '\n') {
                ++line;
                lineStart = at + 1;
            }
            ++at;
            continue;
        }
        qsizetype end = at;
        bool above = false;
        while (end < bytes.size() && IsWordByte(ByteAt(bytes, end)))
            above = ByteAt(bytes, end++) >= 0x80 || above;
        if (above) {
            const bool followedByStop = ByteAt(bytes, end) == '.';
            TWordReadings readings = ReadWord(bytes, at, end);
            ShapeReadings(readings, followedByStop);
            const TWordTells tells = WordTells(readings, followedByStop);
            words.push_back({line, tells, readings.Cut, readings.Utf8Valid, readings.Lacking > 0,
                             readings.Win1250Text(), readings.EitherText(), readings.Win1250Word(),
                             readings.Utf8NoText(), readings.Utf8Decomposed(), readings.Utf8LatinWord(), at, end,
                             lineStart});
        }
        at = end;
    }
    return words;
}

// Whether most pairs of bytes hold one zero at the same place, as the
// Latin letters of UTF-16 do.
bool LooksLikeUtf16(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return true;
    const qsizetype pairs = std::min<qsizetype>(bytes.size() / 2, 512);
    qsizetype evenZeros = 0, oddZeros = 0;
    for (qsizetype i = 0; i < pairs; ++i) {
        const bool even = bytes[2 * i] == '\0', odd = bytes[2 * i + 1] == '\0';
        evenZeros += even && !odd;
        oddZeros += odd && !even;
    }
    return pairs > 0 && std::max(evenZeros, oddZeros) * 2 > pairs;
}

const QString KTextEncodingOneEncoding =
    QStringLiteral(" Uložte celý súbor v jednom kódovaní (UTF-8 alebo Windows-1250).");
const QString KTextEncodingWin1250InUtf8 =
    QStringLiteral("Riadok nie je v kódovaní UTF-8 ako zvyšok súboru.") + KTextEncodingOneEncoding;

bool RefuseTextEncoding(QString &reason, int *line, int number, const QString &why)
{
    if (line)
        *line = number;
    reason = CsvLineReason(number, why);
    return false;
}

// The encoding the words tell; nullopt when none tells one.
std::optional<TTextEncoding> EncodingTold(const std::vector<TEncodingWord> &words)
{
    int win = 0, utf8 = 0;
    std::optional<TTextEncoding> first;
    for (const TEncodingWord &word : words) {
        if (word.Tells != TWordTells::Win1250 && word.Tells != TWordTells::Utf8)
            continue;
        const TTextEncoding told = word.Tells == TWordTells::Utf8 ? TTextEncoding::Utf8 : TTextEncoding::Win1250;
        (told == TTextEncoding::Utf8 ? utf8 : win)++;
        if (!first)
            first = told;
    }
    if (win == utf8)
        return first;
    return utf8 > win ? TTextEncoding::Utf8 : TTextEncoding::Win1250;
}

// The line's bytes without its line end.
QByteArray LineBytes(const QByteArray &bytes, int number)
{
    qsizetype start = 0;
    for (int i = 1; i < number && start >= 0; ++i)
        start = bytes.indexOf('\n', start) + 1;
    qsizetype end = bytes.indexOf('\n', start);
    if (end < 0)
        end = bytes.size();
    if (end > start && bytes[end - 1] == '\r')
        --end;
    return bytes.mid(start, end - start);
}

QString Utf8TextOf(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes).normalized(QString::NormalizationForm_C);
}

// The first character of a text that Windows-1250 lacks, named as a
// refusal names it; empty when it has every one.
QString LackingCharacterNamed(const QString &text)
{
    qsizetype length = 0;
    const qsizetype at = Win1250Misfit(text, &length);
    return at < 0 ? QString() : NamedCharacter(text.mid(at, length));
}

// The refusal of a line of UTF-8 in a file of Windows-1250. Where the line
// holds a character Windows-1250 lacks ("Nguyễn"), saving the file in one
// encoding would only meet its refusal: the refusal says at once that it
// cannot be stored.
QString Utf8LineInWin1250(const QByteArray &bytes, int number)
{
    const QString line = QStringLiteral("Riadok je v kódovaní UTF-8, zvyšok súboru v kódovaní Windows-1250.");
    const QString lacking = LackingCharacterNamed(Utf8TextOf(LineBytes(bytes, number)));
    if (lacking.isEmpty())
        return line + KTextEncodingOneEncoding;
    return line + QStringLiteral(" Znak %1 sa nedá uložiť, kódovanie Windows-1250 ho nemá: napíšte meno alebo text "
                                 "bez neho a uložte celý súbor v jednom kódovaní (UTF-8 alebo Windows-1250).")
                      .arg(lacking);
}

// The first line that breaks the encoding; false with the reason. A file
// whose byte-order mark decided UTF-8 is one of UTF-8 as any other: the
// mark tells the file's encoding, not a line's ("SPÄŤ" pasted in is no
// "SPč" there either).
bool CheckLines(const QByteArray &bytes, const std::vector<TEncodingWord> &words, TTextEncoding encoding,
                QString &reason, int *line)
{
    for (auto word = words.begin(); word != words.end();) {
        const int number = word->Line;
        bool win = false, both = false, neither = false, cut = false;
        // Every word is UTF-8, each of Windows-1250 a word of Latin letters
        // some of which Windows-1250 lacks: the line is UTF-8 whole.
        bool utf8Whole = true;
        bool winNotUtf8 = false; // a word of Windows-1250 whose UTF-8 reading holds only its characters
        // A word of UTF-8 whose reading holds only characters of Windows-1250,
        // or whose Windows-1250 reading is no text; a word whose other
        // reading is text too (EitherText) is the user's to tell
        // (TakeEitherPlaces).
        bool utf8NotWin = false;
        for (; word != words.end() && word->Line == number; ++word) {
            win = win || word->Tells == TWordTells::Win1250;
            winNotUtf8 = winNotUtf8 || (word->Tells == TWordTells::Win1250 && !(word->Utf8Valid && word->Utf8Lacking));
            utf8NotWin =
                utf8NotWin || (word->Tells == TWordTells::Utf8 &&
                               !(word->Utf8Lacking && (word->EitherText || (word->Win1250Text && word->Utf8NoText))));
            both = both || word->Tells == TWordTells::Both;
            neither = neither || word->Tells == TWordTells::Neither;
            cut = cut || word->Cut;
            utf8Whole = utf8Whole && word->Utf8Valid && !word->Cut &&
                        (word->Tells != TWordTells::Win1250 || word->Utf8LatinWord);
        }
        if (encoding == TTextEncoding::Utf8) {
            if (cut)
                return RefuseTextEncoding(reason, line, number,
                                          QStringLiteral("Súbor končí uprostred znaku v kódovaní UTF-8, je orezaný. "
                                                         "Uložte alebo skopírujte ho znova celý."));
            if (winNotUtf8 || both || neither)
                return RefuseTextEncoding(reason, line, number, KTextEncodingWin1250InUtf8);
        } else if ((both || (utf8NotWin && win)) && !utf8Whole) {
            return RefuseTextEncoding(reason, line, number,
                                      QStringLiteral("Riadok mieša text v kódovaní UTF-8 a Windows-1250.") +
                                          KTextEncodingOneEncoding);
        } else if (utf8NotWin) {
            // A line of UTF-8 whole, whatever some of its words read as in
            // Windows-1250 ("CHŎNG ZÁLOHA").
            return RefuseTextEncoding(reason, line, number, Utf8LineInWin1250(bytes, number));
        }
    }
    return true;
}

// The question of a line in both readings; rest: the encoding of the rest
// of the file where the question is the line's.
TTextEncodingQuestion QuestionOfLine(const QByteArray &bytes, int number, std::optional<TTextEncoding> rest)
{
    const QByteArray line = LineBytes(bytes, number);
    TTextEncodingQuestion question;
    question.Line = number;
    question.Win1250Text = DecodeWin1250(line);
    question.Utf8Text = Utf8TextOf(line);
    question.RestIn = rest;
    return question;
}

// The question of a word of a file of Windows-1250 whose other words of
// its line tell Windows-1250: the word in both readings.
TTextEncodingQuestion QuestionOfWord(const QByteArray &bytes, const TEncodingWord &word)
{
    const QByteArray text = bytes.mid(word.Begin, word.End - word.Begin);
    return {word.Line,
            DecodeWin1250(text),
            Utf8TextOf(text),
            TTextEncoding::Win1250,
            word.Begin - word.LineStart,
            DecodeWin1250(LineBytes(bytes, word.Line))};
}

// The lines of a file no word tells that read differently in the two
// encodings: those of a word that tells nothing, in their order.
std::vector<int> LinesReadingDifferently(const std::vector<TEncodingWord> &words)
{
    std::vector<int> lines;
    for (const TEncodingWord &word : words)
        if (word.Tells == TWordTells::Nothing && (lines.empty() || lines.back() != word.Line))
            lines.push_back(word.Line);
    return lines;
}

// The question of a file no word tells: its first lines left unanswered,
// as many as one question shows, each in both readings.
TTextEncodingQuestion QuestionOfFile(const QByteArray &bytes, const std::vector<int> &unanswered,
                                     std::optional<TTextEncoding> before)
{
    TTextEncodingQuestion question = QuestionOfLine(bytes, unanswered.front(), std::nullopt);
    const size_t shown = std::min<size_t>(unanswered.size(), KFileQuestionLines);
    for (size_t i = 0; i < shown; ++i) {
        const TTextEncodingQuestion line = QuestionOfLine(bytes, unanswered[i], std::nullopt);
        question.FileLines.push_back({line.Line, line.Win1250Text, line.Utf8Text});
    }
    question.LinesAfter = static_cast<int>(unanswered.size() - shown);
    question.LinesBeforeIn = before;
    return question;
}

// Whether a word may be of the other encoding pasted into a file as well
// as of the file's own. In a file of Windows-1250, a word whose readings
// are both text that people write (EitherText: "Lê" read as "LĂŞ",
// "Țiriac" as "Čširiac", "ĂŠATA"); not one whose UTF-8 reading is no text
// ("VEČŽILNI" is no "VEȎILNI"). In a file of UTF-8, a word whose UTF-8
// reading holds a character Windows-1250 lacks and whose Windows-1250
// reading is a word ("CHWYĆŻE" is the bytes of "CHWYƯE", "DĹŽKA" of "DŎKA",
// "VÝŠKA" of "V\u074AKA"); not one written decomposed ("W\u030AATA", a
// letter and its accent as programs of UTF-8 write it).
bool OfEitherEncoding(const TEncodingWord &word, TTextEncoding file)
{
    if (file == TTextEncoding::Win1250)
        return word.EitherText;
    return word.Utf8Valid && !word.Cut && word.Utf8Lacking && word.Win1250Word && !word.Utf8Decomposed;
}

// A line or a word that may be of the other encoding pasted into the file
// as well as of the file's own: the user's to tell.
struct TEitherPlace {
    int Line = 0;
    const TEncodingWord *Word = nullptr; // nullptr: the line's
};

// The lines and words that may be of the other encoding, in their order
// (OfEitherEncoding), where words of some line, or the file's byte-order
// mark, tell the file's encoding. A line pasted in is the other encoding's
// in every word: a line in which no other word tells the file's encoding
// is one place. In a line of Windows-1250 whose other words tell it, each
// such word is a place of its own ("Platba Čširiac Ľubomír" may hold
// "Țiriac" pasted in); in a line of UTF-8 whose other words tell it, the
// word is UTF-8, and its letter refused or replaced by its reader.
std::vector<TEitherPlace> EitherPlaces(const std::vector<TEncodingWord> &words, TTextEncoding file, bool byMark)
{
    const TWordTells own = file == TTextEncoding::Win1250 ? TWordTells::Win1250 : TWordTells::Utf8;
    struct TLine {
        int Number = 0;
        std::vector<const TEncodingWord *> Either;
        bool Told = false;
    };
    std::vector<TLine> lines;
    for (const TEncodingWord &word : words) {
        if (lines.empty() || lines.back().Number != word.Line)
            lines.push_back({word.Line, {}, false});
        const bool ofEither = OfEitherEncoding(word, file);
        if (ofEither)
            lines.back().Either.push_back(&word);
        lines.back().Told = lines.back().Told || (!ofEither && word.Tells == own);
    }
    std::vector<TEitherPlace> places;
    if (!byMark && std::none_of(lines.begin(), lines.end(), [](const TLine &l) { return l.Told; }))
        return places;
    for (const TLine &line : lines) {
        if (line.Either.empty())
            continue;
        if (!line.Told)
            places.push_back({line.Number});
        else if (file == TTextEncoding::Win1250)
            for (const TEncodingWord *word : line.Either)
                places.push_back({line.Number, word});
    }
    return places;
}

// A line's two readings for a message: where a long line's readings
// differ only past the part shown, the part from the word in which they
// first differ (a bank line's name far to the right: "…LĂŠ THI HOA…" and
// "…LÊ THI HOA…"), a few words before it kept.
struct TShownReadings {
    QString Win1250, Utf8;
};

constexpr qsizetype KShownLength = 80, KShownBefore = 20;
// A line of the file's question, one of several under each other.
constexpr qsizetype KFileLineShownLength = 64;

// The start of the word that holds the position in a line's text.
qsizetype WordStart(const QString &text, qsizetype at)
{
    const auto between = [](QChar c) { return c.isSpace() || (c.unicode() < 0x80 && !c.isLetterOrNumber()); };
    while (at > 0 && !between(text[at - 1]))
        --at;
    return at;
}

// The part of a text shown from a position, "…" where it is cut.
QString ShownFrom(const QString &text, qsizetype from, qsizetype length = KShownLength)
{
    const QChar ellipsis(0x2026);
    return (from > 0 ? QString(ellipsis) : QString()) + text.mid(from, length) +
           (from + length < text.size() ? QString(ellipsis) : QString());
}

// Where a line's part shown begins so that it holds the word at the
// position with some of what follows it: at its front where it can.
qsizetype ShownStart(const QString &text, qsizetype at, qsizetype length = KShownLength)
{
    constexpr qsizetype KShownAfter = 12;
    const qsizetype from = WordStart(text, at);
    return from + KShownAfter <= length ? 0 : WordStart(text, from - KShownBefore);
}

TShownReadings ShownReadings(const QString &win, const QString &utf8, qsizetype length = KShownLength)
{
    qsizetype differ = 0;
    while (differ < win.size() && differ < utf8.size() && win[differ] == utf8[differ])
        ++differ;
    // The readings agree up to there: a start there is one in both.
    const qsizetype from = ShownStart(win, differ, length);
    return {ShownFrom(win, from, length), ShownFrom(utf8, from, length)};
}

TShownReadings ShownReadings(const TTextEncodingQuestion &question)
{
    return ShownReadings(question.Win1250Text, question.Utf8Text);
}

QString EncodingName(TTextEncoding encoding)
{
    return encoding == TTextEncoding::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1250");
}

// The encoding of a file no word tells, as the user's answers to its
// questions decide each line that reads differently (Windows-1250 where
// none does); false with the question of the next lines left unanswered,
// or refusing the first line answered another encoding than a line before
// it: a file is read in one encoding.
bool DecideByAnswers(const QByteArray &bytes, const std::vector<TEncodingWord> &words, TTextEncoding &encoding,
                     QString &reason, int *line, TTextEncodingChoice *choice)
{
    std::optional<TTextEncoding> answered;
    int answeredLine = 0;
    std::vector<int> unanswered;
    for (const int number : LinesReadingDifferently(words)) {
        const std::optional<TTextEncoding> answer = choice ? choice->FileAnswerOf(number) : std::nullopt;
        if (!answer) {
            unanswered.push_back(number);
        } else if (!answered) {
            answered = answer;
            answeredLine = number;
        } else if (*answer != *answered) {
            return RefuseTextEncoding(
                reason, line, number,
                QStringLiteral("Tento riadok ste určili v kódovaní %1, riadok %2 v kódovaní %3.")
                        .arg(EncodingName(*answer), QString::number(answeredLine), EncodingName(*answered)) +
                    KTextEncodingOneEncoding);
        }
    }
    if (!unanswered.empty()) {
        const TTextEncodingQuestion question = QuestionOfFile(bytes, unanswered, answered);
        if (choice)
            choice->Question = question;
        const TShownReadings shown = ShownReadings(question);
        return RefuseTextEncoding(reason, line, question.Line,
                                  QStringLiteral("Riadok sa dá prečítať v kódovaní Windows-1250 („%1“) aj UTF-8 "
                                                 "(„%2“) a súbor neukazuje, v ktorom je uložený.")
                                      .arg(shown.Win1250, shown.Utf8));
    }
    encoding = answered.value_or(TTextEncoding::Win1250);
    return true;
}

// The reason of a refusal that leaves the question of a line or a word.
QString ReasonOfQuestion(const TTextEncodingQuestion &question)
{
    const TShownReadings shown = ShownReadings(question);
    if (question.WordAt >= 0)
        return QStringLiteral("Slovo „%1“ sa dá prečítať v kódovaní Windows-1250 ako zvyšok riadku aj v kódovaní UTF-8 "
                              "(„%2“).")
            .arg(shown.Win1250, shown.Utf8);
    return (question.RestIn == TTextEncoding::Win1250
                ? QStringLiteral("Riadok sa dá prečítať v kódovaní Windows-1250 ako zvyšok súboru („%1“) aj v "
                                 "kódovaní UTF-8 („%2“).")
                : QStringLiteral("Riadok sa dá prečítať v kódovaní UTF-8 ako zvyšok súboru („%2“) aj v "
                                 "kódovaní Windows-1250 („%1“)."))
        .arg(shown.Win1250, shown.Utf8);
}

// The refusal of a word of UTF-8 pasted into a line of Windows-1250: its
// letter that Windows-1250 lacks cannot be stored, whichever encoding the
// file is saved in.
QString Utf8WordInWin1250(const QByteArray &bytes, const TEncodingWord &word)
{
    const QString utf8 = Utf8TextOf(bytes.mid(word.Begin, word.End - word.Begin));
    return QStringLiteral("Slovo „%1“ je v kódovaní UTF-8, zvyšok riadku v kódovaní Windows-1250, a písmeno %2 sa "
                          "nedá uložiť: kódovanie Windows-1250 ho nemá. Napíšte meno bez tohto písmena.")
        .arg(utf8, LackingCharacterNamed(utf8));
}

// In a file whose encoding its words or its byte-order mark tell, each line
// and word that may be of the other encoding pasted in (EitherPlaces) is
// the user's to tell, one question each: answered the file's encoding, it
// reads so; answered the other, it is refused as of the other encoding.
bool TakeEitherPlaces(const QByteArray &bytes, const std::vector<TEncodingWord> &words, TTextEncoding file, bool byMark,
                      QString &reason, int *line, TTextEncodingChoice *choice)
{
    for (const TEitherPlace &place : EitherPlaces(words, file, byMark)) {
        const qsizetype wordAt = place.Word ? place.Word->Begin - place.Word->LineStart : -1;
        const std::optional<TTextEncoding> answer =
            choice ? choice->AnswerOf(place.Line, wordAt) : std::optional<TTextEncoding>();
        if (answer == file)
            continue;
        if (answer)
            return RefuseTextEncoding(reason, line, place.Line,
                                      place.Word                       ? Utf8WordInWin1250(bytes, *place.Word)
                                      : file == TTextEncoding::Win1250 ? Utf8LineInWin1250(bytes, place.Line)
                                                                       : KTextEncodingWin1250InUtf8);
        const TTextEncodingQuestion question =
            place.Word ? QuestionOfWord(bytes, *place.Word) : QuestionOfLine(bytes, place.Line, file);
        if (choice)
            choice->Question = question;
        return RefuseTextEncoding(reason, line, place.Line, ReasonOfQuestion(question));
    }
    return true;
}

// Whether a character is one that composing never joins across: an ASCII
// sign or space (a field's separator, a quote), or one whose canonical form
// is one ("U+037E", the Greek question mark, is ";"), which is kept as it
// stands.
bool SplitsComposing(QChar c)
{
    const auto sign = [](QChar ascii) { return ascii.unicode() < 0x80 && !ascii.isLetterOrNumber(); };
    if (c.unicode() < 0x80)
        return sign(c);
    if (c.decompositionTag() != QChar::Canonical)
        return false;
    const QString canonical = c.decomposition();
    return canonical.size() == 1 && sign(canonical[0]);
}

// The text composed (a letter and its combining accent as one letter)
// between its signs, which stay as they are: composing makes no sign of a
// letter and joins no sign to a letter, so that a line splits into the
// same fields composed as written (a Greek question mark is no ";").
QString ComposedBetweenSigns(const QString &text)
{
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return text;
    QString composed;
    composed.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !SplitsComposing(text[i]))
            continue;
        composed += text.mid(from, i - from).normalized(QString::NormalizationForm_C);
        if (i < text.size())
            composed += text[i];
        from = i + 1;
    }
    return composed;
}

} // namespace

bool DecideTextEncoding(const QByteArray &bytes, TTextEncoding &encoding, QString &reason, int *line,
                        TTextEncodingChoice *choice)
{
    encoding = TTextEncoding::Win1250;
    if (LooksLikeUtf16(bytes)) {
        if (line)
            *line = 1;
        reason = QStringLiteral("Súbor je uložený v kódovaní UTF-16 (Unicode). Uložte ho ako text CSV v kódovaní "
                                "UTF-8 alebo Windows-1250.");
        return false;
    }
    const bool marked = bytes.startsWith(KUtf8ByteOrderMark);
    const QByteArray content = marked ? bytes.mid(KUtf8ByteOrderMark.size()) : bytes;
    const std::vector<TEncodingWord> words = EncodingWords(content);
    if (choice)
        choice->Question = {};
    const bool mixedWord =
        std::any_of(words.begin(), words.end(), [](const TEncodingWord &w) { return w.Tells == TWordTells::Both; });
    bool told = false;
    if (marked) {
        encoding = TTextEncoding::Utf8;
    } else if (const std::optional<TTextEncoding> byWords = EncodingTold(words)) {
        encoding = *byWords;
        told = true;
    } else if (mixedWord) {
        // Text of both encodings: its line is refused below.
    } else if (!DecideByAnswers(content, words, encoding, reason, line, choice)) {
        return false;
    }
    if (!CheckLines(content, words, encoding, reason, line))
        return false;
    return !(told || marked) || TakeEitherPlaces(content, words, encoding, marked, reason, line, choice);
}

QString TextEncodingQuestionText(const TTextEncodingQuestion &question)
{
    const TShownReadings shown = ShownReadings(question);
    if (question.WordAt >= 0)
        return QStringLiteral("Súbor je v kódovaní Windows-1250, ale slovo na riadku %1 sa dá prečítať aj v kódovaní "
                              "UTF-8 a jeho text sa v nich líši.\n\nRiadok %1:\n    %2\n\nSlovo v kódovaní "
                              "Windows-1250:\n    %3\nSlovo v kódovaní UTF-8:\n    %4\n\nV ktorom kódovaní je toto "
                              "slovo uložené?")
            .arg(QString::number(question.Line),
                 ShownFrom(question.LineText, ShownStart(question.LineText, question.WordAt)), shown.Win1250,
                 shown.Utf8);
    if (question.RestIn)
        return ((question.RestIn == TTextEncoding::Win1250
                     ? QStringLiteral("Súbor je v kódovaní Windows-1250, ale riadok %1 sa dá prečítať aj v kódovaní "
                                      "UTF-8 a jeho text sa v nich líši.\n\n")
                     : QStringLiteral("Súbor je v kódovaní UTF-8, ale riadok %1 sa dá prečítať aj v kódovaní "
                                      "Windows-1250 a jeho text sa v nich líši.\n\n")) +
                QStringLiteral("Riadok %1 v kódovaní Windows-1250:\n    %2\nRiadok %1 v kódovaní UTF-8:\n    %3\n\n"
                               "V ktorom kódovaní je tento riadok uložený?"))
            .arg(question.Line)
            .arg(shown.Win1250, shown.Utf8);
    QString text = QStringLiteral("Súbor sa dá prečítať v kódovaní Windows-1250 aj UTF-8 a text týchto riadkov sa v "
                                  "nich líši:\n");
    for (const TTextEncodingQuestion::TLine &line : question.FileLines) {
        const TShownReadings readings = ShownReadings(line.Win1250Text, line.Utf8Text, KFileLineShownLength);
        text += QStringLiteral("\nRiadok %1:\n    Windows-1250:  %2\n    UTF-8:  %3")
                    .arg(QString::number(line.Line), readings.Win1250, readings.Utf8);
    }
    if (question.LinesBeforeIn)
        text += QStringLiteral("\n\nRiadky pred nimi ste určili v kódovaní %1; súbor sa číta v jednom kódovaní.")
                    .arg(EncodingName(*question.LinesBeforeIn));
    if (question.LinesAfter > 0)
        text += QStringLiteral("\n\nOdpoveď určí kódovanie týchto riadkov. Ďalšie riadky, ktoré sa v kódovaniach "
                               "líšia (%1), ukáže ďalšia otázka.")
                    .arg(question.LinesAfter);
    return text + QStringLiteral("\n\nV ktorom kódovaní je súbor uložený?");
}

bool DecodeTextLine(const QByteArray &bytes, TTextEncoding encoding, QString &text)
{
    if (encoding == TTextEncoding::Win1250) {
        bool valid = true;
        text = DecodeWin1250(bytes, &valid);
        return valid;
    }
    // The decoder drops a byte-order mark at the front; a letter followed by
    // its combining accent, as some programs write it, is one letter.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    text = ComposedBetweenSigns(decoder.decode(bytes));
    return !decoder.hasError();
}

QString CsvLineReason(int lineNumber, const QString &reason)
{
    return QStringLiteral("Riadok %1: %2").arg(lineNumber).arg(reason);
}

QString NamedCharacter(const QString &character)
{
    const char32_t code = character.toUcs4().value(0);
    const QString shown = QChar::isMark(code) ? QChar(0x25CC) + character : character;
    return QStringLiteral("„%1“ (U+%2)")
        .arg(shown, QStringLiteral("%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0')).toUpper());
}

namespace {

// Records an answer, replacing an earlier one to the same line or word.
void RecordAnswer(std::vector<TTextEncodingAnswer> &answers, const TTextEncodingAnswer &answer)
{
    const auto same = [&answer](const TTextEncodingAnswer &a) {
        return a.Line == answer.Line && a.WordAt == answer.WordAt;
    };
    answers.erase(std::remove_if(answers.begin(), answers.end(), same), answers.end());
    answers.push_back(answer);
}

std::optional<TTextEncoding> AnswerIn(const std::vector<TTextEncodingAnswer> &answers, int line, qsizetype wordAt)
{
    const auto answer = std::find_if(answers.begin(), answers.end(), [&](const TTextEncodingAnswer &a) {
        return a.Line == line && a.WordAt == wordAt;
    });
    return answer == answers.end() ? std::nullopt : std::optional<TTextEncoding>(answer->Encoding);
}

} // namespace

void TTextEncodingChoice::Answer(const TTextEncodingQuestion &question, TTextEncoding encoding)
{
    if (!question.RestIn) {
        for (const TTextEncodingQuestion::TLine &line : question.FileLines)
            RecordAnswer(FileAnswers, {line.Line, -1, encoding});
        return;
    }
    RecordAnswer(Answers, {question.Line, question.WordAt, encoding});
}

std::optional<TTextEncoding> TTextEncodingChoice::AnswerOf(int line, qsizetype wordAt) const
{
    return AnswerIn(Answers, line, wordAt);
}

std::optional<TTextEncoding> TTextEncodingChoice::FileAnswerOf(int line) const
{
    return AnswerIn(FileAnswers, line, -1);
}
