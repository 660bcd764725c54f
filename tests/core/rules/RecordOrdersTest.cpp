// Sort orders of the record lists and the comparisons that tell an edit
// dialog whether its record changed.

#include "core/rules/RecordOrders.h"
#include "core/rules/DatabaseList.h"
#include "core/rules/RecordComparisons.h"
#include "core/rules/backup/BackupFiles.h"
#include "core/rules/journal/JournalData.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Consumptions.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Measurements.h"
#include "db/tables/Partners.h"
#include "db/tables/Pricelists.h"
#include "db/tables/Receivables.h"
#include "db/tables/Services.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// A comparison may return any negative or positive number, so its result is cut to -1, 0 or 1
// before it is checked. Without this, a comparison that rightly returns 5 would fail against an
// expected 1.
int Sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

// Each case: two records and the sign of their comparison; the comparison
// the other way round must give the opposite sign.
template <class TRec> struct TOrderCase {
    // Goes into the trace of a failed check, which is what tells the failing pair from the others
    // of the same table.
    const char *Name;
    TRec A, B;
    // Has to be -1, 0 or 1, because it is compared with the result of Sign. -1 puts A before B, 0
    // leaves their order open.
    int Expected;
};

// Takes the same comparison functions that are handed to SortRecords, so a table here fixes the
// order a sorted list gets. An expected 0 stays 0 when negated, so a tie must be a tie from both
// sides.
template <class TRec>
void ExpectOrders(int (*compare)(const TRec &, const TRec &), const std::vector<TOrderCase<TRec>> &cases)
{
    for (const TOrderCase<TRec> &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Sign(compare(c.A, c.B)), c.Expected);
        EXPECT_EQ(Sign(compare(c.B, c.A)), -c.Expected);
    }
}

// The first value is the same in each split, so two splits can differ only by service and payment.
// The service id serves as a label that shows where a split ended up after sorting.
TServicePaymentRec Split(int serviceId, double payment)
{
    return {1, serviceId, payment};
}

// Sets just the two fields the order depends on; the others keep what the record starts with and
// are therefore equal in both records of a case.
TBookEntryRec OrderEntry(TDateTime date, int sequenceNr)
{
    TBookEntryRec e;
    e.EntryDate = date;
    e.SequenceNr = sequenceNr;
    return e;
}

// Liabilities and receivables share the field name IssueDate but name their ids differently, so
// the id is written through a pointer to member. TId is deduced from that pointer, and the int is
// converted to the type of the field.
template <class TRec, class TId> TRec Issued(TDateTime date, int id, TId TRec::*idField)
{
    TRec r;
    r.IssueDate = date;
    r.*idField = id;
    return r;
}

TLiabilityRec Liability(TDateTime date, int id)
{
    return Issued(date, id, &TLiabilityRec::LiabilityId);
}

TReceivableRec Receivable(TDateTime date, int id)
{
    return Issued(date, id, &TReceivableRec::ReceivableId);
}

// Sets the three keys of the journal order, listed in the order in which they decide.
TJournalData Line(TDateTime date, int voucherTypeId, int sortNr)
{
    TJournalData d;
    d.EntryDate = date;
    d.VoucherTypeId = voucherTypeId;
    d.SortNr = sortNr;
    return d;
}

// The date is a full date and time, unlike the day numbers used for entries and documents.
TBackupData Backup(const char *database, const QDateTime &date)
{
    TBackupData b;
    b.DatabaseFileName = QString::fromUtf8(database);
    b.BackupDate = date;
    return b;
}

TDatabaseInfo Database(const char *fileName, int year)
{
    TDatabaseInfo d;
    d.FileName = QString::fromUtf8(fileName);
    d.Year = year;
    return d;
}

// Exactly one day apart at the same hour, so Jan1 is the older backup in each case that uses the
// pair.
const QDateTime Jan1(QDate(2026, 1, 1), QTime(8, 0));
const QDateTime Jan2(QDate(2026, 1, 2), QTime(8, 0));

} // namespace

