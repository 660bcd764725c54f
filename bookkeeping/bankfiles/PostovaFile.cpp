// Poštová banka, "TXT" (*.txt): a text file (the conventions of
// BankStatementReaders.h), fields separated by ";", no header, every line a
// transaction of the bank account chosen for the import (the file names
// none).
//
//   field  meaning                   form
//   1      booking date              "d.m.yyyy": day and month of one or two
//                                    digits, the year of four
//   2      (not read)
//   3      description
//   4      amount                    decimal comma ("-4,35")
//   5      counter account           without zeros
//   6      counter bank code
//   7      constant symbol           leading zeros dropped
//   8      variable symbol           leading zeros dropped
//   9      specific symbol           leading zeros dropped, then blanks around
//
//   5.3.2013;;Platba za byt;125,50;000000-0001234567;0900;0308;0000001234;0000000001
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

bool ReadPostovaFile(const QString &fileName, const TOwnAccount &own, TImportBankLines &lines, TBankFileRead *read)
{
    return ReadLineBankStatement(fileName, lines, read, [&own](const TFileLine &text, TImportBankData &line) {
        return ReadPostovaLine(own, text, line);
    });
}
