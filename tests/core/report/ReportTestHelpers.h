#pragma once
// Looking into prepared pages in the report tests, and the files they
// export.

#include "core/report/PreparedReport.h"

#include <QByteArray>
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

// A file's bytes (empty when it cannot be read), and a new file of bytes.
QByteArray ReadBytes(const QString &path);
void WriteBytes(const QString &path, const QByteArray &bytes);
