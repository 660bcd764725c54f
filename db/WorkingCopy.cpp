/*
 * Switches one connection between a database file and its working copy: the constructor
 * disconnects, Copy and then Connect move to the copy, and Release, shared by MoveInto, Keep and
 * the destructor, points back.
 */
#include "db/WorkingCopy.h"

#include "db/DBGlobal.h"
#include "platform/files/DurableFile.h"

#include <QFile>

TWorkingCopy::TWorkingCopy(TdmDBGlobal &dm, const QString &workingFile)
    : FDm(dm), FFile(dm.DatabaseName()), FWorkingFile(workingFile), FWasConnected(dm.IsConnected())
{
    FDm.Disconnect();
}

TWorkingCopy::~TWorkingCopy()
{
    // Goes first: the copy is closed before it is deleted, and the reconnect below opens the
    // original file.
    Release();
    if (!FMoved)
        QFile::remove(FWorkingFile);
    if (FWasConnected)
        FDm.Connect();
}

int TWorkingCopy::Copy(const TCopyProgress &progress, const TWriteFault &fault)
{
    QFile::remove(FWorkingFile);
    return CopyFileFlushed(FFile, FWorkingFile, progress, fault);
}

bool TWorkingCopy::Connect()
{
    FDm.SetDatabaseName(FWorkingFile);
    return FDm.Connect();
}

bool TWorkingCopy::MoveInto(const QString &target)
{
    Release();
    FMoved = MoveIntoPlace(FWorkingFile, target);
    return FMoved;
}

void TWorkingCopy::Keep()
{
    Release();
    FMoved = true;
}

void TWorkingCopy::Release()
{
    if (FDm.IsConnected())
        FDm.Disconnect();
    FDm.SetDatabaseName(FFile);
}
