#pragma once
// Program-wide values of the open database.

// The year is locked: nothing may be created, changed or deleted.
inline bool IsLockedYear = false;
// The year is closed and ready for the next one.
inline bool IsClosedYear = false;
