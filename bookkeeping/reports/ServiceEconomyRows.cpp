/*
 * Gathers the figures of one service or part for a period into a TServiceEconomy.
 * BuildServiceEconomy names the service and captions the balances, takes the sums from
 * SumServices, has the opening balance worked out for a whole service and lets AddEconomyLines
 * collect the itemised entries. The opening balance is added up from splits, while a line shows
 * the full payment of its entry. Entries come in two lists: entriesById for the sums and balances,
 * sources.Entries for the order of the printed lines.
 */
#include "bookkeeping/reports/ServiceEconomyRows.h"

#include "core/base/AmountFormat.h"
#include "core/base/Calendar.h"
#include "core/base/Currency.h"
#include "core/rules/DocNumbering.h"
#include "core/rules/DocNumbers.h"
#include "core/rules/MoneyLookups.h"
#include "core/state/OpenedYear.h"
#include "core/state/YearCurrency.h"
#include "db/FixedRows.h"

namespace {

double SignedSplit(const TBookEntryRec &entry, const TServicePaymentRec &split)
{
    // An expense counts as negative, so adding the results gives income less expense.
    return entry.IsIncome ? split.Payment : -split.Payment;
}

// The net of the service's splits of the entries whose date of the view lies
// in from .. to (to excluded), each converted to the currency of target
// (none: unconverted).
double ServiceNet(int32_t serviceId, const std::vector<TBookEntryRec> &entriesById,
                  const std::vector<TServicePaymentRec> &splits, TDateTime from, TDateTime to, bool dateView,
                  TDateTime target)
{
    double net = 0;
    ForEachEntrySplit(entriesById, splits, [&](const TBookEntryRec &entry, const TServicePaymentRec &split) {
        const TDateTime date = EntryViewDate(entry, dateView);
        // With the end excluded, adjoining ranges can be added up without counting a day twice.
        if (split.ServiceId != serviceId || date < from || date >= to)
            return;
        const double amount = SignedSplit(entry, split);
        net += target == NullDate ? amount : ConvertAmountBetweenDates(entry.EntryDate, amount, target);
    });
    return net;
}

QString EconomyDay(TDateTime date)
{
    return QDateFromDate(date).toString(QStringLiteral("dd.MM.yyyy"));
}

QString EconomyMonth(TDateTime date)
{
    // The quotes keep the separator literal: a date in March 2008 gives "03 / 2008".
    return QDateFromDate(date).toString(QStringLiteral("MM' / 'yyyy"));
}

const TServiceRec *FindService(const TServiceList &services, int32_t serviceId)
{
    // The pointer leads into the caller's list. When the id is not found, BuildServiceEconomy
    // leaves the service's name empty and the balances out.
    for (const TServiceRec &service : services)
        if (service.ServiceId == serviceId)
            return &service;
    return nullptr;
}

QString PartName(const TServicePartList &parts, int32_t servicePartId)
{
    // 0 is a valid choice, the remainder outside the parts, so it is answered before the search.
    // An unknown id gives an empty text.
    if (servicePartId == 0)
        return NoServicePartText();
    for (const TServicePartRec &part : parts)
        if (part.ServicePartId == servicePartId)
            return part.Name;
    return {};
}

void AddEconomyLines(TServiceEconomy &economy, const TServiceEconomyChoice &choice,
                     const TServiceReportSources &sources)
{
    for (const TBookEntryRec &entry : *sources.Entries) {
        // A part id of -1 skips the part test, while 0 is compared like any other id and so
        // selects the entries without a part.
        if (!IsDateInReportRange(EntryViewDate(entry, choice.DateView), choice.Period) ||
            (choice.ServicePartId != -1 && entry.ServicePartId != choice.ServicePartId) ||
            GetEntryServiceId(sources.Mode, entry.BookEntryId, entry.PurposeId, *sources.Splits) != choice.ServiceId)
            continue;
        TServiceEconomyLine line;
        // Counts the accepted entries, so the numbers run from 1 without gaps whatever was
        // filtered out.
        line.LineNr = static_cast<int>(economy.Lines.size()) + 1;
        line.SequenceNr = DocSequenceText(entry.SequenceNr);
        line.EntryDate = entry.EntryDate;
        line.VoucherNr = VoucherNumberText(*sources.BankAccounts, entry.VoucherNr, entry.BankAccountId, entry.IsIncome);
        line.Description = entry.Description;
        // The sums below add this converted number, not its printed text.
        const double amount = ConvertAmountBetweenDates(entry.EntryDate, entry.Payment, choice.Period.From);
        const QString text = FormatAmountN(2, amount);
        // The order of the tests matters: ids above 0 are bank accounts, then internal vouchers
        // are picked out, and what remains is cash. An internal income of 50 is shown in the cash
        // column in brackets, but raises SumInternIncome and leaves SumCashIncome alone.
        if (entry.BankAccountId > 0) {
            (entry.IsIncome ? line.BankIncome : line.BankExpense) = text;
            (entry.IsIncome ? economy.SumBankIncome : economy.SumBankExpense) += amount;
        } else if (entry.BankAccountId == baInternalVouchers) {
            (entry.IsIncome ? line.CashIncome : line.CashExpense) = QStringLiteral("( ") + text;
            (entry.IsIncome ? line.IDIncome : line.IDExpense) = QStringLiteral(")");
            (entry.IsIncome ? economy.SumInternIncome : economy.SumInternExpense) += amount;
            economy.HasInternal = true;
        } else {
            (entry.IsIncome ? line.CashIncome : line.CashExpense) = text;
            (entry.IsIncome ? economy.SumCashIncome : economy.SumCashExpense) += amount;
        }
        economy.Lines.push_back(line);
    }
}

} // namespace

