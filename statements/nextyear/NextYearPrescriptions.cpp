#include "statements/nextyear/NextYearPrescriptions.h"

#include "core/base/AmountCents.h"
#include "core/base/AmountFormat.h"
#include "core/base/Currency.h"
#include "core/base/Money.h"
#include "core/base/Rounding.h"
#include "core/rules/CurrencyTexts.h"
#include "core/rules/journal/GroupSums.h"
#include "core/state/ClosingAccounts.h"
#include "db/DBGlobal.h"
#include "db/FixedRows.h"
#include "db/Nulls.h"
#include "db/tables/Accounts.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Services.h"
#include "db/tables/Statements.h"
#include "statements/nextyear/NextYearBalances.h"
#include "statements/nextyear/NextYearReconciliation.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <optional>

namespace {

constexpr int KNextYearGroups = 3;
// Double entry: the items that cancel the unpaid prescriptions of the
// service groups 1 to 3.
constexpr int32_t KNextYearCancelItems[KNextYearGroups] = {fpCancelServices, fpCancelRepairFund,
                                                           fpCancelAdministration};

// The setting of a year's file that holds what it opened with to cancel of
// the group, in cents of its currency.
QString PrescriptionsToCancelKey(int group)
{
    return QStringLiteral("PrescriptionsToCancel%1").arg(group);
}

using TNextYearGroupCents = std::array<int64_t, KNextYearGroups>;

// What the connected year's file opened with to cancel, by group, in cents:
// the keys its transition stored; a first year whose 315300 opened at 0
// (opening) opened with nothing, as no transition made it. Told says why
// the cents mean nothing where the file does not tell it.
struct TNextYearOpened {
    TOpenedToCancel Told = TOpenedToCancel::Known;
    TNextYearGroupCents Cents{};
};

TNextYearOpened StoredToCancel(double opening)
{
    const bool firstYear = dmDBGlobal->GetSysBoolean(QStringLiteral("IsFirstYear"), false);
    TNextYearOpened opened;
    for (int g = 0; g < KNextYearGroups; ++g) {
        const std::optional<int> stored = dmDBGlobal->FindSysInteger(PrescriptionsToCancelKey(g + 1));
        if (!stored && !firstYear)
            opened.Told = TOpenedToCancel::NotStored;
        else if (!stored && AmountToCents(opening) != 0 && opened.Told == TOpenedToCancel::Known)
            opened.Told = TOpenedToCancel::FirstYearBalance;
        opened.Cents[g] = stored.value_or(0);
    }
    return opened;
}

// What the connected year's file opened with to cancel, by group. Where the
// file does not tell it, 315300 closing the year at the open statement
// receivables tells only what all of it was together: what the year's
// vouchers of the items 7 to 9 cancelled together (posted: their sums by
// item, as posted, a cancellation with a minus). Which group it was of is
// not known, as a voucher of an item may have cancelled the year's own
// prescriptions as well; so it is known only where those vouchers cancelled
// nothing and 315300 opened the year at the statement receivables open on 1
// January: the year opened with nothing to cancel in any group. The closing
// alone does not tell it, as a payment of a receivable left unpaired keeps
// the receivable open and takes as much off the account, so that older
// prescriptions left on it look like the receivable.
TNextYearOpened OpenedToCancel(TBookkeeping mode, double opening, const std::map<int32_t, double> &posted)
{
    TNextYearOpened opened = StoredToCancel(opening);
    const bool cancelled =
        std::any_of(posted.begin(), posted.end(), [](const auto &item) { return AmountToCents(item.second) != 0; });
    if (opened.Told == TOpenedToCancel::Known || cancelled || StatementReceivablesOpeningSurplusCents() != 0 ||
        StatementReceivablesSurplusCents(mode) != 0)
        return opened;
    opened.Told = TOpenedToCancel::Reconciled;
    opened.Cents = {};
    return opened;
}

// How the unpaid prescriptions came into the next year.
QString UnpaidPrescriptionsMovedText(int closedYear)
{
    return QStringLiteral("\r\n\nNeuhradené predpisy záloh roku %1 prešli so zostatkom účtu %2 na účet %3 a pohľadávky "
                          "z vyúčtovania roku %1 ich obsahujú znova.")
        .arg(closedYear)
        .arg(acAdvancePrescriptions)
        .arg(acStatementReceivables);
}

// The voucher that cancels them in the next year, one per group, its date
// and period.
QString CancellationVoucherText(const TUnpaidPrescriptions &unpaid, int closedYear)
{
    return QStringLiteral("v roku %1 dokladom „Interný doklad - Príjem“ (Účtovníctvo, Účtovné doklady, tlačidlo "
                          "„Príjem“ v skupine „Interný doklad“), jedným za každú skupinu služieb: dátum %2, za obdobie "
                          "%3")
        .arg(QString::number(closedYear + 1), unpaid.Date.toString(QStringLiteral("dd.MM.yyyy")),
             unpaid.Date.toString(QStringLiteral("MM / yyyy")));
}

// Each group's amount to cancel, with what moved and what the closed year
// already cancelled where they differ.
QStringList CancellationLines(const TUnpaidPrescriptions &unpaid, int closedYear, const QString &currency)
{
    QStringList lines;
    for (const TUnpaidPrescription &group : unpaid.Groups) {
        if (AmountToCents(group.Amount) == 0)
            continue;
        QString line = QStringLiteral("   %1: položka %2 „%3“, suma %4")
                           .arg(group.GroupName, QString::number(group.CancelItem), group.CancelName,
                                FormatAmountN(2, -group.Amount) + currency);
        if (AmountToCents(group.Cancelled) > 0)
            line += QStringLiteral("   (neuhradené %1, doklady roku %2 už zrušili %3)")
                        .arg(FormatAmountN(2, group.Moved) + currency, QString::number(closedYear),
                             FormatAmountN(2, group.Cancelled) + currency);
        else if (AmountToCents(group.Cancelled) < 0)
            line += QStringLiteral("   (neuhradené %1 a %2 z predchádzajúcich rokov, ktoré ešte neboli zrušené)")
                        .arg(FormatAmountN(2, group.Moved) + currency, FormatAmountN(2, -group.Cancelled) + currency);
        lines << line;
    }
    return lines;
}

// Where the cancellations cannot be told apart: each group's unpaid
// prescriptions as they moved and the closed year's vouchers of its item
// beside them, as posted.
QStringList UntoldCancellationLines(const TUnpaidPrescriptions &unpaid, int closedYear, const QString &currency)
{
    QStringList lines;
    for (const TUnpaidPrescription &group : unpaid.Groups)
        lines << QStringLiteral("   %1: položka %2 „%3“, neuhradené %4, doklady roku %5 s touto položkou spolu %6")
                     .arg(group.GroupName, QString::number(group.CancelItem), group.CancelName,
                          FormatAmountN(2, group.Moved) + currency, QString::number(closedYear),
                          FormatAmountN(2, -group.Cancelled) + currency);
    return lines;
}

// Why what the closed year opened with to cancel is not known.
QString UnknownOpeningText(const TUnpaidPrescriptions &unpaid, int closedYear)
{
    const QString year = QString::number(closedYear), before = QString::number(closedYear - 1);
    const QString unknown =
        QStringLiteral("Čo mal rok %1 zrušiť z neuhradených predpisov roku %2, je neznáme: ").arg(year, before);
    if (unpaid.OpenedWith == TOpenedToCancel::FirstYearBalance)
        return unknown + QStringLiteral("rok %1 je v programe prvý a účet %2 ho otvoril so zostatkom %3, ktorého časť "
                                        "môžu byť tieto predpisy.")
                             .arg(year, QString::number(acStatementReceivables),
                                  FormatAmountN(2, unpaid.OpeningBalance) + QLatin1Char(' ') +
                                      CurrencySymbolForDate(EncodeDate(closedYear, 1, 1)));
    return unknown + QStringLiteral("súbor roku %1 to neuvádza (vytvoril ho prechod do ďalšieho roku staršej verzie "
                                    "programu, alebo to nevedel ani rok %2).")
                         .arg(year, before);
}

// What finds the older prescriptions still to cancel in the next year: the
// two sums to compare and where the program shows them, the payments to pair
// before, and where to see the groups that the sums do not tell apart;
// toPost: after posting the cancellations listed.
QString ComparisonText(int closedYear, bool toPost)
{
    const QString start =
        toPost ? QStringLiteral("Po zaúčtovaní v roku %1 porovnajte") : QStringLiteral("V roku %1 porovnajte");
    return (start +
            QStringLiteral(" dve sumy, ktoré by sa mali rovnať:\r\n"
                           "   konečný zostatok účtu %2 v zostave „ÚČT - Hlavná kniha“ (Účtovníctvo, Účtovné doklady, "
                           "tlačidlo „Náhľad“),\r\n"
                           "   súčet stĺpca „Zostáva uhradiť“ pohľadávok z vyúčtovania („Nedoplatok …“, „Preplatok …“) "
                           "na záložke Účtovníctvo, Pohľadávky s výberom „Neuhradené“.\r\n"
                           "Predtým každú úhradu pohľadávky z vyúčtovania, ktorá k nej nie je priradená (napríklad z "
                           "importu bankového výpisu), priraďte k nej tlačidlom „Pohľadávky...“ v doklade úhrady: inak "
                           "pohľadávka vyzerá neuhradená a zakryje na účte rovnakú sumu. Čo je na účte navyše, sú ešte "
                           "nezrušené predpisy predchádzajúcich rokov: zrušte aj to, položkou ich skupiny služieb. "
                           "Rovnaké súčty nevylúčia, že v jednej skupine služieb zostalo navyše toľko, koľko v inej "
                           "chýba: čo zrušili doklady každej skupiny, ukáže zostava „ÚČT - Pohyby na účtoch“ pri účte "
                           "%2 (protiúčet %3 služby, %4 fond opráv, %5 správa)."))
        .arg(QString::number(closedYear + 1), QString::number(acStatementReceivables),
             QString::number(acAdvancesSettlement), FundAccountNr, QString::number(acAdministrationRevenues));
}

// Where what the closed year opened with to cancel is not known: why, the
// year's unpaid prescriptions (with its vouchers of the items beside them
// where it holds any) and the comparison that finds the rest.
QString UnknownCancellationsText(const TUnpaidPrescriptions &unpaid, int closedYear, const QString &currency)
{
    const QString year = QString::number(closedYear);
    QString text = (unpaid.Groups.empty() ? QStringLiteral("\r\n\n")
                                          : UnpaidPrescriptionsMovedText(closedYear) + QLatin1Char(' ')) +
                   UnknownOpeningText(unpaid, closedYear);
    if (unpaid.CancellationsUnknown)
        text += QStringLiteral(" Preto nemožno rozlíšiť, čo z nich a čo z predpisov roku %1 zrušili doklady roku %1 s "
                               "položkami „Storno neuhrad. predpisov“. Zrušte tú časť neuhradených predpisov roku %1, "
                               "ktorú tieto doklady ešte nezrušili, %2, účtovná položka podľa zoznamu, suma so "
                               "znamienkom mínus:\r\n")
                    .arg(year, CancellationVoucherText(unpaid, closedYear)) +
                UntoldCancellationLines(unpaid, closedYear, currency).join(QStringLiteral("\r\n")) +
                QStringLiteral("\r\n");
    else if (unpaid.AnyToCancel())
        text += QStringLiteral(" Neuhradené predpisy roku %1 zrušte %2, účtovná položka a suma podľa zoznamu (aj so "
                               "znamienkom mínus):\r\n")
                    .arg(year, CancellationVoucherText(unpaid, closedYear)) +
                CancellationLines(unpaid, closedYear, currency).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    else
        text += QLatin1Char(' ');
    return text + ComparisonText(closedYear, unpaid.CancellationsUnknown || unpaid.AnyToCancel()) +
           QStringLiteral(" Súbor roku %1 preto neuvedie, čo má zrušiť, a pokiaľ doklady roka niečo rušia, nebude to "
                          "známe ani v ďalších rokoch: toto porovnanie robte každý rok.")
               .arg(QString::number(closedYear + 1));
}

// Where the file does not tell what the closed year opened with to cancel
// but 315300 closed the year at the open statement receivables and the
// year's vouchers of the items 7 to 9 cancelled nothing: why the amounts are
// known all the same.
QString ReconciledOpeningText(const TUnpaidPrescriptions &unpaid, int closedYear)
{
    if (unpaid.OpenedWith != TOpenedToCancel::Reconciled)
        return {};
    return QStringLiteral(" Súbor roku %1 neuvádza, čo mal rok %1 zrušiť z neuhradených predpisov predchádzajúcich "
                          "rokov, ale účet %2 otvoril rok %1 sumou pohľadávok z vyúčtovania neuhradených k 1.1.%1, k "
                          "31.12.%1 sa jeho zostatok rovná sume neuhradených pohľadávok z vyúčtovania a doklady roku "
                          "%1 s položkami „Storno neuhrad. predpisov“ nič nezrušili, takže rok %1 nemal čo zrušiť.")
        .arg(QString::number(closedYear), QString::number(acStatementReceivables));
}

} // namespace

