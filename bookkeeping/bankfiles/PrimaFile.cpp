// Prima banka, "CSV" (*.csv): a text file (the conventions of
// BankStatementReaders.h), fields separated by ";", transactions of the bank
// account chosen for the import (the file names none); the list comes out
// with the last transaction of the file first. The first line, trimmed, is
// one of five headers and tells the variant of the file:
//
//   1  Dátum;Valuta;Suma;Popis
//   2  Dátum;Valuta;Suma;Mena;Popis
//   3  "Datum";"Valuta";"Suma";"Mena";"Popis"
//   4  as 3, then ;"Doplňujúca informácia"  (the file in UTF-8)
//   5  as 3, then ;"Doplnujuca informacia"
//
// Each following line begins a transaction; its description may run over
// the lines after it:
//
//   field  meaning          form
//   1      booking date     "dd.mm.yyyy" (in variants 3 to 5 in double quotes)
//   2      (value date, not read)
//   3      amount           decimal comma, blanks or no-break spaces between the
//                           thousands ("1 005,70")
//   4      (currency in variants 2 to 5, not read)
//   then   description      from a double quote to its closing one, over
//                           lines; in variants 4 and 5 the closing quote is
//                           followed by ";" and a field not read
//
// The description, when it begins with a counter account (prefix of six
// digits, a blank, number of ten digits, "/", bank code and a blank; variant
// 5 also writes the number alone), holds the name of the counter party and
// the symbols: "KS:", "VS:" and "SS:", each followed by ten characters
// (leading zeros dropped) and a blank, on a line of their own in variants
// 1 and 2, after the name on its line in the others; variant 5 may write a
// symbol shorter, ended by a blank or the closing quote, and may leave one
// out. The first line after the symbols that is not blank, trimmed and up
// to the closing quote, is the free text; the description becomes "free
// text - name" (either alone when the other is empty). The counter account
// is not kept. A description without a counter account is taken whole,
// trimmed, and gives no symbols: in variants 1 and 2 its first line and the
// next, which ends with the closing quote; in the others its first line.
//
//   Dátum;Valuta;Suma;Popis                                        (variant 1)
//   05.03.2013;05.03.2013;125,50;"000000 0123456789/0900 NOVÁK JÁN
//   KS:0000000308 VS:0000001234 SS:0000000000
//   Platba za byt"
#include "bookkeeping/bankfiles/BankFields.h"
#include "bookkeeping/bankfiles/BankStatementReaders.h"
#include "bookkeeping/bankfiles/BankStatementRoads.h"

#include "core/rules/AgendaTexts.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

const QString KQuotedColumns = QStringLiteral("\"Datum\";\"Valuta\";\"Suma\";\"Mena\";\"Popis\"");
const QString KDescriptionEnd = QStringLiteral("\";"); // the description's closing quote and the next field

// The variant of the file by its first line, trimmed (1 to 5), 0 for none.
// Variant 4 is a file in UTF-8.
int PrimaVariant(const QString &text, TTextEncoding encoding)
{
    if (text == KQuotedColumns + QStringLiteral(";\"Doplňujúca informácia\""))
        return encoding == TTextEncoding::Utf8 ? 4 : 0;
    if (text == QStringLiteral("Dátum;Valuta;Suma;Popis"))
        return 1;
    if (text == QStringLiteral("Dátum;Valuta;Suma;Mena;Popis"))
        return 2;
    if (text == KQuotedColumns)
        return 3;
    if (text == KQuotedColumns + QStringLiteral(";\"Doplnujuca informacia\""))
        return 5;
    return 0;
}

// Reads the transactions of one file, each from its first line on.
class TPrimaTransactions {
public:
    TPrimaTransactions(TBankStatementLines &file, int variant, const TOwnAccount &own)
        : FFile(file), FVariant(variant), FOwn(own)
    {
    }

