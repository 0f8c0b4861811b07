#include "engine/gesture/PinchScale.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Registry.h"
#include "engine/input/Input.h"

namespace engine {

void PinchScale::Update() {
  const Touch* a = nullptr;
  const Touch* b = nullptr;
  for (const Touch& t : Input().touches) {
    // A finger that has just come down was not there to pinch with; a lifting one moved until it
    // lifted, and on a slow frame that last movement is much of the pinch.
    if (Input().IsClaimed(t.fingerId) || t.phase == TouchPhase::Began || t.phase == TouchPhase::Canceled) continue;
    if (!a)
      a = &t;
    else if (!b)
      b = &t;
  }
  if (!b) return;
  float now = math::Distance(a->position, b->position);
  float before = math::Distance(a->position - a->deltaPosition, b->position - b->deltaPosition);
  if (now < 1 || before < 1 || now == before) return;
  Vec2 s = transform().localScale;
  float current = std::fabs(s.x);
  if (current < 1e-6f) return;
  float next = std::clamp(current * now / before, minScale, maxScale);
  transform().localScale = s * (next / current);
}

MF_REGISTER(PinchScale) {
  r.field("minScale", &PinchScale::minScale);
  r.field("maxScale", &PinchScale::maxScale);
}

}  // namespace engine
