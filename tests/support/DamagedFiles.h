#pragma once
// Damaged copies of a good import file, for the tests that every copy is
// imported whole or refused with a message: cut short at every third byte,
// 150 single bytes changed, each line doubled, a huge line and a huge field
// after each line, one line in UTF-8, the whole file in UTF-8 and with a
// byte-order mark, each separator lost.

#include "core/base/CodePages.h"

#include <QByteArray>
#include <QStringList>
#include <random>
#include <vector>

// The lines as an import file: Windows-1250, CR LF after each.
inline QByteArray CsvFileOf(const QStringList &lines)
{
    return EncodeWin1250(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

inline std::vector<QByteArray> DamagedCopies(const QStringList &lines, unsigned randomStart)
{
    const QByteArray good = CsvFileOf(lines);
    std::vector<QByteArray> damaged;
    for (qsizetype size = 0; size < good.size(); size += 3)
        damaged.push_back(good.left(size));
    std::mt19937 random(randomStart);
    for (int i = 0; i < 150; ++i) {
        QByteArray bytes = good;
        bytes[static_cast<qsizetype>(random() % bytes.size())] = static_cast<char>(random() % 256);
        damaged.push_back(bytes);
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringList doubled = lines;
        doubled.insert(i, lines[i]);
        damaged.push_back(CsvFileOf(doubled));
        QStringList huge = lines;
        huge.insert(i + 1, QString(200000, QLatin1Char('x')));
        damaged.push_back(CsvFileOf(huge));
        QStringList longField = lines;
        longField[i] = QString(100000, QLatin1Char('9')) + QLatin1Char(';') + lines[i];
        damaged.push_back(CsvFileOf(longField));
        damaged.push_back(CsvFileOf(lines.mid(0, i)) + lines[i].toUtf8() + "\r\n" + CsvFileOf(lines.mid(i + 1)));
    }
    damaged.push_back(lines.join(QStringLiteral("\r\n")).toUtf8());
    damaged.push_back(QByteArray("\xEF\xBB\xBF") + good);
    for (qsizetype at = good.indexOf(';'); at >= 0; at = good.indexOf(';', at + 1))
        damaged.push_back(QByteArray(good).remove(at, 1));
    return damaged;
}
