/*
 * Turns the differences of a closed year's statements into receivables in the next year's file and
 * then checks what was stored. ReadStatementReceivables builds the items in memory from the closed
 * database, still without number and dates; WriteStatementReceivables completes copies of them and
 * inserts them in the caller's transaction. CheckStatementReceivables then reads the file back and
 * compares it with the same items, so both need the same dates. Sums that must agree are formed
 * and compared in whole cents, because doubles could differ in the last digits.
 */
#include "statements/nextyear/NextYearReceivables.h"

#include "core/base/AmountCents.h"
#include "core/base/AmountFormat.h"
#include "core/base/Calendar.h"
#include "core/base/Currency.h"
#include "core/base/Money.h"
#include "core/base/Periods.h"
#include "core/base/Rounding.h"
#include "core/rules/DocNumbers.h"
#include "core/rules/HouseLookups.h"
#include "core/state/DbSettings.h"
#include "db/DBGlobal.h"
#include "db/FixedRows.h"
#include "db/Transaction.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"
#include "db/tables/Statements.h"

#include <algorithm>
#include <map>

namespace {

// As the receivable dialog shows a statement receivable issued that day:
// the statement's year from January to December, described by the sign of
// the amount ("Nedoplatok 2010", "Preplatok 2010").
void SetStatementTerms(TReceivableRec &r, TDateTime issue)
{
    // Payment must already be set here, as its sign chooses the title.
    const int year = StatementYearOfIssue(issue);
    r.FromPeriod = EncodeDate(year, 1, 1);
    r.ToPeriod = EndOfMonth(EncodeDate(year, 12, 1));
    r.Description = StatementTitle(r.Payment, QString::number(year));
}

// Each row is converted on its own, so the rows may no longer add up to the converted amount. The
// caller balances them again with StatementReceivableRows.
std::vector<TServicePaymentRec> ConvertedRows(const std::vector<TServicePaymentRec> &rows)
{
    std::vector<TServicePaymentRec> euro = rows;
    for (TServicePaymentRec &row : euro)
        row.Payment = SkkToEur(row.Payment);
    return euro;
}

} // namespace

TNextYearDates DefaultNextYearDates(const QDate &today, int closedYear)
{
    TNextYearDates dates;
    // For closed year 2010, 15 March 2011 is kept, while 20 December 2010 gives 1 January 2011,
    // due on 31 January.
    dates.Issue = today.year() == closedYear + 1 ? today : QDate(closedYear + 1, 1, 1);
    dates.Maturity = dates.Issue.addDays(30);
    return dates;
}

QDate FollowingMaturity(const TNextYearDates &proposal, const QDate &issue)
{
    return issue.addDays(proposal.Issue.daysTo(proposal.Maturity));
}

TCheckResult CheckNextYearDates(const TNextYearDates &dates, int closedYear)
{
    // The issue date is checked first, because the second refusal prints it and compares against
    // it.
    if (!dates.Issue.isValid() || dates.Issue.year() != closedYear + 1)
        return TRefusal{&TNextYearDates::Issue, QStringLiteral("Zadajte dátum roku %1.").arg(closedYear + 1)};
    // A due date equal to the issue date is accepted.
    if (!dates.Maturity.isValid() || dates.Maturity < dates.Issue)
        return TRefusal{&TNextYearDates::Maturity,
                        QStringLiteral("Zadajte dátum od ") + dates.Issue.toString(QStringLiteral("dd.MM.yyyy"))};
    return {};
}

std::vector<TServicePaymentRec> StatementReceivableRows(const std::vector<TServicePaymentRec> &lines, double payment,
                                                        int32_t costDiffServiceId)
{
    std::vector<TServicePaymentRec> rows;
    int64_t sum = 0;
    for (const TServicePaymentRec &line : lines) {
        const int64_t cents = AmountToCents(line.Payment);
        sum += cents;
        // Lines of the same service are merged into one row. New rows are appended in the order of
        // the lines, which decides which row is the first one below.
        const auto same = std::find_if(rows.begin(), rows.end(),
                                       [&](const TServicePaymentRec &r) { return r.ServiceId == line.ServiceId; });
        if (same != rows.end())
            same->Payment = CentsToAmount(AmountToCents(same->Payment) + cents);
        else
            rows.push_back({line.DocumentId, line.ServiceId, CentsToAmount(cents)});
    }
    // Lines of 10.00 and 5.25 with a payment of 15.30 give 1530 - 1525 = 5 cents, so 0.05 goes to
    // the cost-difference row. The remainder may also be negative.
    const int64_t remainder = AmountToCents(payment) - sum;
    if (remainder != 0) {
        auto target = std::find_if(rows.begin(), rows.end(),
                                   [&](const TServicePaymentRec &r) { return r.ServiceId == costDiffServiceId; });
        // An id of 0 or less means that no cost-difference service is set. If there are no rows
        // either, the next branch still adds one, so that the amount is carried.
        if (target == rows.end() && costDiffServiceId <= 0 && !rows.empty()) {
            target = rows.begin();
        } else if (target == rows.end()) {
            // Adding a row can move the vector's storage, so the iterator is taken anew
            // afterwards.
            rows.push_back({0, costDiffServiceId, 0});
            target = rows.end() - 1;
        }
        target->Payment = CentsToAmount(AmountToCents(target->Payment) + remainder);
    }
    // Zero rows go only now: the remainder may have brought a row to 0 or filled one that was 0.
    // Dropping them leaves the sum unchanged.
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [](const TServicePaymentRec &r) { return AmountToCents(r.Payment) == 0; }),
               rows.end());
    return rows;
}

