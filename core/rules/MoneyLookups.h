#pragma once
// Lookups in the lists of bookkeeping: bank accounts, book entries and their
// per-service splits, purposes and their links to services, accounts,
// partners. Written over any list of records with the fields they read, so
// that the single- and double-entry twins share them.

#include "core/base/RecordLookups.h"
#include "core/rules/AgendaTexts.h"
#include "core/state/DbSettings.h"
#include "db/FixedRows.h"

#include <QString>
#include <cstdint>

template <class TBankAccounts>
void FindBankAccountById(int32_t id, const TBankAccounts &list, typename TBankAccounts::value_type &out)
{
    FindByKey(list, out, &TBankAccounts::value_type::BankAccountId, id, 0);
}

template <class TBookEntries>
void FindBookEntryById(int32_t id, const TBookEntries &list, typename TBookEntries::value_type &out)
{
    FindByKey(list, out, &TBookEntries::value_type::BookEntryId, id, 0);
}

// Missing: PurposeId -1.
template <class TPurposes> void FindPurposeById(int32_t id, const TPurposes &list, typename TPurposes::value_type &out)
{
    FindByKey(list, out, &TPurposes::value_type::PurposeId, id, -1);
}

template <class TAccounts> void FindAccountById(int32_t id, const TAccounts &list, typename TAccounts::value_type &out)
{
    FindByKey(list, out, &TAccounts::value_type::AccountId, id, 0);
}

template <class TGroups> void FindAccountGroupById(int32_t id, const TGroups &list, typename TGroups::value_type &out)
{
    FindByKey(list, out, &TGroups::value_type::AccountGroupId, id, 0);
}

template <class TVoucherTypes>
void FindVoucherTypeById(int32_t id, const TVoucherTypes &list, typename TVoucherTypes::value_type &out)
{
    FindByKey(list, out, &TVoucherTypes::value_type::VoucherTypeId, id, 0);
}

template <class TPartners> void FindPartnerById(int32_t id, const TPartners &list, typename TPartners::value_type &out)
{
    FindByKey(list, out, &TPartners::value_type::PartnerId, id, 0);
}

// The partner of exactly that name (case counts); PartnerId -1 when none.
template <class TPartners>
void FindPartnerByName(const QString &name, const TPartners &list, typename TPartners::value_type &out)
{
    CopyFirstOr(
        list, out, [&](const auto &p) { return p.Name == name; }, [](auto &p) { p.PartnerId = -1; });
}

// The analytic account of a bank account (double entry); 0 when not found.
template <class TBankAccounts> int32_t GetBankAccountAccountId(int32_t bankAccountId, const TBankAccounts &list)
{
    const auto *found = FindFirst(list, [&](const auto &a) { return a.BankAccountId == bankAccountId; });
    return found ? found->AccountId : 0;
}

template <class TBankAccounts> bool HasRenewalFundAccount(const TBankAccounts &list)
{
    return FindFirst(list, [](const auto &a) { return a.IsRenewalFund; }) != nullptr;
}

template <class TPurposes> int32_t MaxPurposeSequence(int32_t accountGroupId, const TPurposes &purposes)
{
    return MaxOf(
        purposes, [&](const auto &p) { return p.AccountGroupId == accountGroupId; },
        [](const auto &p) { return p.Sequence; });
}

template <class TPurposes> int32_t MaxDPurposeSequence(int32_t voucherTypeId, const TPurposes &purposes)
{
    return MaxOf(
        purposes, [&](const auto &p) { return p.VoucherTypeId == voucherTypeId; },
        [](const auto &p) { return p.Sequence; });
}

template <class TBankAccounts> int32_t MaxBankAccountSequence(const TBankAccounts &list)
{
    return MaxOf(
        list, [](const auto &) { return true; }, [](const auto &a) { return a.Sequence; });
}

// The amount of one voucher's split for one service; 0 when none.
template <class TSplits> double GetSplitPayment(int32_t bookEntryId, int32_t serviceId, const TSplits &splits)
{
    const auto *found =
        FindFirst(splits, [&](const auto &s) { return s.DocumentId == bookEntryId && s.ServiceId == serviceId; });
    return found ? found->Payment : 0;
}

// The amount of the first split of the service in one document's splits.
template <class TSplits> double GetServicePaymentAmount(int32_t serviceId, const TSplits &splits)
{
    const auto *found = FindFirst(splits, [&](const auto &s) { return s.ServiceId == serviceId; });
    return found ? found->Payment : 0;
}

template <class TSplits> double GetReceivablePaymentAmount(int32_t serviceId, const TSplits &splits)
{
    return GetServicePaymentAmount(serviceId, splits);
}

// The service of the first split; -1 for no split.
template <class TSplits> int32_t FirstServiceIdOfSplits(const TSplits &splits)
{
    return splits.empty() ? -1 : splits.front().ServiceId;
}

template <class TSplits> int32_t FirstServiceIdOfReceivableSplits(const TSplits &splits)
{
    return FirstServiceIdOfSplits(splits);
}

// The service of a voucher: -1 for the purposes that carry no service (2 to
// 5, in double entry also 7 to 10), else the service of its first split.
template <class TSplits>
int32_t GetEntryServiceId(TBookkeeping mode, int32_t bookEntryId, int32_t purposeId, const TSplits &splits)
{
    if ((purposeId >= fpAdvancePayment && purposeId <= fpTransferOut) ||
        (mode == TBookkeeping::DoubleEntry && purposeId >= fpCancelServices && purposeId <= fpStatementRounding))
        return -1;
    const auto *found = FindFirst(splits, [&](const auto &s) { return s.DocumentId == bookEntryId; });
    return found ? found->ServiceId : -1;
}

