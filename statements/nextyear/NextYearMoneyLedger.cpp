/*
 * Finds the asset accounts whose ledger closing differs from the summed closings of the money
 * books kept on them, and turns each difference into a Slovak sentence with its causes. The work
 * has two steps: the reading step compares closings and, only where they differ, sets ledger
 * postings against book entries voucher by voucher; the text step later takes the stored
 * differences from the balances and adds names from the connected database. The reading step needs
 * balances still in the closed year's currency, while the text step labels them with the next
 * year's, so any conversion belongs between the two.
 */
#include "statements/nextyear/NextYearMoneyLedger.h"

#include "core/base/AmountFormat.h"
#include "core/base/Money.h"
#include "core/rules/AgendaTexts.h"
#include "core/rules/CurrencyTexts.h"
#include "core/rules/DocNumbering.h"
#include "core/rules/ListTexts.h"
#include "core/rules/MoneyLookups.h"
#include "db/FixedRows.h"
#include "db/tables/Accounts.h"
#include "db/tables/BankAccounts.h"
#include "statements/closing/YearClosing.h"
#include "statements/nextyear/NextYearBalances.h"

#include <algorithm>
#include <map>
#include <span>
#include <utility>

namespace {

// How many vouchers of an account the information names; the others it
// counts.
constexpr size_t KMoneyLedgerVouchersTold = 10;

// The vouchers of one money account in the order first met, each with what
// the ledger posts to the account and what its books hold.
class TMoneyLedgerVouchers {
public:
    // Enters the voucher with zero amounts if it is new. The reference points into a vector, so it
    // holds only until the next call that adds a voucher; use it within the same statement.
    TMoneyLedgerVoucher &Of(int32_t voucherTypeId, const QString &voucher)
    {
        return FVouchers[IndexOf(voucherTypeId, voucher)];
    }
    // A line of the voucher posts something, to any account.
    void Posted(int32_t voucherTypeId, const QString &voucher) { FPosted[IndexOf(voucherTypeId, voucher)] = true; }

    // The vouchers whose two sides differ.
    std::vector<TMoneyLedgerVoucher> Differing() const
    {
        // Vouchers entered with equal sides, such as those posting only to other accounts, drop
        // out here. Unposted is set on the copies alone, as the flags are kept apart from the
        // amounts.
        std::vector<TMoneyLedgerVoucher> differing;
        for (size_t i = 0; i < FVouchers.size(); ++i) {
            if (!AmountsDiffer(FVouchers[i].Ledger, FVouchers[i].Book))
                continue;
            differing.push_back(FVouchers[i]);
            differing.back().Unposted = !FPosted[i];
        }
        return differing;
    }

private:
    // Maps voucher type and number to a position shared by both vectors, so equal numbers of two
    // types stay separate. Both vectors must grow together.
    std::map<std::pair<int32_t, QString>, size_t> FIndex;
    std::vector<TMoneyLedgerVoucher> FVouchers;
    std::vector<bool> FPosted;

