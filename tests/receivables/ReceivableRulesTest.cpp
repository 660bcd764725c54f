// The rules of a receivable in both bookkeeping modes: its numbers, the
// prefill by an earlier receivable of the day, the statement period, the
// period check, the checks on OK, the writer and the rewrite of the entries
// that pay it.

#include "ReceivableFixture.h"

#include "core/rules/DocNumbers.h"
#include "core/state/DbSettings.h"
#include "db/FixedRows.h"
#include "db/tables/BankAccounts.h"

namespace {

// Runs each rule once for single-entry and once for double-entry bookkeeping, with Double()
// choosing the ids and texts that differ. NewForm gives a filled-in form and PartnerReceivable a
// stored record; a test bends one or two fields and passes them with a TReceivableLists to the
// function under test. The later tests write to the database and read the tables back as text. The
// rules also depend on the global DbSettings, so a test that needs a certain first-year flag sets
// it before the call.
class ReceivableRules : public TReceivableKindTest {
protected:
    // A new receivable of the form's mode issued on the date.
    TReceivableForm NewForm(bool owner, TDateTime issue) const
    {
        TReceivableForm f;
        f.Kind = Kind;
        f.VoucherTypeId = Double() ? 10 : 0;
        f.IsOwner = owner;
        // One debtor id is set and the other is -1, which stands for none; the missing-owner check
        // relies on that value.
        f.OwnerId = owner ? Novak.OwnerId : -1;
        f.PartnerId = owner ? -1 : Partner.PartnerId;
        f.InvoiceNr = QStringLiteral("2011-7");
        f.IssueDate = issue;
        f.MaturityDate = issue + 14;
        f.PurposeId = Double() ? 99 : -1;
        f.ServiceId = Admin.ServiceId;
        // A from month is held as the first day of its month. Here it is the issue month itself,
        // so a test can see when a rule moves it back.
        f.FromMonth = D(YearOf(issue), MonthOf(issue), 1);
        f.AmountText = QStringLiteral("12,50");
        f.Description = QStringLiteral("Správa");
        return f;
    }
    TReceivableRec PartnerReceivable(int32_t voucherNr, const QString &invoice, TDateTime issue) const
    {
        // Starts from an owner's record and then swaps the debtor. OwnerId has to be cleared as
        // well, or the record would name two debtors.
        TReceivableRec r = OwnerReceivable(voucherNr, issue, 10, false);
        r.OwnerId = -1;
        r.PartnerId = Partner.PartnerId;
        r.InvoiceNr = invoice;
        return r;
    }
};

// A number is the two-digit year followed by a four-digit sequence, so 110004 is the fourth of
// 2011. The next one is the highest of the year plus one, here 110005, unless the same partner
// already has the same invoice on the same day; then its number 110003 is used again. A year with
// no receivables starts at 0001.
TEST_P(ReceivableRules, NumbersShareOnlyAPartnersInvoiceOfTheSameDay)
{
    TReceivableLists lists;
    lists.Receivables = {PartnerReceivable(110003, QStringLiteral("F-1"), D(2011, 3, 1)),
                         PartnerReceivable(110004, QStringLiteral("F-2"), D(2011, 3, 1))};
    // The records get the voucher type that NewForm uses in double-entry mode, so the form and the
    // list agree on it.
    if (Double())
        for (auto &r : lists.Receivables)
            r.VoucherTypeId = 10;
    struct TCase {
        const char *Name;
        bool Owner;
        const char *Invoice;
        TDateTime Issue;
        int32_t Expected;
    } const cases[] = {
        {"the partner's same invoice and day", false, "F-1", D(2011, 3, 1), 110003},
        {"the partner's invoice of another day", false, "F-1", D(2011, 3, 2), 110005},
        {"another invoice of the day", false, "F-9", D(2011, 3, 1), 110005},
        {"an owner's receivable", true, "F-1", D(2011, 3, 1), 110005},
        {"the first of the next year", false, "F-1", D(2012, 1, 5), 120001},
    };
    for (const TCase &c : cases) {
        TReceivableForm f = NewForm(c.Owner, c.Issue);
        f.InvoiceNr = QString::fromUtf8(c.Invoice);
        EXPECT_EQ(NextReceivableNumber(f, lists), c.Expected) << c.Name;
    }
}

// Finding the next number has a side effect: when the sequence outgrows the current width,
// ReceivDigits is raised in DbSettings and in the SysData table. 110009 gives 110010, which still
// fits two digits; 110099 gives 110100, which needs three.
TEST_P(ReceivableRules, TheHundredthNumberWidensTheDigitsAndStoresThem)
{
    TReceivableLists lists;
    lists.Receivables = {PartnerReceivable(110009, QStringLiteral("A"), D(2011, 2, 1))};
    lists.Receivables.front().VoucherTypeId = Double() ? 10 : 0;
    TReceivableForm f = NewForm(true, D(2011, 3, 1));
    f.VoucherNr = NextReceivableNumber(f, lists);
    EXPECT_EQ(f.VoucherNr, 110010);
    EXPECT_EQ(DbSettings.ReceivDigits, 2);
    EXPECT_EQ(ReceivableFormNumberText(f), Double() ? QStringLiteral("PH11-10") : QStringLiteral("VF11-10"));

    // The list is changed in place, so the second call sees 99 as the highest sequence of the
    // year.
    lists.Receivables.front().VoucherNr = 110099;
    f.VoucherNr = NextReceivableNumber(f, lists);
    EXPECT_EQ(f.VoucherNr, 110100);
    EXPECT_EQ(DbSettings.ReceivDigits, 3);
    // The width must reach the database too, as the value in memory lasts only as long as the
    // program.
    EXPECT_EQ(Rows(QStringLiteral("select Data from SysData where KeyName = 'ReceivDigits'")), QStringLiteral("3"));
    // The width applies to lower numbers as well: sequence 7 is now printed as 007, although it
    // was given no new number.
    f.VoucherNr = 110007;
    EXPECT_EQ(ReceivableFormNumberText(f), Double() ? QStringLiteral("PH11-007") : QStringLiteral("VF11-007"));
}

// Prefill looks for a receivable of the same partner and issue date. If there is one, its invoice
// number, maturity, voucher number and period replace those of the form; otherwise the form gets
// the next number and the default month.
TEST_P(ReceivableRules, TheSameDayReceivableOfTheDebtorPrefillsANewOne)
{
    TReceivableLists lists;
    TReceivableRec earlier = PartnerReceivable(110004, QStringLiteral("F-4"), D(2011, 3, 1));
    earlier.VoucherTypeId = Double() ? 10 : 0;
    // This is not 14 days after the issue, so the test can tell a copied maturity from the one
    // NewForm sets.
    earlier.MaturityDate = D(2011, 3, 31);
    earlier.FromPeriod = D(2011, 2, 1);
    earlier.ToPeriod = D(2011, 4, 30);
    lists.Receivables = {earlier};

    TReceivableForm found = NewForm(false, D(2011, 3, 1));
    PrefillReceivable(found, lists);
    EXPECT_EQ(found.InvoiceNr, QStringLiteral("F-4"));
    EXPECT_EQ(found.MaturityDate, D(2011, 3, 31));
    EXPECT_EQ(found.VoucherNr, 110004);
    EXPECT_EQ(found.FromMonth, D(2011, 2, 1));
    EXPECT_TRUE(found.HasToMonth);
    // The record ends its period on the last day, 30 April, while the form holds a to month as the
    // 28th, a day that exists in every month. Comparing the two without conversion would fail.
    EXPECT_EQ(found.ToMonth, D(2011, 4, 28));

    // One day later there is nothing to copy. The invoice number is emptied, the maturity is 14
    // days after 2 March, and the number follows 110004.
    TReceivableForm none = NewForm(false, D(2011, 3, 2));
    PrefillReceivable(none, lists);
    EXPECT_TRUE(none.InvoiceNr.isEmpty());
    EXPECT_EQ(none.MaturityDate, D(2011, 3, 16));
    EXPECT_EQ(none.VoucherNr, 110005);
    EXPECT_EQ(none.FromMonth, D(2011, 2, 1)); // the month before the issue month
    EXPECT_FALSE(none.HasToMonth);

    TReceivableForm owner = NewForm(true, D(2011, 3, 1)); // an owner keeps the variable symbol
    PrefillReceivable(owner, lists);
    EXPECT_EQ(owner.InvoiceNr, QStringLiteral("2011-7"));
    EXPECT_EQ(owner.VoucherNr, 110005);
}

// A new receivable without a same-day one, and the choice of its service,
// propose the month before the issue month, as a new liability does: in the
// first year of a file December of the year before for a January issue,
// later not before the opened year.
TEST_P(ReceivableRules, ANewReceivableIsForTheMonthBeforeItsIssueMonth)
{
    const TReceivableLists lists = Lists();
    // The proposal is the issue month minus one. January 2011 gives December 2010 in the first
    // year, but in a later year it is held at January 2011, the start of the opened year. An issue
    // in January 2012 gives December 2011.
    const struct {
        bool FirstYear;
        TDateTime Issue, Month;
    } cases[] = {
        {true, D(2011, 1, 1), D(2010, 12, 1)},  {true, D(2011, 1, 31), D(2010, 12, 1)},
        {true, D(2011, 3, 15), D(2011, 2, 1)},  {true, D(2012, 1, 5), D(2011, 12, 1)},
        {false, D(2011, 1, 1), D(2011, 1, 1)},  {false, D(2011, 2, 28), D(2011, 1, 1)},
        {false, D(2011, 3, 15), D(2011, 2, 1)}, {false, D(2011, 12, 31), D(2011, 11, 1)},
    };
    for (const auto &c : cases)
        for (const bool owner : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                             .arg(c.FirstYear ? QStringLiteral("first year") : QStringLiteral("later year"))
                             .arg(QDateFromDate(c.Issue).toString(QStringLiteral("dd.MM.yyyy")))
                             .arg(owner ? QStringLiteral("owner") : QStringLiteral("partner"))
                             .toStdString());
            // Both the prefill and the service choice depend on this flag, so it is set before
            // either is called.
            DbSettings.IsFirstYear = c.FirstYear;
            TReceivableForm prefilled = NewForm(owner, c.Issue);
            PrefillReceivable(prefilled, lists);
            EXPECT_EQ(prefilled.FromMonth, c.Month);
            EXPECT_FALSE(prefilled.HasToMonth);
            TReceivableForm chosen = NewForm(owner, c.Issue);
            chosen.ReceivableId = -1;
            ApplyServiceChoice(chosen, lists, false);
            EXPECT_EQ(chosen.FromMonth, c.Month);
            TReceivableForm copied = NewForm(owner, c.Issue);
            // ~5 is -6. An id below zero other than -1 marks a copy of an existing receivable,
            // which is not stored yet and so gets a proposed month like a new one.
            copied.ReceivableId = ~5;
            ApplyServiceChoice(copied, lists, false);
            EXPECT_EQ(copied.FromMonth, c.Month);
            TReceivableForm stored = NewForm(owner, c.Issue);
            stored.ReceivableId = 5;
            // June is not the proposed month of any case above, so an overwritten period would
            // show.
            stored.FromMonth = D(2011, 6, 1);
            ApplyServiceChoice(stored, lists, false);
            EXPECT_EQ(stored.FromMonth, D(2011, 6, 1)) << "an existing receivable keeps its period";
        }
}

