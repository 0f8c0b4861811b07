/*
 * Turns touches into OnPointerDown and OnPointerUp calls on world objects. For each touch,
 * PreUpdate either ends the finger's press or looks for a new target among the physics hits; a
 * second pass ends presses whose touch no longer exists. The list presses_ joins both halves: the
 * entry made on the way down decides who hears the lift, whatever lies under the finger by then.
 */
#include "engine/gesture/GestureModule.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/gesture/PointerHandler.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

template <class F>
void SendPointer(GameObject* obj, const PointerEvent& e, F&& call) {
  if (!obj || obj->destroyPending() || !obj->activeInHierarchy()) return;
  const auto& comps = obj->components();
  // Indexing with the size read again each round keeps the loop valid if a callback adds
  // components.
  for (size_t i = 0; i < comps.size(); ++i)
    if (Component* c = comps[i].get(); c->isActiveAndEnabled()) call(*c, e);
}

}  // namespace

GestureModule& GestureModule::Get() { return Modules().GetOrAdd<GestureModule>(); }

GameObject* PointerTargetOf(GameObject* hit) {
  for (GameObject* o = hit; o; o = o->parentObject())
    for (auto& c : o->components())
      if (dynamic_cast<PointerHandler*>(c.get()) && c->isActiveAndEnabled()) return o;
  return nullptr;
}

GameObject* GestureModule::PressedObject(int fingerId) const {
  for (auto& p : presses_)
    if (p.fingerId == fingerId) return p.target.get();
  return nullptr;
}

void GestureModule::PreUpdate() {
  if (Input().touches.empty() && presses_.empty()) return;
  CameraView view = Camera::MainView();
  auto touches = Input().touches;  // handlers may feed input
  for (const Touch& t : touches) {
    PointerEvent e{t.fingerId, t.position, view.ScreenToWorld(t.position), t.time};
    auto pressed =
        std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.fingerId == t.fingerId; });
    bool lifted = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    // A press also ends when its finger is claimed while still down, so the object gets
    // OnPointerUp before the real lift.
    if (pressed != presses_.end() && (lifted || Input().IsClaimed(t.fingerId))) {
      Ref<GameObject> target = pressed->target;
      // Erased before the callbacks run: handlers then see PressedObject return null for this
      // finger, and cannot invalidate the iterator.
      presses_.erase(pressed);
      SendPointer(target.get(), e, [](Component& c, const PointerEvent& pe) { c.OnPointerUp(pe); });
      continue;
    }
    if (t.phase != TouchPhase::Began || pressed != presses_.end() || Input().IsClaimed(t.fingerId)) continue;
    PhysicsWorld* world = Modules().find<PhysicsWorld>();
    if (!world) continue;
    for (Collider2D* hit : world->OverlapPointAll(e.worldPosition)) {
      GameObject* target = PointerTargetOf(hit->gameObject());
      if (!target) continue;
      // Recorded before sending, so PressedObject already answers inside OnPointerDown.
      presses_.push_back({t.fingerId, target});
      SendPointer(target, e, [](Component& c, const PointerEvent& pe) { c.OnPointerDown(pe); });
      break;
    }
  }
  // Fingers that vanished without an Ended phase (input reset) end their presses too.
  for (size_t i = 0; i < presses_.size();) {
    if (Input().FindTouch(presses_[i].fingerId)) {
      ++i;
      continue;
    }
    Press p = presses_[i];
    presses_.erase(presses_.begin() + static_cast<long>(i));
    // No touch is left to read, so both positions are zero here.
    PointerEvent e{p.fingerId, {}, {}, Time().time};
    SendPointer(p.target.get(), e, [](Component& c, const PointerEvent& pe) { c.OnPointerUp(pe); });
  }
}

}  // namespace engine