    size_t IndexOf(int32_t voucherTypeId, const QString &voucher)
    {
        // The current size is the position a new voucher will get; for a known key try_emplace
        // changes nothing and returns the position stored earlier.
        const auto [found, added] = FIndex.try_emplace({voucherTypeId, voucher}, FVouchers.size());
        if (added) {
            FVouchers.push_back({});
            FVouchers.back().Voucher = voucher;
            FPosted.push_back(false);
        }
        return found->second;
    }
};

// Gathers both sides per voucher, first from the journal lines, then from the book entries. The
// two meet only if the number built for an entry equals the journal's VoucherNr; otherwise one
// voucher would show up as two one-sided differences.
std::vector<TMoneyLedgerVoucher> DifferingVouchers(int32_t accountId, const std::vector<const TBankAccountRec *> &books,
                                                   const TJournalList &lines, const TYearMoney &money)
{
    TMoneyLedgerVouchers vouchers;
    const QString number = FormatAccountId(accountId);
    for (const TJournalData &line : lines) {
        // Openings are compared separately, as LedgerOpening against BookOpening, so they must not
        // count as a voucher's posting too.
        if (line.VoucherTypeId == vtOpeningBalance)
            continue;
        // A line without a posting rule only enters the voucher, keeping its place in the order.
        // It stays unposted unless another of its lines has a rule.
        if (line.DebitCredit.isEmpty()) {
            vouchers.Of(line.VoucherTypeId, line.VoucherNr);
            continue;
        }
        // Marked before looking at this account: a voucher that posts only elsewhere is a wrong
        // posting here, not an unposted one.
        vouchers.Posted(line.VoucherTypeId, line.VoucherNr);
        double credit = 0, debit = 0;
        AddAccountTurnover(number, line.DebitCredit, line.Payment, credit, debit);
        // Debit less credit, summed over the voucher's lines: a debit of 100 and a credit of 40
        // leave 60.
        if (AmountsDiffer(debit, credit))
            vouchers.Of(line.VoucherTypeId, line.VoucherNr).Ledger += debit - credit;
    }
    for (const TBankAccountRec *book : books) {
        // With the opening set to 0, the final balance over a single entry is just what that entry
        // adds to or takes from the book. Entries of one voucher add up.
        TBankAccountRec fromZero = *book;
        fromZero.InitialBalance = 0;
        for (const TBookEntryRec &entry : money.Entries)
            if (const double held = MoneyAccountFinalBalance(fromZero, {entry}); AmountsDiffer(held, 0))
                vouchers
                    .Of(entry.VoucherTypeId,
                        VoucherNumberText(money.Accounts, entry.VoucherNr, entry.BankAccountId, entry.IsIncome))
                    .Book += held;
    }
    return vouchers.Differing();
}

} // namespace

std::vector<TMoneyLedgerDifference> ReadMoneyLedgerDifferences(const TNextYearBalances &balances,
                                                               const TJournalList &lines, const TYearMoney &money,
                                                               const std::vector<TAccountRec> &accounts)
{
    // Several books may share one account, while the ledger has one closing for it: books of 60
    // and 40 agree with a ledger balance of 100. The map also orders the result by account number.
    std::map<int32_t, std::vector<const TBankAccountRec *>> booksOn;
    for (const TBankAccountRec &book : money.Accounts)
        if (balances.AccountOfMoney.count(book.BankAccountId))
            booksOn[book.AccountId].push_back(&book);
    std::vector<TMoneyLedgerDifference> differences;
    for (const auto &[accountId, books] : booksOn) {
        // Only asset accounts with a balance are compared. The lookups by at() throw if such an
        // account has no type or one of its books no balance in Money.
        const auto ledger = balances.Accounts.find(accountId);
        if (ledger == balances.Accounts.end() || balances.AccountTypes.at(accountId) != atActive)
            continue;
        TMoneyLedgerDifference difference;
        difference.AccountId = accountId;
        double held = 0;
        for (const TBankAccountRec *book : books) {
            difference.Books.push_back(book->BankAccountId);
            difference.BookOpening += book->InitialBalance;
            held += balances.Money.at(book->BankAccountId);
        }
        if (!AmountsDiffer(ledger->second, held))
            continue;
        TAccountRec account;
        FindAccountById(accountId, accounts, account);
        difference.LedgerOpening = account.InitialBalance;
        difference.Vouchers = DifferingVouchers(accountId, books, lines, money);
        differences.push_back(std::move(difference));
    }
    return differences;
}