TEST_P(ReceivableRules, TheStatementTakesTheWholeYearBeforeTheIssueDate)
{
    // The year passed is that of the issue date below, so the statement covers 2008, the year
    // before it.
    ResetOpenedDatabaseValues(2009);
    const TReceivableLists lists = Lists();
    TReceivableForm f = NewForm(true, D(2009, 3, 10));
    f.ReceivableId = 5; // an existing receivable may become a statement
    // What marks a statement depends on the mode: the purpose in double entry, a special service
    // id in single entry. The other field is -1.
    f.PurposeId = Double() ? fpStatementReceivable : -1;
    f.ServiceId = Double() ? -1 : KStatementServiceId;
    // Choosing the statement replaces this text with the proposed description, as the check below
    // shows.
    f.Description = QStringLiteral("typed");
    ApplyServiceChoice(f, lists, true);
    EXPECT_EQ(f.FromMonth, D(2008, 1, 1));
    EXPECT_TRUE(f.HasToMonth);
    EXPECT_EQ(f.ToMonth, D(2008, 12, 28));
    EXPECT_EQ(f.Description, QStringLiteral("Nedoplatok 2008"));
    // In single entry the service field itself holds the statement choice and must stay usable; in
    // double entry it is disabled.
    EXPECT_EQ(f.ServiceEnabled, !Double());
    // The sign of the amount picks the word. The 12,50 of NewForm gave Nedoplatok, a negative
    // amount gives Preplatok, and an empty one gives the neutral Vyúčtovanie.
    f.AmountText = QStringLiteral("-3,20");
    EXPECT_EQ(ProposedReceivableDescription(f, lists), QStringLiteral("Preplatok 2008"));
    f.AmountText.clear();
    EXPECT_EQ(ProposedReceivableDescription(f, lists), QStringLiteral("Vyúčtovanie 2008"));
    // Turning the form into a record moves the to month from 28 December to the last day of the
    // month and sets the statement flag.
    const TReceivableRec rec = ReceivableOfForm(f, OwnerReceivable(0, D(2009, 3, 10), 0, false));
    EXPECT_EQ(rec.ToPeriod, D(2008, 12, 31));
    EXPECT_TRUE(rec.IsStatement);
}