bool TUnpaidPrescriptions::Agree() const
{
    return AmountToCents(MovedTotal) == AmountToCents(AccountBalance);
}

bool TUnpaidPrescriptions::AnyToCancel() const
{
    return std::any_of(Groups.begin(), Groups.end(),
                       [](const TUnpaidPrescription &g) { return AmountToCents(g.Amount) != 0; });
}

TUnpaidPrescriptions ReadUnpaidPrescriptions(TBookkeeping mode, int closedYear, const TNextYearBalances &balances,
                                             const QDate &date)
{
    TUnpaidPrescriptions unpaid;
    unpaid.Date = date;
    if (mode != TBookkeeping::DoubleEntry)
        return unpaid;
    const TDateTime first = EncodeDate(closedYear, 1, 1), last = EncodeDate(closedYear, 12, 31);
    double moved[KNextYearGroups] = {};
    TMonthTotals prescribed[KNextYearGroups];
    SumMonthlyAdvancesByGroup(prescribed[0], prescribed[1], prescribed[2], first, last);
    for (int g = 0; g < KNextYearGroups; ++g)
        for (const double month : prescribed[g])
            moved[g] += month;

    TServiceList services;
    TServiceStatementList lines;
    GetServices(&services);
    GetServiceStatements(&lines);
    std::map<int32_t, int32_t> groupOf;
    for (const TServiceRec &service : services)
        groupOf[service.ServiceId] = service.ServiceGroupId;
    for (const TServiceStatementRec &line : lines) {
        const auto group = groupOf.find(line.ServiceId);
        if (group != groupOf.end() && group->second >= 1 && group->second <= KNextYearGroups)
            moved[group->second - 1] -= line.Advance;
    }

    // The closed year's cancellations post their amounts to 315300 as they
    // stand (a cancellation has a minus), whatever their direction; those of
    // what the year opened with to cancel do not count against its own.
    const std::map<int32_t, double> posted =
        SumPaymentsByPurpose(mode, first, last, {std::begin(KNextYearCancelItems), std::end(KNextYearCancelItems)});
    unpaid.OpeningBalance = StatementReceivablesOpening();
    const TNextYearOpened opened = OpenedToCancel(mode, unpaid.OpeningBalance, posted);
    unpaid.OpenedWith = opened.Told;
    unpaid.CancellationsUnknown = unpaid.OpenedUnknown() && !posted.empty();
    double cancelled[KNextYearGroups] = {};
    for (int g = 0; g < KNextYearGroups; ++g) {
        const auto item = posted.find(KNextYearCancelItems[g]);
        cancelled[g] = item == posted.end() ? 0 : -item->second;
        if (!unpaid.OpenedUnknown())
            cancelled[g] -= CentsToAmount(opened.Cents[g]);
    }

    for (const double amount : moved)
        unpaid.MovedTotal += amount;
    unpaid.MovedTotal = RoundAmount(2, unpaid.MovedTotal);
    const auto carried = balances.CarriedOver.find(acAdvancePrescriptions);
    unpaid.AccountBalance = carried == balances.CarriedOver.end() ? 0 : RoundAmount(2, carried->second);

    TServiceGroupList groups;
    std::vector<TPurposeRec> items;
    GetServiceGroups(&groups);
    GetDPurposes(&items);
    const bool toEuro = closedYear == YearOf(EuroDate) - 1;
    const auto converted = [&](double amount) { return toEuro ? SkkToEur(amount) : RoundAmount(2, amount); };
    for (int g = 0; g < KNextYearGroups; ++g) {
        TUnpaidPrescription group;
        group.ServiceGroupId = g + 1;
        group.CancelItem = KNextYearCancelItems[g];
        group.Moved = converted(moved[g]);
        if (unpaid.CancellationsUnknown) {
            group.Amount = group.Moved;
            group.Cancelled = converted(cancelled[g]);
        } else {
            group.Amount = converted(moved[g] - cancelled[g]);
            group.Cancelled = RoundAmount(2, group.Moved - group.Amount);
        }
        if (AmountToCents(group.Moved) == 0 && AmountToCents(group.Amount) == 0 && AmountToCents(group.Cancelled) == 0)
            continue;
        for (const TServiceGroupRec &rec : groups)
            if (rec.ServiceGroupId == group.ServiceGroupId)
                group.GroupName = rec.Name;
        for (const TPurposeRec &item : items)
            if (item.PurposeId == group.CancelItem)
                group.CancelName = item.Name;
        unpaid.Groups.push_back(group);
    }
    return unpaid;
}

