/*
 * Turns the journal's entries into the lines of the bank and cash page and of the service pages.
 * Both builders take the entries in list order, apply the same test, IsLineOfSelection, and number
 * what passes from 1. An entry therefore has the same line number on each kind of page, which lets
 * a reader follow it across them. ServicePageColumns decides how the services are spread over
 * pages.
 */
#include "bookkeeping/reports/MoneyJournalRows.h"

#include "core/rules/DocNumbering.h"
#include "db/FixedRows.h"

namespace {
bool IsLineOfSelection(const TBookEntryRec &entry, const TSplitIndex &splits, const TMoneyJournalSelection &selection)
{
    // To + 1 with < takes in the whole last day, including entries with a time of day.
    return entry.EntryDate >= selection.Period.From && entry.EntryDate < selection.Period.To + 1 &&
           PassesFilter(entry, selection.Filter, splits);
}

// Turns the NullAmount marker into an empty optional, so the marker itself is not printed as a
// balance.
std::optional<double> BalanceOf(const TBookEntryRec &entry)
{
    if (entry.RunningBalance == NullAmount)
        return std::nullopt;
    return entry.RunningBalance;
}
} // namespace

std::vector<TMoneyJournalLine> BuildMoneyJournalLines(const std::vector<TBookEntryRec> &entries,
                                                      const std::vector<TBankAccountRec> &bankAccounts,
                                                      const TSplitIndex &splits,
                                                      const TMoneyJournalSelection &selection)
{
    std::vector<TMoneyJournalLine> lines;
    for (const TBookEntryRec &entry : entries) {
        if (!IsLineOfSelection(entry, splits, selection))
            continue;
        TMoneyJournalLine line;
        line.LineNr = static_cast<int>(lines.size()) + 1;
        line.EntryDate = entry.EntryDate;
        line.VoucherNr = VoucherNumberText(bankAccounts, entry.VoucherNr, entry.BankAccountId, entry.IsIncome);
        line.Description = entry.Description;
        // Positive ids are bank accounts. An entry that is neither bank nor cash desk, such as an
        // internal voucher, leaves all six columns empty but still gets a line.
        if (entry.BankAccountId > 0) {
            (entry.IsIncome ? line.BankIncome : line.BankExpense) = entry.Payment;
            line.BankBalance = BalanceOf(entry);
        } else if (entry.BankAccountId == baCashDesk) {
            (entry.IsIncome ? line.CashIncome : line.CashExpense) = entry.Payment;
            line.CashBalance = BalanceOf(entry);
        }
        // In single entry the transit columns are filled in addition to the account's own. A
        // transfer of 100 puts 100 into TransitIncome on its outgoing entry and 100 into
        // TransitExpense on its incoming one, so the two sums match once both are listed.
        if (selection.Mode == TBookkeeping::SingleEntry) {
            if (entry.PurposeId == fpTransferOut) // out of an account: into the transit items
                line.TransitIncome = entry.Payment;
            else if (entry.PurposeId == fpTransferIn)
                line.TransitExpense = entry.Payment;
        } else if (entry.BankAccountId == baInternalVouchers) {
            (entry.IsIncome ? line.TransitIncome : line.TransitExpense) = entry.Payment;
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<int> ServicePageColumns(int serviceCount)
{
    if (serviceCount <= KServiceColumnsPerPage)
        return {serviceCount};
    // Two pages share the services evenly, the first taking the odd one: if the limit were 12, 15
    // services would give 8 and 7, not 12 and 3. Beyond two pages each is filled up and the last
    // takes the rest, so 30 would give 12, 12 and 6.
    if (serviceCount <= 2 * KServiceColumnsPerPage)
        return {serviceCount - serviceCount / 2, serviceCount / 2};
    std::vector<int> pages;
    for (int left = serviceCount; left > 0; left -= KServiceColumnsPerPage)
        pages.push_back(std::min(left, KServiceColumnsPerPage));
    return pages;
}

std::vector<TServicePageLine> BuildServicePageLines(const std::vector<TBookEntryRec> &entries,
                                                    const TSplitIndex &splits, const TServiceList &services,
                                                    int firstService, int columns, bool income,
                                                    const TMoneyJournalSelection &selection)
{
    std::vector<TServicePageLine> lines;
    for (const TBookEntryRec &entry : entries) {
        if (!IsLineOfSelection(entry, splits, selection))
            continue;
        TServicePageLine line;
        line.LineNr = static_cast<int>(lines.size()) + 1;
        // An entry of the other kind still gets its numbered line, without payments. Skipping it
        // would break the numbering shared with the bank and cash page.
        if (entry.IsIncome == income)
            for (int k = 0; k < columns && k < KServiceColumnsPerPage; ++k) {
                const size_t service = static_cast<size_t>(firstService + k);
                // Columns beyond the end of the service list are left without a payment.
                if (service < services.size())
                    line.Payment[static_cast<size_t>(k)] =
                        splits.Payment(entry.BookEntryId, services[service].ServiceId);
            }
        lines.push_back(line);
    }
    return lines;
}

QString MoneyJournalFilterText(const QStringList &chosenItems)
{
    // An empty list gives an empty text, for which the page header prints no filter line.
    return chosenItems.join(QStringLiteral("  -  "));
}