TEST_P(ReceivableRules, TheStatementIsOfferedToOwnersOfExistingReceivablesOrInTheFirstYear)
{
    const TReceivableLists lists = Lists();
    // The statement is expected as the last item of the list that the mode uses: accounting items
    // in double entry, services in single entry. The empty test comes first because back() on an
    // empty list is undefined.
    const auto offered = [&](bool owner, int32_t id, bool firstYear) {
        DbSettings.IsFirstYear = firstYear;
        TReceivableForm f = NewForm(owner, D(2011, 3, 1));
        f.ReceivableId = id;
        const TReceivableItems items = Double() ? AccountingItems(f, lists) : ServiceItems(f, lists);
        return !items.empty() && items.back().Name == KStatementItemName;
    };
    // The id decides along with the year: -1 is a new receivable and gets the offer only in the
    // first year, while a stored one or a copy gets it in a later year too. A partner is refused
    // even when both other conditions hold.
    EXPECT_FALSE(offered(true, -1, false));
    EXPECT_TRUE(offered(true, -1, true));
    EXPECT_TRUE(offered(true, 4, false));
    EXPECT_TRUE(offered(true, -5, false)); // a copy
    EXPECT_FALSE(offered(false, 4, true));
}

// The to month must be after the from month and in the same year. A month that breaks this becomes
// the one after the from month: March 2011 to February 2012 turns into April 2011. December has no
// later month in its year, so the box is unticked, the date is nulled and the function returns
// false to say it cannot be ticked.
TEST_P(ReceivableRules, ThePeriodCheckKeepsTheToMonthInTheFromYear)
{
    struct TCase {
        const char *Name;
        TDateTime From, To;
        bool CanTick, Ticked;
        TDateTime Expected;
    } const cases[] = {
        {"a later month stays", D(2011, 3, 1), D(2011, 6, 28), true, true, D(2011, 6, 28)},
        {"the next year is pulled back", D(2011, 3, 1), D(2012, 2, 28), true, true, D(2011, 4, 28)},
        {"an earlier month moves after the from month", D(2011, 5, 1), D(2011, 2, 28), true, true, D(2011, 6, 28)},
        {"November's next month", D(2011, 11, 1), D(2011, 11, 28), true, true, D(2011, 12, 28)},
        {"December clears the box", D(2011, 12, 1), D(2012, 1, 28), false, false, NullDate},
    };
    for (const TCase &c : cases) {
        TReceivableForm f = NewForm(true, c.From);
        f.FromMonth = c.From;
        f.HasToMonth = true;
        f.ToMonth = c.To;
        EXPECT_EQ(CheckReceivablePeriod(f), c.CanTick) << c.Name;
        EXPECT_EQ(f.HasToMonth, c.Ticked) << c.Name;
        EXPECT_EQ(f.ToMonth, c.Expected) << c.Name;
    }
    // Ticking the box proposes a to month: from January it takes the whole year, up to December,
    // and from March just the following month.
    TReceivableForm january = NewForm(true, D(2011, 1, 5));
    TickReceivableToMonth(january);
    EXPECT_EQ(january.ToMonth, D(2011, 12, 28));
    TReceivableForm march = NewForm(true, D(2011, 3, 5));
    TickReceivableToMonth(march);
    EXPECT_EQ(march.ToMonth, D(2011, 4, 28));
}

