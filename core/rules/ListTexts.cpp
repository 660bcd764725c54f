/*
 * Builds and takes apart the texts that lists show and store: padded and joined strings, typed
 * number lists, and amounts strung together with "...". The last group computes account turnovers
 * from two parallel texts, one with the postings in fixed 20-character slots and one with their
 * amounts. The position of an account in the first text gives the posting's index, and
 * NthEllipsisAmount fetches the amount with that index from the second. Input that cannot be read
 * ends in an exception, not in a default value.
 */
#include "core/rules/ListTexts.h"

#include "core/base/AmountFormat.h"
#include "core/base/AmountParsing.h"
#include "core/base/ConvertError.h"
#include "core/rules/MoneyLookups.h"
#include "db/tables/Accounts.h"

// Added to a sort key, the offset puts flagged rows first in ascending order, as long as the keys
// are small beside 1e11.
double FlagSortOffset(bool flag)
{
    return flag ? -1e11 : 0.0;
}

// The text is cut first, since justifying alone would leave a longer one whole: "1234567" at
// length 5 gives "12345".
QString PadLeft(const QString &text, int length, QChar fill)
{
    return text.left(length).rightJustified(length, fill);
}

QString PadRight(const QString &text, int length, QChar fill)
{
    return text.left(length).leftJustified(length, fill);
}

QString PadNumberWithBlanks(int number, int width)
{
    QString text = QString::number(number).rightJustified(width, QLatin1Char(' '));
    // Doubles the padding blanks, so 7 at width 3 becomes four blanks and the digit; the result is
    // then longer than width.
    return text.replace(QLatin1Char(' '), QStringLiteral("  "));
}

// An empty piece still adds the separator to a non-empty text; JoinNonEmpty leaves it out.
void AppendWithSeparator(QString &text, const QString &separator, const QString &piece)
{
    text = text.isEmpty() ? piece : text + separator + piece;
}

void AppendVariantWithSeparator(QVariant &value, const QString &separator, const QString &piece)
{
    QString text = value.toString();
    AppendWithSeparator(text, separator, piece);
    value = text;
}

QString JoinNonEmpty(const QString &first, const QString &separator, const QString &second)
{
    if (first.isEmpty())
        return second;
    return second.isEmpty() ? first : first + separator + second;
}

QString QuoteText(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString StripDiacritics(const QString &text)
{
    // The two strings must stay aligned character by character: "č" stands at position 2 and is
    // replaced by plain[2], "c".
    static const QString accented = QStringLiteral("áäčďéëěíľĺňóôöőŕřšťúüűůýžÁÄČĎÉËĚÍĽĹŇÓÔÖŐŔŘŠŤÚÜŰŮÝŽ");
    static const QString plain = QStringLiteral("aacdeeeillnoooorrstuuuuyzAACDEEEILLNOOOORRSTUUUUYZ");
    QString result = text;
    for (QChar &c : result) {
        const qsizetype at = accented.indexOf(c);
        if (at >= 0)
            c = plain[at];
    }
    return result;
}

TSignedText ParseSignedNumber(const QString &text)
{
    if (text.startsWith(QLatin1Char('-')))
        return {-1, text.mid(1)};
    return {1, text};
}

namespace {

int ParseInteger(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (text.trimmed().isEmpty() || !ok)
        throw TSilentAbort();
    return value;
}

} // namespace

// The first character is the kind and a ">" after it sets Flag. "R3:6" appends 3, 4, 5 and 6;
// "R>1,4" sets Flag and appends 1 and 4. A kind without numbers throws, as does a range whose
// start is not below its end.
TTextListResult ParseTextList(const QString &text, QStringList &list)
{
    TTextListResult result;
    if (text.isEmpty())
        return result;
    const QChar kind = text[0];
    QString body = text.mid(1);
    if (body.startsWith(QLatin1Char('>'))) {
        result.Flag = true;
        body.remove(0, 1);
    }
    if (body.contains(QLatin1Char(':')) && kind == QLatin1Char('R')) {
        const QStringList range = body.split(QLatin1Char(':'));
        if (range.size() != 2)
            throw TSilentAbort();
        const int from = ParseInteger(range[0]);
        const int to = ParseInteger(range[1]);
        if (from >= to)
            throw TSilentAbort();
        for (int i = from; i <= to; ++i)
            list.append(QString::number(i));
        return result;
    }
    for (const QString &item : body.split(QLatin1Char(','))) {
        // Called for its exception alone; the item is kept as typed, blanks included. Items
        // appended before a bad one stay in list.
        ParseInteger(item);
        list.append(item);
    }
    return result;
}

double NthEllipsisAmount(int k, const QString &payments)
{
    const QStringList pieces = payments.split(QStringLiteral("..."));
    // An index past the end takes the last piece: "10...25" gives 25 for k = 1 and also for k = 3.
    // k must not be negative.
    const QString piece = pieces[std::min<qsizetype>(k, pieces.size() - 1)].trimmed();
    double amount = 0;
    if (!TryStrToAmount(piece, amount))
        throw TConvertError(QStringLiteral("'%1' nie je platné číslo").arg(piece));
    return amount;
}

QString FormatEllipsisAmounts(const QString &text)
{
    QStringList pieces = text.split(QStringLiteral("..."));
    // A piece holds no separator any more, so index 0 is the whole of it; one unreadable piece
    // throws for the entire text.
    for (QString &piece : pieces)
        piece = FormatAmountN(2, NthEllipsisAmount(0, piece));
    return pieces.join(QStringLiteral("..."));
}

namespace {

// Calls found(p, k) for every posting that names account (p: the position,
// counted from 0, of the blank before the account number; k: the posting).
template <class TFound> void ForEachAccountMatch(const QString &account, const QString &debitCredit, TFound found)
{
    // The blank ties the match to the start of a number, so a shorter account matches as a prefix.
    // The search resumes 8 characters on, past the blank and a six-character number. Position 21
    // belongs to posting 21 / 20 = 1.
    const QString needle = QLatin1Char(' ') + account;
    for (qsizetype p = debitCredit.indexOf(needle); p >= 0; p = debitCredit.indexOf(needle, p + 8))
        found(p, static_cast<int>(p / 20)); // posting k begins at 20 * k
}

} // namespace

void AddAccountTurnover(const QString &account, const QString &debitCredit, const QString &payments,
                        double &creditTotal, double &debitTotal)
{
    ForEachAccountMatch(account, debitCredit, [&](qsizetype p, int k) {
        // The side letter stands right before the blank; a match at position 0 has none and is not
        // counted. Amounts are added to the totals passed in, so callers set the starting values.
        const QChar side = p > 0 ? debitCredit[p - 1] : QChar();
        if (side == QLatin1Char('C'))
            creditTotal += NthEllipsisAmount(k, payments);
        else if (side == QLatin1Char('D'))
            debitTotal += NthEllipsisAmount(k, payments);
    });
}

void AddAccountTurnover2(const QString &account, const QString &debitCredit, const QString &payments,
                         double &taxableTotal, double &otherTotal, const std::vector<TAccountRec> &accounts)
{
    ForEachAccountMatch(account, debitCredit, [&](qsizetype p, int k) {
        TAccountRec matched;
        // Reads the full six-character number from the posting, because account may be just a
        // prefix; each match then goes by the flag of its own account, whichever side it is on.
        FindAccountById(debitCredit.mid(p + 1, 6).toInt(), accounts, matched);
        (matched.IsTaxable ? taxableTotal : otherTotal) += NthEllipsisAmount(k, payments);
    });
}