    // The transaction that begins with text; false when it does not match.
    bool Read(const QString &text, TImportBankData &line);
    // The line of the file where the last Read failed.
    int StopLine() const { return FStopLine; }

private:
    bool Fail(int lineNumber);
    // The next line of the description; false at the end of the file.
    bool NextLine(QString &text);
    bool ReadWithCounterAccount(QString rest, TImportBankData &line);
    bool ReadWithoutCounterAccount(QString rest, TImportBankData &line);
    bool SplitName(QString &rest, QString &name);
    bool IsFixedSymbolLayout(const QString &rest) const;
    bool ReadSymbols(const QString &rest, TImportBankData &line) const;
    bool ReadFreeText(QString rest, QString &text);

    TBankStatementLines &FFile;
    int FVariant;
    TOwnAccount FOwn;
    int FFirstLine = 0;
    int FStopLine = 0;
};

bool TPrimaTransactions::Fail(int lineNumber)
{
    FStopLine = lineNumber;
    return false;
}

bool TPrimaTransactions::NextLine(QString &text)
{
    if (FFile.AtEnd())
        return Fail(FFirstLine); // the description of that line never closes
    return FFile.Next(text) || Fail(FFile.Number());
}

bool TPrimaTransactions::Read(const QString &text, TImportBankData &line)
{
    FFirstLine = FFile.Number();
    TBankLineFields fields(text, u';');
    const bool dated = DateOfLength(fields.Next(), 10, KDayMonthYear, line.EntryDate);
    fields.Skip(1);
    QString amount = fields.Next();
    amount.remove(QChar(0xA0)).remove(u' ').remove(QChar(0xC2)); // thousands separators, also of UTF-8
    const bool amounted = AmountOfText(amount, u',', line.Amount);
    if (FVariant >= 2)
        fields.Skip(1); // currency
    QString rest = fields.Rest();
    if (!dated || !amounted || fields.Unclosed() || !rest.startsWith(u'"'))
        return Fail(FFirstLine);
    rest.remove(0, 1);
    TakeOwnAccount(line, FOwn);
    // Variant 5 writes a counter account without prefix as it is.
    if (FVariant == 5 && rest.size() >= 11 && rest[10] == u'/')
        rest.prepend(QStringLiteral("000000 "));
    // Prefix of six digits, a blank, number of ten digits, "/", bank code.
    if (rest.size() >= 19 && rest[6] == u' ' && rest[17] == u'/')
        return ReadWithCounterAccount(rest.mid(18), line);
    return ReadWithoutCounterAccount(rest, line);
}

// The name before the symbols; rest keeps what follows it. False when the
// file ends before the symbols.
bool TPrimaTransactions::SplitName(QString &rest, QString &name)
{
    switch (FVariant) {
    case 1:
    case 2:
        // The symbols stand on their own line.
        name = rest;
        return NextLine(rest);
    case 3:
    case 4:
        if (const qsizetype at = rest.indexOf(QStringLiteral(" KS:")); at >= 0) {
            name = rest.left(at);
            rest = rest.mid(at + 1);
        }
        break;
    default: {
        rest.replace(QStringLiteral("KS:"), QStringLiteral(" KS:"));
        qsizetype at = -1;
        for (const QString &symbol : {QStringLiteral(" KS:"), QStringLiteral(" VS:"), QStringLiteral(" SS:")})
            if (at < 0)
                at = rest.indexOf(symbol);
        if (at >= 0) {
            name = rest.left(at);
            rest = rest.mid(at + 1);
        }
        break;
    }
    }
    return true;
}

// "KS:" and ten characters, a blank, "VS:" and ten, a blank, "SS:" and ten,
// with what the variant lets follow.
bool TPrimaTransactions::IsFixedSymbolLayout(const QString &rest) const
{
    const qsizetype size = rest.size();
    const bool quoted = rest.endsWith(u'"');
    bool sized = false;
    switch (FVariant) {
    case 1:
    case 2:
        sized = size == 41 || (size == 42 && quoted);
        break;
    case 3:
        sized = size == 42 || (size == 43 && quoted);
        break;
    case 4:
        sized = size == 42 || (size >= 44 && rest.contains(KDescriptionEnd));
        break;
    default:
        return false;
    }
    return sized && rest.startsWith(QStringLiteral("KS:")) && rest.mid(14, 3) == QStringLiteral("VS:");
}