// One row of the table for CheckReceivable: how to bend an accepted form, the year setting to run
// under, and the refusal to expect.
struct TCheckCase {
    const char *Name;
    // std::function lets lambdas with and without captures stand in the same table.
    std::function<void(TReceivableForm &)> Change;
    bool FirstYear;
    TFieldRef Field; // null: accepted
    const char *Reason;
};

// CheckReceivable returns the first refusal it meets, so a case must pass the earlier checks to
// reach its own. Both the field and the text are compared, because several fields share the same
// text.
TEST_P(ReceivableRules, ChecksRefuseInTheirOrder)
{
    const TReceivableLists lists = Lists();
    // Turns the form into a statement for 2010, the year before the opened one. The caller gives
    // the amount and the rows separately, so that they can be made to differ.
    const auto statement = [&](TReceivableForm &f, const char *amount, TServicePaymentList rows) {
        f.PurposeId = Double() ? fpStatementReceivable : -1;
        f.ServiceId = Double() ? -1 : KStatementServiceId;
        f.ServiceEnabled = !Double();
        f.FromMonth = D(2010, 1, 1);
        f.HasToMonth = true;
        f.ToMonth = D(2010, 12, 28);
        f.AmountText = QString::fromUtf8(amount);
        f.Rows = rows;
    };
    const int32_t fund = Fund.ServiceId, heat = Heat.ServiceId;
    const TCheckCase cases[] = {
        {"an ordinary receivable", [](auto &) {}, false, {}, ""},
        {"issued in the closed year", [](auto &f) { f.IssueDate = D(2010, 12, 31); }, false,
         &TReceivableForm::IssueDate, "Dátum patrí do uzavretého roku 2010."},
        {"issued before the year in the first year", [](auto &f) { f.IssueDate = D(2010, 12, 31); }, true, {}, ""},
        {"due in the closed year", [](auto &f) { f.MaturityDate = D(2010, 12, 1); }, false,
         &TReceivableForm::MaturityDate, "Dátum patrí do uzavretého roku 2010."},
        {"a period in the closed year", [](auto &f) { f.FromMonth = D(2010, 12, 1); }, false,
         &TReceivableForm::FromMonth, "Obdobie patrí do uzavretého roku 2010."},
        {"a statement of the opened year in the first year",
         [&](auto &f) {
             // The rows add up to the amount, so the breakdown gives no reason to refuse. Moving
             // the from month to 2011 makes this a statement of the opened year, which is refused
             // even in the first year.
             statement(f, "20,00", {{0, heat, 20}});
             f.IssueDate = D(2012, 1, 10);
             f.FromMonth = D(2011, 1, 1);
         },
         true, KReceivableStatementYearField, "Nie je možné vytvoriť pohľadávku z Vyúčtovania za rok 2011."},
        {"no partner", [](auto &f) { f.IsOwner = false; }, false, &TReceivableForm::PartnerId, "Zadajte nejaký údaj."},
        {"no owner", [](auto &f) { f.OwnerId = -1; }, false, &TReceivableForm::OwnerId, "Zadajte nejaký údaj."},
        {"a blank invoice number", [](auto &f) { f.InvoiceNr = QStringLiteral("  "); }, false,
         &TReceivableForm::InvoiceNr, "Zadajte nejaký údaj."},
        {"due a day before the issue", [](auto &f) { f.MaturityDate = f.IssueDate - 1; }, false,
         &TReceivableForm::MaturityDate, "Zadajte dátum od 10.03.2011"},
        {"due on the issue day", [](auto &f) { f.MaturityDate = f.IssueDate; }, false, {}, ""},
        {"no service", [](auto &f) { f.ServiceId = -1; }, false, &TReceivableForm::ServiceId, "Zadajte nejaký údaj."},
        {"the service's first month",
         [](auto &f) {
             // The lower bound of a service's validity is inclusive: a period that starts in its
             // first month is accepted.
             f.FromMonth = D(2011, 1, 1);
             f.IssueDate = D(2011, 1, 1);
         },
         false,
         {},
         ""},
        {"an amount that is no number", [](auto &f) { f.AmountText = QStringLiteral("12a"); }, false,
         &TReceivableForm::AmountText, "Zadajte číslo."},
        {"a blank description", [](auto &f) { f.Description.clear(); }, false, &TReceivableForm::Description,
         "Zadajte nejaký údaj."},
        {"a statement of its breakdown's total",
         [&](auto &f) {
             // Rows may be negative; only their sum has to match the amount: 20 - 5 = 15.
             statement(f, "15,00", {{0, heat, 20}, {0, fund, -5}});
         },
         true,
         {},
         ""},
        {"a statement without breakdown", [&](auto &f) { statement(f, "", {}); }, true, KReceivableBreakdownField,
         "Zadajte Členenie pohľadávky."},
        {"a statement whose rows net to nothing",
         [&](auto &f) {
             // The sum 20 - 20 = 0 equals the amount, yet it is refused: a breakdown that nets to
             // zero counts as none.
             statement(f, "0,00", {{0, heat, 20}, {0, fund, -20}});
         },
         true, KReceivableBreakdownField, "Zadajte Členenie pohľadávky."},
        {"a statement outside the first year",
         [&](auto &f) {
             // The breakdown is right here, but 2010 is closed once the first year is over, so the
             // period is refused.
             statement(f, "20,00", {{0, heat, 20}});
         },
         false, &TReceivableForm::FromMonth, "Obdobie patrí do uzavretého roku 2010."},
        {"a statement off its breakdown",
         [&](auto &f) {
             // The rows sum to 15 and the amount is 16, so the difference of 1 is refused.
             statement(f, "16,00", {{0, heat, 20}, {0, fund, -5}});
         },
         true, KReceivableBreakdownField, "Zadajte Členenie pohľadávky."},
    };
    for (const TCheckCase &c : cases) {
        DbSettings.IsFirstYear = c.FirstYear;
        TReceivableForm f = NewForm(true, D(2011, 3, 10));
        if (Double()) {
            f.PurposeId = 7; // any item: the service comes from the links in the dialog
        }
        // The change runs last, so that a statement case can replace the purpose 7 set just above.
        c.Change(f);
        const TCheckResult result = CheckReceivable(f, lists);
        if (c.Field.IsNull()) {
            // The message reads the result only when the expectation fails, that is when a result
            // exists, so the access is valid.
            EXPECT_FALSE(result.has_value()) << c.Name << ": " << result->Reason.toStdString();
            continue;
        }
        // ASSERT leaves the test here, because the lines below read the result and must not do so
        // when it is empty.
        ASSERT_TRUE(result.has_value()) << c.Name;
        EXPECT_TRUE(result->Field == c.Field) << c.Name;
        EXPECT_EQ(result->Reason, QString::fromUtf8(c.Reason)) << c.Name;
    }
}

