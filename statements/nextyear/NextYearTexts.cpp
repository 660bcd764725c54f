/*
 * Composes the Slovak texts shown before and after the transition: the question with its summary
 * of the statement receivables, and the message when the file is made. What they tell comes in as
 * arguments. The year passed is always the closed one, and the functions add 1 themselves where
 * they name the new year; passing the new year would shift each text by one.
 */
#include "statements/nextyear/NextYearTexts.h"

#include "core/base/AmountFormat.h"
#include "core/base/Plurals.h"
#include "statements/nextyear/NextYearReceivables.h"

#include <QDir>
#include <cmath>

namespace {

// The accusative forms for 1, for 2 to 4 and for 5 or more, as the count is the object of
// "vytvorí" in the sentence below.
QString ReceivablesCountText(int count)
{
    return PluralText(count, QStringLiteral("pohľadávku"), QStringLiteral("pohľadávky"), QStringLiteral("pohľadávok"),
                      true);
}

QString StatementReceivablesText(int year, const TStatementReceivables &receivables, const QString &currency)
{
    const int count = static_cast<int>(receivables.Items.size());
    // No items get a sentence of their own, instead of a count of zero with two zero sums.
    if (count == 0)
        return QStringLiteral("Vyúčtovania roku %1 nemajú nedoplatky ani preplatky: program nevytvorí žiadnu "
                              "pohľadávku z vyúčtovania.")
            .arg(year);
    const auto amount = [&](double value) { return FormatAmountN(2, value) + QLatin1Char(' ') + currency; };
    // The overpayments are told without a sign, as the word "preplatky" already gives the
    // direction: -35 is told as 35.
    return QStringLiteral("Z vyúčtovaní roku %1 program vytvorí %2 z vyúčtovania s členením do služieb: "
                          "nedoplatky spolu %3, preplatky spolu %4.")
        .arg(year)
        .arg(ReceivablesCountText(count))
        .arg(amount(receivables.Arrears))
        .arg(amount(std::abs(receivables.Overpayments)));
}

} // namespace

QString NextYearQuestion(const QString &path, int year, const TStatementReceivables &receivables,
                         const QString &currency)
{
    // Each piece fills its own places before the pieces are joined, so %1 can mean the new year in
    // one and the closed year in the next: for 2011 the first names 2012. The path goes in last,
    // so a percent sign in a folder's name is not filled by a later arg.
    return QStringLiteral("Program vytvorí databázu roku %1:\n\n   %2\n\n")
               .arg(year + 1)
               .arg(QDir::toNativeSeparators(path)) +
           QStringLiteral("ako kópiu tejto databázy: dom, priestory, vlastníci, nájomníci, merače a odpočty, služby, "
                          "cenníky a predpisy záloh, partneri, bankové účty, účely, účtový rozvrh, úroky, "
                          "neuhradené pohľadávky a záväzky a doklady predchádzajúcich rokov. ") +
           QStringLiteral("Aj doklady s dátumom po roku %1 (napríklad výpis z banky za január načítaný pred "
                          "prechodom) prejdú do novej databázy, a to raz: v roku %2 ich už nezadávajte ani "
                          "nenačítavajte znova, boli by tam dvakrát. ")
               .arg(year)
               .arg(year + 1) +
           QStringLiteral("Začiatočné zostatky roku %1 budú konečné zostatky roku %2. ").arg(year + 1).arg(year) +
           QStringLiteral("Rozúčtovanie nákladov, vyúčtovania a protokoly roku %1 nová databáza neprevezme.\n\n")
               .arg(year) +
           StatementReceivablesText(year, receivables, currency);
}

QString NextYearAsk()
{
    return QStringLiteral("Chcete vytvoriť databázu ďalšieho roku?");
}

QString NextYearDoneText(const QString &path, int year, int statementReceivables)
{
    QString text = QStringLiteral("Databáza roku %1 bola vytvorená:\r\n\n   %2   ")
                       .arg(year + 1)
                       .arg(QDir::toNativeSeparators(path));
    // The count follows a colon as a bare number and so needs no plural form; with no receivables
    // the line is left out.
    if (statementReceivables > 0)
        text += QStringLiteral("\r\n\nPohľadávky z vyúčtovania: %1.   ").arg(statementReceivables);
    return text;
}

QString NextYearOpenQuestion(int year)
{
    return QStringLiteral("Chcete teraz otvoriť databázu roku %1?   ").arg(year + 1);
}