TStatementReceivables ReadStatementReceivables(TBookkeeping mode, int closedYear)
{
    TStatementList statements;
    TServiceStatementList lines;
    std::vector<TOwnerRec> owners;
    GetStatements(&statements);
    GetServiceStatements(&lines);
    GetOwners(&owners);
    std::map<int32_t, std::vector<TServicePaymentRec>> linesOf;
    // The document id stays 0 until the receivable is inserted and its id is known.
    for (const TServiceStatementRec &line : lines)
        linesOf[line.StatementId].push_back({0, line.ServiceId, line.Cost - line.Advance});
    std::map<int32_t, QString> varSymbols;
    for (const TOwnerRec &owner : owners)
        varSymbols[owner.OwnerId] = owner.VarSymbol;
    const bool toEuro = closedYear == YearOf(EuroDate) - 1;
    const int32_t costDiff = DbSettings.CostDiffServiceId;
    const bool single = mode == TBookkeeping::SingleEntry;

    TStatementReceivables result;
    for (const TStatementRec &statement : statements) {
        // The sign is turned to match the rows, which hold cost less advance: a difference of
        // -120.50 becomes an arrear of 120.50.
        double payment = RoundAmount(2, -statement.Difference);
        if (AmountToCents(payment) == 0)
            continue;
        TStatementReceivable item;
        // A statement without lines yields an empty list here, and its whole amount then becomes
        // the remainder.
        item.Rows = StatementReceivableRows(linesOf[statement.StatementId], payment, costDiff);
        if (toEuro) {
            payment = SkkToEur(payment);
            // The rows are balanced a second time, now in euro. Three rows of 10 koruna become
            // 0.33 each, 0.99 together, while 30 koruna become 1.00; the missing cent goes to the
            // cost-difference row.
            item.Rows = StatementReceivableRows(ConvertedRows(item.Rows), payment, costDiff);
        }
        TReceivableRec &r = item.Receivable;
        r.ReceivableId = -1;
        r.VoucherTypeId = single ? 0 : vtOtherReceivable;
        r.PartnerId = -1;
        r.OwnerId = statement.OwnerId;
        // An owner that is not found gives an empty text, which the writing step replaces with the
        // voucher number.
        r.InvoiceNr = varSymbols[statement.OwnerId].left(15);
        r.PurposeId = single ? 0 : fpStatementReceivable;
        r.Payment = payment;
        r.IsStatement = true;
        r.IsPenalizable = true;
        r.IsPenaltyStop = false;
        r.ReminderId = -1;
        r.PenaltyId = -1;
        r.PaidAmount = NullAmount;
        (payment > 0 ? result.Arrears : result.Overpayments) += payment;
        result.Items.push_back(std::move(item));
    }
    result.Arrears = RoundAmount(2, result.Arrears);
    result.Overpayments = RoundAmount(2, result.Overpayments);
    return result;
}