// Both ends of the period are checked against the service's validity. With a service that ends on
// 31 May, a to month of June is refused at the to field although March is fine; May is accepted.
TEST_P(ReceivableRules, AServiceOutsideItsValidityIsRefusedForEitherMonth)
{
    TReceivableLists lists = Lists();
    for (auto &s : lists.Services)
        if (s.ServiceId == Admin.ServiceId)
            s.ToDate = D(2011, 5, 31);
    TReceivableForm f = NewForm(true, D(2011, 3, 10));
    f.PurposeId = Double() ? 7 : -1;
    f.HasToMonth = true;
    f.ToMonth = D(2011, 6, 28);
    TCheckResult result = CheckReceivable(f, lists);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->Field == TFieldRef(&TReceivableForm::ToMonth));
    EXPECT_EQ(result->Reason, QStringLiteral("Služba nie je v tomto období evidovaná."));
    f.ToMonth = D(2011, 5, 28);
    EXPECT_FALSE(CheckReceivable(f, lists).has_value());
}

// Follows one receivable through an insert, an update and a failed update. Amounts are rounded to
// cents on the way: 15,004 becomes 15 and 20.004 becomes 20. The zero row is left out, so two rows
// remain, and they still sum to 15.
TEST_P(ReceivableRules, TheWriterStoresTheReceivableWithItsRowsOrNothing)
{
    TReceivableForm f = NewForm(true, D(2011, 3, 10));
    f.PurposeId = Double() ? fpStatementReceivable : -1;
    f.ServiceId = Double() ? -1 : KStatementServiceId;
    f.VoucherNr = 110001;
    f.FromMonth = D(2010, 1, 1);
    f.HasToMonth = true;
    f.ToMonth = D(2010, 12, 28);
    f.AmountText = QStringLiteral("15,004");
    f.Rows = {{0, Heat.ServiceId, 20.004}, {0, Admin.ServiceId, 0}, {0, Fund.ServiceId, -5}};
    TReceivableRec rec = ReceivableOfForm(f, OwnerReceivable(0, f.IssueDate, 0, true));
    // With the id -1 the writer inserts a new receivable and puts the id it was given into rec.
    rec.ReceivableId = -1;
    {
        // The block ends the life of tx before the queries below read the tables.
        TCommitted tx;
        WriteReceivable(tx, *Kind, rec, StoredReceivableRows(f, rec));
    }
    ASSERT_GT(rec.ReceivableId, 0);
    EXPECT_EQ(
        Rows(QStringLiteral("select VoucherNr, Payment, IsStatement, ToPeriod from %1").arg(Table("Receivables"))),
        QStringLiteral("110001|15|1|2010-12-31"));
    EXPECT_EQ(
        Rows(QStringLiteral("select ServiceId, Payment from %1 order by Payment").arg(Table("ReceivablePayments"))),
        QStringLiteral("%1|-5;%2|20").arg(Fund.ServiceId).arg(Heat.ServiceId));

    // An edit to an ordinary receivable: one row of the service; a row the
    // database refuses leaves the stored receivable as it was.
    TReceivableForm edit = f;
    // The real id makes the writer change the stored receivable. Its old rows are replaced, not
    // added to: both statement rows give way to a single one for the service.
    edit.ReceivableId = rec.ReceivableId;
    edit.PurposeId = Double() ? 7 : -1;
    edit.ServiceId = Admin.ServiceId;
    edit.AmountText = QStringLiteral("9,99");
    TReceivableRec changed = ReceivableOfForm(edit, rec);
    {
        TCommitted tx;
        WriteReceivable(tx, *Kind, changed, StoredReceivableRows(edit, changed));
    }
    EXPECT_EQ(Rows(QStringLiteral("select ServiceId, Payment from %1").arg(Table("ReceivablePayments"))),
              QStringLiteral("%1|9.99").arg(Admin.ServiceId));
    TReceivableRec broken = changed;
    broken.Payment = 50;
    // This write is meant to fail, so the test holds a transaction that it can roll back itself.
    TTransaction tx;
    tx.StartTransaction();
    EXPECT_ANY_THROW(WriteReceivable(&tx, *Kind, broken, {{0, 999999, 50}}));
    tx.Rollback();
    // The amount of 50 must disappear together with the refused row; otherwise the receivable
    // would no longer match its breakdown.
    EXPECT_EQ(Rows(QStringLiteral("select Payment from %1").arg(Table("Receivables"))), QStringLiteral("9.99"));
    EXPECT_EQ(Rows(QStringLiteral("select ServiceId, Payment from %1").arg(Table("ReceivablePayments"))),
              QStringLiteral("%1|9.99").arg(Admin.ServiceId));
}

