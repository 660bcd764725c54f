// Všeobecná úverová banka, "CDF" (*.cdf): a text file (the conventions of
// BankStatementReaders.h), fields separated by ",", no header, every line a
// transaction of the account in its field 2.
//
//   field  meaning               form
//   1      booking date          "dd.mm.yyyy", or "dd.mm.yy" of a year from 2000
//   2      own account           without zeros; the bank code is 0200
//   3      description
//   4      counter account       without zeros
//   5      counter bank code
//   6      amount                decimal comma, so in double quotes ("-4,35");
//                                a whole amount may go without them
//   7      (not read)
//   8      variable symbol       as it stands
//   9      constant symbol
//   10     specific symbol
//
//   05.03.2013,0123456789,Platba za byt,19-0001234567,0900,"125,50",x,7,0308,1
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

bool ReadVubFile(const QString &fileName, TImportBankLines &lines, TBankFileRead *read)
{
    return ReadLineBankStatement(fileName, lines, read, ReadVubLine);
}