// Links between purposes and services (ServicePartId -1 the whole service).
template <class TLinks> int PurposeHasServiceLinks(int32_t purposeId, const TLinks &links)
{
    return FindFirst(links, [&](const auto &l) { return l.PurposeId == purposeId; }) ? 1 : 0;
}

template <class TLinks> bool PurposeHasServices(int32_t purposeId, const TLinks &links)
{
    return PurposeHasServiceLinks(purposeId, links) == 1;
}

template <class TLinks> bool HasPurposeService(int32_t serviceId, int32_t purposeId, const TLinks &links)
{
    return FindFirst(links, [&](const auto &l) { return l.PurposeId == purposeId && l.ServiceId == serviceId; }) !=
           nullptr;
}

template <class TLinks>
bool HasPurposeServicePart(int32_t purposeId, int32_t serviceId, int32_t servicePartId, const TLinks &links)
{
    return FindFirst(links, [&](const auto &l) {
               return l.PurposeId == purposeId && l.ServiceId == serviceId && l.ServicePartId == servicePartId;
           }) != nullptr;
}

template <class TLinks> bool HasPurposeWholeService(int32_t purposeId, int32_t serviceId, const TLinks &links)
{
    return HasPurposeServicePart(purposeId, serviceId, -1, links);
}

namespace MoneyLookupsDetail {

// The only purpose that qualifies and is linked to the service;
// fpUnassigned for none or several links.
template <class TLinks, class TPurposes, class TQualifies>
int32_t OnlyLinkedPurpose(int32_t serviceId, const TLinks &links, const TPurposes &purposes, TQualifies qualifies)
{
    int count = 0;
    int32_t purposeId = fpUnassigned;
    for (const auto &l : links) {
        if (l.ServiceId != serviceId)
            continue;
        const auto *p = FindFirst(purposes, [&](const auto &r) { return r.PurposeId == l.PurposeId; });
        if (p && !p->IsAdvancePayment && !p->IsStatementPayment && qualifies(*p)) {
            ++count;
            purposeId = p->PurposeId;
        }
    }
    return count == 1 ? purposeId : fpUnassigned;
}

} // namespace MoneyLookupsDetail

// The single-entry purpose to book a service's payment to: income or expense
// by the purpose's account group (a group not found counts as expense).
template <class TGroups, class TLinks, class TPurposes>
int32_t FindPurposeForService(int32_t serviceId, bool isIncome, const TGroups &accountGroups, const TLinks &links,
                              const TPurposes &purposes)
{
    return MoneyLookupsDetail::OnlyLinkedPurpose(serviceId, links, purposes, [&](const auto &p) {
        const auto *group =
            FindFirst(accountGroups, [&](const auto &g) { return g.AccountGroupId == p.AccountGroupId; });
        return (group && group->IsIncome) == isIncome;
    });
}

template <class TPurposes, class TLinks>
int32_t FindDPurposeForService(int32_t serviceId, int32_t voucherTypeId, const TPurposes &purposes, const TLinks &links)
{
    return MoneyLookupsDetail::OnlyLinkedPurpose(serviceId, links, purposes,
                                                 [&](const auto &p) { return p.VoucherTypeId == voucherTypeId; });
}

// The name of a purpose, or the wording of a transfer between the cash desk
// and a bank account.
QString TransferPurposeText(const QString &name, int32_t purposeId, int32_t voucherTypeId);

// Initial balances of the chart of accounts by type, and of the money
// accounts (bank accounts, cash desk and money in transit; not the internal
// vouchers).
template <class TAccounts> double SumInitialBalancesOfType(int32_t accountType, const TAccounts &accounts)
{
    double sum = 0;
    for (const auto &a : accounts)
        if (a.AccountType == accountType)
            sum += a.InitialBalance;
    return sum;
}

template <class TAccounts> double SumInitialBalancesOfType1(const TAccounts &accounts)
{
    return SumInitialBalancesOfType(atActive, accounts);
}

template <class TAccounts> double SumInitialBalancesOfType2(const TAccounts &accounts)
{
    return SumInitialBalancesOfType(atPassive, accounts);
}

template <class TBankAccounts> double SumBankAccountInitialBalances(const TBankAccounts &list)
{
    double sum = 0;
    for (const auto &a : list)
        if (IsBankAccountId(a.BankAccountId) || IsCashDeskId(a.BankAccountId) || IsTransitAccountId(a.BankAccountId))
            sum += a.InitialBalance;
    return sum;
}

// The first real bank account with that number (leading zeros of the number
// and of its prefix ignored) and exactly that bank code; -1 when none.
template <class TBankAccounts>
int32_t FindBankAccountIdByNumber(const QString &accountNr, const QString &bankCode, const TBankAccounts &list)
{
    const QString number = StripLeadingZerosSigned(accountNr);
    const auto *found = FindFirst(list, [&](const auto &a) {
        return IsBankAccountId(a.BankAccountId) && StripLeadingZerosSigned(a.AccountNr) == number &&
               a.BankCode == bankCode;
    });
    return found ? found->BankAccountId : -1;
}
