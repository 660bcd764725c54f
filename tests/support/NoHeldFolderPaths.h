#pragma once
// The writers of files whole as on a system that gives no path through a
// folder held open (no /proc) while the object lives: they reach their
// private folder by its name.
//
//   const TNoHeldFolderPaths noProc;
//   EXPECT_EQ(WriteBytesWhole(target, bytes), ...);

#include "platform/files/WholeFile.h"

class TNoHeldFolderPaths {
public:
    TNoHeldFolderPaths() { SetHeldFolderPathsAvailable(false); }
    ~TNoHeldFolderPaths() { SetHeldFolderPathsAvailable(true); }
    TNoHeldFolderPaths(const TNoHeldFolderPaths &) = delete;
    TNoHeldFolderPaths &operator=(const TNoHeldFolderPaths &) = delete;
};
