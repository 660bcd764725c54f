/*
 * Passes the slow-read settings through this process's environment, which child programs inherit
 * when they start, so an object must exist before the start and its destructor affects only later
 * ones.
 */
#include "SlowReads.h"

#include <QtGlobal>

namespace {
const char *const KPreload = "LD_PRELOAD";
const char *const KDelay = "HABITRA_READ_DELAY_US";
const char *const KStop = "HABITRA_READS_BEFORE_STOP";
const char *const KFiles = "HABITRA_SLOW_FILES";
} // namespace

TSlowReads::TSlowReads(int delayMicroseconds, int readsBeforeStop, const QByteArray &onlyFiles)
    : FPreload(qgetenv(KPreload)), FHadPreload(qEnvironmentVariableIsSet(KPreload))
{
    qputenv(KPreload, QByteArrayLiteral(HABITRA_SLOW_READS_LIBRARY));
    qputenv(KDelay, QByteArray::number(delayMicroseconds));
    qputenv(KStop, QByteArray::number(readsBeforeStop));
    qputenv(KFiles, onlyFiles);
}

TSlowReads::~TSlowReads()
{
    // qgetenv gives an empty array for both an unset and an empty variable, so the flag decides.
    if (FHadPreload)
        qputenv(KPreload, FPreload);
    else
        qunsetenv(KPreload);
    qunsetenv(KDelay);
    qunsetenv(KStop);
    qunsetenv(KFiles);
}
