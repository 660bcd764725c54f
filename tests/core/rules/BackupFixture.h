#pragma once
// An installation in a temporary folder with files to back up.

#include "core/state/Installation.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

class TBackupFolders {
public:
    TBackupFolders() : FInstallation(FRoot.path())
    {
        QDir().mkpath(FInstallation.DataDir());
        QDir().mkpath(OtherDir());
    }

    const TInstallation &Installation() const { return FInstallation; }
    QString OtherDir() const { return FRoot.filePath("usb"); }
    QString DataFile(const QString &name) const { return FInstallation.DataDir() + name; }

    static void Write(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
    }
    // A backup file that was written whole: an archive without entries (its
    // end record alone) or, for a plain copy, a few bytes.
    static void WriteBackup(const QString &path)
    {
        const bool archive = path.size() > 3 && path.at(path.size() - 3) == QLatin1Char('z');
        Write(path, archive ? QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0') : QByteArray("x"));
    }
    static QByteArray Read(const QString &path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    // Bytes that compress somewhat, as a database does.
    static QByteArray Content(int size, char start)
    {
        QByteArray bytes(size, '\0');
        uint32_t x = static_cast<uint8_t>(start) * 2654435761u + 1;
        for (int i = 0; i < size; ++i) {
            x = x * 1103515245u + 12345u;
            bytes[i] = (i % 64 < 40) ? char('A' + i % 23) : char(x >> 24);
        }
        return bytes;
    }
    static QStringList Files(const QString &folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }
    // A file's name with the random letters of a temporary name put as
    // "??????" ("Dom.d12.tmp.aB3xY9" gives "Dom.d12.tmp.??????").
    static QString WithoutRandomLetters(const QString &name)
    {
        static const QRegularExpression random(QStringLiteral(R"(\.tmp\.[A-Za-z0-9]{6}$)"));
        return QString(name).replace(random, QStringLiteral(".tmp.??????"));
    }
    // A flush or rename reported (SetFlushListener) as "kind name": the
    // name of the file or folder, a file flushed with the name of its folder
    // ("file Dom.d12 in Dom.d12.tmp.??????"), without their random letters.
    static QString FlushEvent(const QString &kind, const QString &path)
    {
        const QFileInfo entry(path);
        if (kind != QLatin1String("file"))
            return kind + QLatin1Char(' ') + WithoutRandomLetters(entry.fileName());
        return kind + QLatin1Char(' ') + entry.fileName() + QStringLiteral(" in ") +
               WithoutRandomLetters(entry.absoluteDir().dirName());
    }

private:
    QTemporaryDir FRoot;
    TInstallation FInstallation;
};
