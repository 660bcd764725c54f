// UniCredit Bank, "CSV": a UTF-8 file with its byte-order mark, fields
// separated by ";", three lines of header (titles, the account, column
// names), then every line a transaction. The texts are taken in
// Windows-1250: a character without a place there becomes "?".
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

bool ReadUniCreditFile(const QString &fileName, TImportBankLines &lines, int *stopLine)
{
    const QByteArray bytes = BankStatementFileBytes(fileName);
    TBankStatementLines file(bytes, TBankStatementCode::Utf8);
    // The decoder drops the byte-order mark, which the file must have.
    QString titles, account, columns;
    if (!bytes.startsWith(KUtf8ByteOrderMark) || !file.Next(titles) || titles.trimmed() != KTitles ||
        !file.Next(account) || account.trimmed().isEmpty() || !file.Next(columns) || columns.trimmed() != KColumns)
        return StopAt(stopLine, std::max(file.Number(), 1));
    return ReadEachLine(file, lines, stopLine, ReadUniCreditLine);
}
