/*
 * Turns one service's closing into the seven texts of its first or second row and supplies the
 * headers above them. The caller asks for each row separately. Cells that do not apply to the
 * service are simply not set, so they stay empty strings. Cell positions and header positions must
 * stay in step.
 */
#include "statements/closing/YearClosingRows.h"

#include "core/base/AmountFormat.h"
#include "core/rules/CurrencyTexts.h"
#include "statements/closing/YearClosing.h"

namespace {

QString Amount(double amount)
{
    return FormatAmountN(2, amount);
}

QString BalanceText(double amount)
{
    // NullAmount marks a balance that is not known. It is caught before formatting, or the marker
    // itself would be printed as an amount.
    return amount == NullAmount ? QStringLiteral("???") : Amount(amount);
}

} // namespace

TYearClosingCells YearClosingCells(const TServiceRec &service, const TServiceClosingRec &closing, bool secondRow,
                                   const TYearClosingTotals &totals)
{
    const bool takesDifferences = service.ServiceId == totals.CostDiffServiceId;
    const bool allocable = service.IsAllocable;
    TYearClosingCells cells;
    if (!secondRow) {
        cells[0] = service.Name;
        cells[1] = Amount(closing.Advance);
        if (takesDifferences)
            cells[2] = QStringLiteral("Zaokr.:   ") + Amount(totals.StatementRounding);
        if (allocable)
            cells[3] = Amount(closing.FocCost);
        if (takesDifferences)
            cells[4] = QStringLiteral("Spolu:   ") + Amount(totals.CostDifferences);
        cells[5] = Amount(closing.Income);
        cells[6] = BalanceText(service.InitialBalance);
    } else {
        cells[1] = Amount(closing.Cost);
        // Positive when the advances exceed the cost: advances of 120 against a cost of 100 give
        // 20.
        cells[2] = Amount(closing.Advance - closing.Cost);
        if (allocable) {
            cells[3] = Amount(closing.Cost);
            cells[4] = Amount(closing.CostDifference);
        }
        cells[5] = Amount(closing.Expense);
        cells[6] = BalanceText(ServiceFinalBalance(service, closing));
    }
    return cells;
}

TYearClosingCells YearClosingHeaders()
{
    // The currency part is fetched on each call, so the header follows the currency in force.
    return {QString(),
            QStringLiteral("Zálohy\nNáklady"),
            QStringLiteral("Vyúčtovanie"),
            QStringLiteral("Náklady domu\na priestorov"),
            GetCentNameCapital() + QStringLiteral("ové\nvyrovnanie"),
            QStringLiteral("Príjmy\nVýdavky"),
            QStringLiteral("Začiatočný a\nkon. zostatok")};
}
