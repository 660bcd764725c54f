#include "bookkeeping/journal/JournalColumns.h"

#include "bookkeeping/purposes/FixedPurposes.h"
#include "core/rules/CurrencyFormat.h"
#include "core/rules/DocNumbering.h"
#include "core/rules/DocNumbers.h"

#include <QDate>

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

TSplitIndex::TSplitIndex(const std::vector<TServicePaymentRec> &splits) : FSplits(&splits)
{
    FRanges.reserve(splits.size());
    for (size_t i = 0; i < splits.size(); ++i) {
        auto [it, inserted] = FRanges.try_emplace(splits[i].DocumentId, i, i + 1);
        if (!inserted)
            it->second.second = i + 1; // the readers give the splits by entry
    }
}

double TSplitIndex::Payment(int32_t bookEntryId, int32_t serviceId) const
{
    const auto it = FRanges.find(bookEntryId);
    if (it == FRanges.end())
        return 0;
    for (size_t i = it->second.first; i < it->second.second; ++i) {
        const TServicePaymentRec &split = (*FSplits)[i];
        if (split.DocumentId == bookEntryId && split.ServiceId == serviceId)
            return split.Payment;
    }
    return 0;
}

int32_t TSplitIndex::EntryServiceId(int32_t bookEntryId, int32_t purposeId) const
{
    if (purposeId >= 2 && purposeId <= 5)
        return -1;
    const auto it = FRanges.find(bookEntryId);
    return it == FRanges.end() ? -1 : (*FSplits)[it->second.first].ServiceId;
}

TJournalReaders JournalReaders(TBookkeeping mode)
{
    const bool single = mode == TBookkeeping::SingleEntry;
    return {single ? &GetBookEntries : &GetDBookEntries, single ? &GetBankAccounts : &GetDBankAccounts,
            &GetServicePayments};
}

std::vector<TJournalColumn> MoneyJournalColumns(const TServiceList &services)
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
        {K::TransitIn, income, 80, true},
        {K::TransitOut, QStringLiteral("Výdaj"), 80, true},
    };
    for (const K kind : {K::ServiceIncome, K::ServiceExpense})
        for (const TServiceRec &service : services)
            columns.push_back({kind, service.Name, 80, true, service.ServiceId});
    return columns;
}

std::vector<TJournalColumnGroup> MoneyJournalGroups(int serviceCount)
{
    std::vector<TJournalColumnGroup> groups = {{QStringLiteral("PEŇAŽNÝ DENNÍK"), 0, 3, 270},
                                               {QStringLiteral("Bankový účet"), 4, 6},
                                               {QStringLiteral("Pokladňa"), 7, 9},
                                               {QStringLiteral("Priebežné"), 10, 11}};
    if (serviceCount > 0) {
        groups.push_back({QStringLiteral("Príjmy"), 12, 11 + serviceCount});
        groups.push_back({QStringLiteral("Výdavky"), 12 + serviceCount, 11 + 2 * serviceCount});
    }
    return groups;
}

namespace {

QString EntryAmount(const TBookEntryRec &entry, bool shown)
{
    return shown ? FormatConvertedAmount(entry.EntryDate, entry.Payment) : QString();
}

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
    const bool bank = entry.BankAccountId > 0;
    const bool cash = entry.BankAccountId == 0;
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
    case K::TransitIn:
        return EntryAmount(entry, entry.PurposeId == fpTransferOut);
    case K::TransitOut:
        return EntryAmount(entry, entry.PurposeId == fpTransferIn);
    case K::ServiceIncome:
    case K::ServiceExpense:
        if (entry.IsIncome != (column.Kind == K::ServiceIncome))
            return QString();
        return FormatConvertedAmountOrEmpty(entry.EntryDate, splits.Payment(entry.BookEntryId, column.ServiceId));
    }
    return QString();
}
