/*
 * Recognises a stopped engine by fixed phrases in its error text, then runs the stored handler
 * once until OnEngineStopped sets another.
 */
#include "db/engine/EngineStop.h"

#include <array>
#include <atomic>
#include <mutex>

namespace {

// The engine's words of its internal error, and of every call after it.
constexpr std::array<const char *, 3> KStopMarks = {"internal Firebird consistency check",
                                                    "can't continue after bugcheck", "bugcheck"};

std::mutex KStoppedMutex;
std::function<void(const QString &)> &StoppedAnswer()
{
    static std::function<void(const QString &)> handler;
    return handler;
}
std::atomic<bool> KStoppedAnswered = false;

} // namespace

bool IsEngineStopped(const QString &engineText)
{
    for (const char *mark : KStopMarks)
        if (engineText.contains(QLatin1String(mark), Qt::CaseInsensitive))
            return true;
    return false;
}

void OnEngineStopped(std::function<void(const QString &engineText)> handler)
{
    std::lock_guard<std::mutex> lock(KStoppedMutex);
    StoppedAnswer() = std::move(handler);
    KStoppedAnswered = false;
}

void NoteEngineWords(const QString &engineText)
{
    if (!IsEngineStopped(engineText))
        return;
    // The handler is copied under the lock but called outside it, so it may itself call
    // OnEngineStopped without deadlocking.
    std::function<void(const QString &)> handler;
    {
        std::lock_guard<std::mutex> lock(KStoppedMutex);
        handler = StoppedAnswer();
    }
    // When several threads fail together, exchange lets one through. An empty handler leaves the
    // flag false, so one set later still answers.
    if (handler && !KStoppedAnswered.exchange(true))
        handler(engineText);
}
