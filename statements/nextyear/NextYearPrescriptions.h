#pragma once
// Double entry: the owners' monthly advances prescribed for the months of
// the closed year and not paid, by service group. The transition carries
// them with the balance of 315100 to 315300 (the chart's transfer account),
// where the statement receivables of the same owners claim them once more,
// as a statement counts only the advances paid. The items 7, 8 and 9
// ("Storno neuhrad. predpisov" of the services, the repair fund and the
// administration) cancel them: an internal receipt ("Interný doklad -
// Príjem", the only voucher that offers them) of the item with the amount
// to cancel with a minus, posted 315300 against 324300, the fund account or
// 647000 and split into no service. What a group is to cancel is what moved
// from 315100 less what the closed year's vouchers of its item already
// cancelled of it; what the transition asked the closed year to cancel of
// the year before is stored in the next year's file (by group, in cents,
// "PrescriptionsToCancel1" to "3"), so that the closed year's cancellations
// of it are not taken for early ones of its own prescriptions.
//
// Where the closed year's file does not tell what the year opened with to
// cancel, it is unknown, and the information says so: a file of a year
// that is not the first without the keys (made by the transition of an
// earlier version, or after a year that did not know it either), and a
// first year whose 315300 opened with a balance (what of it is unpaid
// prescriptions of the year before is not in the books); a first year
// whose 315300 opened at 0 opened with nothing. Then each group gives what
// moved, with the year's vouchers of its item beside it where there are
// any (what they cancelled of the year's own prescriptions and what of the
// year before cannot be told apart), and the information asks to compare
// 315300 with the open receivables after posting and to cancel what it
// holds above them, naming the reports that show both sums, the payments to
// pair first and the report that shows the groups. The next year's file is
// then given no keys: what it opens with to cancel is not known either, and
// is never stored as a guess. Where 315300 closes the year at the statement
// receivables still open then (NextYearReconciliation.h), the year's
// vouchers of the items 7 to 9 cancelled all that the year opened with
// together; but not which group it was of, as a voucher of an item may have
// cancelled some of the year's own prescriptions while another group's
// older ones stayed, and the groups' sums cannot tell the two apart. Nor
// does the closing alone tell what the year opened with: a payment of a
// statement receivable left unpaired keeps the receivable open while it
// takes its amount off 315300, so that older prescriptions left on the
// account look like that receivable. So the year is known only where those
// vouchers cancelled nothing and 315300 also opened the year at the
// statement receivables open on 1 January: it opened with nothing to cancel
// in any group, the amounts are those of a file that stores it, and the
// next year's file gets the keys again; the information still asks for the
// comparison, as equal sums do not tell the groups apart. Otherwise it stays
// unknown. The information after the run names the voucher, its date and
// period, the items and the amounts.

#include "db/Bookkeeping.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

class TTransaction;
struct TNextYearBalances;

struct TUnpaidPrescription {
    int32_t ServiceGroupId = 0;
    QString GroupName;
    int32_t CancelItem = 0; // the double-entry purpose that cancels them
    QString CancelName;
    // In the next year's currency: prescribed less paid in the closed year
    // (what moved from 315100), what the closed year's vouchers of the item
    // cancelled of it (beyond what the year opened with to cancel; negative
    // when they left some of that), and what is left to cancel. Where the
    // cancellations cannot be told apart, Cancelled is what the year's
    // vouchers of the item cancelled together and Amount what moved.
    double Moved = 0;
    double Cancelled = 0;
    double Amount = 0;
};

// Whether what the closed year opened with to cancel is known, and how.
enum class TOpenedToCancel {
    Known,            // stored by the transition; a first year whose 315300 opened at 0 opened with nothing
    NotStored,        // a year that is not the first, without the keys
    FirstYearBalance, // a first year whose 315300 opened with a balance
    Reconciled,       // not told, but 315300 opened and closed the year at the open statement receivables
                      // and the year's vouchers of the items 7 to 9 cancelled nothing: it opened with nothing
};

struct TUnpaidPrescriptions {
    // The groups with anything moved, cancelled or to cancel, by id.
    std::vector<TUnpaidPrescription> Groups;
    // In the closed year's currency: what moved by the groups together and
    // the closing balance of 315100 that the transition carried; they
    // should agree.
    double MovedTotal = 0;
    double AccountBalance = 0;
    // The date and period the information proposes for the cancellations:
    // the statement receivables' issue date and its month.
    QDate Date;
    // Whether what the closed year opened with to cancel is known, and
    // 315300's opening balance, in the closed year's currency.
    TOpenedToCancel OpenedWith = TOpenedToCancel::Known;
    double OpeningBalance = 0;
    // The closed year's file does not tell what it opened with to cancel
    // and the year holds vouchers of the items 7 to 9: what they cancelled
    // of its own prescriptions and what of the year before cannot be told
    // apart.
    bool CancellationsUnknown = false;

    // What the year opened with to cancel is not known: nor is what the
    // next year opens with.
    bool OpenedUnknown() const
    {
        return OpenedWith == TOpenedToCancel::NotStored || OpenedWith == TOpenedToCancel::FirstYearBalance;
    }

    // The groups' sum agrees with the balance of 315100.
    bool Agree() const;
    // Whether any group has an amount to cancel.
    bool AnyToCancel() const;
};

// From the connected closed database of closedYear and its next year's
// balances (the closing balance of 315100 carried): per service group, what
// the journal prescribes to 315100 for the year's months less the advances
// the year's statements count as paid, the closed year's vouchers of the
// items 7 to 9 and what is left to cancel, in the next year's currency;
// date: the proposed date of the cancellations. Empty in single entry.
TUnpaidPrescriptions ReadUnpaidPrescriptions(TBookkeeping mode, int closedYear, const TNextYearBalances &balances,
                                             const QDate &date);

// In tx, on the next year's file of double entry: what it opens with to
// cancel, by group; no keys where that is not known.
void WritePrescriptionsToCancel(TTransaction &tx, const TUnpaidPrescriptions &unpaid);

// The paragraph of the information after the run: the voucher to post in
// the next year with its date, period, items and amounts; where what the
// year opened with to cancel is not known, why, what moved (with the
// year's items beside it where it holds any) and the comparison of 315300
// with the open receivables after posting, where the program shows both;
// where the books told it without the keys, why, and the same comparison;
// and a warning when the groups disagree with the balance of 315100. Empty
// when there is nothing to cancel and nothing to warn of.
QString UnpaidPrescriptionsText(const TUnpaidPrescriptions &unpaid, int closedYear);
