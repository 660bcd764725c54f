#include "SlowReads.h"

#include <QtGlobal>

namespace {
const char *const KPreload = "LD_PRELOAD";
const char *const KDelay = "HABITRA_READ_DELAY_US";
const char *const KStop = "HABITRA_READS_BEFORE_STOP";
} // namespace

TSlowReads::TSlowReads(int delayMicroseconds, int readsBeforeStop)
    : FPreload(qgetenv(KPreload)), FHadPreload(qEnvironmentVariableIsSet(KPreload))
{
    qputenv(KPreload, QByteArrayLiteral(HABITRA_SLOW_READS_LIBRARY));
    qputenv(KDelay, QByteArray::number(delayMicroseconds));
    qputenv(KStop, QByteArray::number(readsBeforeStop));
}

TSlowReads::~TSlowReads()
{
    if (FHadPreload)
        qputenv(KPreload, FPreload);
    else
        qunsetenv(KPreload);
    qunsetenv(KDelay);
    qunsetenv(KStop);
}