TEST(RecordOrders, ThreeWayOrdersWithTiesAndMissingValues)
{
    // The service ids differ in the tie of -4.5 and 4.5 and the result is still 0, so the id takes
    // no part. The sum 0.1 + 0.2 is stored slightly above 0.3, which makes it the larger amount; a
    // comparison with a tolerance would return 0 there.
    ExpectOrders<TServicePaymentRec>(CompareSplitsByAbsAmount,
                                     {
                                         {"smaller amount first", Split(1, 5), Split(2, 7), -1},
                                         {"by absolute value", Split(1, -3), Split(2, 2), 1},
                                         {"a refund ties with its payment", Split(1, -4.5), Split(2, 4.5), 0},
                                         {"no tolerance", Split(1, 0.1 + 0.2), Split(2, 0.3), 1},
                                         {"zero first", Split(1, 0), Split(2, -0.01), -1},
                                     });
    // In the first case the sequence numbers 9 and 1 point the other way than the dates, which
    // proves that the date decides first. The number counts only when the dates are equal, and
    // NullDate sorts before a real date even with the higher number 5.
    ExpectOrders<TBookEntryRec>(CompareBookEntriesByDate,
                                {
                                    {"earlier date first", OrderEntry(46000, 9), OrderEntry(46001, 1), -1},
                                    {"same date: by number", OrderEntry(46000, 260002), OrderEntry(46000, 260001), 1},
                                    {"no date first", OrderEntry(NullDate, 5), OrderEntry(46000, 1), -1},
                                    {"full tie", OrderEntry(46000, 3), OrderEntry(46000, 3), 0},
                                });
    // Ids again run against the dates: id 1 of day 46010 comes before id 0 of day 46020. A date of
    // 0 stands for a missing one and goes first.
    ExpectOrders<TLiabilityRec>(CompareLiabilitiesByIssueDate,
                                {
                                    {"earlier issue first", Liability(46010, 1), Liability(46020, 0), -1},
                                    {"same day: by id", Liability(46010, 7), Liability(46010, 3), 1},
                                    {"no issue date first", Liability(0, 9), Liability(46010, 1), -1},
                                    {"full tie", Liability(46010, 2), Liability(46010, 2), 0},
                                });
    // Same rules as for liabilities. The id is compared as a signed number, so -1 comes before 4
    // on the same day.
    ExpectOrders<TReceivableRec>(CompareReceivablesByIssueDate,
                                 {
                                     {"earlier issue first", Receivable(46010, 9), Receivable(46011, 1), -1},
                                     {"same day: by id", Receivable(46010, -1), Receivable(46010, 4), -1},
                                     {"no issue date first", Receivable(0, 9), Receivable(46010, 1), -1},
                                     {"full tie", Receivable(46010, 2), Receivable(46010, 2), 0},
                                 });
    // Each case sets the lower keys against the deciding one. Voucher type -3 with sort number 9
    // comes before type 0 with sort number 1, so the sort number is reached only when date and
    // type are both equal. Types are compared with their sign.
    ExpectOrders<TJournalData>(CompareJournalData,
                               {
                                   {"by date", Line(46001, 1, 1), Line(46000, 5, 5), 1},
                                   {"then by voucher type", Line(46000, -3, 9), Line(46000, 0, 1), -1},
                                   {"then by sort number", Line(46000, 2, 2), Line(46000, 2, 1), 1},
                                   {"full tie", Line(46000, 2, 2), Line(46000, 2, 2), 0},
                               });
    // In "case does not count" the names tie and the later date gives 1; if case mattered, the
    // capital D would come first and give -1. The full tie differs in the case of the extension as
    // well, so the whole file name is compared without case.
    ExpectOrders<TBackupData>(CompareBackupData,
                              {
                                  {"by database", Backup("Byt.d26", Jan2), Backup("dom.d26", Jan1), -1},
                                  {"case does not count", Backup("DOM.d26", Jan2), Backup("dom.d26", Jan1), 1},
                                  {"then oldest first", Backup("Dom.d26", Jan1), Backup("Dom.d26", Jan2), -1},
                                  {"full tie", Backup("Dom.d26", Jan1), Backup("dom.D26", Jan1), 0},
                              });
    // On equal dates the result is 0 although the names differ, so the name is no second key here.
    // Backups of one moment keep the order they had before a stable sort.
    ExpectOrders<TBackupData>(CompareBackupDataByDateDesc,
                              {
                                  {"newest first", Backup("Dom.d26", Jan2), Backup("Byt.d26", Jan1), -1},
                                  {"same date", Backup("Dom.d26", Jan1), Backup("Byt.d26", Jan1), 0},
                              });
    // DOM of 2025 comes after dom of 2026, because the names tie and the newer year goes first.
    // The year cannot overrule the name: Dom of 2009 stays before Dom2 of 2026, the shorter name
    // being a prefix of the longer.
    ExpectOrders<TDatabaseInfo>(CompareDatabaseInfo,
                                {
                                    {"by file name", Database("Byt", 2020), Database("dom", 2026), -1},
                                    {"case does not count", Database("DOM", 2025), Database("dom", 2026), 1},
                                    {"then newest year first", Database("Dom", 2026), Database("Dom", 2009), -1},
                                    {"name decides before year", Database("Dom", 2009), Database("Dom2", 2026), -1},
                                    {"full tie", Database("Dom", 2026), Database("dOM", 2026), 0},
                                });
}

