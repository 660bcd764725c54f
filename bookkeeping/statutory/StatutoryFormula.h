#pragma once
// The formula of a statutory row: "A" sums accounts, "R" sums rows; an
// optional ">" after the kind counts every negative account term as 0; then
// a range "from:to" of rows or a list of terms, each an account-number
// prefix or a row number with an optional leading "-".

#include <QString>
#include <vector>

struct TFormulaTerm {
    int Sign = 1;
    QString Text; // the account-number prefix or the row number, without the sign
    int RowNr() const { return Text.toInt(); }
};

struct TStatutoryFormula {
    QChar Kind;        // 'A' or 'R'
    bool Clip = false; // ">": a negative account term counts 0
    std::vector<TFormulaTerm> Terms;
    bool SumsAccounts() const { return Kind == QLatin1Char('A'); }
};

// False when the text is no formula of the language (kind other than "A"
// or "R", a range that does not run upward, an empty or non-numeric term).
bool ParseStatutoryFormula(const QString &text, TStatutoryFormula &formula);

// What a definition error shows, with its caption.
QString StatutoryErrorCaption();
QString StatutoryErrorMessage(const QString &offending);
// The offending texts that are not the formula itself.
QString MissingFormulaText();
QString CyclicFormulasText();
