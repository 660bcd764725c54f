/*
 * Examines the rooms, owners, advance plans, vouchers, liabilities and receivables of the opened
 * year and writes what it finds as protocol lines. A check declared in the header first writes its
 * title through AddTitle, then its findings through AddLine, so the lines reach the protocol by
 * one call in the caller's transaction. The loops over liabilities and receivables share one
 * template, which reads PaidAmount and therefore runs after the paid amounts have been set from
 * the paying entries. The checks return nothing: a finding does not stop the rest, and the lines
 * are their result.
 */
#include "core/rules/closing/YearChecks.h"

#include "core/base/AmountFormat.h"
#include "core/base/Money.h"
#include "core/base/Plurals.h"
#include "core/base/RoomKinds.h"
#include "core/rules/BookNames.h"
#include "core/rules/CurrencyTexts.h"
#include "core/rules/DocNumbers.h"
#include "core/rules/DocumentLookups.h"
#include "core/rules/HouseLookups.h"
#include "core/rules/MoneyLookups.h"
#include "core/rules/RunProtocol.h"
#include "core/rules/ServiceLookups.h"
#include "core/rules/journal/GroupSums.h"
#include "core/state/OpenedYear.h"
#include "db/FixedRows.h"
#include "db/tables/Accounts.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Purposes.h"
#include "db/tables/Receivables.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {
constexpr int32_t KWarning = 2;
constexpr int32_t KError = 3;

void AddLine(TTransaction *tx, int32_t category, int32_t ranking, const QString &section, const QString &subject,
             const QString &msgText, const QString &difference = QString())
{
    // AddCheckProtocolLine takes the texts in another order than this function: difference,
    // message, subject, section. They are all strings, so a swap would compile unnoticed.
    AddCheckProtocolLine(tx, category, ranking, NullInt, difference, msgText, subject, section);
}

void AddTitle(TTransaction *tx, int32_t category, const QString &title)
{
    AddLine(tx, category, 0, QString(), QString(), title);
}

QString CheckMonthText(TDateTime date)
{
    return QDateFromDate(date).toString(QStringLiteral("MM '/' yyyy"));
}

QString AmountText(double amount)
{
    return FormatAmountN(2, amount) + QLatin1Char(' ') + GetCurrencySymbol();
}

// The predicate pays selects the entries of one document, so the list may hold entries of many.
// Amounts within 1e-9 of zero do not count as a payment.
template <class TPays> bool HasEuroPayment(const std::vector<TBookEntryRec> &payingEntries, TPays pays)
{
    const TDateTime euroStart = EncodeDate(2009, 1, 1);
    return std::any_of(payingEntries.begin(), payingEntries.end(), [&](const TBookEntryRec &e) {
        return pays(e) && e.EntryDate >= euroStart && std::abs(e.Payment) > 1e-9;
    });
}

// Reports a document of an allocated or housing service that is not paid
// in full.
template <class TDoc>
void CheckDocumentPaid(TTransaction *tx, int32_t category, const TDoc &doc, int32_t serviceId,
                       const TServiceList &services, bool euroPaid, const QString &section, const QString &number,
                       const QString &msgText)
{
    TServiceRec service;
    FindServiceById(serviceId, services, service);
    // A service that is missing from the list, or is neither allocable nor in the housing group,
    // exempts the document.
    if (service.ServiceId == -1 || !(service.IsAllocable || service.ServiceGroupId == sgHousing))
        return;
    if (!(doc.FromPeriod < YearEnd))
        return;
    // A NULL paid amount counts as 0 in the difference, yet the test below does not let it pass as
    // paid: a document of 0 without a paid amount is still reported unless the changeover rule
    // applies.
    const double paid = doc.PaidAmount == NullAmount ? 0 : doc.PaidAmount;
    // The absolute value makes an overpayment a finding too: 100 paid with 120 is reported with a
    // difference of -20.
    const double difference = std::abs(doc.Payment - paid);
    if (doc.PaidAmount != NullAmount && difference < 1e-9)
        return;
    // All three conditions must hold. A document of 100.00 issued in 2008, with 99.80 paid and an
    // entry dated from 2009, passes; the same gap on a document issued in 2009 is reported.
    if (doc.IssueDate < EncodeDate(2009, 1, 1) && IsChangeoverDifference(difference) && euroPaid)
        return;
    AddLine(tx, category, KError, section, number + QStringLiteral("   \"") + doc.Description + QLatin1Char('"'),
            msgText, AmountText(doc.Payment - paid));
}

