#pragma once
// What the calls of the engine's client library need beside the program's
// connections (a new file, a setting of its header, the trial's own
// attachments): the parameter block of an attachment and the engine's words
// of a failed call.

#include <QByteArray>
#include <QString>
#include <ibase.h>
#include <vector>

// An attachment's parameter block: the version, then each item's tag, its
// length and its bytes.
class TParameterBlock {
public:
    TParameterBlock() { FBytes.push_back(static_cast<char>(isc_dpb_version1)); }
    void Add(char tag, const QByteArray &value)
    {
        FBytes.push_back(tag);
        FBytes.push_back(static_cast<char>(value.size()));
        FBytes.insert(FBytes.end(), value.begin(), value.end());
    }
    const char *Data() const { return FBytes.data(); }
    short Size() const { return static_cast<short>(FBytes.size()); }

private:
    std::vector<char> FBytes;
};

// The engine's words of a failed call, a line each.
QString EngineStatusText(const ISC_STATUS *status);
