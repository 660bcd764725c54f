/*
 * Lays out the columns and header groups of the journal for both bookkeeping modes and turns one
 * entry into the text of one cell. A single builder lists the columns, and the group functions
 * describe that list by position, so the two must change together and be called with the same mode
 * and the same services. JournalCellText picks the text by column kind, and for the service
 * columns it looks the amount up in a TSplitIndex built beforehand from the service payments. The
 * mode also selects the reader functions that supply entries and bank accounts.
 */
#include "bookkeeping/journal/JournalColumns.h"

#include "core/rules/CurrencyFormat.h"
#include "core/rules/DocNumbering.h"
#include "core/rules/DocNumbers.h"
#include "db/FixedRows.h"

#include <QDate>

// The sign tells the two columns of a service apart: service 5 gives 5 for its income column and
// -5 for its expense column. 0 marks a column that belongs to no service.
int TJournalColumn::Tag() const
{
    switch (Kind) {
    case TJournalColumnKind::ServiceIncome:
        return ServiceId;
    case TJournalColumnKind::ServiceExpense:
        return -ServiceId;
    default:
        return 0;
    }
}

// Keeps a pointer to the caller's vector, not a copy, so the vector must outlive the index and
// stay unchanged while it is used. Each entry id maps to a half-open range of positions: entry ids
// 7, 7, 9 give 7 the range 0 to 2 and 9 the range 2 to 3.
TSplitIndex::TSplitIndex(const std::vector<TServicePaymentRec> &splits) : FSplits(&splits)
{
    FRanges.reserve(splits.size());
    for (size_t i = 0; i < splits.size(); ++i) {
        auto [it, inserted] = FRanges.try_emplace(splits[i].DocumentId, i, i + 1);
        if (!inserted)
            it->second.second = i + 1; // the readers give the splits by entry
    }
}

// Gives 0 both for an entry without splits and for a service the entry has no split for. If a
// service occurs twice within an entry, the first split counts and the amounts are not added up.
double TSplitIndex::Payment(int32_t bookEntryId, int32_t serviceId) const
{
    const auto it = FRanges.find(bookEntryId);
    if (it == FRanges.end())
        return 0;
    for (size_t i = it->second.first; i < it->second.second; ++i) {
        const TServicePaymentRec &split = (*FSplits)[i];
        // The entry id is compared again because a range runs from the first to the last split of
        // its entry and would enclose foreign splits if the input were not grouped.
        if (split.DocumentId == bookEntryId && split.ServiceId == serviceId)
            return split.Payment;
    }
    return 0;
}

// Answers with the service of the entry's first split, or -1 when there is none.
int32_t TSplitIndex::EntryServiceId(int32_t bookEntryId, int32_t purposeId) const
{
    // Relies on the numeric order of the purpose constants: every purpose from fpAdvancePayment up
    // to fpTransferOut counts as having no service, even if splits exist. A constant inserted
    // between them falls under this rule too.
    if (purposeId >= fpAdvancePayment && purposeId <= fpTransferOut)
        return -1;
    const auto it = FRanges.find(bookEntryId);
    return it == FRanges.end() ? -1 : (*FSplits)[it->second.first].ServiceId;
}

// Returns copies, so the result stays valid after the index and its vector are gone.
std::vector<TServicePaymentRec> TSplitIndex::Of(int32_t bookEntryId) const
{
    const auto it = FRanges.find(bookEntryId);
    if (it == FRanges.end())
        return {};
    std::vector<TServicePaymentRec> out;
    for (size_t i = it->second.first; i < it->second.second; ++i)
        if ((*FSplits)[i].DocumentId == bookEntryId)
            out.push_back((*FSplits)[i]);
    return out;
}

// Only the entry and bank account readers differ by mode; the service payments come from the same
// reader in both.
TJournalReaders JournalReaders(TBookkeeping mode)
{
    const bool single = mode == TBookkeeping::SingleEntry;
    return {mode, single ? &GetBookEntries : &GetDBookEntries, single ? &GetBankAccounts : &GetDBankAccounts,
            &GetServicePayments};
}

