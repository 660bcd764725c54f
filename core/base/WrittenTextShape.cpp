#include "core/base/WrittenTextShape.h"

#include "core/base/LivingAlphabets.h"

#include <QChar>
#include <QList>
#include <QString>
#include <algorithm>
#include <string>
#include <string_view>

namespace {

bool WrittenShapeOneOf(char32_t c, std::u32string_view set)
{
    return set.find(c) != std::u32string_view::npos;
}

char32_t WrittenShapeLower(char32_t c)
{
    return QChar::toLower(c);
}

bool IsWordLetter(char32_t c)
{
    return QChar::isLetter(c) || QChar::isMark(c);
}

// The letter without its accents ("ů" is "u", "ł" stays).
char32_t BaseLetter(char32_t c)
{
    const QString decomposed = QChar::decomposition(c);
    return decomposed.isEmpty() ? c : decomposed.at(0).unicode();
}

// A vowel of a Latin alphabet ("ą", "ő", "ø" too).
bool IsVowel(char32_t c)
{
    return WrittenShapeOneOf(WrittenShapeLower(BaseLetter(c)), U"aeiouyæøœ");
}

// A vowel, or a consonant that makes a syllable of its own ("vlk", "prst").
bool IsSyllabic(char32_t c)
{
    return IsVowel(c) || WrittenShapeOneOf(WrittenShapeLower(BaseLetter(c)), U"rlł");
}

// Signs that never touch a letter in written text: spacing accents and rare
// symbols.
bool IsLooseSign(char32_t c)
{
    return WrittenShapeOneOf(c, U"\u00A8\u00B4\u00B8\u02C7\u02D8\u02D9\u02DB\u02DD\u00AF\u00A4\u00A6\u00AC\u00B6\u00B1"
                                U"\u00B7\u00A1\u00BF\u00A2\u00A3\u00A5\u00BC\u00BD\u00BE");
}

// Units and other signs that follow a number or a word ("m²", "20 °C", "§ 5").
bool IsUnitSign(char32_t c)
{
    return WrittenShapeOneOf(c, U"\u00B0\u00B2\u00B3\u00B9\u00A7\u20AC\u00D7\u00F7\u00A9\u00AE\u2122\u2030");
}

// Dashes, the ellipsis, spaces and the apostrophe: written beside words and
// between them ("Nitra–Zobor", "O’Brien").
bool IsDashOrSpace(char32_t c)
{
    return WrittenShapeOneOf(c, U"\u2026\u2212\u2019") || (c >= 0x2010 && c <= 0x2015) ||
           QChar::category(c) == QChar::Separator_Space;
}

// Quotes: beside a word, never inside one.
bool IsQuote(char32_t c)
{
    return WrittenShapeOneOf(c, U"\u00AB\u00BB\u2039\u203A") || (c >= 0x2018 && c <= 0x201F);
}

int CharacterOddity(char32_t c, bool letterBefore, bool letterAfter)
{
    if (c < 0x80)
        return 0;
    if (IsLooseSign(c)) // the caron "ˇ" too, which Unicode counts among the letters
        return letterBefore || letterAfter ? 4 : 1;
    if (QChar::isLetter(c))
        return 0; // a letter of some owner's name; another script's is odd in a word (WordOddity)
    if (QChar::isMark(c))
        return 4;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return 8;
    default:
        break;
    }
    if (IsDashOrSpace(c))
        return 0;
    if (IsQuote(c))
        return letterBefore && letterAfter ? 4 : 0;
    if (IsUnitSign(c) || QChar::isDigit(c) || QChar::category(c) == QChar::Number_Other)
        return letterBefore && letterAfter ? 4 : 0;
    if (letterBefore && letterAfter)
        return 4;
    return letterBefore || letterAfter ? 2 : 1;
}

// Whether a combining accent after a letter writes a letter of Unicode
// that has no composed capital: "J\u030C" is the capital of "ǰ", "W\u030A"
// of "ẘ".
bool MakesALetterWith(char32_t letter, char32_t accent)
{
    if (!QChar::isMark(accent) || !QChar::isLetter(letter))
        return false;
    QString small = QString::fromUcs4(&letter, 1).toLower();
    small += QString::fromUcs4(&accent, 1);
    return small.normalized(QString::NormalizationForm_C).toUcs4().size() == 1;
}

// Whether a word's letters are in other cases than "slovo", "Slovo" or
// "SLOVO": a capital after a small letter, a small letter after two
// capitals. A small letter that has no capital ("ß", "ĸ", "ɼ") stands in
// words of capitals as well.
bool CaseBroken(std::u32string_view word)
{
    bool smallSeen = false;
    size_t leadingCapitals = 0;
    for (size_t i = 0; i < word.size(); ++i) {
        if (QChar::isLower(word[i]) && QChar::toUpper(word[i]) != word[i]) {
            if (leadingCapitals >= 2)
                return true;
            smallSeen = true;
        } else if (QChar::isUpper(word[i])) {
            if (smallSeen)
                return true;
            if (leadingCapitals == i)
                ++leadingCapitals;
        }
    }
    return false;
}

// Whether a word holds a small Latin letter ("slovo", "Slovo").
bool HoldsSmallLetter(std::u32string_view word)
{
    return std::any_of(word.begin(), word.end(),
                       [](char32_t c) { return QChar::isLower(c) && QChar::toUpper(c) != c; });
}

