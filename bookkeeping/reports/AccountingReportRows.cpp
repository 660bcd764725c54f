/*
 * Arranges the lines of a double-entry journal into the rows of the journal, ledger and account
 * movements reports. A line may hold several postings packed into one text joined by "...", with
 * the amounts packed the same way, so posting and amount belong together by position. The journal
 * rows turn those separators into line breaks, the movement rows take the postings apart and
 * regroup them by account, and the ledger rows rest on turnovers summed per account.
 */
#include "bookkeeping/reports/AccountingReportRows.h"

#include "core/base/AmountFormat.h"
#include "core/base/Money.h"
#include "core/rules/AgendaTexts.h"
#include "core/rules/ListTexts.h"
#include "core/rules/journal/AccountTurnovers.h"
#include "core/rules/journal/LedgerBalances.h"
#include "db/FixedRows.h"

#include <map>

namespace {

const QString KRowsEllipsis = QStringLiteral("...");
// The spaces belong to the mark: PostingsOf skips exactly these three characters to reach the
// credit account.
const QString KRowsCreditMark = QStringLiteral(" C ");

// The amounts of a "..."-joined text with two decimals and thousands
// separators, one per line.
QString AmountLines(const QString &amounts)
{
    // Formatting comes first because it needs the "..." separators, which the replacement then
    // removes.
    return FormatEllipsisAmounts(amounts).replace(KRowsEllipsis, QStringLiteral(" \n"));
}

struct TLinePosting {
    QString Debit, Credit;
    double Amount;
};

// The postings of a line ("D dddddd C cccccc" joined by "..."), each with
// the amount of its position.
std::vector<TLinePosting> PostingsOf(const TJournalData &line)
{
    std::vector<TLinePosting> postings;
    if (line.DebitCredit.isEmpty())
        return postings;
    const QStringList texts = line.DebitCredit.split(KRowsEllipsis);
    // k also counts the texts skipped below, so a malformed posting doesn't shift the amounts of
    // those after it.
    for (qsizetype k = 0; k < texts.size(); ++k) {
        const QString &text = texts[k];
        const qsizetype credit = text.indexOf(KRowsCreditMark);
        if (!text.startsWith(QLatin1String("D ")) || credit < 0)
            continue;
        // In "D 221000 C 311000" the mark is found at 8: mid(2, 6) gives the debit account 221000
        // and mid(11) the credit account 311000.
        postings.push_back({text.mid(2, credit - 2).trimmed(), text.mid(credit + 3).trimmed(),
                            NthEllipsisAmount(static_cast<int>(k), line.Payment)});
    }
    return postings;
}

} // namespace

std::vector<TJournalReportRow> BuildJournalReportRows(const TJournalList &sortedLines)
{
    std::vector<TJournalReportRow> rows;
    rows.reserve(sortedLines.size());
    for (const TJournalData &line : sortedLines) {
        TJournalReportRow row;
        row.EntryDate = line.EntryDate;
        row.VoucherNr = line.VoucherNr;
        row.Description = line.Description;
        // Works on a copy, as these calls change the string in place. "D 221000 C 311000...D
        // 221000 C 343000" becomes the two lines "221000   311000" and "221000   343000", level
        // with the amounts in Payment.
        row.DebitCredit = QString(line.DebitCredit)
                              .remove(QStringLiteral("D "))
                              .replace(KRowsCreditMark, QStringLiteral("   "))
                              .replace(KRowsEllipsis, QStringLiteral("\n"));
        row.AccountingName = line.AccountingName;
        row.Payment = AmountLines(line.Payment);
        rows.push_back(row);
    }
    return rows;
}