void WritePrescriptionsToCancel(TTransaction &tx, const TUnpaidPrescriptions &unpaid)
{
    for (int g = 1; g <= KNextYearGroups; ++g) {
        if (unpaid.OpenedUnknown()) {
            dmDBGlobal->DeleteSysTx(tx, PrescriptionsToCancelKey(g));
            continue;
        }
        int64_t cents = 0;
        for (const TUnpaidPrescription &group : unpaid.Groups)
            if (group.ServiceGroupId == g)
                cents = AmountToCents(group.Amount);
        dmDBGlobal->SetSysIntegerTx(tx, PrescriptionsToCancelKey(g), static_cast<int>(cents));
    }
}

QString UnpaidPrescriptionsText(const TUnpaidPrescriptions &unpaid, int closedYear)
{
    const QString closedCurrency = QLatin1Char(' ') + CurrencySymbolForDate(EncodeDate(closedYear, 12, 31));
    const QString currency = QLatin1Char(' ') + CurrencySymbolForDate(EncodeDate(closedYear + 1, 1, 1));
    QString text;
    if (unpaid.OpenedUnknown()) {
        text += UnknownCancellationsText(unpaid, closedYear, currency);
    } else if (unpaid.AnyToCancel()) {
        text += UnpaidPrescriptionsMovedText(closedYear) + ReconciledOpeningText(unpaid, closedYear) +
                QStringLiteral(" Zrušte ich %1, účtovná položka a suma podľa zoznamu (aj so znamienkom mínus):\r\n")
                    .arg(CancellationVoucherText(unpaid, closedYear)) +
                CancellationLines(unpaid, closedYear, currency).join(QStringLiteral("\r\n"));
        if (unpaid.OpenedWith == TOpenedToCancel::Reconciled)
            text += QStringLiteral("\r\n") + ComparisonText(closedYear, true);
    } else if (!unpaid.Groups.empty()) {
        text += QStringLiteral("\r\n\nNeuhradené predpisy záloh roku %1 prešli so zostatkom účtu %2 na účet %3; "
                               "doklady roku %1 s položkami „Storno neuhrad. predpisov“ ich už zrušili.")
                    .arg(closedYear)
                    .arg(acAdvancePrescriptions)
                    .arg(acStatementReceivables);
    }
    if (!unpaid.Agree())
        text += QStringLiteral("\r\n\nPOZOR: Neuhradené predpisy záloh podľa skupín služieb spolu (%1) nesúhlasia so "
                               "zostatkom účtu %4 k 31.12.%2 (%3), ktorý prešiel na účet %5. Sumy na "
                               "zrušenie pred zaúčtovaním overte v hlavnej knihe.")
                    .arg(FormatAmountN(2, unpaid.MovedTotal) + closedCurrency)
                    .arg(closedYear)
                    .arg(FormatAmountN(2, unpaid.AccountBalance) + closedCurrency)
                    .arg(acAdvancePrescriptions)
                    .arg(acStatementReceivables);
    return text;
}
