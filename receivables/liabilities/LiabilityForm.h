#pragma once
// The rules of the liability dialog without its widgets: a new liability and
// a copy, the document number drawn for it, the liability of the same
// partner and day whose lines it joins, the proposed description, the end
// of the period, and the checks of OK in their order with the record they
// let through.

#include "core/base/FieldRef.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Services.h"
#include "receivables/documents/DocumentKind.h"

#include <QString>

// A new liability: no partner, service or number yet; issued on the date of
// the last liability stored (else today) within the pickers' range, due in
// 14 days, for the month before.
TLiabilityRec PrepareNewLiability(TDateTime today, int32_t voucherTypeId);
// A copy of the source for the dialog to insert: the id complemented, the
// number and the dates as for a new one, nothing paid.
TLiabilityRec PrepareCopyOfLiability(const TLiabilityRec &source, TDateTime today);

// The latest dates the dialog's pickers take.
TDateTime LatestIssueDate();
TDateTime LatestMaturityDate();
TDateTime LatestFromMonth();

// The number of a liability of the partner and invoice text issued that
// day (in double entry of its voucher type): the number of the same
// invoice's line, else the next of the issue year (LiabDigits widened when
// needed).
int32_t DrawLiabilityNumber(const TLiabilityRec &liability, const TLiabilityList &liabilities,
                            const TDocumentKind &mode);

// Another line of the partner issued exactly that day (of the same voucher
// type in double entry); nullptr when none.
const TLiabilityRec *FindLiabilityOfPartnerAtDate(int32_t partnerId, TDateTime issueDate, int32_t voucherTypeId,
                                                  const TLiabilityList &liabilities, const TDocumentKind &mode);

// "03/11 - Teplo" or "03-05/11 - Teplo"; toMonth NullDate for one month,
// serviceName empty for no service.
QString ProposedLiabilityDescription(TDateTime fromMonth, TDateTime toMonth, const QString &serviceName);

// The period's end as the dialog shows it after a change of the period.
struct TToPeriod {
    TDateTime ToMonth = NullDate; // the 28th of the month
    bool Ticked = false;
    bool CheckEnabled = true; // not for a period starting in December
};
TToPeriod UpdateToPeriod(TDateTime fromMonth, TDateTime toMonth, bool ticked);

// What the dialog's fields hold at OK.
struct TLiabilityInput {
    int32_t PartnerId = -1;
    QString InvoiceNr;
    TDateTime IssueDate = NullDate;
    TDateTime MaturityDate = NullDate;
    int32_t PurposeId = -1; // double entry
    int32_t ServiceId = -1;
    TDateTime FromMonth = NullDate;
    TDateTime ToMonth = NullDate; // NullDate while the period is one month
    bool ConsumptionEnabled = false;
    QString Consumption;
    QString Payment;
    QString Description;
};

// The refusal of the period's end (the to picker).
inline constexpr const char *KLiabilityToMonthField = "LiabilityToMonth";

// The checks of OK in order; the reasons are Slovak, the field tells the caller
// which label and widget they concern (the maturity's refusal of an earlier
// date names the maturity date).
TCheckResult CheckLiability(const TLiabilityInput &input, const TServiceList &services, const TDocumentKind &mode);
// The record of the checked input: texts cut to their columns, the amount
// rounded to 2 decimals, the consumption to 3 (NULL when empty or not
// asked), the period's end the last day of its month.
void FillLiability(const TLiabilityInput &input, TLiabilityRec &liability);
