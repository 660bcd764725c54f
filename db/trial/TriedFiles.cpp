#include "db/trial/TriedFiles.h"

#include <QFile>
#include <map>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <tuple>

namespace {

// A file's identity (device and inode) and its state: a write, a
// replacement or a change of its times gives another state.
struct TFileState {
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    timespec Modified{};
    timespec Changed{};

    auto All() const
    {
        return std::tie(Device, Inode, Size, Modified.tv_sec, Modified.tv_nsec, Changed.tv_sec, Changed.tv_nsec);
    }
    bool operator<(const TFileState &other) const { return All() < other.All(); }
};

bool ReadFileState(const QString &file, TFileState *state)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(file).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    *state = {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
    return true;
}

struct TTriedFiles {
    std::mutex Mutex;
    std::set<TFileState> Tried;
    std::map<TFileState, QString> Damaged;
    std::map<std::pair<uint64_t, uint64_t>, int> Attached;
    bool TrustAll = false;
};

TTriedFiles &Registry()
{
    static TTriedFiles registry;
    return registry;
}

} // namespace

bool IsTriedDatabaseFile(const QString &file)
{
    TTriedFiles &registry = Registry();
    std::lock_guard<std::mutex> lock(registry.Mutex);
    if (registry.TrustAll)
        return true;
    TFileState state;
    if (!ReadFileState(file, &state))
        return false;
    return registry.Tried.count(state) != 0 ||
           registry.Attached.count({static_cast<uint64_t>(state.Device), static_cast<uint64_t>(state.Inode)}) != 0;
}

void MarkDatabaseFileTried(const QString &file)
{
    TFileState state;
    if (!ReadFileState(file, &state))
        return;
    TTriedFiles &registry = Registry();
    std::lock_guard<std::mutex> lock(registry.Mutex);
    registry.Tried.insert(state);
}

void MarkDatabaseFileDamaged(const QString &file, const QString &text)
{
    TFileState state;
    if (!ReadFileState(file, &state))
        return;
    TTriedFiles &registry = Registry();
    std::lock_guard<std::mutex> lock(registry.Mutex);
    registry.Damaged[state] = text;
}

QString KnownDatabaseFileDamage(const QString &file)
{
    TFileState state;
    if (!ReadFileState(file, &state))
        return QString();
    TTriedFiles &registry = Registry();
    std::lock_guard<std::mutex> lock(registry.Mutex);
    const auto found = registry.Damaged.find(state);
    return found != registry.Damaged.end() ? found->second : QString();
}

TAttachedDatabaseFile::TAttachedDatabaseFile(const QString &file)
{
    TFileState state;
    if (!ReadFileState(file, &state))
        return;
    FKnown = true;
    FDevice = state.Device;
    FInode = state.Inode;
    TTriedFiles &registry = Registry();
    std::lock_guard<std::mutex> lock(registry.Mutex);
    ++registry.Attached[{FDevice, FInode}];
}

TAttachedDatabaseFile::~TAttachedDatabaseFile()
{
    if (!FKnown)
        return;
    TTriedFiles &registry = Registry();
    std::lock_guard<std::mutex> lock(registry.Mutex);
    if (auto found = registry.Attached.find({FDevice, FInode});
        found != registry.Attached.end() && --found->second <= 0)
        registry.Attached.erase(found);
}

void TrustEveryDatabaseFile()
{
    TTriedFiles &registry = Registry();
    std::lock_guard<std::mutex> lock(registry.Mutex);
    registry.TrustAll = true;
}
