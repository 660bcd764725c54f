/*
 * Hashes content as a stream: FingerprintContent reads pieces of up to 1 MiB and feeds them to
 * TContentHash, which mixes whole 32-byte blocks into four lanes and carries the remainder to the
 * next Add. The result depends on the bytes and their order, not on how reads split them.
 */
#include "db/trial/ContentFingerprint.h"

#include <QByteArray>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr uint64_t KPrime = 0x100000001b3ULL;
constexpr qint64 KPieceBytes = qint64(1) << 20;

// The bytes mixed into hash eight at a time (FNV-1a over words).
uint64_t MixedWord(uint64_t hash, const char *bytes)
{
    // memcpy allows an unaligned address; the word takes the machine's byte order.
    uint64_t word = 0;
    std::memcpy(&word, bytes, 8);
    return (hash ^ word) * KPrime;
}

} // namespace

void TContentHash::AddBlock(const char *bytes)
{
    for (int lane = 0; lane < KLanes; ++lane)
        FLanes[lane] = MixedWord(FLanes[lane], bytes + 8 * lane);
}

void TContentHash::Add(const char *bytes, qint64 size)
{
    FSize += size;
    qint64 at = 0;
    // A carried tail must be completed first to keep block boundaries fixed. After 40 bytes the
    // tail holds 8; adding 30 fills it with 24 and leaves 6.
    if (FTailSize > 0) {
        while (FTailSize < KBlock && at < size)
            FTail[FTailSize++] = bytes[at++];
        if (FTailSize < KBlock)
            return;
        AddBlock(FTail);
        FTailSize = 0;
    }
    for (; at + KBlock <= size; at += KBlock)
        AddBlock(bytes + at);
    while (at < size)
        FTail[FTailSize++] = bytes[at++];
}

TContentFingerprint TContentHash::Fingerprint() const
{
    uint64_t hash = FLanes[0];
    for (int lane = 1; lane < KLanes; ++lane)
        hash = (hash ^ FLanes[lane]) * KPrime;
    for (int i = 0; i < FTailSize; ++i)
        hash = (hash ^ static_cast<uint8_t>(FTail[i])) * KPrime;
    return {true, FSize, hash};
}

TContentFingerprint FingerprintContent(int fd)
{
    QByteArray piece(KPieceBytes, Qt::Uninitialized);
    TContentHash hash;
    for (qint64 at = 0;;) {
        ssize_t got = 0;
        // pread takes an explicit offset, so the descriptor's own position stays unchanged.
        do
            got = ::pread(fd, piece.data(), static_cast<size_t>(piece.size()), at);
        while (got < 0 && errno == EINTR);
        if (got < 0)
            return {};
        if (got == 0)
            return hash.Fingerprint();
        hash.Add(piece.constData(), got);
        at += got;
    }
}

TContentFingerprint FingerprintContent(const QString &file)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return {};
    const TContentFingerprint fingerprint = FingerprintContent(fd);
    ::close(fd);
    return fingerprint;
}
