/*
 * Keeps one registry for the whole process, behind one mutex, of the verdicts learnt about files
 * and of the files attached now. A verdict is looked up by the file's state and counts only while
 * the trial program's identity equals the one stored with it; an attachment is looked up by device
 * and inode alone. New verdicts go through Learn, which has them written to the memory file at
 * once or, while a batch is open, when the last batch ends. Until KeepTriedFilesIn names a memory
 * file, nothing is written.
 */
#include "db/trial/TriedFiles.h"

#include "db/trial/TrialProgram.h"
#include "db/trial/TriedFilesMemory.h"

#include <QFileInfo>
#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

namespace {

struct TKnownFile {
    QString Path;
    TDatabaseVerdict Verdict;
    TVerdictKept Kept = TVerdictKept::AcrossRuns;
    uint64_t Order = 0; // when it was learnt: the oldest are dropped first from the memory
};

// Learn and Save take no lock: the caller holds Mutex, and since it is not recursive, neither of
// them may lock it again.
struct TTriedFiles {
    std::mutex Mutex;
    std::map<TFileState, TKnownFile> Known;
    // How many attachments hold a file, by device and inode rather than by state: the engine's own
    // writes change the size and times of a file it has open.
    std::map<std::pair<uint64_t, uint64_t>, int> Attached;
    bool TrustAll = false;
    QString MemoryFile;
    uint64_t Learnt = 0;
    int Deferred = 0; // batches open: the memory is written when the last ends
    bool Unsaved = false;

    // The path's other states are gone: a file has one state at a time.
    void Learn(const QString &path, const TFileState &state, TDatabaseVerdict verdict, TVerdictKept kept)
    {
        const QString absolute = QFileInfo(path).absoluteFilePath();
        std::erase_if(Known, [&](const auto &known) { return known.second.Path == absolute; });
        // Two names of one file (hard links) have the same state and so share one entry, which
        // takes the path learnt last.
        Known[state] = {absolute, std::move(verdict), kept, ++Learnt};
        Save();
    }

