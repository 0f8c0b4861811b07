/*
 * Start moves the pop-up inside the camera's view once, shrinks it to nothing and arms its
 * removal; Update then grows it. Without a bubble below it, it stays where it was placed but still
 * grows and goes.
 */
#include "feedback/WrongNotify.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/content/Registry.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "feedback/AutoDestroy.h"

namespace game {

namespace {

// `at` moved into [lo, hi] (the middle when the range is empty).
float Within(float at, float lo, float hi) { return lo > hi ? (lo + hi) / 2 : std::clamp(at, lo, hi); }

}  // namespace

void WrongNotify::Start() {
  if (auto* bubble = gameObject()->GetComponentInChildren<engine::ShapeRenderer>()) {
    constexpr float kMargin = 0.1f;  // world units between the bubble and the screen's edge
    engine::CameraView view = engine::Camera::MainView();
    // Half the view's width and height, since orthographicSize is measured from the centre.
    engine::Vec2 room{view.orthographicSize * view.aspect(), view.orthographicSize};
    engine::Vec2 half = bubble->size * 0.5f + engine::Vec2{kMargin, kMargin};
    engine::Vec3 p = transform().position();
    // With the view centred on 0, a half width of 3 and a bubble 2 wide, half.x is 1.1 and x may
    // run from -1.9 to 1.9, so 2.5 becomes 1.9.
    p.x = Within(p.x, view.center.x - room.x + half.x, view.center.x + room.x - half.x);
    p.y = Within(p.y, view.center.y - room.y + half.y, view.center.y + room.y - half.y);
    transform().SetPosition(p);
  }
  transform().localScale = {0, 0};
  gameObject()->AddComponent<AutoDestroy>()->lifeTime = 2;
}

void WrongNotify::Update() {
  engine::Vec2& s = transform().localScale;
  // Growth stops at the first step that reaches 1, so the final scale can lie slightly above it.
  if (s.x < 1) s = s + engine::Vec2{2, 2} * engine::Time().deltaTime;
}

MF_REGISTER(WrongNotify) {}

}  // namespace game