TEST(RecordOrders, SortingKeepsEqualRecordsInTheirOrder)
{
    // The absolute amounts are 5, 2, 2, 0 and 5. Services 2 and 3 tie, and so do 1 and 5; a sort
    // that is not stable could swap either pair, giving for example 4, 3, 2, 5, 1.
    std::vector<TServicePaymentRec> splits = {Split(1, 5), Split(2, -2), Split(3, 2), Split(4, 0), Split(5, -5)};
    SortRecords(splits, CompareSplitsByAbsAmount);
    std::vector<int> services;
    for (const TServicePaymentRec &s : splits)
        services.push_back(s.ServiceId);
    EXPECT_EQ(services, (std::vector<int>{4, 2, 3, 1, 5}));

    // The spelling in upper or lower case tells the four backups apart, since the order itself
    // ignores it. Both names therefore form a pair that only the date can put in order, with Jan1
    // before Jan2.
    std::vector<TBackupData> backups = {Backup("dom.d26", Jan2), Backup("Byt.d26", Jan2), Backup("Dom.d26", Jan1),
                                        Backup("byt.d26", Jan1)};
    SortRecords(backups, CompareBackupData);
    QStringList order;
    for (const TBackupData &b : backups)
        order << b.DatabaseFileName;
    EXPECT_EQ(order, (QStringList{"byt.d26", "Byt.d26", "Dom.d26", "dom.d26"}));

    // No two entries tie on both keys, so the result does not depend on stability. It covers the
    // missing date, the order of dates and the order of numbers within day 46000.
    std::vector<TBookEntryRec> entries = {OrderEntry(46001, 1), OrderEntry(46000, 2), OrderEntry(NullDate, 3),
                                          OrderEntry(46000, 1)};
    SortRecords(entries, CompareBookEntriesByDate);
    std::vector<std::pair<double, int>> keys;
    for (const TBookEntryRec &e : entries)
        keys.emplace_back(e.EntryDate, e.SequenceNr);
    EXPECT_EQ(keys, (std::vector<std::pair<double, int>>{{NullDate, 3}, {46000, 1}, {46000, 2}, {46001, 1}}));
}

