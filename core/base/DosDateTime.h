#pragma once
// A date and time packed into 32 bits the way MS-DOS (FAT) stores a file's
// time: bits 25 to 31 the year less 1980, 21 to 24 the month, 16 to 20 the
// day, 11 to 15 the hour, 5 to 10 the minute, 0 to 4 the second halved.

#include "db/Nulls.h"

#include <cstdint>

// 0 for no date and for a date before 1980 or after 2107; an odd second is
// taken down to the even one below.
uint32_t PackDosDateTime(TDateTime value);
// The date and time of a packed value; NullDate for a value that names no
// valid day and time (0 among them).
TDateTime UnpackDosDateTime(uint32_t packed);
