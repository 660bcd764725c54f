#include "db/trial/PagesFingerprint.h"

#include <QByteArray>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
// The page types the engine writes at every attachment (ODS 12).
constexpr char KTransactionInventoryType = 3;
// Read in pieces of this many pages.
constexpr int KPagesAtOnce = 128;

// The bytes mixed into hash, eight at a time (FNV-1a over words): the same
// in every process, so that the program and its trial program agree.
uint64_t Mixed(uint64_t hash, const char *bytes, qint64 size)
{
    constexpr uint64_t KPrime = 0x100000001b3ULL;
    qint64 at = 0;
    for (; at + 8 <= size; at += 8) {
        uint64_t word = 0;
        std::memcpy(&word, bytes + at, 8);
        hash = (hash ^ word) * KPrime;
    }
    for (; at < size; ++at)
        hash = (hash ^ static_cast<uint8_t>(bytes[at])) * KPrime;
    return hash;
}
} // namespace

namespace {

// The fingerprint of the file's first upTo bytes (all when negative); with
// zerosAfter, false unless every byte after them is zero.
TPagesFingerprint Fingerprint(const QString &file, int pageSize, qint64 upTo, bool *zerosAfter)
{
    TPagesFingerprint fingerprint;
    if (pageSize <= 0)
        return fingerprint;
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return fingerprint;
    QByteArray piece(pageSize * KPagesAtOnce, Qt::Uninitialized);
    qint64 at = 0;
    uint64_t hash = 0xcbf29ce484222325ULL;
    bool zeros = true;
    for (;;) {
        ssize_t got = 0;
        do
            got = ::pread(fd, piece.data(), static_cast<size_t>(piece.size()), at);
        while (got < 0 && errno == EINTR);
        if (got <= 0) {
            fingerprint.Read = got == 0;
            break;
        }
        if (upTo >= 0 && at + got > upTo) {
            const qint64 within = std::max<qint64>(upTo - at, 0);
            for (qint64 after = within; after < got && zeros; ++after)
                zeros = piece[after] == '\0';
            got = within;
        }
        for (qint64 offset = 0; offset < got; offset += pageSize) {
            const qint64 length = std::min<qint64>(pageSize, got - offset);
            const bool written = at + offset == 0 || piece[offset] == KTransactionInventoryType;
            if (!written)
                hash = Mixed(hash, piece.constData() + offset, length);
        }
        at += got;
        if (upTo >= 0 && at >= upTo) {
            at = upTo;
            // The rest only checked for zeros.
            for (qint64 rest = upTo;; rest += piece.size()) {
                ssize_t more = 0;
                do
                    more = ::pread(fd, piece.data(), static_cast<size_t>(piece.size()), rest);
                while (more < 0 && errno == EINTR);
                if (more <= 0 || !zeros)
                    break;
                for (ssize_t i = 0; i < more && zeros; ++i)
                    zeros = piece[static_cast<qsizetype>(i)] == '\0';
            }
            fingerprint.Read = true;
            break;
        }
    }
    ::close(fd);
    fingerprint.Size = at;
    fingerprint.Hash = hash;
    if (zerosAfter)
        *zerosAfter = zeros;
    return fingerprint;
}

} // namespace

TPagesFingerprint FingerprintPages(const QString &file, int pageSize)
{
    return Fingerprint(file, pageSize, -1, nullptr);
}

bool SamePagesAs(const QString &file, int pageSize, const TPagesFingerprint &before)
{
    bool zerosAfter = true;
    const TPagesFingerprint now = Fingerprint(file, pageSize, before.Size, &zerosAfter);
    return now == before && zerosAfter;
}
