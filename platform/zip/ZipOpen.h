#pragma once
// What the reader and the writer share of libzip: opening an archive and
// turning libzip's errors into a text and the system's error number.

#include <QString>
#include <zip.h>

// The text of the error and the system's error number (-1 when the error
// was not the system's).
void DescribeZipError(zip_error_t *error, QString *text, int *nativeError);

// Opens the archive with libzip's flags; nullptr with the error described
// on failure.
zip_t *OpenZip(const QString &archivePath, int flags, QString *text, int *nativeError);
