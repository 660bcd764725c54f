#pragma once
// Texts shared by the letters to owners (reminders and penalty notices).

#include <QDate>
#include <QString>

// The title centred over the page, moved right of the logo: a title longer
// than 20 characters gets (length - 20) leading blanks, at most 19, while a
// logo is shown.
QString LetterTitleBesideLogo(const QString &title, bool logoShown);
// Every "<VS>" of the text, in any letter case, as the variable symbol.
QString WithVarSymbol(QString text, const QString &varSymbol);

// The texts of one letter as its settings choose them.
struct TLetterTexts {
    QString Title;
    bool InitVisible = false;
    QString InitComment;
    bool FinalVisible = false;
    QString FinalComment; // "<VS>" already replaced
};

// "%2.2n " with the currency; a zero amount prints empty.
QString LetterAmount(double amount, const QString &currency);
// The town of the association and the day of issue ("Bratislava, 5.4.2011"),
// only the day without a town.
QString LetterPrintedLine(const QString &city, const QDate &issueDate);
