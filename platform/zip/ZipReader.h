#pragma once
// Reading a ZIP archive: its comment, its entries' names, and an entry read
// whole with its CRC checked.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

struct zip;

class TZipReader {
public:
    TZipReader() = default;
    ~TZipReader();
    TZipReader(const TZipReader &) = delete;
    TZipReader &operator=(const TZipReader &) = delete;

    // Opens the archive for reading, checking its directory's consistency.
    bool Open(const QString &archivePath);
    void Close();

    QString Comment() const;
    int64_t EntryCount() const;
    // The entry's name as stored (OEM code page or UTF-8 bytes).
    QByteArray RawEntryName(int64_t index) const;
    // The index of the entry stored under name (in either encoding), or -1.
    int64_t FindEntry(const QString &name) const;
    uint64_t EntrySize(int64_t index) const;

    // Reads the entry whole, handing each piece to sink (which may refuse it
    // by returning false); false when the data is damaged (bad CRC, short
    // data) or the sink refused. Without a sink the entry is only tested.
    using TSink = std::function<bool(const char *data, int64_t size)>;
    bool ReadEntry(int64_t index, const TSink &sink = {});

    const QString &LastError() const { return FError; }

private:
    zip *FZip = nullptr;
    QString FError;
};

// Archive texts: UTF-8 when the bytes are valid UTF-8, else the OEM code page.
QString DecodeZipText(const QByteArray &bytes);
// The OEM code page form of a name, or empty when it cannot hold the name.
QByteArray OemZipName(const QString &name);
