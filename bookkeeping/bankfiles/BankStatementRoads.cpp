#include "bookkeeping/bankfiles/BankStatementRoads.h"

#include "bookkeeping/bankfiles/BankStatementXml.h"

#include <algorithm>

bool StopAt(int *stopLine, int lineNumber)
{
    if (stopLine)
        *stopLine = lineNumber;
    return false;
}

bool ReadEachLine(TBankStatementLines &file, TImportBankLines &lines, int *stopLine,
                  const TBankStatementLineReader &readLine, TBlankLines blank)
{
    while (!file.AtEnd()) {
        QString text;
        if (!file.Next(text))
            return StopAt(stopLine, file.Number());
        if (blank == TBlankLines::Skip && text.trimmed().isEmpty())
            continue;
        TImportBankData line;
        if (!readLine(TFileLine{text, file.TakenLineCut()}, line))
            return StopAt(stopLine, file.Number());
        AppendBankLine(lines, std::move(line));
    }
    return true;
}

bool ReadLineBankStatement(const QString &fileName, TImportBankLines &lines, int *stopLine,
                           const TBankStatementLineReader &readLine, TBlankLines blank)
{
    TBankStatementLines file(BankStatementFileBytes(fileName), TBankStatementCode::Win1250);
    return ReadEachLine(file, lines, stopLine, readLine, blank);
}

bool ReadXmlTransactions(const TBankStatementXml &xml, int list, QStringView transactionName, TXmlOrder order,
                         TImportBankLines &lines, int *stopLine, const TXmlTransactionReader &readTransaction)
{
    std::vector<int> transactions = xml.Children(list);
    if (order == TXmlOrder::Reversed)
        std::reverse(transactions.begin(), transactions.end());
    for (const int transaction : transactions) {
        if (xml.LocalName(transaction) != transactionName)
            continue;
        TImportBankData line;
        if (!readTransaction(transaction, line))
            return StopAt(stopLine, xml.Line(transaction));
        AppendBankLine(lines, std::move(line));
    }
    return true;
}
