// Slovenská sporiteľňa, "HB" (*.hb): a text file (the conventions of
// BankStatementReaders.h), fields separated by ";", no header, every line a
// transaction of the account in its fields 2 and 3.
//
//   field  meaning                   form
//   1      booking date              "dd.mm.yyyy"
//   2, 3   own account               prefix and number, joined by "-", without
//                                    zeros; the bank code is 0900
//   4, 5   counter account           prefix and number, as the own account
//   6      counter bank code
//   7      description
//   8      amount                    decimal point ("-19.99")
//   9-11   (not read)
//   12     second description        the description when field 7 is empty
//   13     variable symbol           leading zeros dropped
//   14     constant symbol           as it stands
//   15     specific symbol           leading zeros dropped
//
//   05.03.2013;000000;0123456789;19;0001234567;0200;Platba;125.50;;;;;0000000007;0308;0000000001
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

bool ReadSlspFile(const QString &fileName, TImportBankLines &lines, TBankFileRead *read)
{
    return ReadLineBankStatement(fileName, lines, read, ReadSlspLine);
}
