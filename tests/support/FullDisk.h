#pragma once
// A full disk for the files written whole (platform/files/WholeFile.h):
// the written temporary file is cut to half its size and the write fails
// with ENOSPC, as on a disk that filled up on the way.
//
//   dialog->WriteFault = FullDiskFault();

#include "platform/files/WholeFile.h"

#include <QFile>
#include <cerrno>

inline TWriteFault FullDiskFault()
{
    return [](const QString &temporary) {
        QFile file(temporary);
        file.resize(file.size() / 2);
        return ENOSPC;
    };
}
