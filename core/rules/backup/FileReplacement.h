#pragma once
// A file written in place of another: the pieces go into a temporary file
// beside the target, which is put, flushed to the disk, in place of the
// target on Commit. A replacement not committed leaves no file behind.

#include <QFile>
#include <QString>
#include <cstdint>

class TReplacement {
public:
    explicit TReplacement(const QString &target);
    ~TReplacement();
    TReplacement(const TReplacement &) = delete;
    TReplacement &operator=(const TReplacement &) = delete;

    bool Open();
    bool Write(const char *data, int64_t size);
    // Ends the writing; true when everything was written.
    bool Close();
    // The temporary file (to look at before it is committed).
    const QString &Path() const { return FPath; }
    bool Commit();

private:
    QString FTarget;
    QString FPath;
    QFile FFile;
    bool FCommitted = false;
};
