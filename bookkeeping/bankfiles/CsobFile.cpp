// ČSOB, "XML": the statement FINSTA03 of the document element, its own
// account "number/bank" in S25_CISLO_UCTU and its transactions FINSTA05 in
// the order of the file.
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

bool ReadCsobFile(const QString &fileName, TImportBankLines &lines, int *stopLine)
{
    TBankStatementXml xml;
    if (!xml.ParseFile(fileName, stopLine))
        return false;
    const int statement = xml.Child(xml.Root(), u"FINSTA03");
    const QString account = xml.ChildText(statement, u"S25_CISLO_UCTU");
    const qsizetype slash = account.indexOf(u'/');
    return ReadXmlTransactions(
        xml, statement, u"FINSTA05", TXmlOrder::AsInFile, lines, stopLine, [&](int t, TImportBankData &line) {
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
