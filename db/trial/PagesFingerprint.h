#pragma once
// A fingerprint of a database file's contents that its trial does not
// change: every page but the header and the transaction inventory, which
// every attachment of the engine writes. Taken before and after a trial,
// it tells whether another program wrote the file meanwhile (a copy or a
// sync under way), whatever times that program left on it.

#include <QString>
#include <QtGlobal>
#include <cstdint>

struct TPagesFingerprint {
    bool Read = false; // false when the file could not be read whole
    qint64 Size = 0;
    uint64_t Hash = 0;

    bool operator==(const TPagesFingerprint &other) const = default;
};

// Reads the file as it is now, pages of pageSize bytes.
TPagesFingerprint FingerprintPages(const QString &file, int pageSize);

// Whether the file's pages are as before found them, but for pages of
// zeros after them: the engine grows a file by such pages itself (it may
// while it reads a damaged one), while a program that writes it changes
// its pages or writes pages of its own after them.
bool SamePagesAs(const QString &file, int pageSize, const TPagesFingerprint &before);
