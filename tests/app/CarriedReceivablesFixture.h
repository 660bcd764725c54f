#pragma once
// The closed year of the statements' fixture (tests/statements/NextYearFixture.h)
// with its statement receivables to carry, and the next years' files opened
// as the program opens them: what the tests of the carried receivables and
// of the cancellations of unpaid prescriptions share. In double entry the
// new year's journal, ledger and movements, and the checks of its cost
// allocation.

#include "tests/app/OpenedYearFiles.h"
#include "tests/statements/NextYearFixture.h"

#include "bookkeeping/bookentry/BookEntryMode.h"
#include "bookkeeping/bookentry/BookEntryRules.h"
#include "bookkeeping/journal/JournalRules.h"
#include "bookkeeping/reports/AccountingReportRows.h"
#include "core/rules/closing/BalanceChecks.h"
#include "core/rules/closing/YearChecks.h"
#include "core/rules/journal/JournalBuilder.h"
#include "core/state/DbSettings.h"
#include "db/tables/Accounts.h"
#include "db/tables/Receivables.h"
#include "receivables/documents/DocumentKind.h"
#include "receivables/penalization/engine/PenalSettings.h"
#include "receivables/receivables/ReceivableDlg.h"
#include "receivables/receivables/ReceivableList.h"
#include "tests/bookkeeping/BookEntrySaving.h"

#include <QApplication>
#include <QPushButton>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <utility>
#include <vector>

// Amounts in cents by service.
using TServiceCents = std::map<int32_t, int64_t>;
// Amounts in cents by account.
using TAccountCents = std::map<QString, int64_t>;

inline int64_t CarriedCents(double amount)
{
    return std::llround(amount * 100);
}

inline constexpr int32_t KAnyCarriedDocument = std::numeric_limits<int32_t>::min();

// The rows of one document (a receivable's or a book entry's) in cents.
inline TServiceCents CentsOfDocument(const TServicePaymentList &rows, int32_t documentId = KAnyCarriedDocument)
{
    TServiceCents cents;
    for (const TServicePaymentRec &row : rows)
        if (documentId == KAnyCarriedDocument || row.DocumentId == documentId)
            cents[row.ServiceId] += CarriedCents(row.Payment);
    std::erase_if(cents, [](const auto &c) { return c.second == 0; });
    return cents;
}

template <class TKey> void AddCents(std::map<TKey, int64_t> &sum, const std::map<TKey, int64_t> &more)
{
    for (const auto &[service, cents] : more)
        sum[service] += cents;
}

template <class TKey> int64_t SumOf(const std::map<TKey, int64_t> &cents)
{
    int64_t sum = 0;
    for (const auto &c : cents)
        sum += c.second;
    return sum;
}

// The closed year of the fixture with its statement receivables to carry,
// and the next years' files opened as the program opens them.
class TCarriedReceivablesTest : public TOpenedYearFiles<TNextYearStatementsTest> {
protected:
    static const TDocumentKind &Kind()
    {
        return DbSettings.IsSingleEntry ? SingleEntryReceivables() : DoubleEntryReceivables();
    }
    static const TBookEntryMode &BookMode() { return BookEntryModeOf(DbSettings.Bookkeeping()); }

    // The receivables of the opened file with what the entries paid of them.
    static TReceivableList ReceivablesWithPayments()
    {
        TReceivableList list;
        std::vector<TBookEntryRec> entries;
        ReadReceivablesWithPayments(Kind(), list, entries);
        return list;
    }
    // Those the transition made of the closed year's statements.
    std::vector<TReceivableRec> Carried() const
    {
        std::vector<TReceivableRec> carried;
        for (const TReceivableRec &r : ReceivablesWithPayments())
            if (r.IsStatement && r.FromPeriod == D(Y, 1, 1))
                carried.push_back(r);
        return carried;
    }

    // Pays the receivable from the cash desk on the date as the book entry
    // dialog does: a new receipt of the journal, the receivable picked, the
    // open amount it proposes or the amount typed, OK.
    static TBookEntryRec Pay(const TReceivableRec &receivable, TDateTime date, const QString &typed = QString())
    {
        TBookEntryLists lists;
        std::vector<TBankAccountRec> accounts;
        std::vector<TBookEntryRec> entries;
        ReadBookEntryInputs(BookMode(), lists, accounts, entries);
        TBookEntryRec receipt = NewJournalEntry(date, date);
        receipt.BankAccountId = 0;
        receipt.IsIncome = true;
        if (!DbSettings.IsSingleEntry)
            receipt.VoucherTypeId = NewVoucherTypeId(0, true);
        TBookEntryForm form = BookEntryFormOf(receipt, lists, accounts, entries);
        LinkReceivable(form, lists, BookMode(), &receivable);
        if (!typed.isEmpty())
            form.PaymentText = typed;
        TBookEntryRec saved;
        EXPECT_TRUE(SaveBookEntryForm(form, BookMode(), lists, accounts, entries, &saved));
        return saved;
    }

    // Receivables penalized at 0,1 % a day, without minimums.
    static void PenalizeReceivablesDaily()
    {
        DbSettings.Penal_RecPenaltyMethod = KMethodPercent;
        DbSettings.Penal_RecRate = 100;
        DbSettings.Penal_RecPeriodicity = KDaily;
        DbSettings.Penal_RecMinPenalty = false;
        DbSettings.Penal_MinPenalty = 0;
        DbSettings.Penal_MinDebt = 0;
    }

