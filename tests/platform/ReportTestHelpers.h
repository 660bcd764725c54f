#pragma once
// Looking into prepared pages in the report tests.

#include "platform/report/PreparedReport.h"

#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

// Texts of a page in printing order.
QStringList PageTexts(const TPreparedPage &page);
// How often exactly this text is printed in the whole report.
int CountText(const TPreparedReport &report, const QString &text);
// The first page (0-based) printing this text, -1 when none.
int PageOfText(const TPreparedReport &report, const QString &text);
const TPreparedItem *FindItem(const TPreparedReport &report, const QString &text);
