#pragma once
// Small text helpers of the lists and reports: padding, joining, quoting,
// diacritics, sort offsets, the "..."-joined texts of journal lines and the
// formula lists of the balance-sheet rows.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <stdexcept>
#include <vector>

struct TAccountRec;

// A silent abort: the operation gives up without a message of its own.
class TSilentAbort : public std::runtime_error {
public:
    TSilentAbort() : std::runtime_error("aborted") {}
};

// -1e11 for a flagged row, else 0: added to a sort key it sorts flagged rows apart.
double FlagSortOffset(bool flag);
// The first length characters, filled up to length at the start / end.
QString PadLeft(const QString &text, int length, QChar fill);
QString PadRight(const QString &text, int length, QChar fill);
// The number right-aligned to width with blanks, every blank doubled.
QString PadNumberWithBlanks(int number, int width);
void AppendWithSeparator(QString &text, const QString &separator, const QString &piece);
void AppendVariantWithSeparator(QVariant &value, const QString &separator, const QString &piece);
QString JoinNonEmpty(const QString &first, const QString &separator, const QString &second);
QString QuoteText(const QString &text);
// The accented letters of Slovak, Czech, German and Hungarian without their marks.
QString StripDiacritics(const QString &text);

// "-rest" gives sign -1 and rest; any other text sign 1 and the whole text.
struct TSignedText {
    int Sign;
    QString Rest;
};
TSignedText ParseSignedNumber(const QString &text);

// A formula row: a kind letter, an optional ">" (Flag), then "from:to" (kind
// R) or "a,b,c". Items go to list; a malformed text throws TSilentAbort.
struct TTextListResult {
    bool Ok = true;
    bool Flag = false;
};
TTextListResult ParseTextList(const QString &text, QStringList &list);

// The k-th (from 0) amount of a "..."-joined text, the last one when there
// are fewer; parsed with the user's decimal separator (TConvertError on a
// malformed amount).
double NthEllipsisAmount(int k, const QString &payments);
// Each amount of a "..."-joined text written again with two decimals and
// thousands separators.
QString FormatEllipsisAmounts(const QString &text);
// Adds the amounts of the postings ("D dddddd C cccccc" joined by "...") that
// name account (or accounts beginning with its digits) to creditTotal (credit
// side) or debitTotal (debit side).
void AddAccountTurnover(const QString &account, const QString &debitCredit, const QString &payments,
                        double &creditTotal, double &debitTotal);
// The same search; the amount of every posting that names the account goes
// to taxableTotal when the account number it names is a taxable account of
// accounts, else to otherTotal, whatever its side.
void AddAccountTurnover2(const QString &account, const QString &debitCredit, const QString &payments,
                         double &taxableTotal, double &otherTotal, const std::vector<TAccountRec> &accounts);

template <class T> void ReverseList(std::vector<T> *list)
{
    if (list)
        std::reverse(list->begin(), list->end());
}
