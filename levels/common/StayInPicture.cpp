/*
 * Clamps x and y separately, leaves z alone and writes the position only if it changed: with the
 * default max, x = 3 goes back to 2.4.
 */
#include "levels/common/StayInPicture.h"

#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/object/GameObject.h"

namespace game {

void StayInPicture::LateUpdate() {
  engine::Transform& t = transform();
  engine::Vec3 p = t.position();
  // std::clamp needs min no greater than max on both axes; otherwise its result is undefined.
  engine::Vec3 kept{std::clamp(p.x, min.x, max.x), std::clamp(p.y, min.y, max.y), p.z};
  if (kept.x != p.x || kept.y != p.y) t.SetPosition(kept);
}

MF_REGISTER(StayInPicture) {
  r.field("min", &StayInPicture::min);
  r.field("max", &StayInPicture::max);
}

}  // namespace game
