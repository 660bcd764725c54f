#pragma once
// Damaged copies of a good import file, for the tests that every copy is
// read whole or refused, never half and never with a crash: cut short at
// every third byte (every cutStep-th of a long file), 150 single bytes changed, each line doubled, a huge
// line and a huge field after each line, one line and the whole file in
// another encoding, a byte-order mark in front, each separator lost. And
// copies that the reader must refuse (RefusedCopies).
//
//   for (const QByteArray &bytes : DamagedCopies(lines, 20110301)) ...        // Windows-1250, ";"
//   for (const QByteArray &bytes : DamagedCopies(lines, 7, KUtf8Form)) ...    // UTF-8 XML, "<"
//   for (const QByteArray &bytes : RefusedCopies(lines, KUtf8Form)) ...       // each refused

#include "core/base/CodePages.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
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

enum class TEncodingOfFile {
    Decided, // from the file's bytes, one for the whole file (core/base/TextEncoding.h)
    Declared // by the file itself (XML)
};

// Copies of a good file that its reader must refuse, each changed in one
// line: a DEL (a control character) in the middle of each line; and, when
// the file's encoding is decided from its bytes and two of its lines or
// more hold letters beyond ASCII, each of those lines saved in the other
// encoding (a file of two encodings), each of them holding its text in both
// (the other encoding's copy in front, a line of both encodings) and, of a
// file in UTF-8, a byte that is no UTF-8 (0xA0) in the middle of each line.
inline std::vector<QByteArray> RefusedCopies(const QStringList &lines, const TFileForm &form,
                                             TEncodingOfFile encoding = TEncodingOfFile::Decided)
{
    std::vector<QByteArray> refused;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringList withDel = lines;
        withDel[i].insert(withDel[i].size() / 2, QChar(0x7F));
        refused.push_back(form.FileOf(withDel));
    }
    const auto lettered = [](const QString &line) {
        return std::any_of(line.begin(), line.end(), [](QChar c) { return c.unicode() >= 0x80; });
    };
    if (encoding != TEncodingOfFile::Decided || std::count_if(lines.begin(), lines.end(), lettered) < 2)
        return refused;
    const QByteArray good = form.FileOf(lines);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = utf8.decode(good);
    const bool inUtf8 = !decoded.isEmpty() && !utf8.hasError();
    // The good file's lines, each with its CR; the byte-order mark stays
    // in front of the first.
    const QList<QByteArray> parts = good.split('\n');
    const QByteArray mark = good.startsWith("\xEF\xBB\xBF") ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A line whose letters the other encoding lacks is ASCII there.
        const QByteArray other = form.Misencoded(lines[i]);
        if (std::any_of(other.begin(), other.end(), [](char byte) { return byte & 0x80; })) {
            QList<QByteArray> misencoded = parts;
            misencoded[i] = (i == 0 ? mark : QByteArray()) + other + '\r';
            refused.push_back(misencoded.join('\n'));
            QList<QByteArray> both = parts;
            both[i] = (i == 0 ? mark : QByteArray()) + other + form.Separator + parts[i].mid(i == 0 ? mark.size() : 0);
            refused.push_back(both.join('\n'));
        }
        if (inUtf8) {
            QList<QByteArray> stray = parts;
            stray[i].insert(stray[i].size() / 2, '\xA0');
            refused.push_back(stray.join('\n'));
        }
    }
    return refused;
}

// RefusedCopies of the file in Windows-1250 and of the file in UTF-8.
inline std::vector<QByteArray> RefusedCopiesInEitherEncoding(const QStringList &lines)
{
    std::vector<QByteArray> copies = RefusedCopies(lines, KWin1250Form);
    const std::vector<QByteArray> utf8 = RefusedCopies(lines, KUtf8Form);
    copies.insert(copies.end(), utf8.begin(), utf8.end());
    return copies;
}