namespace {

// A record, one change per compared field (each must make the records
// differ) and changes of fields that are not compared (they must not).
template <class TRec> struct TSameCase {
    // Its values must differ from those the changes assign, otherwise a change in Compared would
    // leave the record equal and fail the test.
    TRec Base;
    // The changes are stored as functions, so that fields of different types fit in one list. The
    // text beside each names it in the trace.
    std::vector<std::pair<const char *, std::function<void(TRec &)>>> Compared;
    std::vector<std::pair<const char *, std::function<void(TRec &)>>> Ignored;
};

// Checks one change at a time, so a comparison that forgets a single field is caught by the case
// of that field.
template <class TRec> void ExpectSame(bool (*same)(const TRec &, const TRec &), const TSameCase<TRec> &c)
{
    // Also requires a missing amount in the base record to be equal to itself, as with
    // Consumption1 below.
    EXPECT_TRUE(same(c.Base, c.Base));
    for (const auto &[name, change] : c.Compared) {
        SCOPED_TRACE(name);
        // A fresh copy for each change. If changes piled up, the first one would keep the records
        // different and hide a later field that is not compared.
        TRec changed = c.Base;
        change(changed);
        EXPECT_FALSE(same(c.Base, changed));
        EXPECT_FALSE(same(changed, c.Base));
    }
    for (const auto &[name, change] : c.Ignored) {
        SCOPED_TRACE(name);
        TRec changed = c.Base;
        change(changed);
        EXPECT_TRUE(same(c.Base, changed));
    }
}

} // namespace

