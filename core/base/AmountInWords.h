#pragma once
// An amount written out in Slovak words, as cash and internal vouchers print
// it: "jedenmilión dvestotridsaťštyritisíc päťstošesťdesiatsedem 80/100".

#include <QString>

// The word of a digit: 1 is "jeden" in the units group (genderIndex 0) and
// nothing in the higher groups; 2 is "dve" for an odd index (the feminine
// groups and before "sto") and "dva" for an even one.
QString DigitWord(int digit, int genderIndex);
// The words of a number from 10 to 99 given as its units and tens digits.
QString TensWord(int units, int tens);
// The words of a group of three digits (0 to 999) of the given group index
// (0 units, 1 thousands, 2 millions, 3 milliards …), joined without blanks.
QString ThreeDigitWords(int value, int groupIndex);
// The name of a group (tisíc, milión, miliardy, biliónov …) for its value;
// empty for a value of 0.
QString ThousandsGroupName(int value, int groupIndex);
// The whole amount: its integer part without the sign in words, then the
// hundredths as " NN/100" when they are not zero.
QString AmountInWords(double amount);
// The same with "mínus " in front of an amount that is negative in whole
// hundredths, as the vouchers print it beside the figure with its minus.
QString SignedAmountInWords(double amount);
