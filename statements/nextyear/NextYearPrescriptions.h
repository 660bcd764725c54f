#pragma once
// Double entry: the owners' monthly advances prescribed for the months of
// the closed year and not paid, by service group. The transition carries
// them with the balance of 315100 to 315300 (the chart's transfer account),
// where the statement receivables of the same owners claim them once more,
// as a statement counts only the advances paid. The items 7, 8 and 9
// ("Storno neuhrad. predpisov" of the services, the repair fund and the
// administration) cancel them in the next year, so that 315300 then holds
// what the owners owe; the information after the run names them.

#include "db/Bookkeeping.h"

#include <QString>
#include <cstdint>
#include <vector>

struct TUnpaidPrescription {
    int32_t ServiceGroupId = 0;
    QString GroupName;
    int32_t CancelItem = 0; // the double-entry purpose that cancels them
    QString CancelName;
    double Amount = 0; // in the next year's currency
};
using TUnpaidPrescriptions = std::vector<TUnpaidPrescription>;

// From the connected closed database of closedYear: per service group, what
// the journal prescribes to 315100 for the year's months less the advances
// the year's statements count as paid, in the next year's currency; only the
// groups with an amount. Empty in single entry.
TUnpaidPrescriptions ReadUnpaidPrescriptions(TBookkeeping mode, int closedYear);

// The paragraph of the information after the run naming them with the items
// that cancel them; empty for none. currency: the next year's symbol.
QString UnpaidPrescriptionsText(const TUnpaidPrescriptions &unpaid, int closedYear, const QString &currency);
