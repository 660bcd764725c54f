/*
 * Decides which state and month a SIPO row may have and writes it. Dates are compared by the first
 * day of their month, so the day a row carries has no effect. The last row of the ownership
 * determines the state and earliest month of a new row and whether a row may be deleted, while
 * CheckSipo looks at both neighbours and needs the rows in date order.
 */
#include "house/SipoRules.h"

#include "core/base/Calendar.h"
#include "core/base/StringTable.h"
#include "core/rules/HouseLookups.h"

#include <QDate>
#include <algorithm>

namespace {

const QString KSipoMonthPattern = QStringLiteral("MM'/'yyyy");
const QString KEnterPeriodTo = QStringLiteral("Zadajte obdobie do ");
const QString KSameMonthExists = QStringLiteral("Hodnota s rovnakou platnosťou už existuje.");

QString MonthText(TDateTime date)
{
    return QDateFromDate(date).toString(KSipoMonthPattern);
}

// Going to the first day before adding avoids shortened dates at the end of a month: 31 January
// plus one month gives 1 February. Negative counts go back.
TDateTime AddMonths(TDateTime date, int months)
{
    return DateFromQDate(QDateFromDate(StartOfMonth(date)).addMonths(months));
}

} // namespace

TSipoRec NewSipo(const TOwnerRec &owner, const std::vector<TSipoRec> &ownerSipos, TDateTime fromDate)
{
    TSipoRec last;
    FindLastSipoOfOwner(owner.OwnerId, ownerSipos, last);
    TSipoRec sipo;
    sipo.SipoId = -1;
    sipo.OwnerId = owner.OwnerId;
    sipo.FromDate = StartOfMonth(fromDate);
    // An id still at -1 means that no last row was found, so the history starts with an inclusion.
    sipo.IsSipo = last.SipoId == -1 || !last.IsSipo;
    return sipo;
}

TDateTime ProposedSipoMonth(const TOwnerRec &owner, const std::vector<TSipoRec> &ownerSipos, TDateTime month)
{
    TSipoRec last;
    FindLastSipoOfOwner(owner.OwnerId, ownerSipos, last);
    const TDateTime afterLast = last.SipoId == -1 ? NullDate : AddMonths(last.FromDate, 1);
    // The latest of the three wins: for March, an ownership since January and a last row in May,
    // the result is June.
    return std::max({StartOfMonth(month), StartOfMonth(owner.FromDate), afterLast});
}

TCheckResult CheckSipo(const TSipoRec &sipo, const TOwnerRec &owner, const std::vector<TSipoRec> &ownerSipos)
{
    const TDateTime month = StartOfMonth(sipo.FromDate);
    if (month < StartOfMonth(owner.FromDate))
        return TRefusal{&TSipoRec::FromDate, SEnterPeriodFrom + MonthText(owner.FromDate)};
    // The neighbours in date order: a new row comes after every stored one.
    const TSipoRec *previous = nullptr;
    const TSipoRec *next = nullptr;
    // Turns true at the edited row itself, splitting the rows into those before and after it. With
    // rows in January, April and August, editing April finds January and August and allows
    // February to July. A new row never sets it, so the last stored row becomes previous and next
    // stays null.
    bool passed = false;
    for (const TSipoRec &other : ownerSipos) {
        if (other.OwnerId != sipo.OwnerId)
            continue;
        if (sipo.SipoId != -1 && other.SipoId == sipo.SipoId) {
            passed = true;
            continue;
        }
        if (!passed)
            previous = &other;
        else if (!next)
            next = &other;
    }
    // Equal months are refused here with their own message; the strict comparisons below would let
    // them pass.
    for (const TSipoRec *neighbour : {previous, next})
        if (neighbour && month == StartOfMonth(neighbour->FromDate))
            return TRefusal{&TSipoRec::FromDate, KSameMonthExists};
    // The message names the first month allowed, one after the neighbour's: a previous row in May
    // asks for June.
    if (previous && month < StartOfMonth(previous->FromDate))
        return TRefusal{&TSipoRec::FromDate, SEnterPeriodFrom + MonthText(AddMonths(previous->FromDate, 1))};
    if (next && month > StartOfMonth(next->FromDate))
        return TRefusal{&TSipoRec::FromDate, KEnterPeriodTo + MonthText(AddMonths(next->FromDate, -1))};
    return std::nullopt;
}

void WriteSipo(TTransaction &tx, TSipoRec &sipo)
{
    if (sipo.SipoId == -1)
        InsertSipo(&tx, sipo);
    else
        UpdateSipo(&tx, sipo);
}

bool IsLastSipo(const TSipoRec &sipo, const std::vector<TSipoRec> &ownerSipos)
{
    TSipoRec last;
    FindLastSipoOfOwner(sipo.OwnerId, ownerSipos, last);
    // The test for -1 keeps an unsaved row from matching the default record that remains when the
    // ownership has no rows.
    return last.SipoId != -1 && last.SipoId == sipo.SipoId;
}

QString SipoStateText(bool isSipo)
{
    return isSipo ? QStringLiteral("Zaradenie") : QStringLiteral("Vyradenie");
}

const std::vector<TConstraintField> &SipoConstraintFields()
{
    // Static, so the returned reference stays valid after the call.
    static const std::vector<TConstraintField> fields = {
        {"UN_SIPOS_OWNERID_FROMDATE", &TSipoRec::FromDate},
    };
    return fields;
}
