/*
 * Turns verdicts into lines of text and back, and reads and writes that text as a file. Encoder
 * and decoder share one order of fields: a letter for the verdict, seven numbers of the state, six
 * encoded texts. A field added or moved must change in both, along with KEntryFields. One bad line
 * makes the whole memory count as unreadable, since its entries can be won again by new trials.
 */
#include "db/trial/TriedFilesMemory.h"

#include "platform/files/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Compared whole by the decoder: a file with any other first line is refused, so changing this
// text discards the memories written before.
const QByteArray KMemoryHead = QByteArrayLiteral("habitra-tried-files 2");
constexpr int KEntryFields = 14;
// More than the years of many installations; the oldest go first.
constexpr size_t KMostFiles = 1000;

// Encoding keeps the separators out of the values: a space becomes %20 and a line break %0A, so "a
// b" stays one field. An empty value gives an empty field, which split still counts.
QByteArray Encoded(const QString &value)
{
    return value.toUtf8().toPercentEncoding();
}

QString Decoded(const QByteArray &value)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(value));
}

bool ToNumber(const QByteArray &text, long long *value)
{
    bool ok = false;
    *value = text.toLongLong(&ok);
    return ok;
}

} // namespace

// Expects the oldest first: of 1003 files the loop starts at index 3 and the first three are
// dropped.
QByteArray EncodeRememberedFiles(const std::vector<TRememberedFile> &files)
{
    QByteArray bytes = KMemoryHead + '\n';
    const size_t first = files.size() > KMostFiles ? files.size() - KMostFiles : 0;
    for (size_t i = first; i < files.size(); ++i) {
        const TRememberedFile &file = files[i];
        const TFileState &s = file.State;
        // D is damaged, G good with the chooser's values known, g good without them. Whatever is
        // not Damaged is written as good, so the caller must pass no other verdicts.
        QList<QByteArray> fields = {
            file.Verdict.Verdict == TFileVerdict::Damaged ? "D"
            : file.Verdict.Identified                     ? "G"
                                                          : "g",
            QByteArray::number(static_cast<qulonglong>(s.Device)),
            QByteArray::number(static_cast<qulonglong>(s.Inode)),
            QByteArray::number(static_cast<qlonglong>(s.Size)),
            QByteArray::number(static_cast<qlonglong>(s.Modified.tv_sec)),
            QByteArray::number(static_cast<qlonglong>(s.Modified.tv_nsec)),
            QByteArray::number(static_cast<qlonglong>(s.Changed.tv_sec)),
            QByteArray::number(static_cast<qlonglong>(s.Changed.tv_nsec)),
            Encoded(file.Path),
            Encoded(file.Verdict.DbVersion),
            Encoded(file.Verdict.AssociationName),
            Encoded(file.Verdict.Cause),
            Encoded(file.Verdict.Detail),
            Encoded(file.Verdict.TrialProgram),
        };
        bytes += fields.join(' ') + '\n';
    }
    return bytes;
}

// On failure, files may still hold the entries before the bad line; the caller must not use them.
bool DecodeRememberedFiles(const QByteArray &bytes, std::vector<TRememberedFile> *files)
{
    files->clear();
    QList<QByteArray> lines = bytes.split('\n');
    // Text ending in a line break splits into a last empty part; a file cut within a line lacks it
    // and is refused. The head alone with its line break gives two parts and is a valid, empty
    // memory.
    if (lines.size() < 2 || lines.front() != KMemoryHead || !lines.back().isEmpty())
        return false;
    // Stops before the last part, the empty one after the final line break. An empty line
    // elsewhere has one field instead of 14 and fails.
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split(' ');
        if (fields.size() != KEntryFields || (fields[0] != "G" && fields[0] != "g" && fields[0] != "D"))
            return false;
        long long numbers[7] = {};
        // Fields 1 to 7, in the encoder's order: device, inode, size, then seconds and nanoseconds
        // of the modification and of the change.
        for (int n = 0; n < 7; ++n)
            if (!ToNumber(fields[n + 1], &numbers[n]))
                return false;
        TRememberedFile file;
        file.State.Device = static_cast<dev_t>(numbers[0]);
        file.State.Inode = static_cast<ino_t>(numbers[1]);
        file.State.Size = static_cast<off_t>(numbers[2]);
        file.State.Modified = {static_cast<time_t>(numbers[3]), static_cast<long>(numbers[4])};
        file.State.Changed = {static_cast<time_t>(numbers[5]), static_cast<long>(numbers[6])};
        file.Path = Decoded(fields[8]);
        file.Verdict.Verdict = fields[0] == "D" ? TFileVerdict::Damaged : TFileVerdict::Good;
        // What a damage tells the user to do (restore a backup) goes with it.
        file.Verdict.FileCause = fields[0] == "D" ? TDbFileCause::Damaged : TDbFileCause::None;
        file.Verdict.Identified = fields[0] == "G";
        file.Verdict.DbVersion = Decoded(fields[9]);
        file.Verdict.AssociationName = Decoded(fields[10]);
        file.Verdict.Cause = Decoded(fields[11]);
        file.Verdict.Detail = Decoded(fields[12]);
        file.Verdict.TrialProgram = Decoded(fields[13]);
        files->push_back(std::move(file));
    }
    return true;
}

bool ReadRememberedFiles(const QString &memoryFile, std::vector<TRememberedFile> *files)
{
    files->clear();
    // Opened without following a link, then checked on the open file: the
    // user's own regular file that nobody else may write.
    const int fd = ::open(QFile::encodeName(memoryFile).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    // No file yet is a normal first start, not a reason to replace anything. Other failures, such
    // as a link refused by O_NOFOLLOW, return false.
    if (fd < 0)
        return errno == ENOENT;
    QFile in;
    struct stat info = {};
    const bool own = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
                     (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
    // Once opened, QFile owns the descriptor and closes it; until then closing it is left to this
    // function.
    if (!own || !in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    if (DecodeRememberedFiles(in.readAll(), files))
        return true;
    // Drops the entries decoded before the bad line, so that a refused memory gives none.
    files->clear();
    return false;
}

QString WriteRememberedFiles(const QString &memoryFile, const std::vector<TRememberedFile> &files)
{
    const QString folder = QFileInfo(memoryFile).absolutePath();
    // Only a folder made here gets private rights; one that exists keeps those it has.
    if (!QFileInfo::exists(folder)) {
        if (!QDir().mkpath(folder))
            return QStringLiteral("Priečinok %1 sa nepodarilo vytvoriť.").arg(QDir::toNativeSeparators(folder));
        ::chmod(QFile::encodeName(folder).constData(), 0700);
    }
    return ReplaceBytesWhole(memoryFile, EncodeRememberedFiles(files),
                             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
