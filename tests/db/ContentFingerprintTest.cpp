// A file's bytes give one fingerprint however they are read, in one piece
// or in pieces of any size, and another for any byte changed.

#include "db/trial/ContentFingerprint.h"

#include <QByteArray>
#include <gtest/gtest.h>

TEST(ContentFingerprint, BytesGiveOneFingerprintInPiecesOfAnySize)
{
    QByteArray bytes(100003, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7919 % 251);
    TContentHash whole;
    whole.Add(bytes.constData(), bytes.size());
    for (const qsizetype piece : {qsizetype(1), qsizetype(3), qsizetype(8), qsizetype(31), qsizetype(4096)}) {
        SCOPED_TRACE(piece);
        TContentHash pieces;
        for (qsizetype at = 0; at < bytes.size(); at += piece)
            pieces.Add(bytes.constData() + at, std::min(piece, bytes.size() - at));
        EXPECT_TRUE(pieces.Fingerprint() == whole.Fingerprint());
    }
    for (const qsizetype at : {qsizetype(0), qsizetype(17), qsizetype(50000), bytes.size() - 1}) {
        SCOPED_TRACE(at);
        QByteArray changed = bytes;
        changed[at] = static_cast<char>(changed[at] ^ 1);
        TContentHash other;
        other.Add(changed.constData(), changed.size());
        EXPECT_FALSE(other.Fingerprint() == whole.Fingerprint());
    }
    TContentHash shorter;
    shorter.Add(bytes.constData(), bytes.size() - 1);
    EXPECT_FALSE(shorter.Fingerprint() == whole.Fingerprint());
}
