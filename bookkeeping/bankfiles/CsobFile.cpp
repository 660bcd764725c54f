// ČSOB, "XML" (*.xml): an XML document (the conventions of
// BankStatementReaders.h). Under its document element the statement
// FINSTA03 holds the own account "number/bank code" in S25_CISLO_UCTU and
// the transactions FINSTA05 (its other children are passed over), taken in
// the order of the file.
//
//   element                   meaning                form
//   FINSTA03/S25_CISLO_UCTU   own account and bank   "0123456789/7500": the text
//                                                    before the first "/" and after it
//   FINSTA05/DPROCD           booking date           "dd.mm.yyyy"
//   FINSTA05/S61_CASTKA       amount                 decimal comma ("19,99")
//   FINSTA05/S61_CD_INDIK     debit or credit        "D" or "DR" makes an amount
//                                                    without a sign paid; a signed
//                                                    amount keeps its sign
//   FINSTA05/PART_ID1_1       description
//   FINSTA05/S86_VARSYMOUR    variable symbol
//   FINSTA05/S86_KONSTSYM     constant symbol
//   FINSTA05/S86_SPECSYMOUR   specific symbol
//
//   <FINSTA><FINSTA03><S25_CISLO_UCTU>0123456789/7500</S25_CISLO_UCTU><FINSTA05><DPROCD>05.03.2013</DPROCD>
//   <S61_CASTKA>19,99</S61_CASTKA><S61_CD_INDIK>D</S61_CD_INDIK><PART_ID1_1>Energie</PART_ID1_1></FINSTA05>
//   </FINSTA03></FINSTA>
#include "bookkeeping/bankfiles/BankFields.h"
#include "bookkeeping/bankfiles/BankStatementReaders.h"
#include "bookkeeping/bankfiles/BankStatementRoads.h"
#include "bookkeeping/bankfiles/BankStatementXml.h"

namespace {

// An amount without its sign is money paid when the debit/credit mark says
// debit; a signed amount keeps its sign.
bool CsobAmount(const QString &text, const QString &debitCredit, double &amount)
{
    if (!AmountOfText(text, u',', amount))
        return false;
    const QString mark = debitCredit.trimmed();
    const bool signedAmount = text.startsWith(u'-') || text.startsWith(u'+');
    if (!signedAmount && (mark == u"D" || mark == u"DR") && amount > 0)
        amount = -amount;
    return true;
}

} // namespace

bool ReadCsobFile(const QString &fileName, TImportBankLines &lines, TBankFileRead *read)
{
    TBankStatementXml xml;
    if (!xml.ParseFile(fileName, read))
        return false;
    const int statement = xml.Child(xml.Root(), u"FINSTA03");
    const QString account = xml.ChildText(statement, u"S25_CISLO_UCTU");
    const qsizetype slash = account.indexOf(u'/');
    return ReadXmlTransactions(
        xml, statement, u"FINSTA05", TXmlOrder::AsInFile, lines, read, [&](int t, TImportBankData &line) {
            line.AccountNr = slash < 0 ? account : account.left(slash);
            line.BankCode = slash < 0 ? QString() : account.mid(slash + 1);
            if (!DateByPosition(xml.ChildText(t, u"DPROCD"), KDayMonthYear, line.EntryDate) ||
                !CsobAmount(xml.ChildText(t, u"S61_CASTKA"), xml.ChildText(t, u"S61_CD_INDIK"), line.Amount))
                return false;
            line.Note = xml.ChildText(t, u"PART_ID1_1");
            line.VarSymbol = xml.ChildText(t, u"S86_VARSYMOUR");
            line.ConstSymbol = xml.ChildText(t, u"S86_KONSTSYM");
            line.SpecSymbol = xml.ChildText(t, u"S86_SPECSYMOUR");
            return true;
        });
}
