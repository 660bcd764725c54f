#include "platform/zip/ZipWriter.h"

#include "platform/zip/ZipOpen.h"
#include "platform/zip/ZipReader.h"

#include <QFile>
#include <cerrno>
#include <zip.h>

TZipWriter::~TZipWriter()
{
    Discard();
}

bool TZipWriter::Fail()
{
    DescribeZipError(zip_get_error(FZip), &FError, &FNativeError);
    return false;
}

bool TZipWriter::Create(const QString &archivePath, std::optional<QFileDevice::Permissions> permissions)
{
    Discard();
    FNativeError = -1;
    FError.clear();
    FPath = archivePath;
    FPermissions = permissions;
    // libzip writes nothing before closing: make sure the file can be made
    // now. It writes the archive into a file of its own and gives it the
    // permissions of this one; a new file is made with the umask applied,
    // so its permissions are set exactly right away.
    QFile file(archivePath);
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Truncate;
    if (!(permissions ? file.open(mode, *permissions) : file.open(mode)) ||
        (permissions && !file.setPermissions(*permissions))) {
        FError = file.errorString();
        FNativeError = errno;
        return false;
    }
    file.close();
    FZip = OpenZip(archivePath, ZIP_CREATE | ZIP_TRUNCATE, &FError, &FNativeError);
    return FZip != nullptr;
}

bool TZipWriter::SetComment(const QString &comment)
{
    const QByteArray bytes = comment.toUtf8();
    if (zip_set_archive_comment(FZip, bytes.constData(), static_cast<zip_uint16_t>(bytes.size())) != 0)
        return Fail();
    return true;
}

bool TZipWriter::AddFile(const QString &filePath, const QString &entryName)
{
    FNativeError = -1;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_file_create(QFile::encodeName(filePath).constData(), 0, -1, &error);
    if (source == nullptr) {
        DescribeZipError(&error, &FError, &FNativeError);
        zip_error_fini(&error);
        return false;
    }
    zip_error_fini(&error);
    const QByteArray oem = OemZipName(entryName);
    const zip_int64_t index =
        oem.isEmpty() ? zip_file_add(FZip, entryName.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE)
                      : zip_file_add(FZip, oem.constData(), source, ZIP_FL_ENC_CP437 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        zip_source_free(source);
        return Fail();
    }
    if (zip_set_file_compression(FZip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 6) != 0)
        return Fail();
    return true;
}

bool TZipWriter::Close()
{
    if (FZip == nullptr)
        return false;
    if (zip_close(FZip) != 0) {
        Fail();
        zip_discard(FZip);
        FZip = nullptr;
        return false;
    }
    FZip = nullptr;
    // Whatever libzip made of them, the archive has the permissions asked for.
    if (FPermissions) {
        QFile archive(FPath);
        if (!archive.setPermissions(*FPermissions)) {
            FNativeError = errno;
            FError = archive.errorString();
            return false;
        }
    }
    return true;
}

void TZipWriter::Discard()
{
    if (FZip != nullptr)
        zip_discard(FZip);
    FZip = nullptr;
}