QString DocumentText(const TBookEntryRec &entry)
{
    return QStringLiteral("Por.č.: ") + DocSequenceText(entry.SequenceNr) + QStringLiteral("   \"") +
           entry.Description + QLatin1Char('"');
}

// Double entry: the items of the vouchers that no posting rule posts, by
// name. The rounding item is posted by the journal itself; an unbooked
// voucher has its own finding. The journal gives such a voucher a line
// without postings: a warning, which leaves the year to close, as an item
// of the program's own in a file of an earlier version may lack its rule
// and cannot be given one.
std::map<int32_t, QString> ItemsWithoutPostingRules()
{
    std::vector<TPurposeRec> purposes;
    std::vector<TAccountPlanRec> plans;
    GetDPurposes(&purposes);
    GetAccountPlans(&plans);
    std::map<int32_t, QString> items;
    // One plan with the same PurposeId is enough to leave a purpose out. The map by id lets the
    // voucher loop find the item's name without another scan.
    for (const TPurposeRec &purpose : purposes)
        if (purpose.PurposeId != fpUnassigned && purpose.PurposeId != fpStatementRounding &&
            std::none_of(plans.begin(), plans.end(),
                         [&](const TAccountPlanRec &plan) { return plan.PurposeId == purpose.PurposeId; }))
            items[purpose.PurposeId] = purpose.Name;
    return items;
}
} // namespace

bool IsChangeoverDifference(double difference)
{
    // The sign does not matter. In binary doubles 100.30 - 100 comes out slightly below 0.30, and
    // without the lowered limit it would pass as a changeover difference.
    return std::abs(difference) < 0.30 - AmountEpsilon;
}

void CheckOwnersInRooms(TTransaction *tx, int32_t category, const std::vector<TRoomRec> &rooms,
                        const std::vector<TOwnerRec> &ownerships)
{
    AddTitle(tx, category, QStringLiteral("Kontrola počtu vlastníkov v priestoroch"));
    for (const TRoomRec &room : rooms) {
        // The months are cut to the part of the room's time that lies inside the year; a NULL
        // ToDate means no end. For a room wholly outside the year, start is not before end, so
        // there are no months and no finding.
        const TDateTime start = std::max(room.FromDate, YearStart);
        const TDateTime end = room.ToDate == NullDate ? YearEnd : std::min(room.ToDate, YearEnd);
        for (const TDateTime m : MonthSteps(start, end)) {
            const int count = CountRoomOwnersAtDate(room.RoomId, ownerships, m);
            if (count == 1)
                continue;
            // Slovak takes the plural verb for 2 to 4; 0 and 5 or more take the singular.
            const QString verb = count >= 2 && count <= 4 ? QStringLiteral("sú") : QStringLiteral("je");
            AddLine(tx, category, KError, QStringLiteral("Vlastníci"),
                    QStringLiteral("Priestor: ") + RoomKindFullNameWithNumber(room.RoomType, room.Number),
                    QStringLiteral("V mesiaci ") + CheckMonthText(m) + QLatin1Char(' ') + verb +
                        QStringLiteral(" v tomto priestore ") +
                        PluralText(count, QStringLiteral("vlastník"), QStringLiteral("vlastníci"),
                                   QStringLiteral("vlastníkov"), true) +
                        QLatin1Char('.'));
            // Just the first wrong month of a room is reported, so a room without an owner all
            // year gives one line, not twelve.
            break;
        }
    }
}

