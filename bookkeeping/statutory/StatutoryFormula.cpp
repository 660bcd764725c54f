/*
 * Splits a formula text into its kind, its clip flag and signed terms, and supplies the texts
 * shown for definition errors.
 */
#include "bookkeeping/statutory/StatutoryFormula.h"

#include "core/rules/ListTexts.h"

bool ParseStatutoryFormula(const QString &text, TStatutoryFormula &formula)
{
    // Clears whatever the caller's formula held, so terms of an earlier parse cannot mix with the
    // new ones.
    formula = TStatutoryFormula();
    if (text.isEmpty() || (text[0] != QLatin1Char('A') && text[0] != QLatin1Char('R')))
        return false;
    formula.Kind = text[0];
    QStringList items;
    try {
        // A malformed list arrives as an exception; it becomes a plain false so that the evaluator
        // can report the text.
        formula.Clip = ParseTextList(text, items).Flag;
    } catch (const TSilentAbort &) {
        return false;
    }
    for (const QString &item : items) {
        const TSignedText term = ParseSignedNumber(item.trimmed());
        formula.Terms.push_back({term.Sign, term.Rest});
    }
    return true;
}

QString StatutoryErrorCaption()
{
    return QStringLiteral("Zostava sa nedá vytvoriť");
}

QString StatutoryErrorMessage(const QString &offending)
{
    return QStringLiteral("Chyba v definícii:  ") + offending + QStringLiteral("   ");
}

QString MissingFormulaText()
{
    return QStringLiteral("Chýbajúci vzorec");
}

QString CyclicFormulasText()
{
    return QStringLiteral("Zacyklené vzorce");
}
