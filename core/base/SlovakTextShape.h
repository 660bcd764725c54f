#pragma once
// How little a text looks like Slovak text as people write it: the sum of
// its oddities, 0 for ordinary Slovak words, numbers and punctuation. The
// encoding of an imported file is chosen by it (core/base/TextEncoding.h):
// the same bytes read in Windows-1250 and in UTF-8 give two texts, and the
// one people wrote is the less odd. Counted above ASCII only, so that a text
// of ASCII letters is never odd:
//
// - a Latin letter outside the Slovak alphabet 1 (Czech, Hungarian and
//   German names: "Řehák", "Müller"); a letter of another script 1 in a
//   word of its script, 4 in a word of Latin letters ("V\u074AKA"); a
//   combining mark 4; a control, format or unassigned character 8;
// - a sign that never touches a letter in written text (a spacing accent
//   "ˇ ˛ ´ ¨", "¤ ¦ ¬ ± ¶ ·"...): 4 beside a letter, 1 elsewhere; a quote, a
//   unit or another such sign ("„ “ ° ² § € ×"): 4 between two letters
//   ("Nu±ez", "VĹ”BA"), otherwise nothing ("m²"); any other symbol 4
//   between letters, 2 beside one; dashes, spaces and the apostrophe
//   nothing;
// - of a word holding a letter above ASCII: its letters in other cases than
//   "slovo", "Slovo" or "SLOVO" (a small letter before a capital, a small
//   one after two capitals: "maÄŤka", "DEVč") 2; small Latin letters
//   without a vowel or syllabic "r", "l" ("Pč") 1; a single letter not
//   followed by a full stop 1; "ä" not after "b", "m", "p", "v", "f" or "z"
//   ("päť", "zäť"; not "Äľad") 2 each; "ĺ" at the word's front or after a
//   vowel 2 each.
//
//   SlovakTextOddity(u"PÄŤ") == 0, SlovakTextOddity(u"Pč") == 1

#include <QStringView>

int SlovakTextOddity(QStringView text);
