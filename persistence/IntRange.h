#pragma once
// The values a stored whole number may take for the game to use it: a record read from the store
// clamps into it (and reports the change), so arithmetic on it (progress + 1, one more hint) never
// overflows.
#include <cstdint>

namespace game {

struct IntRange {
  int32_t min = INT32_MIN;
  int32_t max = INT32_MAX;
};

}  // namespace game