QStringList NextYearMoneyLedgerLines(const TNextYearBalances &balances, int closedYear)
{
    QStringList lines;
    if (balances.MoneyLedger.empty())
        return lines;
    std::vector<TAccountRec> accounts;
    std::vector<TBankAccountRec> books;
    GetAccounts(&accounts);
    GetDBankAccounts(&books);
    // The vouchers and openings of the closed year take the first symbol, the new openings the
    // second; they differ when the currency changes between the years. Only the label is chosen
    // here, no amount is converted.
    const QString closed = QLatin1Char(' ') + CurrencySymbolForDate(EncodeDate(closedYear, 12, 31));
    const QString next = QLatin1Char(' ') + CurrencySymbolForDate(EncodeDate(closedYear + 1, 1, 1));
    const auto amount = [](double value, const QString &currency) { return FormatAmountN(2, value) + currency; };
    for (const TMoneyLedgerDifference &difference : balances.MoneyLedger) {
        QStringList names;
        double held = 0;
        for (const int32_t id : difference.Books) {
            TBankAccountRec book;
            FindBankAccountById(id, books, book);
            names << MoneyAccountSubject(book);
            held += balances.Money.at(id);
        }
        const double ledger = balances.Accounts.at(difference.AccountId);
        TAccountRec account;
        FindAccountById(difference.AccountId, accounts, account);
        QStringList causes;
        if (AmountsDiffer(difference.LedgerOpening, difference.BookOpening))
            causes << QStringLiteral("začiatočné zostatky roku %1 sa líšili (účet %2, kniha %3)")
                          .arg(closedYear)
                          .arg(amount(difference.LedgerOpening, closed), amount(difference.BookOpening, closed));
        // With 13 differing vouchers, 10 are named and the last cause counts the other 3. The
        // minimum also keeps the span inside a shorter list.
        const size_t told = std::min(difference.Vouchers.size(), KMoneyLedgerVouchersTold);
        for (const TMoneyLedgerVoucher &voucher :
             std::span(difference.Vouchers.begin(), difference.Vouchers.begin() + static_cast<std::ptrdiff_t>(told)))
            causes << (voucher.Unposted
                           ? QStringLiteral("doklad %1 je v knihe (%2), ale jeho položka nemá predkontáciu, hlavná "
                                            "kniha ho neúčtuje")
                                 .arg(voucher.Voucher, amount(voucher.Book, closed))
                           : QStringLiteral("predkontácia dokladu %1 účtuje na účet %2, v knihe je %3")
                                 .arg(voucher.Voucher, amount(voucher.Ledger, closed), amount(voucher.Book, closed)));
        if (difference.Vouchers.size() > told)
            causes << QStringLiteral("ďalšie doklady: %1").arg(difference.Vouchers.size() - told);
        // Keeps the sentence from ending without a cause when neither the openings nor any single
        // voucher differ.
        if (causes.isEmpty())
            causes << QStringLiteral("hlavná kniha účtuje na účet inak, ako kniha vedie svoje doklady");
        // One arg call fills all the places in a single pass, so a percent sign with a digit in an
        // account or book name is not taken for a place. The difference is ledger less books: 80
        // against 100 gives -20.
        lines << QStringLiteral("Účet %1 %2 sa otvára zostatkom hlavnej knihy %3, kniha %4 zostatkom %5 (rozdiel %6). "
                                "Príčina: %7.")
                     .arg(FormatAccountId(difference.AccountId), account.Name, amount(ledger, next),
                          names.join(QStringLiteral(", ")), amount(held, next), amount(ledger - held, next),
                          causes.join(QStringLiteral("; ")));
    }
    return lines;
}

QString NextYearMoneyLedgerText(const QStringList &lines)
{
    if (lines.isEmpty())
        return QString();
    // Starts with its own line breaks because it is appended to text that comes before it.
    return QStringLiteral("\r\n\nÚčty peňazí, ktoré hlavná kniha uzatvára inak ako ich knihy: účet sa otvára ako ho "
                          "uzatvára hlavná kniha, kniha ako ju uzatvárajú jej doklady.\r\n") +
           lines.join(QStringLiteral("\r\n"));
}
