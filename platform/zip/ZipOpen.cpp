/*
 * Wraps libzip's opening of an archive and its error reporting, so that a failed open and an error
 * on an open archive reach the callers in the same form.
 */
#include "platform/zip/ZipOpen.h"

#include <QFile>

void DescribeZipError(zip_error_t *error, QString *text, int *nativeError)
{
    *text = QString::fromUtf8(zip_error_strerror(error));
    *nativeError = zip_error_system_type(error) == ZIP_ET_SYS ? zip_error_code_system(error) : -1;
}

zip_t *OpenZip(const QString &archivePath, int flags, QString *text, int *nativeError)
{
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(archivePath).constData(), flags, &code);
    if (archive == nullptr) {
        zip_error_t error;
        // A failed zip_open gives just a code, so an error object is built from it for
        // DescribeZipError and released afterwards.
        zip_error_init_with_code(&error, code);
        DescribeZipError(&error, text, nativeError);
        zip_error_fini(&error);
    }
    return archive;
}