// The words of a text (runs of letters and marks) that hold a letter above
// ASCII, each with whether a full stop follows it.
template <class TEach> void EachWordAboveAscii(std::u32string_view all, TEach each)
{
    for (size_t i = 0; i < all.size();) {
        if (!IsWordLetter(all[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        bool aboveAscii = false;
        for (; end < all.size() && IsWordLetter(all[end]); ++end)
            aboveAscii = aboveAscii || all[end] >= 0x80;
        if (aboveAscii)
            each(all.substr(i, end - i), end < all.size() && all[end] == U'.');
        i = end;
    }
}

std::u32string CharactersOf(QStringView text)
{
    std::u32string chars;
    for (const uint c : text.toUcs4())
        chars.push_back(static_cast<char32_t>(c));
    return chars;
}

// The oddities of one word (letters and marks) that holds a letter above
// ASCII; followedByStop: a full stop right after it.
int WordOddity(std::u32string_view word, bool followedByStop, TWrittenOddities counted)
{
    int oddity = 0;
    const bool smallSeen = HoldsSmallLetter(word);
    if (CaseBroken(word))
        oddity += 2;
    // Letters of another script: 1 each in a word of theirs, 4 beside Latin
    // ones.
    const auto isLatin = [](char32_t c) { return QChar::isLetter(c) && QChar::script(c) == QChar::Script_Latin; };
    // A letter of no script (the modifier letter "ʼ") is of none other.
    const auto isOther = [](char32_t c) {
        return QChar::isLetter(c) && QChar::script(c) != QChar::Script_Latin &&
               QChar::script(c) != QChar::Script_Common;
    };
    const auto others = static_cast<int>(std::count_if(word.begin(), word.end(), isOther));
    oddity += others * (std::any_of(word.begin(), word.end(), isLatin) ? 4 : 1);
    // Without a vowel: an abbreviation when a full stop follows ("vč.").
    if (word.size() >= 2 && smallSeen && others == 0 && !followedByStop &&
        std::none_of(word.begin(), word.end(), IsSyllabic))
        oddity += 1;
    if (word.size() == 1 && !followedByStop)
        oddity += 1;
    if (counted == TWrittenOddities::OfShape)
        return oddity;
    // Accented letters that no one language writes together ("ZSĂŤR" is
    // "ZSÍR" in UTF-8 read as Windows-1250).
    if (!InOneLivingAlphabetWhereWritten(word))
        oddity += 2;
    for (size_t i = 0; i < word.size(); ++i) {
        const char32_t lower = WrittenShapeLower(word[i]);
        const char32_t before = i > 0 ? WrittenShapeLower(word[i - 1]) : U' ';
        const char32_t after = i + 1 < word.size() ? WrittenShapeLower(word[i + 1]) : U' ';
        if (lower == U'ä' && !WrittenShapeOneOf(before, U"bmpvfz"))
            oddity += 2;
        // The accented letters that follow "ä" and "ĺ" in Slovak (and "ß" in German).
        if (lower == U'ä' && after >= 0x80 && !WrittenShapeOneOf(after, U"ťčďß"))
            oddity += 2;
        if (lower == U'ĺ' && after >= 0x80 && !WrittenShapeOneOf(after, U"žňčď"))
            oddity += 2;
        if (lower == U'ĺ' && (i == 0 || IsVowel(before)))
            oddity += 2;
        if (lower == U'ă' && i == 0)
            oddity += 2;
    }
    return oddity;
}

} // namespace

int WrittenTextOddity(QStringView text, TWrittenOddities counted)
{
    const std::u32string chars = CharactersOf(text);
    const std::u32string_view all(chars);
    int oddity = 0;
    const auto letterAt = [&](size_t i) { return i < all.size() && IsWordLetter(all[i]); };
    for (size_t i = 0; i < all.size(); ++i)
        if (i == 0 || !MakesALetterWith(all[i - 1], all[i]))
            oddity += CharacterOddity(all[i], i > 0 && letterAt(i - 1), letterAt(i + 1));
    EachWordAboveAscii(all, [&](std::u32string_view word, bool followedByStop) {
        oddity += WordOddity(word, followedByStop, counted);
    });
    return oddity;
}

bool WrittenCaseBroken(QStringView text)
{
    // One pass over the characters, as CaseBroken reads each word: the
    // encoding's decision asks it of both readings of every word.
    bool aboveAscii = false, broken = false, smallSeen = false;
    size_t leadingCapitals = 0, inWord = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        char32_t c = 0;
        if (i < text.size()) {
            c = text[i].unicode();
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(text[i], text[i + 1]);
                ++i;
            }
        }
        if (i < text.size() && IsWordLetter(c)) {
            aboveAscii = aboveAscii || c >= 0x80;
            if (QChar::isLower(c) && QChar::toUpper(c) != c) {
                broken = broken || leadingCapitals >= 2;
                smallSeen = true;
            } else if (QChar::isUpper(c)) {
                broken = broken || smallSeen;
                leadingCapitals += leadingCapitals == inWord;
            }
            ++inWord;
            continue;
        }
        if (aboveAscii && broken)
            return true;
        aboveAscii = broken = smallSeen = false;
        leadingCapitals = inWord = 0;
    }
    return false;
}

bool WrittenInTwoScripts(QStringView text)
{
    QChar::Script first = QChar::Script_Unknown;
    for (const uint c : text.toUcs4()) {
        const QChar::Script script = QChar::script(c);
        if (!QChar::isLetter(c) || script == QChar::Script_Common || script == QChar::Script_Inherited)
            continue;
        if (first != QChar::Script_Unknown && script != first)
            return true;
        first = script;
    }
    return false;
}
