#include "core/base/LivingAlphabets.h"

#include <QString>
#include <algorithm>
#include <unicode/uloc.h>
#include <unicode/ulocdata.h>
#include <unicode/uset.h>
#include <vector>

namespace {

// The main letters above ASCII of each language, with their capitals, and
// of all together; frozen, so that many threads may ask at once.
class TLivingAlphabets {
public:
    TLivingAlphabets() : FAll(uset_openEmpty())
    {
        const int locales = uloc_countAvailable();
        for (int i = 0; i < locales; ++i)
            AddLanguage(uloc_getAvailable(i));
        uset_freeze(FAll);
    }
    ~TLivingAlphabets()
    {
        uset_close(FAll);
        for (USet *language : FLanguages)
            uset_close(language);
    }
    TLivingAlphabets(const TLivingAlphabets &) = delete;
    TLivingAlphabets &operator=(const TLivingAlphabets &) = delete;

    bool Holds(char32_t letter) const { return letter < 0x80 || uset_contains(FAll, static_cast<UChar32>(letter)); }

    bool OneHolds(const std::vector<char32_t> &letters) const
    {
        return std::any_of(FLanguages.begin(), FLanguages.end(), [&letters](const USet *language) {
            return std::all_of(letters.begin(), letters.end(), [language](char32_t c) {
                return c < 0x80 || uset_contains(language, static_cast<UChar32>(c));
            });
        });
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
        if (U_FAILURE(error) || !letters) {
            if (letters)
                uset_close(letters);
            return;
        }
        uset_addAll(FAll, letters);
        uset_freeze(letters);
        FLanguages.push_back(letters);
    }

    USet *FAll;
    std::vector<USet *> FLanguages;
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
    std::vector<char32_t> all;
    for (const char32_t c : letters.toUcs4())
        all.push_back(c);
    return LivingAlphabets().OneHolds(all);
}
