#pragma once
// The texts of the transition to the next year: the question before it and
// the information after it. Paragraphs are parted by empty lines and no
// sentence is broken by hand: the dialog wraps them to its width.

#include <QString>

struct TStatementReceivables;

// Names the file it makes, what it carries (the vouchers dated after the
// closed year once, not to be entered again) and what it does not, and the
// statement receivables it will make; year is the closed year, currency
// the symbol of the next year's amounts. The question itself follows the
// receivables' dates.
QString NextYearQuestion(const QString &path, int year, const TStatementReceivables &receivables,
                         const QString &currency);
QString NextYearAsk();
// The file made with how many statement receivables, and the offer to open
// it.
QString NextYearDoneText(const QString &path, int year, int statementReceivables);
QString NextYearOpenQuestion(int year);
