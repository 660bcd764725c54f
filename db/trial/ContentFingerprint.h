#pragma once
// A fingerprint of a file's bytes, every one of them: taken of a database
// file as its trial copied it and again when the trial ends, it tells
// whether another program wrote the file meanwhile (a copy, a sync or the
// engine of another program under way), whatever times that program left
// on it. The same in every process, so that a program and its trial
// program agree.

#include <QString>
#include <QtGlobal>
#include <cstdint>

struct TContentFingerprint {
    bool Read = false; // false when the file could not be read whole
    qint64 Size = 0;
    uint64_t Hash = 0;

    bool operator==(const TContentFingerprint &other) const = default;
};

// The fingerprint of bytes given piece by piece, in their order.
class TContentHash {
public:
    void Add(const char *bytes, qint64 size);
    // What was added, as read whole.
    TContentFingerprint Fingerprint() const;

private:
    // Four words at a time, each into a lane of its own, so that the
    // processor mixes them side by side; the lanes are mixed at the end.
    static constexpr int KLanes = 4;
    static constexpr int KBlock = KLanes * 8;
    uint64_t FLanes[KLanes] = {0xcbf29ce484222325ULL, 0x84222325cbf29ce4ULL, 0x9ce484222325cbf2ULL,
                               0x2325cbf29ce48422ULL};
    qint64 FSize = 0;
    char FTail[KBlock] = {};
    int FTailSize = 0;
    void AddBlock(const char *bytes);
};

// Reads the file as it is now, from its descriptor or by its name.
TContentFingerprint FingerprintContent(int fd);
TContentFingerprint FingerprintContent(const QString &file);