std::vector<TLedgerRow> BuildLedgerRows(const TJournalList &lines, const std::vector<TAccountRec> &accounts,
                                        TDateTime from, TDateTime to)
{
    TJournalList opening, period;
    for (const TJournalData &line : lines) {
        // The voucher type is tested before the date, so an opening-balance line dated inside the
        // period still counts as opening and not as turnover. Other lines after to are dropped.
        if (line.VoucherTypeId == vtOpeningBalance || line.EntryDate < from)
            opening.push_back(line);
        else if (line.EntryDate <= to)
            period.push_back(line);
    }
    const TAccountTurnovers openingSums(opening, accounts), periodSums(period, accounts);
    std::vector<TLedgerRow> rows;
    for (const TAccountRec &account : accounts) {
        TLedgerRow row;
        row.AccountId = FormatAccountId(account.AccountId);
        row.AccountName = account.Name;
        // The prefix is the account's whole formatted number, not a shorter synthetic one.
        const TTurnover before = openingSums.OfPrefix(row.AccountId);
        const TTurnover turnover = periodSums.OfPrefix(row.AccountId);
        row.DebitPayments = turnover.Debit;
        row.CreditPayments = turnover.Credit;
        // The closing balance is taken from the combined sums: {100, 30} before and {50, 0} in the
        // period give {150, 30}.
        const double opened = LedgerBalance(account.AccountType, before);
        const double closed =
            LedgerBalance(account.AccountType, {before.Debit + turnover.Debit, before.Credit + turnover.Credit});
        // The other side's optionals stay empty, which the ledger report shows as a blank cell
        // rather than a zero.
        if (IsBalanceAccountType(account.AccountType)) {
            row.DebitInitBal = opened;
            row.DebitFinalBal = closed;
        } else {
            row.CreditInitBal = opened;
            row.CreditFinalBal = closed;
        }
        // Debit and credit turnovers are tested apart, so an account with 100 on both sides keeps
        // its row although its balance didn't change. The closing balance needs no test: without
        // turnovers it comes from the same sums as the opening one.
        if (IsNonZeroAmount(opened) || IsNonZeroAmount(turnover.Debit) || IsNonZeroAmount(turnover.Credit))
            rows.push_back(row);
    }
    return rows;
}

std::vector<TMovementRow> BuildMovementRows(const TJournalList &sortedLines, const std::vector<TAccountRec> &accounts)
{
    // The state of one account while the journal is walked. Account and LastLine point into the
    // caller's lists, which must stay unchanged during the call.
    struct TAccountMovements {
        const TAccountRec *Account = nullptr;
        double Balance = 0;
        std::vector<TMovementRow> Rows;
        const TJournalData *LastLine = nullptr;
    };
    // The map is ordered by account number, and this order carries over to the finished rows.
    std::map<QString, TAccountMovements> movements;
    for (const TAccountRec &account : accounts)
        movements.try_emplace(FormatAccountId(account.AccountId), TAccountMovements{}).first->second.Account = &account;

    // One movement of the line: the posting on the credit (or debit) side
    // of number, against contra.
    const auto move = [&](const TJournalData &line, const QString &number, const QString &contra, bool credit,
                          double amount) {
        // An account missing from the chart is passed over, while the other side of the posting
        // still gets its movement.
        const auto it = movements.find(number);
        if (it == movements.end())
            return;
        TAccountMovements &account = it->second;
        // Lines are told apart by address. The first posting of a line that names the account
        // opens a row; further postings of that line extend the same row.
        if (account.LastLine != &line) {
            account.LastLine = &line;
            TMovementRow row;
            row.AccountId = number;
            row.AccountName = account.Account->Name;
            row.EntryDate = line.EntryDate;
            row.VoucherNr = line.VoucherNr;
            row.Description = line.Description;
            account.Rows.push_back(row);
        }
        TMovementRow &row = account.Rows.back();
        const double debitAmount = credit ? 0 : amount, creditAmount = credit ? amount : 0;
        // For a balance account, debit 100 and then credit 30 give 100 and 70; for the other types
        // credit raises the balance and debit lowers it.
        account.Balance += IsBalanceAccountType(account.Account->AccountType) ? debitAmount - creditAmount
                                                                              : creditAmount - debitAmount;
        // The four texts grow in step, a zero filling the unused side, so their n-th entries
        // describe the same posting.
        AppendEllipsis(row.ContraAccount, contra);
        AppendEllipsis(row.DebitPayment, FormatAmountF(2, debitAmount));
        AppendEllipsis(row.CreditPayment, FormatAmountF(2, creditAmount));
        AppendEllipsis(row.Balance, FormatAmountF(2, account.Balance));
    };
    for (const TJournalData &line : sortedLines)
        for (const TLinePosting &posting : PostingsOf(line)) {
            // A posting touches two accounts, so it is entered once from each side with number and
            // contra swapped.
            move(line, posting.Debit, posting.Credit, false, posting.Amount);
            if (posting.Credit != posting.Debit)
                move(line, posting.Credit, posting.Debit, true, posting.Amount);
        }
    std::vector<TMovementRow> rows;
    for (auto &[number, account] : movements)
        for (TMovementRow &row : account.Rows) {
            // Separators become line breaks only now, since AppendEllipsis and the amount
            // formatting work on the "..." form.
            row.ContraAccount.replace(KRowsEllipsis, QStringLiteral(" \n"));
            row.DebitPayment = AmountLines(row.DebitPayment);
            row.CreditPayment = AmountLines(row.CreditPayment);
            row.Balance = AmountLines(row.Balance);
            rows.push_back(std::move(row));
        }
    return rows;
}
