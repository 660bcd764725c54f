#pragma once
// The texts of the transition to the next year: the question before it and
// the information after it.

#include <QString>

// Names the file it makes and what it carries; year is the closed year.
QString NextYearQuestion(const QString &path, int year);
// The file made, and the offer to open it.
QString NextYearDoneText(const QString &path, int year);
QString NextYearOpenQuestion(int year);
