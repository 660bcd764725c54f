#pragma once
// The pieces the bank statement readers share: the field splitter of the text
// formats, the account normalisations, and dates and amounts read by
// position and exactly.

#include "bookkeeping/bankfiles/BankStatementFile.h"
#include "db/Nulls.h"

#include <QChar>
#include <QString>
#include <QStringView>

// Cuts the next field off the front of line (the rest of a line of a text
// format) at separator:
// - a field not beginning with a double quote runs to the first separator;
//   the field and the separator leave the line (without a separator the
//   field is the whole rest and the line becomes empty);
// - a field beginning with a double quote runs from after it to the next
//   double quote; the field and both quotes leave the line, and so does a
//   separator right after the closing quote. Without a closing quote the
//   field is the rest after the opening one, the line becomes empty and
//   *unclosed (when given) is set to true;
// - an empty line gives empty fields.
QString NextField(QString &line, QChar separator, bool *unclosed = nullptr);

// The fields of one line, taken with NextField one after the other. The
// fields after the line's last one read as empty; of a line cut off at the
// end of the file (TFileLine::Cut) they make the line broken.
class TBankLineFields {
public:
    TBankLineFields(const QString &line, QChar separator) : FRest(line), FSeparator(separator) {}
    TBankLineFields(const TFileLine &line, QChar separator) : FRest(line.Text), FSeparator(separator), FCut(line.Cut) {}

    QString Next();
    // Reads and ignores count fields.
    void Skip(int count);
    // What the fields taken so far left of the line.
    const QString &Rest() const { return FRest; }
    // Whether a quoted field lacked its closing quote (the line does not
    // match its format).
    bool Unclosed() const { return FUnclosed; }
    // Whether the fields taken so far are those of a whole line: no quoted
    // field without its closing quote, and a cut line had every field asked
    // for (it has fewer fields than its format when it was cut off).
    bool Whole() const { return !FUnclosed && !(FCut && FShort); }

private:
    QString FRest;
    QChar FSeparator;
    bool FUnclosed = false;
    bool FCut = false;
    bool FEnded = false; // the line's last field was taken
    bool FShort = false; // a field after the last one was asked for
};

// An account written as prefix and number: prefix, "-", number with the
// leading zeros of both and a zero prefix's dash dropped (StripLeadingZerosSigned).
QString PrefixJoined(const QString &prefix, const QString &number);

// Where the day, the month and the year stand in a date written by
// position (0-based indexes; the day and the month have two digits). A year
// of two digits is a year from 2000.
struct TDatePlaces {
    int Day = 0;
    int Month = 3;
    int Year = 6;
    int YearDigits = 4;
};
inline constexpr TDatePlaces KDayMonthYear{0, 3, 6, 4};    // "dd.mm.yyyy"
inline constexpr TDatePlaces KDayMonthYear2{0, 3, 6, 2};   // "dd.mm.yy"
inline constexpr TDatePlaces KDayMonthYearSix{0, 2, 4, 2}; // "ddmmyy"
inline constexpr TDatePlaces KIsoDate{8, 5, 0, 4};         // "yyyy-mm-dd"
inline constexpr TDatePlaces KYearMonthDay{6, 4, 0, 4};    // "yyyymmdd..."

// The date whose digits stand at places (the characters between and after
// them are not looked at). False when a place holds anything but digits,
// the text is too short, or the day does not exist or lies before 1900.
bool DateByPosition(QStringView text, const TDatePlaces &places, TDateTime &date);
// The same for a text of exactly length characters.
bool DateOfLength(QStringView text, qsizetype length, const TDatePlaces &places, TDateTime &date);
// "d.m.yyyy": a day and a month of one or two digits, a year of four.
bool ShortDayMonthYear(QStringView text, TDateTime &date);

// An amount written with decimalSeparator, read exactly into whole cents
// (ParseCents, AmountCents.h): an optional sign, digits and at most two
// decimals that are not zeros.
bool AmountOfText(QStringView text, QChar decimalSeparator, double &amount);