// Checks how a receivable is carried over to the book entries that pay it. The helpers read an
// entry back as text, with | between columns and ; between rows, from the tables of the current
// mode.
class ReceivablePropagation : public ReceivableRules {
protected:
    QString EntrySplits(int32_t entryId) const
    {
        // Sorting by ServiceId makes the text stable. The expected strings list Heat before Admin
        // and so rely on Heat having the lower id.
        return Rows(QStringLiteral("select ServiceId, Payment from %1 where BookEntryId = %2 order by ServiceId")
                        .arg(Table("ServicePayments"))
                        .arg(entryId));
    }
    QString EntryFields(int32_t entryId) const
    {
        return Rows(QStringLiteral("select PurposeId, OwnerId, FromPeriod, ToPeriod, Description from %1 "
                                   "where BookEntryId = %2")
                        .arg(Table("BookEntries"))
                        .arg(entryId));
    }
};

// Payments use up the breakdown in turn. Of 100 for heat and 30 for administration, the first
// payment of 110 takes all 100 and 10 of the 30; the second takes the 20 that are left.
TEST_P(ReceivablePropagation, TwoPaymentsOfAStatementAreSplitOverWhatIsLeft)
{
    const TReceivableRec rec = StoreReceivable(OwnerReceivable(110001, D(2011, 2, 1), 130, true),
                                               {{0, Heat.ServiceId, 100}, {0, Admin.ServiceId, 30}});
    const TBookEntryRec first = PayingEntry(rec.ReceivableId, 0, D(2011, 2, 10), 110);
    const TBookEntryRec second = PayingEntry(rec.ReceivableId, 0, D(2011, 2, 20), 20);
    // This entry pays no receivable, so it has to come through the propagation unchanged.
    const TBookEntryRec other = PayingEntry(-1, 0, D(2011, 2, 21), 5);
    const QString untouched = EntryFields(other.BookEntryId);
    {
        TCommitted tx;
        // A statement has no single service, so -1 is passed and the stored breakdown decides the
        // split.
        EXPECT_EQ(PropagateToBookEntries(tx, *Kind, rec, -1, Lists()), TPropagation::Done);
    }
    EXPECT_EQ(EntrySplits(first.BookEntryId), QStringLiteral("%1|100;%2|10").arg(Heat.ServiceId).arg(Admin.ServiceId));
    EXPECT_EQ(EntrySplits(second.BookEntryId), QStringLiteral("%1|20").arg(Admin.ServiceId));
    const QString fields = QStringLiteral("3|%1|2010-01-01|2010-12-31|%2 - Nedoplatok 2010 (")
                               .arg(Novak.OwnerId)
                               .arg(Double() ? QStringLiteral("PH11-01") : QStringLiteral("VF11-01"));
    EXPECT_TRUE(EntryFields(first.BookEntryId).startsWith(fields)) << EntryFields(first.BookEntryId).toStdString();
    EXPECT_TRUE(EntryFields(second.BookEntryId).startsWith(fields));
    // The description is built from several parts but must not be longer than 60 characters.
    EXPECT_LE(Rows(QStringLiteral("select Description from %1 where BookEntryId = %2")
                       .arg(Table("BookEntries"))
                       .arg(first.BookEntryId))
                  .size(),
              60);
    EXPECT_EQ(EntryFields(other.BookEntryId), untouched);
}

