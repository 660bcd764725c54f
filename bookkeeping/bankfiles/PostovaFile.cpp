// Poštová banka, "TXT": fields separated by ";", no header, every line a
// transaction of the bank account chosen for the import.
#include "bookkeeping/bankfiles/BankFields.h"
#include "bookkeeping/bankfiles/BankStatementReaders.h"
#include "bookkeeping/bankfiles/BankStatementRoads.h"

#include "core/rules/AgendaTexts.h"

namespace {

bool ReadPostovaLine(const TOwnAccount &own, const TFileLine &text, TImportBankData &line)
{
    TBankLineFields fields(text, u';');
    TakeOwnAccount(line, own);
    const bool dated = ShortDayMonthYear(fields.Next(), line.EntryDate);
    fields.Skip(1);
    line.Note = fields.Next();
    const bool amount = AmountOfText(fields.Next(), u',', line.Amount);
    line.CounterAccountNr = StripLeadingZerosSigned(fields.Next());
    line.CounterBankCode = fields.Next();
    line.ConstSymbol = StripLeadingZeros(fields.Next());
    line.VarSymbol = StripLeadingZeros(fields.Next());
    line.SpecSymbol = StripLeadingZeros(fields.Next()).trimmed();
    return dated && amount && fields.Whole();
}

} // namespace

bool ReadPostovaFile(const QString &fileName, const TOwnAccount &own, TImportBankLines &lines, int *stopLine)
{
    return ReadLineBankStatement(fileName, lines, stopLine, [&own](const TFileLine &text, TImportBankData &line) {
        return ReadPostovaLine(own, text, line);
    });
}
