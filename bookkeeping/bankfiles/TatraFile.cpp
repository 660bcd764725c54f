// Tatra banka, "XML" (*.xml): an XML document (the conventions of
// BankStatementReaders.h). Under its document element the statement STMTRS
// holds the own account in BANKACCTFROM and the transactions STMTTRN in
// BANKTRANLIST (its other children are passed over); they are taken from
// the last to the first. A statement without STMTRS or BANKTRANLIST holds
// no transaction.
//
//   element                   meaning                form
//   BANKACCTFROM/ACCTID       own account            as it stands
//   BANKACCTFROM/BANKID       own bank code
//   STMTTRN/DTPOSTED          booking date           "yyyymmdd", what follows
//                                                    not read ("20130306120000.000")
//   STMTTRN/TRNAMT            amount                 decimal point ("-19.99")
//   STMTTRN/TRNTYPE           kind                   "DEBIT" makes the amount paid
//                                                    whatever its sign; any other
//                                                    keeps the sign
//   STMTTRN/NAME              description
//   STMTTRN/TRNVASYM          variable symbol
//   STMTTRN/TRNCOSYM          constant symbol
//   STMTTRN/TRNSPSYM          specific symbol
//
//   <OFX><STMTRS><BANKACCTFROM><BANKID>1100</BANKID><ACCTID>2612345678</ACCTID></BANKACCTFROM>
//   <BANKTRANLIST><STMTTRN><TRNTYPE>CREDIT</TRNTYPE><DTPOSTED>20130305</DTPOSTED><TRNAMT>125.50</TRNAMT>
//   <NAME>Novák Ján</NAME><TRNVASYM>7</TRNVASYM></STMTTRN></BANKTRANLIST></STMTRS></OFX>
#include "bookkeeping/bankfiles/BankFields.h"
#include "bookkeeping/bankfiles/BankStatementReaders.h"
#include "bookkeeping/bankfiles/BankStatementRoads.h"
#include "bookkeeping/bankfiles/BankStatementXml.h"

bool ReadTatraFile(const QString &fileName, TImportBankLines &lines, TBankFileRead *read)
{
    TBankStatementXml xml;
    if (!xml.ParseFile(fileName, read))
        return false;
    const int statement = xml.Child(xml.Root(), u"STMTRS");
    const int account = xml.Child(statement, u"BANKACCTFROM");
    return ReadXmlTransactions(xml, xml.Child(statement, u"BANKTRANLIST"), u"STMTTRN", TXmlOrder::Reversed, lines, read,
                               [&](int t, TImportBankData &line) {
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
