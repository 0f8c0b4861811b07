/*
 * Registers the mouse's start and stop operations for use by content.
 */
#include "levels/moving/Mouse.h"

#include "engine/content/Registry.h"

namespace game {

MF_REGISTER(Mouse) {
  r.op("StartMove", &Mouse::StartMove);
  r.op("StopMove", &Mouse::StopMove);
}

}  // namespace game
