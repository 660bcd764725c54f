#pragma once
// Writing a ZIP archive of whole files (deflate, level 6, no password, no
// spanning; ZIP64 only where a file needs it). Nothing reaches the disk
// before Close; an archive that is not closed leaves no file behind.

#include <QFileDevice>
#include <QString>
#include <optional>

struct zip;

class TZipWriter {
public:
    TZipWriter() = default;
    ~TZipWriter();
    TZipWriter(const TZipWriter &) = delete;
    TZipWriter &operator=(const TZipWriter &) = delete;

    // Starts the archive; an existing file of that name is replaced at Close.
    // With permissions, the archive's file has exactly them from its making
    // on, whatever the umask; without, those of any new file.
    bool Create(const QString &archivePath, std::optional<QFileDevice::Permissions> permissions = std::nullopt);
    bool SetComment(const QString &comment);
    // Adds the file under entryName (a name without folder, stored in the
    // OEM code page when it can hold it, else in UTF-8).
    bool AddFile(const QString &filePath, const QString &entryName);
    // Compresses and writes everything; false when writing failed.
    bool Close();
    // Drops the archive without writing it.
    void Discard();

    // The operating system's error number of the last failure (ENOSPC for a
    // full disk), -1 when the failure was not the system's.
    int LastNativeError() const { return FNativeError; }
    const QString &LastError() const { return FError; }

private:
    bool Fail();

    zip *FZip = nullptr;
    QString FPath;
    std::optional<QFileDevice::Permissions> FPermissions;
    int FNativeError = -1;
    QString FError;
};
