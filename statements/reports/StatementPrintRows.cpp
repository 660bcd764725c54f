#include "statements/reports/StatementPrintRows.h"
#include "statements/reports/StatementPrintSections.h"

#include "core/base/AddressTexts.h"
#include "core/base/AmountFormat.h"
#include "core/base/Periods.h"
#include "core/base/RoomKinds.h"
#include "core/base/Rounding.h"
#include "core/rules/CurrencyTexts.h"
#include "core/rules/HouseLookups.h"
#include "core/rules/journal/GroupSums.h"
#include "core/state/OpenedYear.h"
#include "core/state/YearCurrency.h"
#include "db/FixedRows.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

void AddLines(TStatementPrint &print, const TStatementPrintIndex &index)
{
    std::vector<const TServiceStatementRec *> lines;
    if (const auto it = index.LinesOf.find(print.StatementId); it != index.LinesOf.end())
        lines = it->second;
    const auto sequence = [&](const TServiceStatementRec *l) {
        const TServiceRec *s = TStatementPrintIndex::Find(index.Services, l->ServiceId);
        return std::pair(s ? s->ServiceGroupId : 0, s ? s->Sequence : 0);
    };
    std::stable_sort(lines.begin(), lines.end(),
                     [&](const auto *a, const auto *b) { return sequence(a) < sequence(b); });
    for (const TServiceStatementRec *l : lines) {
        const TServiceRec *service = TStatementPrintIndex::Find(index.Services, l->ServiceId);
        TStatementPrintLine line;
        line.ServiceGroupId = service ? service->ServiceGroupId : 0;
        line.ServiceGroup = index.GroupName(line.ServiceGroupId);
        line.Service = service ? service->Name : QString();
        line.Advance = l->Advance;
        line.Cost = l->Cost;
        line.Difference = l->Advance - l->Cost;
        print.SumAdvance += line.Advance;
        print.SumCost += line.Cost;
        print.SumDifference += line.Difference;
        (line.ServiceGroupId == sgRepairFund ? print.FundBalance : print.ServicesBalance) += line.Difference;
        print.Lines.push_back(std::move(line));
    }
}

void AddReceivables(TStatementPrint &print, const TStatementPrintIndex &index, const TStatementPrintSource &source)
{
    const auto it = index.ReceivablesOf.find(print.OwnerId);
    if (it == index.ReceivablesOf.end())
        return;
    std::vector<const TReceivableRec *> receivables;
    for (const TReceivableRec *r : it->second)
        if (r->FromPeriod < YearEnd)
            receivables.push_back(r);
    std::stable_sort(receivables.begin(), receivables.end(),
                     [](const auto *a, const auto *b) { return a->FromPeriod < b->FromPeriod; });
    for (const TReceivableRec *r : receivables) {
        TStatementPrintReceivable row;
        row.Description = r->Description;
        row.FromPeriod = r->FromPeriod;
        row.Payment = -ConvertAmountToOpenedYear(r->IssueDate, r->Payment);
        // What the receivable claims and what its payments brought, by fund and services.
        double fundMove = 0, servicesMove = 0;
        const auto move = [&](int32_t serviceId, double amount) {
            (index.GroupOf(serviceId) == sgRepairFund ? fundMove : servicesMove) += amount;
        };
        if (const auto splits = source.ReceivableSplits.find(r->ReceivableId); splits != source.ReceivableSplits.end())
            for (const TServicePaymentRec &split : splits->second)
                move(split.ServiceId, -split.Payment);
        if (const auto paying = index.PayingEntriesOf.find(r->ReceivableId); paying != index.PayingEntriesOf.end())
            for (const TBookEntryRec *e : paying->second) {
                row.Paid += ConvertAmountToOpenedYear(e->EntryDate, e->Payment);
                if (const auto splits = index.SplitsOf.find(e->BookEntryId); splits != index.SplitsOf.end())
                    for (const TServicePaymentRec *split : splits->second)
                        move(split->ServiceId, split->Payment);
            }
        row.Balance = row.Payment + row.Paid;
        print.SumPayment += row.Payment;
        print.SumPaid += row.Paid;
        print.ReceivablesBalance += row.Balance;
        print.FundBalance += fundMove;
        print.ServicesBalance += servicesMove;
        print.Receivables.push_back(std::move(row));
    }
}

