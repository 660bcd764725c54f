#pragma once
// An export file written whole or not at all: the bytes go into a temporary
// file beside the target, are flushed to the disk and only then renamed over
// the target. A failure on the way (a read-only folder, a full disk) removes
// the temporary file and leaves the target as it was.

#include <QByteArray>
#include <QString>
#include <functional>

class QFile;

// Puts the bytes into the open temporary file; returns the system's error
// text, empty on success. Tests put in one that fails as a full disk does.
using TFileSink = std::function<QString(QFile &file, const QByteArray &bytes)>;

// The system's error text of the first step that failed; empty when the
// file is in place. An empty sink writes the bytes as they are.
QString WriteFileWhole(const QString &target, const QByteArray &bytes, const TFileSink &sink = {});
