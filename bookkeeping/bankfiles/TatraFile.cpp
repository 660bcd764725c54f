// Tatra banka, "XML": the statement STMTRS of the document element, its own
// account in BANKACCTFROM and its transactions STMTTRN in BANKTRANLIST,
// taken from the last to the first.
#include "bookkeeping/bankfiles/BankFields.h"
#include "bookkeeping/bankfiles/BankStatementReaders.h"
#include "bookkeeping/bankfiles/BankStatementRoads.h"
#include "bookkeeping/bankfiles/BankStatementXml.h"

bool ReadTatraFile(const QString &fileName, TImportBankLines &lines, int *stopLine)
{
    TBankStatementXml xml;
    if (!xml.ParseFile(fileName, stopLine))
        return false;
    const int statement = xml.Child(xml.Root(), u"STMTRS");
    const int account = xml.Child(statement, u"BANKACCTFROM");
    return ReadXmlTransactions(xml, xml.Child(statement, u"BANKTRANLIST"), u"STMTTRN", TXmlOrder::Reversed, lines,
                               stopLine, [&](int t, TImportBankData &line) {
                                   line.AccountNr = xml.ChildText(account, u"ACCTID");
                                   line.BankCode = xml.ChildText(account, u"BANKID");
                                   if (!DateByPosition(xml.ChildText(t, u"DTPOSTED"), KYearMonthDay, line.EntryDate) ||
                                       !AmountOfText(xml.ChildText(t, u"TRNAMT"), u'.', line.Amount))
                                       return false;
                                   // A debit is money paid, whatever sign its amount carries.
                                   if (xml.ChildText(t, u"TRNTYPE") == u"DEBIT" && line.Amount > 0)
                                       line.Amount = -line.Amount;
                                   line.Note = xml.ChildText(t, u"NAME");
                                   line.VarSymbol = xml.ChildText(t, u"TRNVASYM");
                                   line.ConstSymbol = xml.ChildText(t, u"TRNCOSYM");
                                   line.SpecSymbol = xml.ChildText(t, u"TRNSPSYM");
                                   return true;
                               });
}