double ServiceOpeningBalance(const TServiceRec &service, const std::vector<TBookEntryRec> &entriesById,
                             const std::vector<TServicePaymentRec> &splits, TDateTime start, bool dateView)
{
    // For a start on 1 April this covers 1 January to 31 March; for 1 January the range is empty
    // and the balance 0.
    if (!dateView)
        return ServiceNet(service.ServiceId, entriesById, splits, EncodeDate(YearOf(start), 1, 1), start, false, start);
    // NullAmount is a marker, so it has to leave before arithmetic turns it into an
    // ordinary-looking figure.
    if (service.InitialBalance == NullAmount)
        return NullAmount;
    double balance = service.InitialBalance;
    TDateTime from = YearStart;
    // With 2008 opened and a start on 1 March 2009, the whole of 2008 is added unconverted, the
    // result is changed to euros once, and January and February 2009 are left to the last line.
    // Moving from past YearEnd keeps the opened year from being counted again.
    if (YearOf(start) > YearOf(YearStart)) {
        balance += ServiceNet(service.ServiceId, entriesById, splits, YearStart, YearEnd + 1, true, NullDate);
        if (!IsEuroYear() && IsEuroDate(start))
            balance = SkkToEur(balance);
        from = YearEnd + 1;
    }
    return balance + ServiceNet(service.ServiceId, entriesById, splits, from, start, true, start);
}

TServiceEconomy BuildServiceEconomy(const TServiceEconomyChoice &choice, const TServiceReportSources &sources,
                                    const std::vector<TBookEntryRec> &entriesById)
{
    TServiceEconomy economy;
    const TServiceRec *service = FindService(*sources.Services, choice.ServiceId);
    const bool wholeService = choice.ServicePartId == -1;
    economy.ServiceName = service ? service->Name : QString();
    economy.IsPart = !wholeService;
    if (!wholeService)
        economy.ServiceName += QStringLiteral(" - ") + PartName(*sources.ServiceParts, choice.ServicePartId);
    const TDateRange &period = choice.Period;
    economy.BalanceFromDate = choice.DateView ? QStringLiteral("Začiatočný zostatok k ") + EconomyDay(period.From)
                                              : QStringLiteral("Na začiatku obdobia ") + EconomyMonth(period.From);
    economy.BalanceToDate = choice.DateView ? QStringLiteral("Konečný zostatok k ") + EconomyDay(period.To)
                                            : QStringLiteral("Ku koncu obdobia ") + EconomyMonth(period.To);

    const TServiceSumTable table = SumServices(sources.Mode, entriesById, *sources.Splits, period, choice.DateView);
    if (wholeService) {
        economy.Sums = table.Whole(choice.ServiceId);
    } else {
        const TServiceSums part = table.Part(choice.ServiceId, choice.ServicePartId);
        // Only these two are taken over; advances and statements are hidden in the report of a
        // part.
        economy.Sums.Income = part.Income;
        economy.Sums.Expense = part.Expense;
    }
    if (wholeService && service) {
        const double opening =
            ServiceOpeningBalance(*service, entriesById, *sources.Splits, period.From, choice.DateView);
        economy.ShowBalances = opening != NullAmount;
        // Replacing the marker by 0 keeps FinalBalance an ordinary sum: an opening 200 with income
        // 500 and expense 300 gives 400.
        economy.InitialBalance = economy.ShowBalances ? opening : 0;
    }
    AddEconomyLines(economy, choice, sources);
    return economy;
}