TEST(RecordComparisons, EveryComparedFieldCountsAndNoOther)
{
    ExpectSame<TServiceRoomRec>(SameServiceRoom, {{3, 12, 100},
                                                  {{"ServiceId", [](auto &r) { r.ServiceId = 4; }},
                                                   {"RoomId", [](auto &r) { r.RoomId = 13; }},
                                                   {"Coefficient", [](auto &r) { r.Coefficient = 50; }}},
                                                  {}});

    // Adding 1e-12 to 1.25 still gives another double, so the price has to be compared without a
    // tolerance. A missing price must differ from 1.25 too. The measuring type and unit may change
    // without the price row counting as changed.
    ExpectSame<TServicePriceRec>(SameServicePrice,
                                 {{2, 5, 1.25, 3, QStringLiteral("m2")},
                                  {{"ServicePricelistId", [](auto &r) { r.ServicePricelistId = -1; }},
                                   {"ServiceId", [](auto &r) { r.ServiceId = 6; }},
                                   {"Price", [](auto &r) { r.Price = 1.25 + 1e-12; }},
                                   {"Price missing", [](auto &r) { r.Price = NullAmount; }}},
                                  {{"AdvanceMeasTypeId", [](auto &r) { r.AdvanceMeasTypeId = 4; }},
                                   {"MeasuringUnit", [](auto &r) { r.MeasuringUnit = QStringLiteral("m3"); }}}});

    // A payment of 60.000001 against 60 has to count as a change, so rounding to cents before
    // comparing would fail here.
    ExpectSame<TServiceAdvanceRec>(SameServiceAdvance,
                                   {{7, 5, 0.5, 120, 60, 2, QStringLiteral("m2"), 2},
                                    {{"AdvancePlanId", [](auto &r) { r.AdvancePlanId = NullId; }},
                                     {"ServiceId", [](auto &r) { r.ServiceId = 1; }},
                                     {"Price", [](auto &r) { r.Price = 0.51; }},
                                     {"EstimatedAmount", [](auto &r) { r.EstimatedAmount = NullAmount; }},
                                     {"Payment", [](auto &r) { r.Payment = 60.000001; }}},
                                    {{"AdvanceMeasTypeId", [](auto &r) { r.AdvanceMeasTypeId = 3; }},
                                     {"MeasuringUnit", [](auto &r) { r.MeasuringUnit.clear(); }},
                                     {"DecimalPlaces", [](auto &r) { r.DecimalPlaces = 0; }}}});

    // Eleven values, each with its own change, and no field that may be ignored. The previous
    // reading counts as much as the current one: a changed previous date, value or type makes the
    // row differ.
    ExpectSame<TMeasurementRec>(SameMassReadingRow, {{-1, 14, 3, 46022, 120.5, 0, false, 45991, 100.25, 1, 8},
                                                     {{"MeasurementId", [](auto &r) { r.MeasurementId = 5; }},
                                                      {"MeasureId", [](auto &r) { r.MeasureId = 15; }},
                                                      {"MassReadingId", [](auto &r) { r.MassReadingId = -1; }},
                                                      {"ReadingDate", [](auto &r) { r.ReadingDate = 46021; }},
                                                      {"Reading", [](auto &r) { r.Reading = NullAmount; }},
                                                      {"ReadingType", [](auto &r) { r.ReadingType = rtOwnerChange; }},
                                                      {"IsEstimated", [](auto &r) { r.IsEstimated = true; }},
                                                      {"PrevReadingDate", [](auto &r) { r.PrevReadingDate = 45990; }},
                                                      {"PrevReading", [](auto &r) { r.PrevReading = 0; }},
                                                      {"PrevReadingType", [](auto &r) { r.PrevReadingType = -1; }},
                                                      {"OwnerId", [](auto &r) { r.OwnerId = 9; }}},
                                                     {}});

    TPartnerRec partner{5,
                        QStringLiteral("Teplárne Žilina"),
                        QStringLiteral("36403008"),
                        QStringLiteral("2020104540"),
                        QStringLiteral("Hlinkova"),
                        QStringLiteral("3"),
                        QStringLiteral("Žilina"),
                        QStringLiteral("01001"),
                        QStringLiteral("1234567890"),
                        QStringLiteral("0900"),
                        QStringLiteral("Ing. Nová"),
                        QStringLiteral("041/5001"),
                        QStringLiteral("0905111222"),
                        QStringLiteral("info@teplaren.sk"),
                        QStringLiteral("dodávka tepla")};
    std::vector<std::pair<const char *, std::function<void(TPartnerRec &)>>> texts;
    // Walks over the fourteen text fields by pointer to member and adds one space to each in turn,
    // so a comparison that trims its texts would fail. The lambda captures the pointer by value
    // because it runs long after the loop variable is gone.
    for (QString TPartnerRec::*field :
         {&TPartnerRec::Name, &TPartnerRec::ICO, &TPartnerRec::DIC, &TPartnerRec::Street, &TPartnerRec::StreetNr,
          &TPartnerRec::City, &TPartnerRec::ZIP, &TPartnerRec::AccountNr, &TPartnerRec::BankCode, &TPartnerRec::Proxy,
          &TPartnerRec::Phone, &TPartnerRec::Mobile, &TPartnerRec::Email, &TPartnerRec::Note})
        texts.emplace_back("a text", [field](TPartnerRec &r) { r.*field += QLatin1Char(' '); });
    // The id is left out of the comparison: two partners with equal texts are the same even when
    // their ids are 5 and 6.
    ExpectSame<TPartnerRec>(SamePartner, {partner, texts, {{"PartnerId", [](auto &r) { r.PartnerId = 6; }}}});

    // The base has Consumption1 missing and Consumption3 at zero. Changing the missing one to 0
    // must count as a change, so a missing amount and a zero are kept apart.
    ExpectSame<TConsumptionRec>(SameConsumption, {{4, 11, 12.5, NullAmount, 10, 0},
                                                  {{"ServiceId", [](auto &r) { r.ServiceId = 5; }},
                                                   {"OwnerId", [](auto &r) { r.OwnerId = 12; }},
                                                   {"Consumption0", [](auto &r) { r.Consumption0 = 12.51; }},
                                                   {"Consumption1", [](auto &r) { r.Consumption1 = 0; }},
                                                   {"Consumption2", [](auto &r) { r.Consumption2 = NullAmount; }},
                                                   {"Consumption3", [](auto &r) { r.Consumption3 = -0.001; }}},
                                                  {}});
}
