#pragma once
// Lookups in the lists of liabilities, receivables, reminders, penalty
// notices and interest rates; the texts that name a document; the amounts
// paid on each document. Written over any list of records with the fields
// they read, so that the single- and double-entry twins share them.

#include "core/rules/DocNumbers.h"
#include "core/rules/HouseLookups.h"
#include "core/rules/MoneyLookups.h"
#include "core/state/DbSettings.h"
#include "core/state/YearCurrency.h"

template <class TLiabilities>
void FindLiabilityById(int32_t id, const TLiabilities &list, typename TLiabilities::value_type &out)
{
    FindByKey(list, out, &TLiabilities::value_type::LiabilityId, id, 0);
}

template <class TReceivables>
void FindReceivableById(int32_t id, const TReceivables &list, typename TReceivables::value_type &out)
{
    FindByKey(list, out, &TReceivables::value_type::ReceivableId, id, 0);
}

// The fee receivable of a reminder; ReceivableId -1 when none.
template <class TReceivables>
void FindReceivableByReminder(int32_t reminderId, const TReceivables &list, typename TReceivables::value_type &out)
{
    CopyFirstOr(
        list, out, [&](const auto &r) { return r.ReminderId == reminderId; }, [](auto &r) { r.ReceivableId = -1; });
}

// The penalty receivable of a penalty notice; ReceivableId -1 when none.
template <class TReceivables>
void FindReceivableByPenalty(int32_t penaltyId, const TReceivables &list, typename TReceivables::value_type &out)
{
    CopyFirstOr(
        list, out, [&](const auto &r) { return r.PenaltyId == penaltyId; }, [](auto &r) { r.ReceivableId = -1; });
}

// The owner's last reminder (list order) calculated up to the date at the
// latest; ReminderId -1 when none.
template <class TReminders>
void FindLastReminderOfOwner(int32_t ownerId, const TReminders &list, typename TReminders::value_type &out,
                             TDateTime date)
{
    CopyLastOr(
        list, out, [&](const auto &r) { return r.OwnerId == ownerId && r.CalcToDate <= date; },
        [](auto &r) { r.ReminderId = -1; });
}

// The owner's last penalty notice; PenaltyId -1 when none.
template <class TPenalties>
void FindLastPenaltyOfOwner(int32_t ownerId, const TPenalties &list, typename TPenalties::value_type &out)
{
    CopyLastOr(
        list, out, [&](const auto &p) { return p.OwnerId == ownerId; }, [](auto &p) { p.PenaltyId = -1; });
}

// The rate of the newest row dated on or before the date (rates ordered by
// FromDate descending); 0 when none.
template <class TRates> double GetInterestRateAtDate(const TRates &rates, TDateTime date)
{
    const auto *found = FindFirst(rates, [&](const auto &r) { return r.FromDate <= date; });
    return found ? found->InterestRate : 0;
}

// "DF09-01 - subject (partner)"; the bracket also for a partner not found.
template <class TLiability, class TPartners>
QString LiabilityText(TBookkeeping mode, const TLiability &liability, const TPartners &partners)
{
    typename TPartners::value_type partner;
    FindPartnerById(liability.PartnerId, partners, partner);
    const QString number = LiabilityNumberTextOfMode(mode, liability.VoucherNr, liability.VoucherTypeId);
    return number + QStringLiteral(" - ") + liability.Description + QStringLiteral(" (") + partner.Name +
           QLatin1Char(')');
}

// The partner's name, or the owner's room and name, or nothing.
template <class TPartners>
QString PartnerOrOwnerText(int32_t partnerId, int32_t ownerId, const TPartners &partners,
                           const std::vector<TOwnerRec> &owners, const std::vector<TRoomRec> &rooms,
                           const std::vector<TPersonRec> &persons)
{
    if (partnerId != -1) {
        typename TPartners::value_type partner;
        FindPartnerById(partnerId, partners, partner);
        return partner.Name;
    }
    return ownerId != -1 ? OwnerRoomText(ownerId, rooms, owners, persons) : QString();
}

// "VF09-01 - subject (partner)" or "… (room and owner)".
template <class TReceivable, class TPartners>
QString ReceivableText(TBookkeeping mode, const TReceivable &receivable, const TPartners &partners,
                       const std::vector<TRoomRec> &rooms, const std::vector<TOwnerRec> &owners,
                       const std::vector<TPersonRec> &persons)
{
    QString text = ReceivableNumberTextOfMode(mode, receivable.VoucherNr, receivable.VoucherTypeId);
    text += QStringLiteral(" - ") + receivable.Description;
    if (receivable.PartnerId != -1)
        text += QStringLiteral(" (") + PartnerOrOwnerText(receivable.PartnerId, -1, partners, owners, rooms, persons) +
                QLatin1Char(')');
    if (receivable.OwnerId != -1)
        text += QStringLiteral(" (") + OwnerRoomText(receivable.OwnerId, rooms, owners, persons) + QLatin1Char(')');
    return text;
}

namespace DocumentLookupsDetail {

// PaidAmount of every document: the entries that pay it, each converted to
// the currency of the document's issue date; NullAmount when none pays it.
template <class TDocs, class TBookEntries, class TPays>
void SetPaidAmounts(TDocs &docs, const TBookEntries &bookEntries, TPays pays)
{
    for (auto &doc : docs) {
        double paid = NullAmount;
        for (const auto &e : bookEntries)
            if (pays(e, doc))
                paid =
                    (paid == NullAmount ? 0 : paid) + ConvertAmountBetweenDates(e.EntryDate, e.Payment, doc.IssueDate);
        doc.PaidAmount = paid;
    }
}

} // namespace DocumentLookupsDetail

template <class TLiabilities, class TBookEntries>
void SetLiabilityPaidAmounts(TLiabilities &liabilities, const TBookEntries &bookEntries)
{
    DocumentLookupsDetail::SetPaidAmounts(liabilities, bookEntries,
                                          [](const auto &e, const auto &l) { return e.LiabilityId == l.LiabilityId; });
}

template <class TReceivables, class TBookEntries>
void SetReceivablePaidAmounts(TReceivables &receivables, const TBookEntries &bookEntries)
{
    DocumentLookupsDetail::SetPaidAmounts(
        receivables, bookEntries, [](const auto &e, const auto &r) { return e.ReceivableId == r.ReceivableId; });
}

template <class TReceivables, class TBookEntries>
void SetReceivablePaidAmountsAtDate(TReceivables &receivables, const TBookEntries &bookEntries, TDateTime date)
{
    DocumentLookupsDetail::SetPaidAmounts(receivables, bookEntries, [&](const auto &e, const auto &r) {
        return e.ReceivableId == r.ReceivableId && e.EntryDate <= date;
    });
}
