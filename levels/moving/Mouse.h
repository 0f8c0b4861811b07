#pragma once
// A mouse of the catch-the-mouse level: dashes at 15 … 25 units/s, rests 1 … 2 s at each end.
#include "levels/moving/RestAndRunMover.h"

namespace game {

class Mouse : public RestAndRunMover {
 public:
  Mouse() : RestAndRunMover(15, 25, 1, 2, {-1, 1}) {}
};

}  // namespace game
