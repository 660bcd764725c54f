/* Loaded before the C library into a program of the tests (LD_PRELOAD), it
 * makes the program's reads at an offset (pread, as the database engine
 * reads its pages) slow, as on a slow disk, or makes them stop for good:
 *   HABITRA_READ_DELAY_US       each read waits so many microseconds first
 *   HABITRA_READS_BEFORE_STOP   the reads after so many never return
 *   HABITRA_SLOW_FILES          when set, only the reads of a file whose path
 *                               holds these words count and wait
 * Every other call is the C library's own. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

typedef ssize_t (*TRead)(int, void *, size_t, off_t);

static atomic_long KReads;

static long Setting(const char *name)
{
    const char *value = getenv(name);
    return value ? atol(value) : -1;
}

/* Whether the reads of fd are the ones to make slow. */
static int OfSlowFile(int fd)
{
    const char *words = getenv("HABITRA_SLOW_FILES");
    if (!words || !*words)
        return 1;
    char link[64], path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t size = readlink(link, path, sizeof path - 1);
    if (size < 0)
        return 0;
    path[size] = '\0';
    return strstr(path, words) != NULL;
}

static void Wait(void)
{
    const long reads = atomic_fetch_add(&KReads, 1);
    const long stopAfter = Setting("HABITRA_READS_BEFORE_STOP");
    if (stopAfter >= 0 && reads >= stopAfter)
        for (;;)
            pause();
    const long delay = Setting("HABITRA_READ_DELAY_US");
    if (delay > 0) {
        const struct timespec wait = {delay / 1000000, (delay % 1000000) * 1000};
        nanosleep(&wait, NULL);
    }
}

/* The C library's own call of that name, after the wait. */
static ssize_t ReadAfterWait(const char *name, TRead *real, int fd, void *buf, size_t count, off_t offset)
{
    if (!*real)
        *real = (TRead)dlsym(RTLD_NEXT, name);
    if (OfSlowFile(fd))
        Wait();
    return (*real)(fd, buf, count, offset);
}

ssize_t pread64(int fd, void *buf, size_t count, off_t offset)
{
    static TRead real;
    return ReadAfterWait("pread64", &real, fd, buf, count, offset);
}

ssize_t pread(int fd, void *buf, size_t count, off_t offset)
{
    static TRead real;
    return ReadAfterWait("pread", &real, fd, buf, count, offset);
}
