#include "receivables/liabilities/LiabilityList.h"

#include "core/base/Money.h"
#include "core/rules/CurrencyFormat.h"
#include "core/rules/DocumentLookups.h"
#include "core/rules/ListTexts.h"
#include "core/rules/MoneyLookups.h"
#include "core/state/OpenedYear.h"
#include "core/state/YearCurrency.h"
#include "db/tables/BookEntries.h"

#include <algorithm>
#include <unordered_map>

bool IsLiabilityPaid(const TLiabilityRec &liability)
{
    return IsDocumentPaid(liability);
}

bool IsLiabilityOverdue(const TLiabilityRec &liability, TDateTime today)
{
    return IsDocumentOverdue(liability, today);
}

bool PassesLiabilityFilter(const TLiabilityRec &liability, const TLiabilityFilter &filter, TDateTime today)
{
    if (filter.PartnerId != 0 && liability.PartnerId != filter.PartnerId)
        return false;
    if (filter.ServiceId != 0 && liability.ServiceId != filter.ServiceId)
        return false;
    switch (filter.Type) {
    case lfReceivedInvoices:
        return liability.VoucherTypeId == KReceivedInvoice;
    case lfOtherLiabilities:
        return liability.VoucherTypeId == KOtherLiability;
    case lfUnpaid:
        return !IsLiabilityPaid(liability);
    case lfOverdue:
        return IsLiabilityOverdue(liability, today);
    case lfPaid:
        return IsLiabilityPaid(liability);
    default:
        return true;
    }
}

TLiabilityListing ListLiabilities(const TLiabilityList &liabilities, const TLiabilityFilter &filter, TDateTime today)
{
    TLiabilityListing listing;
    listing.Rows.reserve(liabilities.size());
    for (size_t i = 0; i < liabilities.size(); ++i) {
        const TLiabilityRec &l = liabilities[i];
        if (!PassesLiabilityFilter(l, filter, today))
            continue;
        listing.Rows.push_back(static_cast<int>(i));
        listing.Totals.Add(l);
    }
    return listing;
}

double LiabilityRemainder(const TLiabilityRec &liability)
{
    return DocumentRemainder(liability);
}

namespace {

QString LiabilityDateText(TDateTime date)
{
    return QDateFromDate(date).toString(QStringLiteral("dd.MM.yyyy"));
}

double NumberSortKey(const TLiabilityRec &l, const TLiabilityMode &mode)
{
    return l.VoucherNr + FlagSortOffset(mode.DoubleEntry && l.VoucherTypeId == KReceivedInvoice);
}

double AmountSortKey(const TLiabilityRec &l, TLiabilityColumn column, const TLiabilityMode &mode)
{
    switch (column) {
    case TLiabilityColumn::Number:
        return NumberSortKey(l, mode);
    case TLiabilityColumn::Payment:
        return l.Payment;
    case TLiabilityColumn::IssueDate:
        return l.IssueDate;
    case TLiabilityColumn::MaturityDate:
        return l.MaturityDate;
    case TLiabilityColumn::Paid:
        return PaidSortKey(l);
    case TLiabilityColumn::Remaining:
        return RemainingSortKey(l);
    default:
        return 0;
    }
}

bool IsTextColumn(TLiabilityColumn column)
{
    return column == TLiabilityColumn::InvoiceNr || column == TLiabilityColumn::Partner ||
           column == TLiabilityColumn::Description;
}

} // namespace

void SortLiabilityRows(std::vector<int> &rows, const TLiabilityList &liabilities, TLiabilityColumn column,
                       const TLiabilityMode &mode, const std::vector<TPartnerRec> &partners)
{
    const auto byNumber = [&](int a, int b) { return liabilities[a].VoucherNr < liabilities[b].VoucherNr; };
    if (!IsTextColumn(column)) {
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            const double ka = AmountSortKey(liabilities[a], column, mode);
            const double kb = AmountSortKey(liabilities[b], column, mode);
            return ka != kb ? ka < kb : byNumber(a, b);
        });
        return;
    }
    std::unordered_map<int32_t, QString> names;
    for (const auto &p : partners)
        names.emplace(p.PartnerId, p.Name);
    const auto text = [&](int row) -> QString {
        const TLiabilityRec &l = liabilities[row];
        if (column == TLiabilityColumn::InvoiceNr)
            return l.InvoiceNr;
        if (column == TLiabilityColumn::Description)
            return l.Description;
        const auto found = names.find(l.PartnerId);
        return found == names.end() ? QString() : found->second;
    };
    std::vector<QString> keys(liabilities.size());
    for (int row : rows)
        keys[row] = text(row);
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        const int order = QString::localeAwareCompare(keys[a], keys[b]);
        return order != 0 ? order < 0 : byNumber(a, b);
    });
}

QString LiabilityCellText(const TLiabilityRec &l, TLiabilityColumn column, const TLiabilityMode &mode,
                          const std::vector<TPartnerRec> &partners)
{
    switch (column) {
    case TLiabilityColumn::Number:
        return mode.NumberText(l);
    case TLiabilityColumn::InvoiceNr:
        return l.InvoiceNr;
    case TLiabilityColumn::Partner: {
        TPartnerRec partner;
        FindPartnerById(l.PartnerId, partners, partner);
        return partner.Name;
    }
    case TLiabilityColumn::Description:
        return l.Description;
    case TLiabilityColumn::Payment:
        return FormatConvertedAmount(l.IssueDate, l.Payment);
    case TLiabilityColumn::IssueDate:
        return LiabilityDateText(l.IssueDate);
    case TLiabilityColumn::MaturityDate:
        return LiabilityDateText(l.MaturityDate);
    case TLiabilityColumn::Paid:
        return l.PaidAmount == NullAmount ? QString() : FormatConvertedAmount(l.IssueDate, l.PaidAmount);
    case TLiabilityColumn::Remaining: {
        const double remainder = LiabilityRemainder(l);
        return remainder == NullAmount ? QStringLiteral(" ") : FormatConvertedAmount(l.IssueDate, remainder);
    }
    }
    return QString();
}

void ReadLiabilitiesWithPayments(const TLiabilityMode &mode, TLiabilityList &liabilities,
                                 std::vector<TBookEntryRec> &paymentEntries)
{
    GetLiabilityPaymentEntries(&paymentEntries);
    mode.Read(liabilities);
    SetLiabilityPaidAmounts(liabilities, paymentEntries);
}