    void Save()
    {
        if (MemoryFile.isEmpty())
            return;
        // Only noted here; the end of the last open batch sees Unsaved and calls Save again, then
        // with Deferred at 0.
        if (Deferred > 0) {
            Unsaved = true;
            return;
        }
        Unsaved = false;
        std::vector<std::pair<uint64_t, TRememberedFile>> kept;
        for (const auto &[state, known] : Known)
            if (known.Kept == TVerdictKept::AcrossRuns)
                kept.push_back({known.Order, {known.Path, state, known.Verdict}});
        // The map is ordered by state, not by age. The encoder cuts surplus entries from the
        // front, so the oldest must stand there.
        std::sort(kept.begin(), kept.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        std::vector<TRememberedFile> files;
        for (auto &[order, file] : kept)
            files.push_back(std::move(file));
        // A memory that cannot be written costs only trials at the next start.
        (void)WriteRememberedFiles(MemoryFile, files);
    }
};

TTriedFiles &Registry()
{
    static TTriedFiles registry;
    return registry;
}

// The trial program in place now: a verdict holds only with the one that
// gave it.
QString CurrentTrialProgram()
{
    return TrialProgramIdentity(DatabaseTrialProgram());
}

std::pair<uint64_t, uint64_t> IdentityOf(const TFileState &state)
{
    return {static_cast<uint64_t>(state.Device), static_cast<uint64_t>(state.Inode)};
}

} // namespace

// Adds what the file keeps to what is known already. Entries given by another trial program are
// left out here, and vanish from the file itself at the next Save.
void KeepTriedFilesIn(const QString &memoryFile)
{
    std::vector<TRememberedFile> files;
    // An empty name leaves nothing to read and counts as trusted, so that no replacement is
    // attempted below.
    const bool trusted = memoryFile.isEmpty() || ReadRememberedFiles(memoryFile, &files);
    // A verdict is kept only with the trial program that gave it.
    const QString program = CurrentTrialProgram();
    std::erase_if(files, [&program](const TRememberedFile &file) { return file.Verdict.TrialProgram != program; });
    TTriedFiles &registry = Registry();
    std::lock_guard<std::mutex> lock(registry.Mutex);
    registry.MemoryFile = memoryFile;
    // The file lists the oldest first; numbering the entries in that order carries their ages over
    // into this run.
    for (const TRememberedFile &file : files)
        registry.Known[file.State] = {file.Path, file.Verdict, TVerdictKept::AcrossRuns, ++registry.Learnt};
    // A memory that others may write or lead elsewhere is replaced by the
    // user's own at once.
    if (!trusted)
        registry.Save();
}

bool IsTriedDatabaseFile(const QString &file)
{
    TTriedFiles &registry = Registry();
    std::lock_guard<std::mutex> lock(registry.Mutex);
    // Asked before the state is read, so even a file that cannot be looked at passes.
    if (registry.TrustAll)
        return true;
    TFileState state;
    if (!ReadFileState(file, &state))
        return false;
    // A good verdict needs the exact state and the present trial program; an attached file passes
    // by its identity, even when its state is unknown or was found damaged.
    const auto known = registry.Known.find(state);
    return (known != registry.Known.end() && known->second.Verdict.Verdict == TFileVerdict::Good &&
            known->second.Verdict.TrialProgram == CurrentTrialProgram()) ||
           registry.Attached.count(IdentityOf(state)) != 0;
}

void RememberDatabaseVerdict(const QString &file, const TFileState &state, const TDatabaseVerdict &verdict,
                             TVerdictKept kept)
{
    // Any other verdict returns before Learn, so an earlier entry of the path stays as it was.
    if (verdict.Verdict != TFileVerdict::Good && verdict.Verdict != TFileVerdict::Damaged)
        return;
    TTriedFiles &registry = Registry();
    std::lock_guard<std::mutex> lock(registry.Mutex);
    // Stored under the state the trial saw, not one read now: if the file has changed since, the
    // entry does not match its new state.
    registry.Learn(file, state, verdict, kept);
}

// Learn drops the path's earlier entry, so values for the chooser kept with that one are gone
// until RememberDatabaseIdentity gives them again.
void MarkDatabaseFileTried(const QString &file)
{
    TFileState state;
    if (!ReadFileState(file, &state))
        return;
    TDatabaseVerdict good;
    good.Verdict = TFileVerdict::Good;
    good.TrialProgram = CurrentTrialProgram();
    TTriedFiles &registry = Registry();
    std::lock_guard<std::mutex> lock(registry.Mutex);
    registry.Learn(file, state, good, TVerdictKept::AcrossRuns);
}

// The state is taken now, not when the values were read, so the caller must see that the file did
// not change in between.
void RememberDatabaseIdentity(const QString &file, const QString &dbVersion, const QString &associationName)
{
    TFileState state;
    if (!ReadFileState(file, &state))
        return;
    TDatabaseVerdict good;
    good.Verdict = TFileVerdict::Good;
    good.Identified = true;
    good.DbVersion = dbVersion;
    good.AssociationName = associationName;
    good.TrialProgram = CurrentTrialProgram();
    TTriedFiles &registry = Registry();
    std::lock_guard<std::mutex> lock(registry.Mutex);
    registry.Learn(file, state, good, TVerdictKept::AcrossRuns);
}

// Returns a copy, usable after the lock is released. Damaged verdicts are returned as well as good
// ones, and neither an attachment nor TrustAll has a say here.
std::optional<TDatabaseVerdict> KnownDatabaseVerdict(const QString &file)
{
    TFileState state;
    if (!ReadFileState(file, &state))
        return std::nullopt;
    TTriedFiles &registry = Registry();
    std::lock_guard<std::mutex> lock(registry.Mutex);
    const auto known = registry.Known.find(state);
    if (known == registry.Known.end() || known->second.Verdict.TrialProgram != CurrentTrialProgram())
        return std::nullopt;
    return known->second.Verdict;
}

void ForgetDatabaseFile(const QString &file)
{
    const QString absolute = QFileInfo(file).absoluteFilePath();
    TFileState state;
    const bool exists = ReadFileState(file, &state);
    TTriedFiles &registry = Registry();
    std::lock_guard<std::mutex> lock(registry.Mutex);
    const size_t before = registry.Known.size();
    // The path finds entries of a file that is gone or was replaced; device and inode find one
    // learnt under another name. Without a state read, the second test must not run, as there is
    // no identity to compare.
    std::erase_if(registry.Known, [&](const auto &known) {
        return known.second.Path == absolute ||
               (exists && known.first.Device == state.Device && known.first.Inode == state.Inode);
    });
    if (registry.Known.size() != before)
        registry.Save();
}

TAttachedDatabaseFile::TAttachedDatabaseFile(const QString &file)
{
    TFileState state;
    if (!ReadFileState(file, &state))
        return;
    // Set only once the identity is known; otherwise nothing was counted and the destructor has
    // nothing to take back. The stored identity lets it lower the same count even if the path
    // leads to another file by then.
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
    // The entry is erased at 0 because IsTriedDatabaseFile asks only whether the key is there, not
    // how high its count is.
    if (auto found = registry.Attached.find({FDevice, FInode});
        found != registry.Attached.end() && --found->second <= 0)
        registry.Attached.erase(found);
}

TTriedFilesBatch::TTriedFilesBatch()
{
    TTriedFiles &registry = Registry();
    std::lock_guard<std::mutex> lock(registry.Mutex);
    ++registry.Deferred;
}

TTriedFilesBatch::~TTriedFilesBatch()
{
    TTriedFiles &registry = Registry();
    std::lock_guard<std::mutex> lock(registry.Mutex);
    // Batches may overlap: with two open, the first to end takes Deferred from 2 to 1 and writes
    // nothing, the second takes it to 0 and writes, if anything was learnt.
    if (--registry.Deferred == 0 && registry.Unsaved)
        registry.Save();
}

void TrustEveryDatabaseFile()
{
    TTriedFiles &registry = Registry();
    std::lock_guard<std::mutex> lock(registry.Mutex);
    registry.TrustAll = true;
}
