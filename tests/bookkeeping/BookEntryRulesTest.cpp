// The rules of a book entry without its dialog: periods, what may change,
// the lists offered and the checks of OK.

#include "bookkeeping/bookentry/BookEntryPeriods.h"
#include "core/rules/BookNames.h"
#include "db/TableAccess.h"
#include "tests/bookkeeping/BookEntryFixture.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// An advance paid on or after the start of a rule with InMonth false belongs to the following
// month, so 20 March gives 1 April and 20 December gives 1 January of the next year. Other
// payments ignore the rule: a statement payment of 20 March starts in March itself. The expected
// start is the first day of a month in each case.
TEST(BookEntryPeriods, DefaultStartFollowsTheMaturityRule)
{
    TAdvPlanMaturityRec aheadFromMarch;
    aheadFromMarch.FromDate = EncodeDate(2011, 3, 1);
    aheadFromMarch.MaturityDay = 15;
    aheadFromMarch.InMonth = false;
    const TAdvPlanMaturityList rules = {aheadFromMarch};
    struct TCase {
        int32_t purposeId;
        TDateTime entryDate;
        TDateTime start;
    };
    const TCase cases[] = {
        {fpAdvancePayment, EncodeDate(2011, 2, 20), EncodeDate(2011, 2, 1)}, // before the rule: in the month
        {fpAdvancePayment, EncodeDate(2011, 3, 20), EncodeDate(2011, 4, 1)}, // paid a month ahead
        {fpAdvancePayment, EncodeDate(2011, 12, 20), EncodeDate(2012, 1, 1)},
        {fpStatementPayment, EncodeDate(2011, 3, 20), EncodeDate(2011, 3, 1)},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(DefaultFromPeriod(c.purposeId, c.entryDate, rules), c.start) << c.purposeId;
}

// An end is kept only when its month comes after the start's month in the same year. Otherwise it
// moves to the month after the start: a start in July with an end in June gives August. A December
// start has no later month in its year, so the end falls back to December, unticked and disabled.
// An end that was not ticked gets the next month as a proposal but stays unticked.
TEST(BookEntryPeriods, EndStaysInTheStartsYear)
{
    struct TCase {
        const char *name;
        TDateTime start, end;
        bool ticked;
        // While being edited the end lies on day 28, which exists in every month, so a change of
        // the month alone cannot give an invalid date.
        TDateTime newEnd;
        bool newTicked, enabled;
    };
    const TCase cases[] = {
        {"later month kept", EncodeDate(2011, 3, 1), EncodeDate(2011, 6, 28), true, EncodeDate(2011, 6, 28), true,
         true},
        {"earlier month moved", EncodeDate(2011, 7, 1), EncodeDate(2011, 6, 28), true, EncodeDate(2011, 8, 28), true,
         true},
        {"next year moved", EncodeDate(2011, 3, 1), EncodeDate(2012, 6, 28), true, EncodeDate(2011, 4, 28), true, true},
        {"December start", EncodeDate(2011, 12, 1), EncodeDate(2011, 12, 28), true, EncodeDate(2011, 12, 28), false,
         false},
        {"no end", EncodeDate(2011, 5, 1), NullDate, false, EncodeDate(2011, 6, 28), false, true},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        const TToPeriod to = UpdatedToPeriod(c.start, c.end, c.ticked);
        EXPECT_EQ(to.End, c.newEnd);
        EXPECT_EQ(to.Ticked, c.newTicked);
        EXPECT_EQ(to.Enabled, c.enabled);
        // The year is put into the format as fixed text taken from the start, so the end shows the
        // start's year and only its month varies.
        EXPECT_EQ(to.Format, QStringLiteral("'až' MM / %1").arg(YearOf(c.start)));
    }
    // Storing turns day 28 into the last day of the month: 28 April becomes 30 April, while 28
    // February 2011 is already the last. An unticked end is stored as NullDate, whatever date it
    // holds.
    EXPECT_EQ(StoredToPeriod(EncodeDate(2011, 2, 28), true), EncodeDate(2011, 2, 28));
    EXPECT_EQ(StoredToPeriod(EncodeDate(2011, 4, 28), true), EncodeDate(2011, 4, 30));
    EXPECT_EQ(StoredToPeriod(EncodeDate(2011, 4, 28), false), NullDate);
}

// An entry of an older file without a period: its end, when it has one,
// stays; there is no month after the start to tick.
TEST(BookEntryPeriods, AMissingStartLeavesTheEndAsItIs)
{
    const struct {
        const char *name;
        TDateTime end;
        bool ticked;
    } cases[] = {{"no end", NullDate, false}, {"an end", EncodeDate(2011, 3, 28), true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TToPeriod to = UpdatedToPeriod(NullDate, c.end, c.ticked);
        EXPECT_EQ(to.End, c.end);
        EXPECT_EQ(to.Ticked, c.ticked);
        EXPECT_FALSE(to.Enabled);
        // Without a start there is no year to write into the format, so the year comes from the
        // end's own date.
        EXPECT_EQ(to.Format, QStringLiteral("'až' MM / yyyy"));
        // The end that was kept is still stored as the last day of its month, here 31 March.
        EXPECT_EQ(StoredToPeriod(to.End, to.Ticked), c.ticked ? EncodeDate(2011, 3, 31) : NullDate);
    }
}

class BookEntryAccess : public TBookEntryTest {};

// The cases fix which rule wins. A new entry is editable, and in the first year so are an entry
// dated before the year and a locked pair. Otherwise a date before the year closes the entry.
// After that the pairing decides: a paired entry depends on its lock alone, even with a period
// before the year, and an unpaired one on its period.
TEST_F(BookEntryAccess, ContentsChangeInThePartsOrder)
{
    const auto stored = [](TDateTime date, TDateTime from, int32_t receivableId, bool locked) {
        TBookEntryRec e;
        e.BookEntryId = 7;
        e.EntryDate = date;
        e.FromPeriod = from;
        // Both links at -1 mean an unpaired entry; the paired cases set only the receivable.
        e.LiabilityId = -1;
        e.ReceivableId = receivableId;
        e.IsLocked = locked;
        return e;
    };
    const TDateTime in = EncodeDate(2011, 5, 3), before = EncodeDate(2010, 12, 20);
    struct TCase {
        const char *name;
        TBookEntryRec entry;
        bool firstYear, editable;
    };
    TBookEntryRec fresh = stored(in, in, -1, false);
    // The helper gives each entry the id 7 of a stored one, so the new entry needs its -1 set
    // afterwards.
    fresh.BookEntryId = -1;
    const TCase cases[] = {
        {"new", fresh, false, true},
        {"dated before the year", stored(before, in, -1, false), false, false},
        {"dated before the year, first year", stored(before, in, -1, false), true, true},
        {"unpaired, period in the year", stored(in, in, -1, false), false, true},
        {"unpaired, period before the year", stored(in, before, -1, false), false, false},
        {"paired, not locked", stored(in, before, 3, false), false, true},
        {"paired and locked", stored(in, in, 3, true), false, false},
        {"paired and locked, first year", stored(in, in, 3, true), true, true},
    };
    for (const TCase &c : cases) {
        DbSettings.IsFirstYear = c.firstYear;
        EXPECT_EQ(CanEditContents(c.entry), c.editable) << c.name;
    }
}

// Two conditions have to hold together: the entry is stored and its purpose is still unassigned.
// The copy has the id -8, so a comparison with -1 alone would wrongly take it for a stored entry.
TEST(BookEntryDescription, AnImportedEntryKeepsTheBanksText)
{
    const auto entry = [](int32_t id, int32_t purpose) {
        TBookEntryRec e;
        e.BookEntryId = id;
        e.PurposeId = purpose;
        return e;
    };
    const struct {
        const char *name;
        TBookEntryRec entry;
        bool kept;
    } cases[] = {
        {"stored, unassigned", entry(7, fpUnassigned), true},
        {"stored, assigned", entry(7, fpAdvancePayment), false},
        {"new", entry(-1, fpUnassigned), false},
        {"copy of an unassigned one", entry(-8, fpUnassigned), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(KeepsStoredDescription(c.entry), c.kept) << c.name;
}

class BookEntryLists : public TBookEntryTest {};

TEST_F(BookEntryLists, PurposesByDirectionAndService)
{
    // The fixed purposes 2 to 5 show by their groups and the new file's own
    // "Úroky" and "Bankové poplatky" by theirs; a purpose marked as a service
    // group's advances or statement payments never shows here.
    APurpose(6, QStringLiteral("Zálohy - bývanie"), {});
    // The mark is set directly in the table, after the purpose was created, and Reload then brings
    // it into Lists. Without the mark the purpose would be no test of the exclusion.
    Db->Exec(QStringLiteral("update Purposes set IsAdvancePayment = 1 where Name = 'Zálohy - bývanie'"));
    Reload();
    const auto ids = [](const TChoices &choices) {
        std::vector<int32_t> out;
        for (const TChoice &c : choices)
            out.push_back(c.Id);
        return out;
    };
    // The offered purposes are compared as sets, because the ids of the file's own items are not
    // known here and the order of the list is not what these checks are about.
    const auto sortedIds = [&](const TChoices &choices) {
        std::vector<int32_t> out = ids(choices);
        std::sort(out.begin(), out.end());
        return out;
    };
    // The ids of these items are looked up by name, so the test does not depend on the numbers a
    // new file gives them.
    const auto idOf = [](const char *name) {
        return ReadValue(
                   QStringLiteral("select PurposeId from Purposes where Name = '%1'").arg(QString::fromUtf8(name)))
            .toInt();
    };
    std::vector<int32_t> income = {fpAdvancePayment, fpStatementPayment, fpTransferIn, HeatingIncome.PurposeId,
                                   idOf("Úroky")};
    std::vector<int32_t> expense = {fpTransferOut, RepairsExpense.PurposeId, idOf("Bankové poplatky")};
    std::sort(income.begin(), income.end());
    std::sort(expense.begin(), expense.end());
    EXPECT_EQ(sortedIds(SingleEntryPurposes(Lists, true)), income);
    EXPECT_EQ(sortedIds(SingleEntryPurposes(Lists, false)), expense);
    // With a service given, only the purposes linked to it remain: the transfer and the bank
    // charges drop out and the repairs are left.
    EXPECT_EQ(ids(SingleEntryPurposesOfService(Lists, false, Fund.ServiceId)),
              std::vector<int32_t>{RepairsExpense.PurposeId});
    // No receipt is linked to the fund, and the fixed receipts do not fill the gap, so the list is
    // empty.
    EXPECT_TRUE(SingleEntryPurposesOfService(Lists, true, Fund.ServiceId).empty());
    // These ids are compared unsorted, so the order, the lift before the fund, is part of the
    // check.
    EXPECT_EQ(ids(ServicesOfPurpose(Lists, RepairsExpense.PurposeId)),
              (std::vector<int32_t>{Lift.ServiceId, Fund.ServiceId}));
}

// The line under the items shows only where the list offers nothing to
// choose for the entry: in a file without the user's items a payment (the
// transfer alone) shows it, a receipt (the owners' payments) does not; with
// the user's items neither does, unless the service a paid document names
// has none.
TEST_F(BookEntryLists, TheItemsHintShowsOnlyWhereTheListOffersNothingToChoose)
{
    // The purposes are removed from a copy, since the later cases need the full Lists.
    TBookEntryLists fresh = Lists;
    // The fixed purposes have the lowest ids, with fpTransferOut the last of them, so what lies
    // above it are the file's own items.
    std::erase_if(fresh.Purposes, [](const TPurposeRec &p) { return p.PurposeId > fpTransferOut; });
    const auto ids = [](const TChoices &choices) {
        std::vector<int32_t> out;
        for (const TChoice &c : choices)
            out.push_back(c.Id);
        return out;
    };
    const struct {
        const char *What;
        TChoices Offered;
        bool Shown;
    } cases[] = {
        {"a receipt of a new file", SingleEntryPurposes(fresh, true), false},
        {"a payment of a new file", SingleEntryPurposes(fresh, false), true},
        {"a receipt", SingleEntryPurposes(Lists, true), false},
        {"a payment", SingleEntryPurposes(Lists, false), false},
        {"a receipt for a service without items", SingleEntryPurposesOfService(Lists, true, Fund.ServiceId), true},
        {"a payment for a service with one", SingleEntryPurposesOfService(Lists, false, Fund.ServiceId), false},
    };
    // The length of the list does not decide: the transfer alone shows the hint, the repairs alone
    // do not, and an empty list shows it.
    for (const auto &c : cases)
        EXPECT_EQ(ShowsPurposesHint(ids(c.Offered)), c.Shown) << c.What;
}

// A purpose linked to the whole service offers the unbroken part and each part of the service,
// with the unbroken one as default. A link to one part offers just that part, and it still counts
// as choosable. The unbroken part alone leaves nothing to choose, and a purpose without a link to
// the service gives an empty list and the default -1.
TEST_F(BookEntryLists, PartsOfTheLinks)
{
    // The flats are created first and come first by name, yet the shops are expected before them,
    // so the list follows neither of these orders.
    const TServicePartRec flats = AServicePart(Heating.ServiceId, QStringLiteral("Byty"), 2);
    const TServicePartRec shops = AServicePart(Heating.ServiceId, QStringLiteral("Nebytové"), 1);
    const TPurposeRec onePart = APurpose(6, QStringLiteral("Teplo - byty"), {{Heating.ServiceId, flats.ServicePartId}});
    Reload();
    struct TCase {
        const char *name;
        int32_t purposeId, serviceId;
        std::vector<int32_t> parts;
        int32_t chosen;
        bool choosable;
    };
    const TCase cases[] = {
        {"whole service",
         HeatingIncome.PurposeId,
         Heating.ServiceId,
         {KUnbrokenPartId, shops.ServicePartId, flats.ServicePartId},
         KUnbrokenPartId,
         true},
        {"unbroken part only", RepairsExpense.PurposeId, Lift.ServiceId, {KUnbrokenPartId}, KUnbrokenPartId, false},
        {"one part", onePart.PurposeId, Heating.ServiceId, {flats.ServicePartId}, flats.ServicePartId, true},
        {"no link", onePart.PurposeId, Lift.ServiceId, {}, -1, false},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        const TChoices parts = ServiceParts(Lists, c.purposeId, c.serviceId);
        std::vector<int32_t> ids;
        for (const TChoice &p : parts)
            ids.push_back(p.Id);
        EXPECT_EQ(ids, c.parts);
        EXPECT_EQ(DefaultServicePart(parts), c.chosen);
        EXPECT_EQ(IsServicePartChoosable(parts), c.choosable);
    }
    // The unbroken part heads the list, as the first case shows, and appears under this fixed
    // text.
    EXPECT_EQ(ServiceParts(Lists, HeatingIncome.PurposeId, Heating.ServiceId).front().Text,
              QStringLiteral("(Nečlenené)"));
}

// An owner takes precedence: the list holds just the owner's name, although a partner is passed as
// the last argument too. The partner of a paid document likewise stands alone. With neither, all
// partners are offered and the last argument is the one selected.
TEST_F(BookEntryLists, PartnerOrThePayersName)
{
    const TPartnerChoice owner = PartnerChoiceOf(Lists, Owners.Flat.OwnerId, -1, false, Partner.PartnerId);
    // The size is asserted, not just expected, because front() on an empty list is undefined.
    ASSERT_EQ(owner.Items.size(), 1u);
    EXPECT_EQ(owner.Items.front().Text, QStringLiteral("Ing. Ján Novák"));
    const TPartnerChoice document = PartnerChoiceOf(Lists, -1, Partner.PartnerId, true, -1);
    ASSERT_EQ(document.Items.size(), 1u);
    EXPECT_EQ(document.Items.front().Text, Partner.Name);
    const TPartnerChoice all = PartnerChoiceOf(Lists, -1, -1, false, Partner.PartnerId);
    EXPECT_FALSE(all.Single);
    EXPECT_EQ(all.Items.size(), Lists.Partners.size());
    EXPECT_EQ(all.Selected, Partner.PartnerId);
}

class BookEntryChecks : public TBookEntryTest {
protected:
    // A cash receipt of heating that passes every check.
    TBookEntryForm GoodReceipt()
    {
        TBookEntryForm form = FormOf(NewEntry(0, true, EncodeDate(2011, 3, 10)));
        form.PurposeId = HeatingIncome.PurposeId;
        form.ServiceId = Heating.ServiceId;
        form.ServicePartId = KUnbrokenPartId;
        // March matters to the tests that end the heating service on 28 February: there this
        // period lies after the service's end.
        form.FromPeriod = EncodeDate(2011, 3, 1);
        form.PaymentText = QStringLiteral("25,50");
        form.Description = QStringLiteral("Teplo");
        return form;
    }
};

// Each case breaks the good receipt in one way and names the first refusal that results. Since
// heating ends in February, the receipt's March period is itself a fault. The cases for the date,
// closed period, number, purpose and service leave it in place, which shows that those checks come
// before the one of the service's end. Cases about a later check move the period to February
// first.
TEST_F(BookEntryChecks, RefusalsInOrder)
{
    Db->Exec(QStringLiteral("update Services set ToDate = '28.2.2011' where ServiceId = %1").arg(Heating.ServiceId));
    Reload();
    struct TCase {
        const char *name;
        std::function<void(TBookEntryForm &)> change;
        TBookEntryCheck::TKind kind;
        // A passed check names no field and has an empty text, so the three expectations hold for
        // passing cases as well.
        TBookEntryField field;
        const char *text;
    };
    const std::vector<TCase> cases = {
        {"passes", [](TBookEntryForm &f) { f.FromPeriod = EncodeDate(2011, 2, 1); }, TBookEntryCheck::Passed,
         TBookEntryField::None, ""},
        {"date in a closed year", [](TBookEntryForm &f) { f.EntryDate = EncodeDate(2010, 12, 31); },
         TBookEntryCheck::FieldRefused, TBookEntryField::EntryDate, "Dátum patrí do uzavretého roku 2010."},
        {"period in a closed year", [](TBookEntryForm &f) { f.FromPeriod = EncodeDate(2010, 12, 1); },
         TBookEntryCheck::FieldRefused, TBookEntryField::FromPeriod, "Obdobie patrí do uzavretého roku 2010."},
        {"number of another direction", [](TBookEntryForm &f) { f.VoucherText = QStringLiteral("V-001"); },
         TBookEntryCheck::FieldRefused, TBookEntryField::VoucherNr, "Zadajte hodnotu vo formáte:  P-XXX"},
        {"no purpose", [](TBookEntryForm &f) { f.PurposeId = -1; }, TBookEntryCheck::FieldRefused,
         TBookEntryField::Purpose, "Zadajte nejaký údaj."},
        {"no service", [](TBookEntryForm &f) { f.ServiceId = -1; }, TBookEntryCheck::FieldRefused,
         TBookEntryField::Service, "Zadajte nejaký údaj."},
        {"no part where only the unbroken one is offered",
         [](TBookEntryForm &f) {
             // Heating has no parts of its own here, so the missing choice is no fault; compare
             // the case of the unbroken part in PartsOfTheLinks.
             f.ServicePartId = -1;
             f.FromPeriod = EncodeDate(2011, 2, 1);
         },
         TBookEntryCheck::Passed, TBookEntryField::None, ""},
        {"service ended before the period", [](TBookEntryForm &) {}, TBookEntryCheck::FieldRefused,
         TBookEntryField::FromPeriod, "Služba nie je v tomto období evidovaná."},
        {"no owner of an advance",
         [](TBookEntryForm &f) {
             // The period stays in March, yet the missing owner is what gets reported for an
             // advance, not the end of the heating service.
             f.PurposeId = fpAdvancePayment;
             f.OwnerId = -1;
         },
         TBookEntryCheck::FieldRefused, TBookEntryField::Owner, "Zadajte nejaký údaj."},
        {"missing advance plan",
         [](TBookEntryForm &f) {
             f.FromPeriod = EncodeDate(2011, 2, 1);
             // This text stands in the field when there is no advance plan; it is not a number, so
             // OK asks for one.
             f.PaymentText = QStringLiteral("? ? ?");
         },
         TBookEntryCheck::FieldRefused, TBookEntryField::Payment, "Zadajte číslo."},
        {"blank description",
         [](TBookEntryForm &f) {
             f.FromPeriod = EncodeDate(2011, 2, 1);
             // Spaces alone count as an empty description.
             f.Description = QStringLiteral("  ");
         },
         TBookEntryCheck::FieldRefused, TBookEntryField::Description, "Zadajte nejaký údaj."},
        {"statement payment without receivable",
         [](TBookEntryForm &f) {
             f.PurposeId = fpStatementPayment;
             // An owner is given, so what the payment still lacks is the receivable. The kind is
             // Refused here and not FieldRefused, though the check names a field in both.
             f.OwnerId = 1;
         },
         TBookEntryCheck::Refused, TBookEntryField::LiabOrReceiv, "Vyberte pohľadávku, ktorú chcete uhradiť."},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A new form for each case keeps the change of one from reaching the next.
        TBookEntryForm form = GoodReceipt();
        c.change(form);
        const TBookEntryCheck check = CheckBookEntry(form, Lists, false);
        EXPECT_EQ(check.Kind, c.kind);
        EXPECT_EQ(check.Field, c.field);
        EXPECT_EQ(check.Text, QString::fromUtf8(c.text));
    }
}

// In the first year the date in 2010 passes and the closed period turns from a refusal into a
// question. The last argument of CheckBookEntry carries the answer: false before the question was
// put, true after Yes, when the same form passes.
TEST_F(BookEntryChecks, FirstYearAsksAboutAnEarlierPeriod)
{
    DbSettings.IsFirstYear = true;
    TBookEntryForm form = GoodReceipt();
    form.EntryDate = EncodeDate(2010, 12, 31);
    form.FromPeriod = EncodeDate(2010, 12, 1);
    const TBookEntryCheck asked = CheckBookEntry(form, Lists, false);
    EXPECT_EQ(asked.Kind, TBookEntryCheck::Question);
    EXPECT_EQ(asked.Text,
              QStringLiteral("Obdobie patrí do uzavretého roku 2010.   \n\nNaozaj chcete uložiť tento doklad?"));
    EXPECT_EQ(CheckBookEntry(form, Lists, true).Kind, TBookEntryCheck::Passed)
        << "after Yes, and a service ended is no refusal in the first year";
}

// A stored entry of an older file without a period ("Úroky I.Q") lies in
// no closed year: OK neither asks nor refuses because of it, in the first
// year or for a paired entry whose contents may change, and no service is
// checked at a period it does not have.
TEST_F(BookEntryChecks, AMissingPeriodLiesInNoClosedYear)
{
    // With the service ended, a check of the service at some later date would refuse the entry, so
    // passing shows that a missing period is not replaced by another date.
    Db->Exec(QStringLiteral("update Services set ToDate = '28.2.2011' where ServiceId = %1").arg(Heating.ServiceId));
    Reload();
    const struct {
        const char *name;
        bool firstYear;
        int32_t receivableId;
    } cases[] = {{"in the first year", true, -1}, {"paired and not locked", false, 4}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DbSettings.IsFirstYear = c.firstYear;
        TBookEntryForm form = GoodReceipt();
        // A positive id makes this a stored entry; a new one would not reach the rules for stored
        // contents.
        form.Stored.BookEntryId = 12;
        form.Stored.ReceivableId = c.receivableId;
        // The stored record and the form both lose their period, so the form shows it unchanged.
        form.Stored.FromPeriod = form.FromPeriod = NullDate;
        // An entry whose contents are closed is checked only for its date and would pass without
        // its period being looked at, so the case would prove nothing.
        ASSERT_TRUE(CanEditContents(form.Stored));
        const TBookEntryCheck check = CheckBookEntry(form, Lists, false);
        EXPECT_EQ(check.Kind, TBookEntryCheck::Passed) << check.Text.toStdString();
    }
}

TEST_F(BookEntryChecks, LockedPairedEntryIsCheckedOnlyForItsDate)
{
    TBookEntryForm form = GoodReceipt();
    form.Stored.BookEntryId = 12;
    form.Stored.ReceivableId = 4;
    form.Stored.IsLocked = true;
    // The missing purpose and the empty description would each be refused if the contents were
    // open. The form passes because a locked pair skips those checks.
    form.PurposeId = -1;
    form.Description.clear();
    EXPECT_EQ(CheckBookEntry(form, Lists, false).Kind, TBookEntryCheck::Passed);
    // The date is still checked, so a day in the closed year is refused although the rest of the
    // form is passed over.
    form.EntryDate = EncodeDate(2010, 12, 30);
    EXPECT_EQ(CheckBookEntry(form, Lists, false).Field, TBookEntryField::EntryDate);
}

// The owners' payments show the owner in place of the service, and the service stays enabled while
// hidden. A transfer shows the service disabled and has neither owner nor period. For an advance
// the link is enabled only while no owner is chosen, whereas a statement payment keeps it with an
// owner.
TEST_F(BookEntryChecks, ControlsOfThePurpose)
{
    struct TCase {
        bool income;
        int32_t purposeId, ownerId;
        bool serviceVisible, serviceEnabled, ownerVisible, periodVisible, linkEnabled;
    };
    const TCase cases[] = {
        {true, fpAdvancePayment, -1, false, true, true, true, true},
        {true, fpAdvancePayment, 1, false, true, true, true, false},
        {true, fpStatementPayment, 1, false, true, true, true, true},
        {true, fpTransferIn, -1, true, false, false, false, false},
        {false, fpTransferOut, -1, true, false, false, false, false},
        {false, 7, -1, true, true, false, true, true},
    };
    for (const TCase &c : cases) {
        TBookEntryForm form = FormOf(NewEntry(0, c.income, EncodeDate(2011, 3, 10)));
        form.PurposeId = c.purposeId;
        form.OwnerId = c.ownerId;
        const TBookEntryControls controls = BookEntryControlsOf(form);
        SCOPED_TRACE(testing::Message() << c.income << " purpose " << c.purposeId);
        EXPECT_EQ(controls.ServiceVisible, c.serviceVisible);
        EXPECT_EQ(controls.ServiceEnabled, c.serviceEnabled);
        EXPECT_EQ(controls.OwnerVisible, c.ownerVisible);
        EXPECT_EQ(controls.PeriodVisible, c.periodVisible);
        EXPECT_EQ(controls.LinkEnabled, c.linkEnabled);
    }
}

} // namespace
