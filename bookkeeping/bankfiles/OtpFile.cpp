// OTP Banka, "CSV" (*.csv): a text file (the conventions of
// BankStatementReaders.h), fields separated by ";", no header, every line a
// transaction of the bank account chosen for the import (the file names
// none).
//
//   field  meaning                   form
//   1      booking date              "dd.mm.yyyy"
//   2      (not read)
//   3      amount                    decimal point, blanks between the
//                                    thousands ("1 005.70")
//   4      (not read)
//   5      description               the text after "protiúčet: " when it holds
//                                    that, without " ; Platba z iného peňaž.
//                                    ústavu", "príkaz na úhradu", "[" and "]"
//   6-8    (not read)
//   9      constant symbol           as it stands
//   10     variable symbol           leading zeros dropped
//   11     specific symbol           leading zeros dropped
//   12     (not read)
//   13     message                   the text after "Spr.: " goes in front of
//                                    the description, joined by " - "
//
//   05.03.2013;;1 005.70;EUR;Platba;;;;0308;0000001234;0000000001;;Spr.: Záloha marec
#include "bookkeeping/bankfiles/BankFields.h"
#include "bookkeeping/bankfiles/BankStatementReaders.h"
#include "bookkeeping/bankfiles/BankStatementRoads.h"

#include "core/rules/AgendaTexts.h"

namespace {

// The payment's description without the bank's own words.
QString OtpNote(QString note)
{
    const QString counter = QStringLiteral("protiúčet: ");
    const qsizetype at = note.indexOf(counter);
    if (at >= 0)
        note.remove(0, at + counter.size());
    for (const QString &word : {QStringLiteral(" ; Platba z iného peňaž. ústavu"), QStringLiteral("príkaz na úhradu"),
                                QStringLiteral("["), QStringLiteral("]")})
        note.remove(word);
    return note;
}

bool ReadOtpLine(const TOwnAccount &own, const TFileLine &text, TImportBankData &line)
{
    TBankLineFields fields(text, u';');
    TakeOwnAccount(line, own);
    const bool dated = DateOfLength(fields.Next(), 10, KDayMonthYear, line.EntryDate);
    fields.Skip(1);
    const bool amount = AmountOfText(fields.Next().remove(u' '), u'.', line.Amount);
    fields.Skip(1);
    line.Note = OtpNote(fields.Next());
    fields.Skip(3);
    line.ConstSymbol = fields.Next();
    line.VarSymbol = StripLeadingZeros(fields.Next());
    line.SpecSymbol = StripLeadingZeros(fields.Next());
    fields.Skip(1);
    // The payer's message goes in front of the description.
    const QString message = fields.Next();
    const QString reported = QStringLiteral("Spr.: ");
    const qsizetype at = message.indexOf(reported);
    if (at >= 0) {
        const QString said = message.mid(at + reported.size());
        line.Note = line.Note.isEmpty() ? said : said + QStringLiteral(" - ") + line.Note;
    }
    return dated && amount && fields.Whole();
}

} // namespace

bool ReadOtpFile(const QString &fileName, const TOwnAccount &own, TImportBankLines &lines, TBankFileRead *read)
{
    return ReadLineBankStatement(fileName, lines, read, [&own](const TFileLine &text, TImportBankData &line) {
        return ReadOtpLine(own, text, line);
    });
}
