#pragma once
// The program's version number: major × 10000 + minor × 100 + release
// (5.7.3 is 50703). Backups carry it in their comment and a newer one is
// needed to restore them.

#include <cstdint>

constexpr int32_t ProgVersion = HABITRA_VERSION_MAJOR * 10000 + HABITRA_VERSION_MINOR * 100 + HABITRA_VERSION_PATCH;
