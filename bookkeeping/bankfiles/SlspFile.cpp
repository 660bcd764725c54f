// Slovenská sporiteľňa, "HB": fields separated by ";", no header, every line
// a transaction.
#include "bookkeeping/bankfiles/BankFields.h"
#include "bookkeeping/bankfiles/BankStatementReaders.h"
#include "bookkeeping/bankfiles/BankStatementRoads.h"

#include "core/rules/AgendaTexts.h"

namespace {

bool ReadSlspLine(const TFileLine &text, TImportBankData &line)
{
    TBankLineFields fields(text, u';');
    const bool dated = DateOfLength(fields.Next(), 10, KDayMonthYear, line.EntryDate);
    const QString prefix = fields.Next();
    line.AccountNr = PrefixJoined(prefix, fields.Next());
    line.BankCode = QStringLiteral("0900");
    const QString counterPrefix = fields.Next();
    line.CounterAccountNr = PrefixJoined(counterPrefix, fields.Next());
    line.CounterBankCode = fields.Next();
    line.Note = fields.Next();
    const bool amount = AmountOfText(fields.Next(), u'.', line.Amount);
    fields.Skip(3);
    const QString secondNote = fields.Next();
    if (line.Note.isEmpty())
        line.Note = secondNote;
    line.VarSymbol = StripLeadingZeros(fields.Next());
    line.ConstSymbol = fields.Next();
    line.SpecSymbol = StripLeadingZeros(fields.Next());
    return dated && amount && fields.Whole();
}

} // namespace

bool ReadSlspFile(const QString &fileName, TImportBankLines &lines, int *stopLine)
{
    return ReadLineBankStatement(fileName, lines, stopLine, ReadSlspLine);
}