TEST_P(ReceivablePropagation, AnOrdinaryReceivablesPaymentsGoToItsService)
{
    TReceivableRec rec = OwnerReceivable(110002, D(2011, 4, 1), 40, false);
    rec.PurposeId = Double() ? 1 : 0;
    rec = StoreReceivable(rec, {{0, Admin.ServiceId, 40}});
    // This payment is booked to another service at first and must move to Admin with its amount of
    // 25 kept. The second one is already on the right service and stays as it is.
    const TBookEntryRec e1 = PayingEntry(rec.ReceivableId, 0, D(2011, 4, 5), 25, {{0, Heat.ServiceId, 25}});
    const TBookEntryRec e2 = PayingEntry(rec.ReceivableId, 0, D(2011, 4, 9), 15, {{0, Admin.ServiceId, 15}});
    {
        TCommitted tx;
        EXPECT_EQ(PropagateToBookEntries(tx, *Kind, rec, Admin.ServiceId, Lists()), TPropagation::Done);
    }
    EXPECT_EQ(EntrySplits(e1.BookEntryId), QStringLiteral("%1|25").arg(Admin.ServiceId));
    EXPECT_EQ(EntrySplits(e2.BookEntryId), QStringLiteral("%1|15").arg(Admin.ServiceId));
    // The entry that paid another service gets the purpose of this one (none linked: 1).
    EXPECT_TRUE(EntryFields(e1.BookEntryId).startsWith(QStringLiteral("1|%1|2011-04-01||").arg(Novak.OwnerId)));
}

