#include "core/base/LivingAlphabets.h"

#include <QList>
#include <algorithm>
#include <bitset>
#include <unicode/uloc.h>
#include <unicode/ulocdata.h>
#include <unicode/uset.h>
#include <unordered_map>

namespace {

// The languages whose locale data the program reads: more are not asked.
constexpr size_t KLivingAlphabetsMost = 512;
using TLanguages = std::bitset<KLivingAlphabetsMost>;

// For each letter above ASCII of some language's main letters, with their
// capitals, the languages that write it.
class TLivingAlphabets {
public:
    TLivingAlphabets()
    {
        const int locales = uloc_countAvailable();
        for (int i = 0; i < locales && FLanguages < KLivingAlphabetsMost; ++i)
            AddLanguage(uloc_getAvailable(i));
    }

    bool Holds(char32_t letter) const { return letter < 0x80 || FWriters.count(letter) > 0; }

    // Whether one language writes every letter above ASCII; a letter no
    // language writes answers no, or, unless unwrittenAsked, is not asked.
    template <class TLetters> bool OneHolds(const TLetters &letters, bool unwrittenAsked) const
    {
        TLanguages all;
        all.set();
        for (const char32_t c : letters) {
            if (c < 0x80)
                continue;
            const auto writers = FWriters.find(c);
            if (writers == FWriters.end()) {
                if (unwrittenAsked)
                    return false;
                continue;
            }
            all &= writers->second;
        }
        return all.any();
    }

private:
    // A language's own locale ("sk", "sr_Latn"); one of a country writes
    // the letters of its language.
    void AddLanguage(const char *locale)
    {
        UErrorCode error = U_ZERO_ERROR;
        char country[ULOC_COUNTRY_CAPACITY] = {};
        uloc_getCountry(locale, country, sizeof country, &error);
        if (U_FAILURE(error) || country[0] != '\0')
            return;
        ULocaleData *data = ulocdata_open(locale, &error);
        if (U_FAILURE(error))
            return;
        USet *letters = ulocdata_getExemplarSet(data, nullptr, USET_ADD_CASE_MAPPINGS, ULOCDATA_ES_STANDARD, &error);
        ulocdata_close(data);
        if (U_SUCCESS(error) && letters) {
            const size_t language = FLanguages++;
            const int ranges = uset_getItemCount(letters);
            for (int i = 0; i < ranges; ++i) {
                UChar32 first = 0, last = 0;
                UErrorCode itemError = U_ZERO_ERROR;
                // A range of letters (a string, "ch", has a length and is no letter).
                if (uset_getItem(letters, i, &first, &last, nullptr, 0, &itemError) != 0)
                    continue;
                for (UChar32 c = std::max<UChar32>(first, 0x80); c <= last; ++c)
                    FWriters[static_cast<char32_t>(c)].set(language);
            }
        }
        if (letters)
            uset_close(letters);
    }

    std::unordered_map<char32_t, TLanguages> FWriters;
    size_t FLanguages = 0;
};

const TLivingAlphabets &LivingAlphabets()
{
    static const TLivingAlphabets alphabets;
    return alphabets;
}

} // namespace

bool InLivingAlphabet(char32_t letter)
{
    return LivingAlphabets().Holds(letter);
}

bool InOneLivingAlphabet(QStringView letters)
{
    return LivingAlphabets().OneHolds(letters.toUcs4(), true);
}

bool InOneLivingAlphabetWhereWritten(std::u32string_view text)
{
    return LivingAlphabets().OneHolds(text, false);
}