void CheckAdvancePlans(TTransaction *tx, int32_t category, const std::vector<TRoomRec> &rooms,
                       const std::vector<TOwnerRec> &ownerships, const std::vector<TPersonRec> &persons,
                       const TAdvancePlanList &advancePlans, const TAdvPlanMaturityList &maturityRules)
{
    AddTitle(tx, category, QStringLiteral("Kontrola predpisov záloh a ich splatnosti"));
    const QString section = QStringLiteral("Predpisy");
    for (const TOwnerRec &owner : ownerships) {
        // Ownerships that ended before the year or begin after it need no plan; one with a NULL
        // ToDate is open-ended and stays in.
        if ((owner.ToDate != NullDate && owner.ToDate < YearStart) || owner.FromDate > YearEnd)
            continue;
        // One date is looked up per ownership, its first day inside the year: YearStart for an
        // ownership begun earlier, 15 June for one begun on 15 June of the year.
        const TDateTime m = std::max(owner.FromDate, YearStart);
        TAdvancePlanRec plan;
        FindAdvancePlanAtDate(owner.OwnerId, advancePlans, plan, m);
        // A plan found without an amount counts as no plan.
        if (plan.AdvancePlanId != -1 && plan.Payment != NullAmount)
            continue;
        TRoomRec room;
        TPersonRec person;
        FindRoomById(owner.RoomId, rooms, room);
        FindPersonById(owner.PersonId, persons, person);
        AddLine(tx, category, KError, section,
                QStringLiteral("Vlastník: ") + RoomKindAbbrevWithNumber(room.RoomType, room.Number) +
                    QStringLiteral(" - ") + person.LastName,
                QStringLiteral("Na mesiac ") + CheckMonthText(m) + QStringLiteral(" nemá vlastník predpis záloh."));
    }
    // Without plans there is nothing to fall due, and front() below needs a list that is not
    // empty.
    if (advancePlans.empty())
        return;
    // The due-date rule is looked up at one date: the start of the first plan in the list, or
    // YearStart if that is later.
    const TDateTime d = std::max(advancePlans.front().FromDate, YearStart);
    TAdvPlanMaturityRec rule;
    FindAdvPlanMaturityAtDate(maturityRules, rule, d);
    if (rule.AdvPlanMaturityId == -1)
        AddLine(tx, category, KError, section, QStringLiteral("Splatnosť predpisov"),
                QStringLiteral("Predpisy platné od ") + CheckMonthText(d) +
                    QStringLiteral(" nemajú zadanú splatnosť."));
}

void CheckBookEntriesPosted(TTransaction *tx, int32_t category, TBookkeeping mode)
{
    AddTitle(tx, category, QStringLiteral("Kontrola zaúčtovania dokladov"));
    std::vector<TPurposeServiceRec> links;
    std::vector<TBookEntryRec> entries;
    std::vector<TServicePaymentRec> splits;
    GetPurposeServices(&links);
    const bool single = mode == TBookkeeping::SingleEntry;
    if (single)
        GetBookEntriesInIdOrder(&entries);
    else
        GetDBookEntriesInIdOrder(&entries);
    GetServicePayments(&splits);
    const QString book = VoucherBookName(mode);
    // Empty in single entry, so the look-up in the loop then finds nothing.
    const std::map<int32_t, QString> unposted = single ? std::map<int32_t, QString>() : ItemsWithoutPostingRules();
    // Entries and splits are walked side by side in one pass. Both lists must ascend by the
    // voucher id; otherwise splits would be passed over and the sums would be wrong.
    auto split = splits.cbegin();
    for (const TBookEntryRec &entry : entries) {
        // Passes over splits whose document is not among the entries; they would otherwise hold
        // the cursor back for good.
        while (split != splits.cend() && split->DocumentId < entry.BookEntryId)
            ++split;
        // Splits of 60 and 40 match a payment of 100. A voucher without splits keeps 0 and is
        // reported below unless its payment is 0 too or it is exempt.
        double sum = 0;
        for (; split != splits.cend() && split->DocumentId == entry.BookEntryId; ++split)
            sum += split->Payment;
        // An unassigned voucher gets this one finding; its split is not tested.
        if (entry.PurposeId == fpUnassigned) {
            AddLine(tx, category, KError, book, DocumentText(entry), QStringLiteral("Tento doklad nie je zaúčtovaný."));
            continue;
        }
        // The loop goes on after this warning, so the same voucher can also get the split error
        // below.
        if (const auto item = unposted.find(entry.PurposeId); item != unposted.end())
            AddLine(tx, category, KWarning, book, DocumentText(entry),
                    QStringLiteral("Účtovná položka \"") + item->second +
                        QStringLiteral("\" nemá predkontáciu: doklad sa nezaúčtuje."));
        if (entry.PurposeId == fpTransferIn || entry.PurposeId == fpTransferOut)
            continue;
        // In single entry every voucher that gets here is tested. In double entry an internal
        // income voucher is tested only when PurposeHasServiceLinks gives 1 for its purpose.
        const bool checked =
            single || entry.VoucherTypeId != vtInternalIncome || PurposeHasServiceLinks(entry.PurposeId, links) == 1;
        if (checked && std::abs(sum - entry.Payment) > 1e-9)
            AddLine(tx, category, KError, book, DocumentText(entry),
                    QStringLiteral("Tento doklad nie je správne rozúčtovaný do služieb."), AmountText(entry.Payment));
    }
}