void WriteStatementReceivables(TTransaction &tx, TBookkeeping mode, const TStatementReceivables &receivables,
                               const TNextYearDates &dates)
{
    if (receivables.Items.empty())
        return;
    const bool single = mode == TBookkeeping::SingleEntry;
    TReceivableList existing;
    if (single)
        GetReceivablesTx(&tx, &existing);
    else
        GetDReceivablesTx(&tx, &existing);
    const TDateTime issue = DateFromQDate(dates.Issue);
    const TDateTime maturity = DateFromQDate(dates.Maturity);
    const int year = dates.Issue.year();
    // Numbering continues after the highest sequence issued in that year, or starts at 1 if there
    // is none. In double entry only vouchers of the type written here count.
    int32_t top = 0;
    for (const TReceivableRec &r : existing)
        if ((single || r.VoucherTypeId == vtOtherReceivable) && YearOf(r.IssueDate) == year)
            top = std::max(top, SplitDocNumber(r.VoucherNr).Sequence);

    tx.KeepStatementsPrepared(true);
    int32_t sequence = top;
    for (const TStatementReceivable &item : receivables.Items) {
        sequence = CheckedDocSequence(sequence + 1);
        TReceivableRec r = item.Receivable;
        r.VoucherNr = JoinDocNumber(year % 100, sequence);
        // This needs the voucher number assigned just above.
        if (r.InvoiceNr.trimmed().isEmpty())
            r.InvoiceNr = QString::number(r.VoucherNr);
        r.IssueDate = issue;
        r.MaturityDate = maturity;
        SetStatementTerms(r, issue);
        if (single)
            InsertReceivable(&tx, r);
        else
            InsertDReceivable(&tx, r);
        for (TServicePaymentRec row : item.Rows) {
            // The rows can be written only after the receivable, since they refer to the id it
            // holds after the insert.
            row.DocumentId = r.ReceivableId;
            InsertReceivablePayment(&tx, row);
        }
    }
    // The last sequence is the highest, so its length is enough: with a setting of 2, reaching 104
    // stores 3. The setting is never narrowed.
    const int digits = static_cast<int>(QString::number(sequence).size());
    if (digits > DbSettings.ReceivDigits)
        dmDBGlobal->SetSysIntegerTx(tx, QStringLiteral("ReceivDigits"), digits);
}

QString CheckStatementReceivables(TBookkeeping mode, const TStatementReceivables &receivables,
                                  const TNextYearDates &dates)
{
    if (receivables.Items.empty())
        return {};
    const bool single = mode == TBookkeeping::SingleEntry;
    TReceivableList held;
    if (single)
        GetReceivables(&held);
    else
        GetDReceivables(&held);
    std::vector<TServicePaymentRec> rows;
    GetAllReceivablePayments(&rows);
    std::map<int32_t, int64_t> rowSums;
    // A receivable without rows has the sum 0 in this map, so it is reported below as not
    // matching.
    for (const TServicePaymentRec &row : rows)
        rowSums[row.DocumentId] += AmountToCents(row.Payment);
    const TDateTime issue = DateFromQDate(dates.Issue);
    const TDateTime statementYear = EncodeDate(StatementYearOfIssue(issue), 1, 1);
    int count = 0;
    int64_t wanted = 0, sum = 0;
    for (const TStatementReceivable &item : receivables.Items)
        wanted += AmountToCents(item.Receivable.Payment);
    const auto amount = [](int64_t cents) { return FormatAmountN(2, CentsToAmount(cents)); };
    for (const TReceivableRec &r : held) {
        // The written receivables are recognised by their flag, issue date and period start, with
        // the year derived as in SetStatementTerms.
        if (!r.IsStatement || r.IssueDate != issue || r.FromPeriod != statementYear)
            continue;
        ++count;
        sum += AmountToCents(r.Payment);
        if (rowSums[r.ReceivableId] == AmountToCents(r.Payment))
            continue;
        // The lists that name the owner are loaded only for the first mismatch, which ends the
        // check.
        std::vector<TRoomRec> rooms;
        std::vector<TOwnerRec> owners;
        std::vector<TPersonRec> persons;
        GetRooms(&rooms);
        GetOwners(&owners);
        GetPersons(&persons);
        return QStringLiteral("Pohľadávka z vyúčtovania %1 (%2) nesúhlasí: suma %3, členenie do služieb spolu %4.")
            .arg(ReceivableNumberTextOfMode(mode, r.VoucherNr, r.VoucherTypeId),
                 OwnerRoomText(r.OwnerId, rooms, owners, persons), amount(AmountToCents(r.Payment)),
                 amount(rowSums[r.ReceivableId]));
    }
    // Both count and sum are compared, as the sum alone would miss a lost pair such as 50.00 and
    // -50.00.
    if (count != static_cast<int>(receivables.Items.size()) || sum != wanted)
        return QStringLiteral("Pohľadávky z vyúčtovania nesúhlasia: vytvoriť sa mali %1 spolu %2, databáza ich má %3 "
                              "spolu %4.")
            .arg(receivables.Items.size())
            .arg(amount(wanted))
            .arg(count)
            .arg(amount(sum));
    return {};
}
