#pragma once
// The roads the readers share: of the text formats whose every line is one
// transaction (each line goes through the format's line reader), and of the
// XML formats (each transaction element through the format's transaction
// reader). The first line or transaction that does not match stops the file.

#include "bookkeeping/bankfiles/BankStatementFile.h"
#include "bookkeeping/bankfiles/ImportBankData.h"

#include <QStringView>
#include <functional>

class TBankStatementXml;

// Fills line from text; false when the text does not match the format (a
// line cut off at the end of the file with fewer fields than the format's
// does not: TBankLineFields::Whole).
using TBankStatementLineReader = std::function<bool(const TFileLine &text, TImportBankData &line)>;

enum class TBlankLines { Fail, Skip }; // lines blank after trimming

// Gives read (when given) the stop line and returns false.
bool StopAt(TBankFileRead *read, int lineNumber);
// The end of a text file read whole: gives read (when given) its last line
// when the file ends inside it, and returns true.
bool ReadToTheEnd(const TBankStatementLines &file, TBankFileRead *read);

// The remaining lines of file, each read into a line of lines.
bool ReadEachLine(TBankStatementLines &file, TImportBankLines &lines, TBankFileRead *read,
                  const TBankStatementLineReader &readLine, TBlankLines blank = TBlankLines::Fail);
// The same for every line of a file (refused for its encoding first).
bool ReadLineBankStatement(const QString &fileName, TImportBankLines &lines, TBankFileRead *read,
                           const TBankStatementLineReader &readLine, TBlankLines blank = TBlankLines::Fail);

// Fills line from the transaction element; false when it does not match.
using TXmlTransactionReader = std::function<bool(int transaction, TImportBankData &line)>;

enum class TXmlOrder { AsInFile, Reversed };

// The children of list named transactionName (local name), each read into
// a line of lines in the order asked for; the others are skipped. A
// transaction that fails stops at the line of its start tag.
bool ReadXmlTransactions(const TBankStatementXml &xml, int list, QStringView transactionName, TXmlOrder order,
                         TImportBankLines &lines, TBankFileRead *read, const TXmlTransactionReader &readTransaction);
