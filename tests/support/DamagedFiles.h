#pragma once
// Damaged copies of a good import file, for the tests that every copy is
// read whole or refused, never half and never with a crash: cut short at
// every third byte (every cutStep-th of a long file), 150 single bytes changed, each line doubled, a huge
// line and a huge field after each line, one line and the whole file in
// another encoding, a byte-order mark in front, each separator lost.
//
//   for (const QByteArray &bytes : DamagedCopies(lines, 20110301)) ...        // Windows-1250, ";"
//   for (const QByteArray &bytes : DamagedCopies(lines, 7, KUtf8Form)) ...    // UTF-8 XML, "<"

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
// The lines in UTF-8, CR LF after each.
inline QByteArray Utf8FileOf(const QStringList &lines)
{
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// How a good file is written: its lines as bytes, one line in the encoding
// its reader does not expect, and the character that separates its fields.
struct TFileForm {
    QByteArray (*FileOf)(const QStringList &lines);
    QByteArray (*Misencoded)(const QString &line);
    char Separator;
};
inline const TFileForm KWin1250Form{CsvFileOf, [](const QString &line) { return line.toUtf8(); }, ';'};
inline const TFileForm KUtf8Form{Utf8FileOf, [](const QString &line) { return EncodeWin1250(line); }, ';'};

inline std::vector<QByteArray> DamagedCopies(const QStringList &lines, unsigned randomStart,
                                             const TFileForm &form = KWin1250Form, qsizetype cutStep = 3)
{
    const QByteArray good = form.FileOf(lines);
    const auto misencoded = [&form](const QStringList &some) {
        QByteArray bytes;
        for (const QString &line : some)
            bytes += form.Misencoded(line) + "\r\n";
        return bytes;
    };
    std::vector<QByteArray> damaged;
    for (qsizetype size = 0; size < good.size(); size += cutStep)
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
        damaged.push_back(form.FileOf(doubled));
        QStringList huge = lines;
        huge.insert(i + 1, QString(200000, QLatin1Char('x')));
        damaged.push_back(form.FileOf(huge));
        QStringList longField = lines;
        longField[i] = QString(100000, QLatin1Char('9')) + QLatin1Char(form.Separator) + lines[i];
        damaged.push_back(form.FileOf(longField));
        damaged.push_back(form.FileOf(lines.mid(0, i)) + misencoded({lines[i]}) + form.FileOf(lines.mid(i + 1)));
    }
    damaged.push_back(misencoded(lines));
    damaged.push_back(QByteArray("\xEF\xBB\xBF") + good);
    for (qsizetype at = good.indexOf(form.Separator); at >= 0; at = good.indexOf(form.Separator, at + 1))
        damaged.push_back(QByteArray(good).remove(at, 1));
    return damaged;
}
