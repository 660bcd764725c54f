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
    uint64_t FHash = 0xcbf29ce484222325ULL;
    qint64 FSize = 0;
    char FTail[8] = {};
    int FTailSize = 0;
};

// Reads the file as it is now, from its descriptor or by its name.
TContentFingerprint FingerprintContent(int fd);
TContentFingerprint FingerprintContent(const QString &file);