void AddPayments(TStatementPrint &print, const TStatementPrintIndex &index)
{
    std::vector<const TBookEntryRec *> entries;
    if (const auto it = index.PaymentsOf.find(print.OwnerId); it != index.PaymentsOf.end())
        for (const TBookEntryRec *e : it->second)
            if (e->FromPeriod >= YearStart && e->FromPeriod < YearEnd)
                entries.push_back(e);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto *a, const auto *b) { return a->EntryDate < b->EntryDate; });
    for (const TBookEntryRec *e : entries) {
        TStatementPrintPayment payment;
        payment.EntryDate = e->EntryDate;
        payment.Payment = ConvertAmountToOpenedYear(e->EntryDate, e->Payment);
        payment.Period = DateRangeText(false, e->ToPeriod, e->FromPeriod);
        print.SumAdvancePayment += payment.Payment;
        print.Payments.push_back(std::move(payment));
    }
    if (print.Payments.empty())
        print.Payments.emplace_back();
}

TStatementPrintFund BuildFund(const TStatementPrintSource &source, const TStatementPrintIndex &index)
{
    TStatementPrintFund fund;
    bool allInitial = true;
    double sumInitial = 0, sumFinal = 0;
    for (const TServiceRec &service : source.Services) {
        if (service.ServiceGroupId != sgRepairFund)
            continue;
        TStatementPrintFundRow row;
        row.Name = service.Name;
        row.InitialBalance = service.InitialBalance;
        for (const TBookEntryRec &e : source.BookEntries) {
            if (!IsDateInOpenedYear(e.EntryDate))
                continue;
            if (const auto splits = index.SplitsOf.find(e.BookEntryId); splits != index.SplitsOf.end())
                for (const TServicePaymentRec *split : splits->second)
                    if (split->ServiceId == service.ServiceId)
                        (e.IsIncome ? row.Income : row.Expense) += split->Payment;
        }
        if (TStatementPrintIndex::OrZero(row.InitialBalance) == 0 && row.Income == 0 && row.Expense == 0)
            continue;
        if (row.InitialBalance != NullAmount) {
            row.FinalBalance = row.InitialBalance + row.Income - row.Expense;
            sumInitial += row.InitialBalance;
            sumFinal += row.FinalBalance;
        } else {
            allInitial = false;
        }
        fund.SumIncome += row.Income;
        fund.SumExpense += row.Expense;
        fund.Rows.push_back(std::move(row));
    }
    if (allInitial) {
        fund.SumInitialBalance = sumInitial;
        fund.SumFinalBalance = sumFinal;
    }
    return fund;
}

QString BalanceWord(double balance, const QString &overpaid, const QString &underpaid)
{
    return balance >= 0 ? overpaid : underpaid;
}

} // namespace

QString StatementTitlePeriod(const QString &fromToPeriod, int year)
{
    if (fromToPeriod.isEmpty())
        return QStringLiteral("rok ") + QString::number(year);
    return QStringLiteral("obdobie ") + fromToPeriod + QStringLiteral(" / ") + QString::number(year);
}

QString StatementCommentText(const QString &comment, const QString &varSymbol, double fundBalance,
                             double servicesBalance)
{
    QString text = comment;
    text.replace(QStringLiteral("<VS>"), varSymbol, Qt::CaseInsensitive);
    text.replace(QStringLiteral("<FOND>"), FormatAmountN(2, fundBalance), Qt::CaseInsensitive);
    text.replace(QStringLiteral("<SLUZBY>"), FormatAmountN(2, servicesBalance), Qt::CaseInsensitive);
    const struct {
        const char *Placeholder, *Over, *Under;
    } words[] = {{"VYUCT>", "PREPLATOK", "NEDOPLATOK"},
                 {"Vyuct>", "Preplatok", "Nedoplatok"},
                 {"vyuct>", "preplatok", "nedoplatok"}};
    for (const auto &[prefix, balance] : {std::pair{"<F-", fundBalance}, std::pair{"<S-", servicesBalance}})
        for (const auto &w : words)
            text.replace(QLatin1String(prefix) + QLatin1String(w.Placeholder),
                         BalanceWord(balance, QString::fromLatin1(w.Over), QString::fromLatin1(w.Under)),
                         Qt::CaseSensitive);
    return text;
}