bool TPrimaTransactions::ReadSymbols(const QString &rest, TImportBankData &line) const
{
    if (IsFixedSymbolLayout(rest)) {
        line.ConstSymbol = StripLeadingZeros(rest.mid(3, 10));
        line.VarSymbol = StripLeadingZeros(rest.mid(17, 10));
        line.SpecSymbol = StripLeadingZeros(rest.mid(31, 10));
        return true;
    }
    if (FVariant != 5)
        return false;
    // Variant 5 finds each symbol by its mark: up to ten characters, ended
    // early by a blank or the description's closing quote.
    const auto symbol = [&rest](const QString &mark, QString &value) {
        if (const qsizetype at = rest.indexOf(mark); at >= 0) {
            QString text = rest.mid(at + mark.size(), 10);
            if (const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[ \"]"))); end >= 0)
                text.truncate(end);
            value = StripLeadingZeros(text);
        }
    };
    symbol(QStringLiteral("KS:"), line.ConstSymbol);
    symbol(QStringLiteral("VS:"), line.VarSymbol);
    symbol(QStringLiteral("SS:"), line.SpecSymbol);
    return true;
}

// The free text of the description after the symbols: its first line that
// is not blank, up to the description's closing quote.
bool TPrimaTransactions::ReadFreeText(QString rest, QString &text)
{
    const auto closed = [this](const QString &line) {
        return FVariant <= 3 ? line.endsWith(u'"') : line.contains(KDescriptionEnd);
    };
    while (!closed(rest)) {
        if (!NextLine(rest))
            return false;
        if (text.isEmpty())
            text = rest.trimmed();
    }
    if (FVariant <= 3) {
        if (text.endsWith(u'"'))
            text.chop(1);
    } else if (const qsizetype end = text.indexOf(KDescriptionEnd); end >= 0) {
        text.truncate(end);
    }
    return true;
}

bool TPrimaTransactions::ReadWithCounterAccount(QString rest, TImportBankData &line)
{
    // The bank code goes with the account.
    if (const qsizetype blank = rest.indexOf(u' '); blank >= 0)
        rest = rest.mid(blank + 1);
    QString name;
    if (!SplitName(rest, name))
        return false;
    if (!ReadSymbols(rest, line))
        return Fail(FFile.Number());
    QString text;
    if (!ReadFreeText(rest, text))
        return false;
    line.Note = name.isEmpty() ? text : text.isEmpty() ? name : text + QStringLiteral(" - ") + name;
    return true;
}

bool TPrimaTransactions::ReadWithoutCounterAccount(QString rest, TImportBankData &line)
{
    switch (FVariant) {
    case 1:
    case 2: {
        line.Note = rest.trimmed();
        QString next;
        if (!NextLine(next))
            return false;
        if (!next.endsWith(u'"'))
            return Fail(FFile.Number());
        next.chop(1);
        if (!next.isEmpty())
            line.Note += QLatin1Char(' ') + next;
        return true;
    }
    case 3:
        if (!rest.endsWith(u'"'))
            return Fail(FFirstLine);
        rest.chop(1);
        line.Note = rest.trimmed();
        return true;
    default: {
        const qsizetype end = rest.indexOf(KDescriptionEnd);
        if (end < 0)
            return Fail(FFirstLine);
        line.Note = rest.left(end).trimmed();
        return true;
    }
    }
}

} // namespace

bool ReadPrimaFile(const QString &fileName, const TOwnAccount &own, TImportBankLines &lines, TBankFileRead *read)
{
    TBankStatementLines file(BankStatementFileBytes(fileName), read);
    if (file.EncodingRefused(read))
        return false;
    if (file.AtEnd())
        return true;
    QString header;
    const int variant = file.NextText(header) ? PrimaVariant(header.trimmed(), file.Encoding()) : 0;
    if (variant == 0)
        return StopAt(read, 1);
    TPrimaTransactions transactions(file, variant, own);
    while (!file.AtEnd()) {
        QString text;
        if (!file.Next(text))
            return StopAt(read, file.Number());
        TImportBankData line;
        if (!transactions.Read(text, line))
            return StopAt(read, transactions.StopLine());
        AppendBankLine(lines, std::move(line));
    }
    std::reverse(lines.begin(), lines.end());
    return ReadToTheEnd(file, read);
}
