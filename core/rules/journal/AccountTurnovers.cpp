/*
 * Turns the posting texts of journal lines into debit and credit sums per account number, once, in
 * the constructor. The queries then just add up neighbouring entries of the sorted map FAccounts.
 * Nothing changes the map afterwards, so a journal that changes needs a new object.
 */
#include "core/rules/journal/AccountTurnovers.h"

#include "core/rules/ListTexts.h"
#include "core/rules/MoneyLookups.h"
#include "db/tables/Accounts.h"

namespace {
const QString KTurnoverEllipsis = QStringLiteral("...");
const QString KTurnoverCreditMark = QStringLiteral(" C ");
} // namespace

TAccountTurnovers::TAccountTurnovers(const TJournalList &lines, const std::vector<TAccountRec> &accounts)
{
    const auto add = [&](const QString &number, double debit, double credit) {
        if (number.isEmpty())
            return;
        auto [it, added] = FAccounts.try_emplace(number);
        // The account is looked up once, when its number first appears; the number itself serves
        // as the account id.
        if (added) {
            TAccountRec account;
            FindAccountById(number.toInt(), accounts, account);
            it->second.Taxable = account.IsTaxable;
        }
        it->second.Sums.Debit += debit;
        it->second.Sums.Credit += credit;
    };
    for (const TJournalData &line : lines) {
        if (line.DebitCredit.isEmpty())
            continue;
        const QStringList postings = line.DebitCredit.split(KTurnoverEllipsis);
        for (qsizetype k = 0; k < postings.size(); ++k) {
            const QString &posting = postings[k];
            // In "D 311000 C 602000" the mark is at 8: the debit number is the 6 characters from
            // 2, and the credit number starts at 11.
            const qsizetype credit = posting.indexOf(KTurnoverCreditMark);
            if (!posting.startsWith(QLatin1String("D ")) || credit < 0)
                continue;
            // k counts skipped postings as well, which keeps each amount paired with the posting
            // at the same place in the text.
            const double amount = NthEllipsisAmount(static_cast<int>(k), line.Payment);
            add(posting.mid(2, credit - 2).trimmed(), amount, 0);
            add(posting.mid(credit + 3).trimmed(), 0, amount);
        }
    }
}

template <class TTake> TTurnover TAccountTurnovers::Sum(const QString &prefix, TTake take) const
{
    TTurnover total;
    // Keys with a common prefix stand together in the sorted map: for "32" the walk can start at
    // 321000 and stops at 331000.
    for (auto it = FAccounts.lower_bound(prefix); it != FAccounts.end() && it->first.startsWith(prefix); ++it) {
        if (!take(it->second))
            continue;
        total.Debit += it->second.Sums.Debit;
        total.Credit += it->second.Sums.Credit;
    }
    return total;
}

TTurnover TAccountTurnovers::OfPrefix(const QString &prefix) const
{
    return Sum(prefix, [](const TAccountSums &) { return true; });
}

TTurnover TAccountTurnovers::OfPrefix(const QString &prefix, bool taxable) const
{
    return Sum(prefix, [taxable](const TAccountSums &a) { return a.Taxable == taxable; });
}
