/*
 * Feeds each pinch frame into an accumulated scale and gives the object the clamped value of it.
 */
#include "levels/pinch/ZoomToFind.h"

#include <algorithm>

#include "engine/content/Registry.h"
#include "levels/pinch/PinchStep.h"

namespace game {

void ZoomToFind::Start() { scale = transform().localScale.x; }

void ZoomToFind::Update() {
  if (pinch::Step(speed, scale, difference)) zoom(scale);
}

void ZoomToFind::zoom(float v) {
  pinch::ShowScale(v);
  // With limits 1 and 3, a v of 3.5 shows as 3, and v has to fall below 3 before the picture
  // shrinks.
  float c = std::max(scaleMin, std::min(v, scaleMax));
  transform().localScale = {c, c};
}

MF_REGISTER(ZoomToFind) {
  r.field("scaleMin", &ZoomToFind::scaleMin);
  r.field("scaleMax", &ZoomToFind::scaleMax);
  r.field("speed", &ZoomToFind::speed);
}

}  // namespace game
