/*
 * Completes entries for the import list: fills in the chosen own account and limits symbol width
 * on appending.
 */
#include "bookkeeping/bankfiles/ImportBankData.h"

#include "core/rules/AgendaTexts.h"

void TakeOwnAccount(TImportBankData &line, const TOwnAccount &own)
{
    line.AccountNr = StripLeadingZerosSigned(own.AccountNr);
    line.BankCode = own.BankCode;
}

void AppendBankLine(TImportBankLines &lines, TImportBankData line)
{
    // Keeps the first ten characters; shorter symbols stay unchanged.
    line.ConstSymbol.truncate(KBankSymbolWidth);
    line.SpecSymbol.truncate(KBankSymbolWidth);
    lines.push_back(std::move(line));
}
