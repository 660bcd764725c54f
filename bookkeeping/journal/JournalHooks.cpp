/*
 * Keeps one set of hooks, built on first use and shared by reference.
 */
#include "bookkeeping/journal/JournalHooks.h"

TJournalHooks &JournalHooks()
{
    static TJournalHooks hooks;
    return hooks;
}
