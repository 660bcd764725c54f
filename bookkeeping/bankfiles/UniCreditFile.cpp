// UniCredit Bank, "CSV" (*.csv): a text file in UTF-8 with its byte-order
// mark (the conventions of BankStatementReaders.h), fields separated by ";",
// three lines of header, then every line a transaction of the account in
// its field 1. The header: the titles "Titul uctu;Ucet;Mena;Zostatok", a
// line of the account that is not blank, and the column names (KColumns
// below), each line compared trimmed.
//
//   field  meaning                   form
//   1      own account               without zeros; the bank code is 1111
//   2      amount                    decimal comma ("-19,99")
//   3      (currency, not read)
//   4      booking date              "yyyy-mm-dd"
//   5      (value date, not read)
//   6      counter bank code
//   7, 8   (not read)
//   9      counter account           without zeros
//   10     description               the counter party's name
//   11-13  (not read)
//   14-19  details                   each that holds none of "VKLAD POKLADNA",
//                                    "CAK-LCD" and "KS: " is added to the
//                                    description after " - "; then "VS: "
//                                    there becomes "VS:"
//   20     constant symbol           as it stands
//   21     variable symbol           as it stands
//   22     specific symbol           as it stands
//
//   1234567890;125,50;EUR;2013-03-05;2013-03-05;0900;;;0001234567;NOVÁK JÁN;;;;Platba;;;;;;0308;1234;1;;
#include "bookkeeping/bankfiles/BankFields.h"
#include "bookkeeping/bankfiles/BankStatementReaders.h"
#include "bookkeeping/bankfiles/BankStatementRoads.h"

#include "core/rules/AgendaTexts.h"

#include <algorithm>

namespace {

const QString KTitles = QStringLiteral("Titul uctu;Ucet;Mena;Zostatok");
const QString KColumns =
    QStringLiteral("Z účtu;Suma;Mena;Dátum;Valuta;Banka;Adresa banky;Adresa banky;Účet príjemcu;Meno príjemcu;"
                   "Adresa príjemcu;Adresa príjemcu;Adresa príjemcu;Detail transakcie;Detail transakcie;"
                   "Detail transakcie;Detail transakcie;Detail transakcie;Detail transakcie;Konštantný symbol;"
                   "Variabilný symbol;Špeciálny symbol;Platobny titul;Referencia banky");

// The details of the transaction that are not the bank's own words.
bool IsPaymentDetail(const QString &detail)
{
    return !detail.isEmpty() && !detail.contains(QStringLiteral("VKLAD POKLADNA")) &&
           !detail.contains(QStringLiteral("CAK-LCD")) && !detail.contains(QStringLiteral("KS: "));
}

bool ReadUniCreditLine(const TFileLine &text, TImportBankData &line)
{
    TBankLineFields fields(text, u';');
    line.AccountNr = StripLeadingZerosSigned(fields.Next());
    line.BankCode = QStringLiteral("1111");
    const bool amount = AmountOfText(fields.Next(), u',', line.Amount);
    fields.Skip(1);
    const bool dated = DateOfLength(fields.Next(), 10, KIsoDate, line.EntryDate);
    fields.Skip(1);
    line.CounterBankCode = fields.Next();
    fields.Skip(2);
    line.CounterAccountNr = StripLeadingZerosSigned(fields.Next());
    line.Note = fields.Next();
    fields.Skip(3);
    for (int i = 0; i < 6; ++i) {
        const QString detail = fields.Next();
        if (IsPaymentDetail(detail))
            line.Note = line.Note.isEmpty() ? detail : line.Note + QStringLiteral(" - ") + detail;
    }
    line.Note.replace(QStringLiteral("VS: "), QStringLiteral("VS:"));
    line.ConstSymbol = fields.Next();
    line.VarSymbol = fields.Next();
    line.SpecSymbol = fields.Next();
    return dated && amount && fields.Whole();
}

} // namespace

bool ReadUniCreditFile(const QString &fileName, TImportBankLines &lines, TBankFileRead *read)
{
    const QByteArray bytes = BankStatementFileBytes(fileName);
    TBankStatementLines file(bytes, read);
    if (file.EncodingRefused(read))
        return false;
    // The decoder drops the byte-order mark, which the file must have.
    QString titles, account, columns;
    if (!bytes.startsWith(KUtf8ByteOrderMark) || !file.Next(titles) || titles.trimmed() != KTitles ||
        !file.Next(account) || account.trimmed().isEmpty() || !file.Next(columns) || columns.trimmed() != KColumns)
        return StopAt(read, std::max(file.Number(), 1));
    return ReadEachLine(file, lines, read, ReadUniCreditLine);
}