    // The journal's entries of the mode, as its tab hands them to its reports.
    static std::vector<TBookEntryRec> JournalEntries()
    {
        std::vector<TBookEntryRec> entries;
        DbSettings.IsSingleEntry ? GetBookEntries(&entries) : GetDBookEntries(&entries);
        return entries;
    }

    // The carried receivables paid as the other tests pay them: Varga's
    // arrear in full on 10 February, Novák's overpayment out on 12 February,
    // 10,00 of Horváth's arrear on 1 March. What was paid of each, by date.
    using TPaidCents = std::map<int32_t, std::vector<std::pair<TDateTime, int64_t>>>;
    TPaidCents PayThreeOfThem(const std::vector<TReceivableRec> &carried) const
    {
        const auto of = [&](const TOwnerRec &owner) {
            const auto r = std::find_if(carried.begin(), carried.end(),
                                        [&](const TReceivableRec &c) { return c.OwnerId == owner.OwnerId; });
            EXPECT_NE(r, carried.end());
            return r == carried.end() ? TReceivableRec{} : *r;
        };
        TPaidCents paid;
        for (const auto &[owner, date, typed] :
             {std::tuple{&Varga, D(Y + 1, 2, 10), QString()}, std::tuple{&Novak, D(Y + 1, 2, 12), QString()},
              std::tuple{&Horvath, D(Y + 1, 3, 1), QStringLiteral("10,00")}}) {
            const TReceivableRec r = of(*owner);
            paid[r.ReceivableId].emplace_back(date, CarriedCents(Pay(r, date, typed).Payment));
        }
        return paid;
    }
    static int64_t PaidUpTo(const TPaidCents &paid, int32_t receivableId, TDateTime date)
    {
        int64_t cents = 0;
        if (paid.contains(receivableId))
            for (const auto &[day, amount] : paid.at(receivableId))
                cents += day <= date ? amount : 0;
        return cents;
    }

    // The receivable opened in the receivable dialog: whether OK may store it.
    static bool ReceivableDialogAccepts(const TReceivableRec &receivable)
    {
        TdlgReceivable dialog(Kind());
        dialog.Receivable = receivable;
        dialog.Lists = LoadReceivableLists(Kind());
        dialog.show();
        QApplication::processEvents();
        return dialog.btnOK->isEnabled();
    }
};

using TCarriedReceivablesBooksTest = TInBothBooks<TCarriedReceivablesTest>;

// The new year of double entry as its accounting reports show it: the
// journal "Účtovný denník" of the whole year built as its dialog builds it,
// and the ledger "Hlavná kniha" and the movements "Pohyby na účtoch"
// arranged from it.
class TCarriedReceivablesDoubleEntryTest : public TCarriedReceivablesTest {
protected:
    TTestDatabase::Schema DbSchema() const override { return TTestDatabase::Schema::DoubleEntry; }

    struct TCarriedBooks {
        std::vector<TAccountRec> Accounts;
        TJournalList Journal; // sorted as the journal prints it
        QString Warning;
        std::map<QString, TLedgerRow> Ledger; // by account
        std::vector<TMovementRow> Movements;
    };
    static TCarriedBooks Books()
    {
        TCarriedBooks books;
        TAccountPlanList plans;
        std::vector<TBankAccountRec> bankAccounts;
        std::vector<TBookEntryRec> entries;
        GetAccounts(&books.Accounts);
        GetAccountPlans(&plans);
        GetDBankAccounts(&bankAccounts);
        GetDBookEntries(&entries);
        books.Warning = BuildJournal(books.Journal, books.Accounts, plans, YearStart, YearEnd, bankAccounts, entries);
        std::sort(books.Journal.begin(), books.Journal.end(), JournalDataLess);
        books.Ledger = Ledger(books.Journal, books.Accounts);
        books.Movements = BuildMovementRows(books.Journal, books.Accounts);
        return books;
    }
    static std::map<QString, TLedgerRow> Ledger(const TJournalList &journal, const std::vector<TAccountRec> &accounts)
    {
        std::map<QString, TLedgerRow> ledger;
        for (const TLedgerRow &row : BuildLedgerRows(journal, accounts, YearStart, YearEnd))
            ledger[row.AccountId] = row;
        return ledger;
    }

    // The year's checks of the cost allocation on the opened year: what
    // they find (warnings and errors).
    static TMessageList YearCheckFindings()
    {
        TServiceList services;
        GetServices(&services);
        TTransaction tx;
        tx.StartTransaction();
        DeleteMessages(&tx, AllocationProtocol);
        CheckBookEntriesPosted(&tx, AllocationProtocol, TBookkeeping::DoubleEntry);
        CheckLiabilitiesReceivablesPaid(&tx, AllocationProtocol, TBookkeeping::DoubleEntry, services);
        EXPECT_EQ(CheckBalances(&tx, AllocationProtocol, TBookkeeping::DoubleEntry), QString());
        tx.Commit();
        TMessageList lines;
        GetMessages(AllocationProtocol, &lines);
        std::erase_if(lines, [](const TMessageRec &m) { return m.Ranking < 2; });
        return lines;
    }
};