bool HasEuroPaymentOfLiability(int32_t liabilityId, const std::vector<TBookEntryRec> &payingEntries)
{
    return HasEuroPayment(payingEntries, [&](const TBookEntryRec &e) { return e.LiabilityId == liabilityId; });
}

bool HasEuroPaymentOfReceivable(int32_t receivableId, const std::vector<TBookEntryRec> &payingEntries)
{
    return HasEuroPayment(payingEntries, [&](const TBookEntryRec &e) { return e.ReceivableId == receivableId; });
}

void CheckLiabilitiesReceivablesPaid(TTransaction *tx, int32_t category, TBookkeeping mode,
                                     const TServiceList &services)
{
    AddTitle(tx, category, QStringLiteral("Kontrola úhrad záväzkov a pohľadávok"));
    const bool single = mode == TBookkeeping::SingleEntry;
    TLiabilityList liabilities;
    std::vector<TBookEntryRec> paying;
    if (single)
        GetLiabilities(&liabilities);
    else
        GetDLiabilities(&liabilities);
    GetLiabilityPaymentEntries(&paying);
    // Must come before the loop, as CheckDocumentPaid decides by the PaidAmount set here.
    SetLiabilityPaidAmounts(liabilities, paying);
    for (const TLiabilityRec &l : liabilities)
        CheckDocumentPaid(tx, category, l, l.ServiceId, services, HasEuroPaymentOfLiability(l.LiabilityId, paying),
                          QStringLiteral("Záväzky"), LiabilityNumberTextOfMode(mode, l.VoucherNr, l.VoucherTypeId),
                          QStringLiteral("Tento záväzok musí byť plne uhradený."));

    TReceivableList receivables;
    if (single)
        GetReceivables(&receivables);
    else
        GetDReceivables(&receivables);
    // The list paying is reused, so the liability loop, which needs its own entries, must be
    // finished by now.
    GetReceivablePaymentEntries(&paying);
    SetReceivablePaidAmounts(receivables, paying);
    for (const TReceivableRec &r : receivables) {
        if (r.IsStatement)
            continue;
        std::vector<TServicePaymentRec> splits;
        GetReceivablePayments(r.ReceivableId, &splits);
        // The service id taken from the splits decides for the whole receivable whether it is
        // checked.
        CheckDocumentPaid(tx, category, r, FirstServiceIdOfReceivableSplits(splits), services,
                          HasEuroPaymentOfReceivable(r.ReceivableId, paying), QStringLiteral("Pohľadávky"),
                          ReceivableNumberTextOfMode(mode, r.VoucherNr, r.VoucherTypeId),
                          QStringLiteral("Táto pohľadávka musí byť plne uhradená."));
    }
}