namespace {

std::vector<TJournalColumn> JournalColumnsWith(const TServiceList &services, bool internalColumns)
{
    using K = TJournalColumnKind;
    const QString income = QStringLiteral("Príjem");
    const QString expense = QStringLiteral("Výdavok");
    const QString balance = QStringLiteral("Zostatok");
    std::vector<TJournalColumn> columns = {
        {K::Sequence, QStringLiteral("Por. číslo"), 50, true},
        {K::Date, QStringLiteral("Dátum"), 80, false},
        {K::Voucher, QStringLiteral("Doklad číslo"), 80, false},
        {K::Description, QStringLiteral("Popis operácie"), 220, false},
        {K::BankIncome, income, 80, true},
        {K::BankExpense, expense, 80, true},
        {K::BankBalance, balance, 85, true},
        {K::CashIncome, income, 80, true},
        {K::CashExpense, expense, 80, true},
        {K::CashBalance, balance, 85, true},
    };
    // The internal pair goes in before the transit pair and moves it from positions 10 and 11 to
    // 12 and 13, which the voucher groups count on.
    if (internalColumns) {
        columns.push_back({K::InternalIncome, income, 80, true});
        columns.push_back({K::InternalExpense, QStringLiteral("Výdaj"), 80, true});
    }
    columns.push_back({K::TransitIn, income, 80, true});
    columns.push_back({K::TransitOut, QStringLiteral("Výdaj"), 80, true});
    // The kinds form the outer loop, so all service incomes stand before all service expenses, as
    // the two service groups require.
    for (const K kind : {K::ServiceIncome, K::ServiceExpense})
        for (const TServiceRec &service : services)
            columns.push_back({kind, service.Name, 80, true, service.ServiceId});
    return columns;
}

// Needs at least one fixed group, since the service groups start right after the last one. With
// the money journal ending at 11 and two services, incomes take 12 to 13 and expenses 14 to 15.
// Without services no group is added, as its last column would lie before its first.
std::vector<TJournalColumnGroup> JournalGroupsWith(std::vector<TJournalColumnGroup> groups, int serviceCount)
{
    const int first = groups.back().Last + 1;
    if (serviceCount > 0) {
        groups.push_back({QStringLiteral("Príjmy"), first, first + serviceCount - 1});
        groups.push_back({QStringLiteral("Výdavky"), first + serviceCount, first + 2 * serviceCount - 1});
    }
    return groups;
}

} // namespace

std::vector<TJournalColumn> MoneyJournalColumns(const TServiceList &services)
{
    return JournalColumnsWith(services, false);
}

std::vector<TJournalColumnGroup> MoneyJournalGroups(int serviceCount)
{
    return JournalGroupsWith({{QStringLiteral("PEŇAŽNÝ DENNÍK"), 0, 3, 270},
                              {QStringLiteral("Bankový účet"), 4, 6},
                              {QStringLiteral("Pokladňa"), 7, 9},
                              {QStringLiteral("Priebežné"), 10, 11}},
                             serviceCount);
}

std::vector<TJournalColumn> VoucherJournalColumns(const TServiceList &services)
{
    return JournalColumnsWith(services, true);
}

// The positions match the column list with the internal pair included, so the service columns
// start at 14 here instead of 12.
std::vector<TJournalColumnGroup> VoucherJournalGroups(int serviceCount)
{
    return JournalGroupsWith({{QStringLiteral("ÚČTOVNÉ DOKLADY"), 0, 3, 270},
                              {QStringLiteral("Bankový účet"), 4, 6},
                              {QStringLiteral("Pokladňa"), 7, 9},
                              {QStringLiteral("Interné"), 10, 11},
                              {QStringLiteral("Peniaze na ceste"), 12, 13}},
                             serviceCount);
}

std::vector<TJournalColumn> JournalColumnsOf(TBookkeeping mode, const TServiceList &services)
{
    return mode == TBookkeeping::SingleEntry ? MoneyJournalColumns(services) : VoucherJournalColumns(services);
}

