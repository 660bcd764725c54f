#pragma once
// The letters of the alphabets that living languages write: the main
// letters of every language of ICU's locale data (its exemplar characters,
// which the program's Unicode library carries), in either case. A letter
// that no alphabet holds ("Ȏ", "Ɏ", "ꜿ") is written by no text of a person's
// name or address; one that an alphabet holds is ("ê", "ț", "Ư", "ø", "Μ"),
// and letters that one alphabet holds together may stand side by side in a
// word ("ćż" of Polish "chwyćże", "čš" of Slovak "väčší").
//
//   if (!InLivingAlphabet(U'\u020E')) ...          // no language writes it
//   if (InOneLivingAlphabet(u"ĆŻ")) ...            // Polish has both
//   if (!InOneLivingAlphabetWhereWritten(U"Peñač")) // no language has "ñ" and "č"
//
// The alphabets are read once, on the first question, in about a tenth of
// a second; a question is then a look-up.

#include <QStringView>
#include <string_view>

// Whether the alphabet of some living language holds the letter, in either
// case.
bool InLivingAlphabet(char32_t letter);

// Whether the alphabet of one living language holds every letter of the
// text, in either case (an ASCII letter is of every Latin alphabet).
bool InOneLivingAlphabet(QStringView letters);

// Whether the alphabet of one living language holds every letter of the
// text that some alphabet holds, in either case ("Dvořák", "Ąžuolas" of
// Lithuanian; not "ZSĂŤR", "Peñač"): a character that no alphabet holds (a
// mark, a sign, "Ȏ") is not asked.
bool InOneLivingAlphabetWhereWritten(std::u32string_view text);
