// Volksbank, "DLM" (*.dlm): a text file (the conventions of
// BankStatementReaders.h), fields separated by "|", no header, every line
// that is not blank (after trimming) a transaction of the account in its
// field 1; blank lines are skipped.
//
//   field  meaning                   form
//   1      own account               without zeros; the bank code is 3100
//   2, 3   (not read)
//   4      booking date              "ddmmyy", six digits, a year from 2000
//   5-7    (not read)
//   8      amount                    decimal point ("-19.99")
//   9      (not read)
//   10, 11 counter account           prefix and number, joined by "-", without
//                                    zeros
//   12     counter bank code
//   13     constant symbol           as it stands
//   14     variable symbol           leading zeros dropped
//   15     specific symbol           leading zeros dropped
//   16     description
//
//   4012345678|||050313||||125.50||000000|0001234567|0900|0308|0000000007|0000000001|Platba za byt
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

bool ReadVolksbankFile(const QString &fileName, TImportBankLines &lines, TBankFileRead *read)
{
    return ReadLineBankStatement(fileName, lines, read, ReadVolksbankLine, TBlankLines::Skip);
}