TStatementPrintSource LoadStatementPrintSource(int32_t statementId, TBookkeeping mode,
                                               const std::vector<TMeasureTypeRec> &measureTypes)
{
    TStatementPrintSource source;
    GetStatementsToPrint(statementId, &source.Statements);
    GetEntries(&source.Entries);
    GetRooms(&source.Rooms);
    GetOwners(&source.Owners);
    GetPersons(&source.Persons);
    GetServices(&source.Services);
    GetServiceGroups(&source.ServiceGroups);
    GetServiceStatements(&source.Lines);
    if (mode == TBookkeeping::SingleEntry) {
        GetReceivables(&source.Receivables);
        GetBookEntriesInIdOrder(&source.BookEntries);
    } else {
        GetDReceivables(&source.Receivables);
        GetDBookEntriesInIdOrder(&source.BookEntries);
    }
    GetServicePayments(&source.EntrySplits);
    std::vector<int32_t> printed;
    for (const TStatementRec &s : source.Statements)
        printed.push_back(s.OwnerId);
    std::sort(printed.begin(), printed.end());
    for (const TReceivableRec &r : source.Receivables)
        if (std::binary_search(printed.begin(), printed.end(), r.OwnerId) && r.FromPeriod < YearEnd)
            GetReceivablePayments(r.ReceivableId, &source.ReceivableSplits[r.ReceivableId]);
    source.MeasureTypes = measureTypes;
    GetMeasures(&source.Measures);
    GetMeasurements(&source.Readings);
    GetCosts(&source.Costs);
    GetAllocations(&source.Allocations);
    GetInmates(&source.Inmates);
    GetConsumptions(&source.Consumptions);
    return source;
}

TStatementPrintSet BuildStatementPrints(const TStatementPrintSource &source, const TStatementPrintOptions &options)
{
    const TStatementPrintIndex index(source);
    TStatementPrintSet set;
    set.Fund = BuildFund(source, index);
    const int year = YearOf(YearStart);
    for (const TStatementRec &statement : source.Statements) {
        const TOwnerRec *owner = TStatementPrintIndex::Find(index.Owners, statement.OwnerId);
        if (!owner)
            continue;
        const TRoomRec *room = TStatementPrintIndex::Find(index.Rooms, owner->RoomId);
        const TEntryRec *entry = room ? TStatementPrintIndex::Find(index.Entries, room->EntryId) : nullptr;
        const TPersonRec *person = TStatementPrintIndex::Find(index.Persons, owner->PersonId);
        const TPersonRec noPerson;
        const TPersonRec &p = person ? *person : noPerson;
        TStatementPrint print;
        print.StatementId = statement.StatementId;
        print.OwnerId = owner->OwnerId;
        print.RoomId = owner->RoomId;
        print.LastName = p.LastName;
        print.FullName = PersonFullName(p.LastName, p.FirstName, p.Title);
        print.Proxy = p.Proxy;
        print.EntryName = entry ? entry->Name : QString();
        print.StreetNr = StreetLineOrFallback(p.City, p.Street, p.StreetNr, print.EntryName);
        print.ZipCity = ZipCityOrFallback(p.ZIP, p.City, options.FocZip, options.FocCity);
        print.RoomType = room ? RoomKindShortName(room->RoomType) : QString();
        print.Number = room ? room->Number : QString();
        print.VarSymbol = owner->VarSymbol;
        print.Period = StatementTitlePeriod(statement.FromToPeriod, year);
        if (options.HasLogo && !statement.FromToPeriod.isEmpty())
            print.Shift = QString(10, QLatin1Char(' '));
        print.Difference = statement.Difference;

        AddStatementRoomParams(print, index);
        AddLines(print, index);
        AddReceivables(print, index, source);
        print.FinalBalance = RoundAmount(2, print.Difference + print.ReceivablesBalance);
        print.SecondCurrencyBalance = SecondCurrencyAmountForDate(YearStart, print.FinalBalance);
        print.OverUnder = BalanceWord(print.Difference + print.ReceivablesBalance, QStringLiteral("PREPLATOK"),
                                      QStringLiteral("NEDOPLATOK"));
        print.Comment =
            StatementCommentText(options.Comment, print.VarSymbol, print.FundBalance, print.ServicesBalance);
        AddPayments(print, index);
        AddStatementMonthTable(print, *owner, index);
        if (options.MeasurementsVisible)
            AddStatementMeters(print, *owner, index);
        AddStatementCosts(print, room ? room->RoomType : 0, index, options);
        if (options.ConsumptionsVisible)
            AddStatementCharts(print, index);
        set.Statements.push_back(std::move(print));
    }
    return set;
}
