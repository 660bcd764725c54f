#pragma once
// How little a text looks like text as people write it in Slovak and the
// alphabets of owners' names beside it (those of the living languages,
// core/base/LivingAlphabets.h): the sum of its oddities, 0 for ordinary
// words, numbers and punctuation. The encoding of an imported file is
// chosen by it (core/base/TextEncoding.h): the same bytes read in
// Windows-1250 and in UTF-8 give two texts, and the one people wrote is the
// less odd. Counted above ASCII only, so that a text of ASCII letters is
// never odd:
//
// - a letter of another script 1 in a word of its script, 4 in a word of
//   Latin letters ("V\u074AKA"); a letter of any Latin alphabet or of no
//   script ("ʼ") nothing ("Řehák", "Mądry", "Fő": owners' names), a
//   letter written with a combining accent too ("J\u030C", the capital of
//   "ǰ"); any other combining mark 4; a control, format or unassigned
//   character 8;
// - a sign that never touches a letter in written text (a spacing accent
//   "ˇ ˛ ´ ¨", "¤ ¦ ¬ ± ¶ ·"...): 4 beside a letter, 1 elsewhere; a quote, a
//   unit or another such sign ("„ “ ° ² § € ×"): 4 between two letters
//   ("Nu±ez", "VĹ”BA"), otherwise nothing ("m²"); any other symbol 4
//   between letters, 2 beside one; dashes, spaces and the apostrophe
//   nothing;
// - of a word holding a letter above ASCII: its letters in other cases than
//   "slovo", "Slovo" or "SLOVO" (a small letter before a capital, a small
//   one after two capitals: "maÄŤka", "DEVč"; a small letter that has no
//   capital, "ß", stands among capitals too) 2; small Latin letters
//   without a vowel or syllabic "r", "l" ("Pč"), unless a full stop follows
//   (an abbreviation: "vč.") 1; a single letter not followed by a full stop
//   1; then, unless only the shape is counted (TWrittenOddities::OfShape),
//   the letters as the alphabets write them: accented letters that no
//   one living language writes together ("ZSĂŤR": "ă" and "ť"; "Peñač")
//   2, a letter that no language writes not asked there; "ä" not
//   after "b", "m", "p", "v", "f" or "z" ("päť", "zäť"; not "Äľad") 2 each,
//   and before an accented letter other than "ť", "č", "ď", "ß" 2 each;
//   "ĺ" at the word's front or after a vowel 2 each, and before an accented
//   letter other than "ž", "ň", "č", "ď" 2 each; "ă" at the word's front 2.
//
// Which reading of a file's bytes bears the mark of UTF-8 read as
// Windows-1250 ("Ă±", "Ä…") is told by the bytes (core/base/TextEncoding.cpp).
//
//   WrittenTextOddity(u"PÄŤ") == 0, WrittenTextOddity(u"Pč") == 1

#include <QStringView>

// Which oddities are counted: all, or those of the text's shape only (its
// characters, cases and syllables), where the text may be of any alphabet
// Windows-1250 writes, not of the languages the letters' rules know.
enum class TWrittenOddities { All, OfShape };

int WrittenTextOddity(QStringView text, TWrittenOddities counted = TWrittenOddities::All);

// Whether a word of the text holding a letter above ASCII has its letters
// in other cases than "slovo", "Slovo" or "SLOVO" (a capital after a small
// letter: "ChĹŹng"; a small letter after two capitals: "LÇš"). No word of
// names and addresses is written so.
bool WrittenCaseBroken(QStringView text);

// Whether a text's letters are of two scripts or more ("KAΪTA", "ЊATA"): no
// word is written so. A letter of no script ("ʼ") is of none other.
bool WrittenInTwoScripts(QStringView text);
