/*
 * Holds Slovak user-interface texts as inline constants, so that all sources including the header
 * share one object of each and a changed wording shows wherever the constant is used. The accented
 * letters come out right only when the compiler reads this source in the encoding it is saved in,
 * because QStringLiteral turns them into UTF-16 at compile time.
 */
#pragma once
// The program's own texts that recur across the agendas: message captions,
// button texts and the standard reasons of refused input.

#include <QString>

// Captions of the message boxes.
inline const QString SCaptionWriteRefused = QStringLiteral("Zápis zamietnutý");
inline const QString SCaptionDeleteRefused = QStringLiteral("Vymazanie zamietnuté");
inline const QString SCaptionConfirm = QStringLiteral("Potvrdenie");
inline const QString SCaptionInformation = QStringLiteral("Informácia");
// A milder caption than "Varovanie" below; both may be translated as "warning", so keep the two
// apart.
inline const QString SCaptionNotice = QStringLiteral("Upozornenie");
inline const QString SCaptionError = QStringLiteral("Chyba");
inline const QString SCaptionWarning = QStringLiteral("Varovanie");

// Button texts of the message boxes.
inline const QString SButtonYes = QStringLiteral("Áno");
inline const QString SButtonNo = QStringLiteral("Nie");
inline const QString SButtonCancel = QStringLiteral("Zrušiť");
inline const QString SButtonOK = QStringLiteral("OK");

// Beginnings of the field messages.
inline const QString SInvalidValueInField = QStringLiteral("Chybná hodnota v políčku: ");
// The blank after the colon belongs to the text: without it, whatever is appended would stick to
// the colon.
inline const QString SNoValueInField = QStringLiteral("Žiadna hodnota v políčku: ");

// Reasons of refused input (the number, pattern or bounds follow where the
// text ends with a blank).
inline const QString SEnterSomeValue = QStringLiteral("Zadajte nejaký údaj.");
inline const QString SEnterPositiveNumber = QStringLiteral("Zadajte kladné číslo.");
inline const QString SEnterPositiveNumberOrZero = QStringLiteral("Zadajte kladné číslo alebo nulu.");
inline const QString SEnterPositiveInteger = QStringLiteral("Zadajte kladné celé číslo.");
inline const QString SEnterPositiveIntegerOrZero = QStringLiteral("Zadajte kladné celé číslo alebo nulu.");
// The bound itself is excluded: with "5" appended, 6 is the smallest number that fits.
inline const QString SEnterPositiveIntegerAbove = QStringLiteral("Zadajte kladné celé číslo väčšie ako ");
inline const QString SEnterNumber = QStringLiteral("Zadajte číslo.");
inline const QString SEnterNumberOrBlank = QStringLiteral("Zadajte číslo alebo nechajte prázdne.");
// Here the bound is included: with "5" appended, 5 fits.
inline const QString SEnterNumberAtLeast = QStringLiteral("Zadajte číslo väčšie alebo rovné ako ");
inline const QString SEnterNumberAtMost = QStringLiteral("Zadajte číslo menšie alebo rovné ako ");
// Bounded on both sides: with "10" appended, 10 fits but 0 does not.
inline const QString SEnterPositiveNumberAtMost = QStringLiteral("Zadajte kladné číslo menšie alebo rovné ako ");
inline const QString SEnter6DigitNumber = QStringLiteral("Zadajte 6-miestne číslo.");
inline const QString SEnter4DigitNumber = QStringLiteral("Zadajte 4-miestne číslo.");
inline const QString SEnter10DigitNumber = QStringLiteral("Zadajte 10-miestne číslo.");
inline const QString SEnterAccountNumber = QStringLiteral("Zadajte číslo väčšie ako 0 (bez pomlčiek).");
inline const QString SEnterBankAccountId = QStringLiteral("Zadajte účet v tvare 221xxx.");
// Speaks of characters, so letters fit too, unlike the 6-digit text above.
inline const QString SEnter6Characters = QStringLiteral("Zadajte 6 znakov.");
inline const QString SEnter10Characters = QStringLiteral("Zadajte 10 znakov.");
inline const QString SEnterValidEmail = QStringLiteral("Zadajte platnú e-mailovú adresu.");
// Ends with two blanks, where the other unfinished texts end with one.
inline const QString SEnterValueInFormat = QStringLiteral("Zadajte hodnotu vo formáte:  ");
inline const QString SEnterPeriodFrom = QStringLiteral("Zadajte obdobie od ");
inline const QString SEnterDateFrom = QStringLiteral("Zadajte dátum od ");
// "ho" means "it", so the text makes sense only after one that names what to tick.
inline const QString STickIt = QStringLiteral("Zaškrtnite ho.");
inline const QString SEntryNameExists = QStringLiteral("Vchod s rovnakým názvom už existuje.");
inline const QString SMeasureTypeNameExists = QStringLiteral("Typ merača s rovnakým názvom už existuje.");

// Names of the voucher books of the two bookkeeping modes.
inline const QString SSingleEntryBook = QStringLiteral("Peňažný denník");
inline const QString SDoubleEntryBook = QStringLiteral("Účtovné doklady");
