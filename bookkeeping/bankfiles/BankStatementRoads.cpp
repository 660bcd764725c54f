/*
 * Runs a bank file through a format's callback, one text line or one XML element at a time, and
 * appends each filled entry to the caller's list. The text loop pulls lines from the file until
 * its end, while the XML loop walks a tree that is already parsed. The first refusal ends either
 * loop and leaves its line number in read, if given. Entries appended before that stay in the
 * list, so false does not mean an empty list.
 */
#include "bookkeeping/bankfiles/BankStatementRoads.h"

#include "bookkeeping/bankfiles/BankStatementXml.h"

#include <algorithm>

bool StopAt(TBankFileRead *read, int lineNumber)
{
    if (read)
        read->StopLine = lineNumber;
    return false;
}

bool ReadToTheEnd(const TBankStatementLines &file, TBankFileRead *read)
{
    if (read)
        read->Unended = file.Unended();
    return true;
}

bool ReadEachLine(TBankStatementLines &file, TImportBankLines &lines, TBankFileRead *read,
                  const TBankStatementLineReader &readLine, TBlankLines blank)
{
    while (!file.AtEnd()) {
        QString text;
        if (!file.Next(text))
            return StopAt(read, file.Number());
        // With Fail a blank line goes on to readLine, which decides whether it matches.
        if (blank == TBlankLines::Skip && text.trimmed().isEmpty())
            continue;
        // A new entry for each line, so fields that readLine leaves alone hold their defaults, not
        // the previous line's values.
        TImportBankData line;
        if (!readLine(TFileLine{text, file.TakenLineCut()}, line))
            return StopAt(read, file.Number());
        AppendBankLine(lines, std::move(line));
    }
    return ReadToTheEnd(file, read);
}

bool ReadLineBankStatement(const QString &fileName, TImportBankLines &lines, TBankFileRead *read,
                           const TBankStatementLineReader &readLine, TBlankLines blank)
{
    TBankStatementLines file(BankStatementFileBytes(fileName), read);
    // The && order matters: no line is read from a file refused for its encoding.
    return !file.EncodingRefused(read) && ReadEachLine(file, lines, read, readLine, blank);
}

bool ReadXmlTransactions(const TBankStatementXml &xml, int list, QStringView transactionName, TXmlOrder order,
                         TImportBankLines &lines, TBankFileRead *read, const TXmlTransactionReader &readTransaction)
{
    std::vector<int> transactions = xml.Children(list);
    if (order == TXmlOrder::Reversed)
        std::reverse(transactions.begin(), transactions.end());
    for (const int transaction : transactions) {
        if (xml.LocalName(transaction) != transactionName)
            continue;
        TImportBankData line;
        if (!readTransaction(transaction, line))
            return StopAt(read, xml.Line(transaction));
        AppendBankLine(lines, std::move(line));
    }
    return true;
}
