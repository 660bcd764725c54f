#pragma once
// The database of the book entry tests: the small house with its two
// owners, services of two groups, an income and an expense purpose linked
// to them, the bank account "BU" (monthly statements) and the entries and
// documents a test adds; the journal's rows read back as text.

#include "bookkeeping/bookentry/BookEntryDlg.h"
#include "bookkeeping/bookentry/BookEntryLists.h"
#include "bookkeeping/bookentry/BookEntryMode.h"
#include "bookkeeping/bookentry/BookEntryRules.h"
#include "core/state/OpenedDatabase.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Partners.h"
#include "db/tables/Purposes.h"
#include "db/tables/Receivables.h"
#include "db/tables/Services.h"
#include "tests/bookkeeping/BookEntrySaving.h"
#include "tests/support/AdvancePlanRows.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/QueryRows.h"
#include "tests/support/ServiceRows.h"
#include "tests/support/SmallHouse.h"

#include <QCoreApplication>
#include <QSqlRecord>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

// The dialog of the mode shown for the entry as the journal shows it, with
// the journal's lists and its panel of 800 x 600.
inline std::unique_ptr<TdlgBookEntry> ShownBookEntryDialog(const TBookEntryMode &mode, const TBookEntryRec &entry,
                                                           std::vector<TBookEntryRec> &entries,
                                                           const std::vector<TBankAccountRec> &bankAccounts)
{
    auto dialog = std::make_unique<TdlgBookEntry>(mode);
    dialog->Entry = entry;
    dialog->BookEntries = &entries;
    dialog->BankAccounts = &bankAccounts;
    dialog->HostWidth = 800;
    dialog->HostHeight = 600;
    dialog->show();
    QCoreApplication::processEvents();
    return dialog;
}

class TBookEntryTest : public TAgendaTest {
protected:
    std::unique_ptr<TSmallHouse> House; // written once the database is open
    TSmallHouse::TOwners Owners;
    TServiceRec Heating, Lift, Fund;
    TPurposeRec HeatingIncome, RepairsExpense;
    TBankAccountRec Bank;
    TPartnerRec Partner;
    std::vector<TBankAccountRec> BankAccounts;
    std::vector<TBookEntryRec> Entries;
    TBookEntryLists Lists;

    void SetUp() override
    {
        TAgendaTest::SetUp();
        DbSettings.IsFirstYear = false;
        House = std::make_unique<TSmallHouse>();
        Owners = House->AddOwners();
        Heating = AService(1, QStringLiteral("Teplo"), 1);
        Lift = AService(1, QStringLiteral("Výťah"), 2);
        Fund = AService(2, QStringLiteral("Fond opráv"), 1);
        HeatingIncome = APurpose(6, QStringLiteral("Platby za teplo"), {{Heating.ServiceId, NullId}});
        RepairsExpense = APurpose(12, QStringLiteral("Opravy"), {{Lift.ServiceId, 0}, {Fund.ServiceId, 0}});
        Bank.BankAccountId = -1;
        Bank.AccountName = QStringLiteral("Bežný účet");
        Bank.AccountTag = QStringLiteral("BU");
        Bank.AccountNr = QStringLiteral("123456");
        Bank.BankCode = QStringLiteral("0900");
        Bank.Frequency = 30;
        Bank.Sequence = 1;
        Bank = Stored(InsertBankAccount, Bank);
        Partner.PartnerId = -1;
        Partner.Name = QStringLiteral("Tepláreň a.s.");
        Partner = Stored(InsertPartner, Partner);
        Reload();
    }
    void TearDown() override
    {
        DbSettings.IsFirstYear = true;
        LastBookEntryDate = NullDate;
        TAgendaTest::TearDown();
    }

    // A purpose of the account group linked to services (service, part).
    static TPurposeRec APurpose(int32_t groupId, const QString &name,
                                const std::vector<std::pair<int32_t, int32_t>> &links)
    {
        TPurposeRec p;
        p.PurposeId = -1;
        p.AccountGroupId = groupId;
        p.Name = name;
        p.ServiceGroupId = -1;
        p.Sequence = 1;
        TCommitted tx;
        InsertPurpose(tx, p);
        for (const auto &[serviceId, partId] : links) {
            TPurposeServiceRec link{-1, p.PurposeId, serviceId, partId};
            InsertPurposeService(tx, link);
        }
        return p;
    }

    void Reload() { ReadBookEntryInputs(SingleEntryBookMode(), Lists, BankAccounts, Entries); }

    // A record as the journal hands a new entry of the book to the dialog.
    static TBookEntryRec NewEntry(int32_t bankAccountId, bool isIncome, TDateTime date)
    {
        return NewBookEntryRec(0, bankAccountId, isIncome, date);
    }

    // A stored entry with its number and no split.
    TBookEntryRec AddEntry(int32_t bankAccountId, bool isIncome, TDateTime date, int32_t voucherNr, int32_t purposeId,
                           double payment, const QString &text = QStringLiteral("Platba"))
    {
        TBookEntryRec e = NewEntry(bankAccountId, isIncome, date);
        e.VoucherNr = voucherNr;
        e.PurposeId = purposeId;
        e.ServicePartId = 0;
        e.Payment = payment;
        e.Description = text;
        InsertBookEntry(TCommitted(), e);
        Reload();
        return e;
    }

    // A plan of the ownership from the month: (service, monthly amount).
    static void AddPlan(int32_t ownerId, TDateTime from, const std::vector<std::pair<int32_t, double>> &lines)
    {
        StoreAdvancePlan(ownerId, from, lines);
    }

    // A statement receivable of the owner with its per-service amounts.
    TReceivableRec AddStatementReceivable(int32_t ownerId, TDateTime issued,
                                          const std::vector<std::pair<int32_t, double>> &lines)
    {
        TReceivableRec r;
        r.ReceivableId = -1;
        r.PartnerId = -1;
        r.OwnerId = ownerId;
        r.InvoiceNr = QStringLiteral("7");
        r.VoucherNr = 110001;
        r.IssueDate = issued;
        r.MaturityDate = issued;
        r.FromPeriod = EncodeDate(2010, 1, 1);
        r.ToPeriod = EncodeDate(2010, 12, 31);
        r.Description = QStringLiteral("Nedoplatok z vyúčtovania");
        r.IsStatement = true;
        r.ReminderId = r.PenaltyId = -1;
        for (const auto &line : lines)
            r.Payment += line.second;
        {
            TCommitted tx;
            InsertReceivable(tx, r);
            for (const auto &[serviceId, amount] : lines)
                InsertReceivablePayment(tx, {r.ReceivableId, serviceId, amount});
        }
        r.PaidAmount = NullAmount;
        Reload();
        return r;
    }

    // Rows of a select, the columns joined by "|".
    static QStringList Rows(const QString &sql) { return QueryAmountRows(sql); }

    // The form of the record, as the dialog opens it.
    TBookEntryForm FormOf(const TBookEntryRec &entry) { return BookEntryFormOf(entry, Lists, BankAccounts, Entries); }

    // Saves the form as OK does, in one unit of work; false when refused.
    bool Save(TBookEntryForm &form, TBookEntryRec *saved = nullptr)
    {
        if (!SaveBookEntryForm(form, SingleEntryBookMode(), Lists, BankAccounts, Entries, saved))
            return false;
        Reload();
        return true;
    }
};