INSTANTIATE_TEST_SUITE_P(Modes, ReceivableRules,
                         ::testing::Values(&SingleEntryReceivables(), &DoubleEntryReceivables()), ReceivableKindName);
// Tests of a derived fixture form a suite of their own, so the modes must be listed again for them
// to run.
INSTANTIATE_TEST_SUITE_P(Modes, ReceivablePropagation,
                         ::testing::Values(&SingleEntryReceivables(), &DoubleEntryReceivables()), ReceivableKindName);

// A statement owed on the repair fund only, paid to an account that is not
// the repair fund's while such an account exists: no service of the
// breakdown may take the payment.
class ReceivableUnplaceable : public TReceivableFixture {};

TEST_F(ReceivableUnplaceable, NothingOfThePropagationIsWritten)
{
    TBankAccountRec fundAccount;
    fundAccount.BankAccountId = -1;
    fundAccount.AccountNr = QStringLiteral("111");
    fundAccount.BankCode = QStringLiteral("0900");
    fundAccount.AccountName = QStringLiteral("Fond");
    fundAccount.AccountTag = QStringLiteral("FO");
    fundAccount.IsRenewalFund = true;
    fundAccount.Sequence = 1;
    InsertBankAccount(TCommitted(), fundAccount);
    TBankAccountRec current = fundAccount;
    // The copy also takes over the id, so it is set back to -1 to be inserted as a second account.
    current.BankAccountId = -1;
    current.AccountNr = QStringLiteral("222");
    current.AccountName = QStringLiteral("Bežný");
    current.AccountTag = QStringLiteral("BU");
    current.IsRenewalFund = false;
    current.Sequence = 2;
    InsertBankAccount(TCommitted(), current);

    const TReceivableRec rec =
        StoreReceivable(OwnerReceivable(110001, D(2011, 2, 1), 50, true), {{0, Fund.ServiceId, 50}});
    const TBookEntryRec paid = PayingEntry(rec.ReceivableId, current.BankAccountId, D(2011, 2, 10), 50);
    // Full copies of both tables are compared, so a change to any entry or split would show, not
    // just one to the paying entry.
    const QString before = Rows(QStringLiteral("select * from BookEntries")) + Rows("select * from ServicePayments");
    {
        TCommitted tx;
        // The whole 50 is owed on the fund and the account is not the fund's, so the caller gets
        // Unplaceable and must not expect a partial result.
        EXPECT_EQ(PropagateToBookEntries(tx, *Kind, rec, -1, Lists()), TPropagation::Unplaceable);
    }
    EXPECT_EQ(Rows(QStringLiteral("select * from BookEntries")) + Rows("select * from ServicePayments"), before);
    EXPECT_EQ(paid.PurposeId, 1);
}

class ReceivableDoubleEntry : public TReceivableFixture {
protected:
    void SetUp() override
    {
        // Kind is set before the base SetUp, so that whatever the base prepares already sees the
        // double-entry mode.
        Kind = &DoubleEntryReceivables();
        TReceivableFixture::SetUp();
    }
};

TEST_F(ReceivableDoubleEntry, TheAccountingItemIsAskedForBeforeTheService)
{
    // The form is built by hand because NewForm belongs to another fixture. Purpose and service
    // are both left unset, so the first refusal shows which of them is checked earlier.
    TReceivableForm f;
    f.Kind = Kind;
    f.VoucherTypeId = 9;
    f.IsOwner = false;
    f.PartnerId = Partner.PartnerId;
    f.InvoiceNr = QStringLiteral("F-1");
    f.IssueDate = f.MaturityDate = D(2011, 3, 10);
    f.FromMonth = D(2011, 3, 1);
    f.AmountText = QStringLiteral("1");
    f.Description = QStringLiteral("x");
    const TCheckResult result = CheckReceivable(f, Lists());
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->Field == TFieldRef(&TReceivableForm::PurposeId));
    EXPECT_EQ(result->Reason, QStringLiteral("Zadajte nejaký údaj."));
    // With a purpose given, the same form is refused again, now for the missing service.
    f.PurposeId = 7;
    const TCheckResult service = CheckReceivable(f, Lists());
    ASSERT_TRUE(service.has_value());
    EXPECT_TRUE(service->Field == TFieldRef(&TReceivableForm::ServiceId));
}

} // namespace