std::vector<TJournalColumnGroup> JournalGroupsOf(TBookkeeping mode, int serviceCount)
{
    return mode == TBookkeeping::SingleEntry ? MoneyJournalGroups(serviceCount) : VoucherJournalGroups(serviceCount);
}

// A position outside the list is no group end, so callers may pass -1.
bool IsJournalGroupEnd(const std::vector<TJournalColumn> &columns, int column)
{
    using K = TJournalColumnKind;
    if (column < 0 || column >= static_cast<int>(columns.size()))
        return false;
    switch (columns[column].Kind) {
    case K::Description:
    case K::BankBalance:
    case K::CashBalance:
    case K::InternalExpense:
    case K::TransitOut:
        return true;
    case K::ServiceIncome:
        // The income columns vary in number, so their end is found by looking at the next column;
        // the size test comes first to keep that look inside the vector.
        return column + 1 == static_cast<int>(columns.size()) || columns[column + 1].Kind != K::ServiceIncome;
    default:
        return false;
    }
}

namespace {

QString EntryAmount(const TBookEntryRec &entry, bool shown)
{
    return shown ? FormatConvertedAmount(entry.EntryDate, entry.Payment) : QString();
}

// NullAmount stands for a missing balance and leaves the cell empty, while a balance of zero is
// still formatted.
QString EntryBalance(const TBookEntryRec &entry, bool shown)
{
    return shown && entry.RunningBalance != NullAmount ? FormatConvertedAmount(entry.EntryDate, entry.RunningBalance)
                                                       : QString();
}

} // namespace

QString JournalCellText(const TJournalColumn &column, const TBookEntryRec &entry,
                        const std::vector<TBankAccountRec> &bankAccounts, const TSplitIndex &splits)
{
    using K = TJournalColumnKind;
    // A positive id is taken as a bank account; the cash desk and the internal vouchers are
    // recognised by their own constants.
    const bool bank = entry.BankAccountId > 0;
    const bool cash = entry.BankAccountId == baCashDesk;
    switch (column.Kind) {
    case K::Sequence:
        return DocSequenceText(entry.SequenceNr);
    case K::Date:
        return QDateFromDate(entry.EntryDate).toString(QStringLiteral("dd.MM.yyyy"));
    case K::Voucher:
        return VoucherNumberText(bankAccounts, entry.VoucherNr, entry.BankAccountId, entry.IsIncome);
    case K::Description:
        return entry.Description;
    case K::BankIncome:
        return EntryAmount(entry, bank && entry.IsIncome);
    case K::BankExpense:
        return EntryAmount(entry, bank && !entry.IsIncome);
    case K::BankBalance:
        return EntryBalance(entry, bank);
    case K::CashIncome:
        return EntryAmount(entry, cash && entry.IsIncome);
    case K::CashExpense:
        return EntryAmount(entry, cash && !entry.IsIncome);
    case K::CashBalance:
        return EntryBalance(entry, cash);
    case K::InternalIncome:
        return EntryAmount(entry, entry.BankAccountId == baInternalVouchers && entry.IsIncome);
    case K::InternalExpense:
        return EntryAmount(entry, entry.BankAccountId == baInternalVouchers && !entry.IsIncome);
    case K::TransitIn:
        // The sides cross over: a transfer out of an account or the cash desk is what comes into
        // transit, and a transfer in takes it out again. The purpose alone decides, so the same
        // amount can also show in a bank or cash column.
        return EntryAmount(entry, entry.PurposeId == fpTransferOut);
    case K::TransitOut:
        return EntryAmount(entry, entry.PurposeId == fpTransferIn);
    case K::ServiceIncome:
    case K::ServiceExpense:
        // An entry fills just the side it belongs to: for an expense entry the service income
        // column compares false with true and stays empty, and the split is looked up only for the
        // expense column.
        if (entry.IsIncome != (column.Kind == K::ServiceIncome))
            return QString();
        return FormatConvertedAmountOrEmpty(entry.EntryDate, splits.Payment(entry.BookEntryId, column.ServiceId));
    }
    return QString();
}
