// Všeobecná úverová banka, "CDF": fields separated by ",", no header, every
// line a transaction.
#include "bookkeeping/bankfiles/BankFields.h"
#include "bookkeeping/bankfiles/BankStatementReaders.h"
#include "bookkeeping/bankfiles/BankStatementRoads.h"

#include "core/rules/AgendaTexts.h"

namespace {

// "dd.mm.yyyy", or "dd.mm.yy" of a year from 2000.
bool VubDate(const QString &text, TDateTime &date)
{
    if (text.size() == 10)
        return DateByPosition(text, KDayMonthYear, date);
    return text.size() == 8 && DateByPosition(text, KDayMonthYear2, date);
}

bool ReadVubLine(const TFileLine &text, TImportBankData &line)
{
    TBankLineFields fields(text, u',');
    const bool dated = VubDate(fields.Next(), line.EntryDate);
    line.AccountNr = StripLeadingZerosSigned(fields.Next());
    line.BankCode = QStringLiteral("0200");
    line.Note = fields.Next();
    line.CounterAccountNr = StripLeadingZerosSigned(fields.Next());
    line.CounterBankCode = fields.Next();
    // An amount with a decimal comma stands in double quotes.
    const bool amount = AmountOfText(fields.Next(), u',', line.Amount);
    fields.Skip(1);
    line.VarSymbol = fields.Next();
    line.ConstSymbol = fields.Next();
    line.SpecSymbol = fields.Next();
    return dated && amount && fields.Whole();
}

} // namespace

bool ReadVubFile(const QString &fileName, TImportBankLines &lines, int *stopLine)
{
    return ReadLineBankStatement(fileName, lines, stopLine, ReadVubLine);
}
