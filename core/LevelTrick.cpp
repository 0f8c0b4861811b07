/*
 * Lets a level's content set the two flags by name.
 */
#include "core/LevelTrick.h"

#include "engine/content/Registry.h"

namespace game {

MF_REGISTER(LevelTrick) {
  r.field("motion", &LevelTrick::motion);
  r.field("secondFinger", &LevelTrick::secondFinger);
}

}  // namespace game
