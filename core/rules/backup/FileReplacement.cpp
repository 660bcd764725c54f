/*
 * Collects the new content of a file beside its target and swaps it in at the end. The calls
 * belong in the order Open, Write, Close, Commit.
 */
#include "core/rules/backup/FileReplacement.h"

#include "platform/files/DurableFile.h"

TReplacement::TReplacement(const QString &target) : FTarget(target), FPath(TemporaryNameOf(target)), FFile(FPath) {}

TReplacement::~TReplacement()
{
    if (!FCommitted) {
        FFile.close();
        FFile.remove();
    }
}

bool TReplacement::Open()
{
    return FFile.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

bool TReplacement::Write(const char *data, int64_t size)
{
    return FFile.write(data, size) == size;
}

bool TReplacement::Close()
{
    FFile.close();
    return FFile.error() == QFileDevice::NoError;
}

bool TReplacement::Commit()
{
    // A failed move leaves FCommitted false, so the destructor still removes the temporary file.
    FCommitted = MoveIntoPlace(FPath, FTarget);
    return FCommitted;
}
