/*
 * Remembers when and where each finger went down and compares that with its lift to tell a tap
 * from a longer or wider press.
 */
#include "engine/gesture/PointerEvents.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

void PointerEvents::OnPointerDown(const PointerEvent& e) {
  presses_.push_back({e.fingerId, e.time, e.screenPosition});
  InvokeAll(onFingerDown);
}

void PointerEvents::OnPointerUp(const PointerEvent& e) {
  auto it =
      std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.fingerId == e.fingerId; });
  if (it == presses_.end()) return;
  Press p = *it;
  // Removed before the bindings run, since one that disables this component clears presses_.
  presses_.erase(it);
  // On a 960-pixel-high view, 30 pixels of travel count as 60, over the default limit of 40.
  float pixels =
      math::Distance(p.screen, e.screenPosition) * 1920.f / static_cast<float>(std::max(Screen().height, 1));
  bool tap = e.time - p.time <= tapMaxTime && pixels <= tapMaxDistance;
  InvokeAll(onFingerUp);
  if (tap) InvokeAll(onTap);
}

MF_REGISTER(PointerEvents) {
  r.field("onFingerDown", &PointerEvents::onFingerDown);
  r.field("onFingerUp", &PointerEvents::onFingerUp);
  r.field("onTap", &PointerEvents::onTap);
  r.field("tapMaxTime", &PointerEvents::tapMaxTime);
  r.field("tapMaxDistance", &PointerEvents::tapMaxDistance);
}

}  // namespace engine
