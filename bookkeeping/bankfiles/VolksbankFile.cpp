// Volksbank, DLM: fields separated by "|", no header, every line that is not
// blank a transaction.
#include "bookkeeping/bankfiles/BankFields.h"
#include "bookkeeping/bankfiles/BankStatementReaders.h"
#include "bookkeeping/bankfiles/BankStatementRoads.h"

#include "core/rules/AgendaTexts.h"

namespace {

bool ReadVolksbankLine(const TFileLine &text, TImportBankData &line)
{
    TBankLineFields fields(text, u'|');
    line.AccountNr = StripLeadingZerosSigned(fields.Next());
    line.BankCode = QStringLiteral("3100");
    fields.Skip(2);
    const bool dated = DateOfLength(fields.Next(), 6, KDayMonthYearSix, line.EntryDate);
    fields.Skip(3);
    const bool amount = AmountOfText(fields.Next(), u'.', line.Amount);
    fields.Skip(1);
    const QString counterPrefix = fields.Next();
    line.CounterAccountNr = PrefixJoined(counterPrefix, fields.Next());
    line.CounterBankCode = fields.Next();
    line.ConstSymbol = fields.Next();
    line.VarSymbol = StripLeadingZeros(fields.Next());
    line.SpecSymbol = StripLeadingZeros(fields.Next());
    line.Note = fields.Next();
    return dated && amount && fields.Whole();
}

} // namespace

bool ReadVolksbankFile(const QString &fileName, TImportBankLines &lines, int *stopLine)
{
    return ReadLineBankStatement(fileName, lines, stopLine, ReadVolksbankLine, TBlankLines::Skip);
}
