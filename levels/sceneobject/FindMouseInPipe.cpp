/*
 * Runs a chain of stages in which each one checks the flag set by the one before: match, wood,
 * smoke, finger. The trigger handlers advance the first three from contacts between named objects,
 * and the touch handlers send the smoke to a side hole or back to the top. Update adds up the
 * covered time and, once there is enough of it, shows the mouse, with the completion report
 * following 3 s later.
 */
#include "levels/sceneobject/FindMouseInPipe.h"

#include "core/CollisionTrigger.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/content/Registry.h"
#include "levels/common/LevelScript.h"

namespace game {

// Hides everything that a later stage reveals, whatever state the scene was saved in.
void FindMouseInPipe::Start() {
  CollisionTrigger::OnEnter.Add(this, &FindMouseInPipe::TriggerEnterHandler);
  CollisionTrigger::OnExit.Add(this, &FindMouseInPipe::TriggerExitHandler);
  mouse_l->SetActive(false);
  mouse_r->SetActive(false);
  smallFire->SetActive(false);
  largeFire->SetActive(false);
  HideAllSmoke();
}

// The events belong to CollisionTrigger, not to this object, so both handlers must come off or
// they would go on being called after the script is disabled.
void FindMouseInPipe::OnDisable() {
  CollisionTrigger::OnEnter.Remove(this, &FindMouseInPipe::TriggerEnterHandler);
  CollisionTrigger::OnExit.Remove(this, &FindMouseInPipe::TriggerExitHandler);
}

void FindMouseInPipe::HideAllSmoke() {
  smokeTop->SetActive(false);
  smokeLeft->SetActive(false);
  smokeRight->SetActive(false);
}

void FindMouseInPipe::TriggerEnterHandler(engine::GameObject* first, engine::GameObject* second) {
  engine::log::Info("{}---- with ---- {} == {}", first->name, second->name, level::Text(smallFireBurned));
  const std::string& a = first->name;
  const std::string& b = second->name;
  // The flag makes the match strike only once; later contacts with the box fall through and do
  // nothing.
  if (a == "match_box" && b == "matchstick_head" && !smallFireBurned) {
    engine::log::Info("Small fire started");
    smallFireBurned = true;
    smallFire->SetActive(true);
    return;
  }
  if (a == "wood" && b == "matchstick_head" && smallFireBurned) {
    engine::log::Info("Large fire started");
    largeFireBurned = true;
    largeFire->SetActive(true);
    return;
  }
  // Wood that enters a hole before it burns starts nothing; it takes another enter event once the
  // wood is alight.
  if (a != "wood" || !largeFireBurned || (b != "rightHole" && b != "leftHole")) return;
  isSmoking = true;
  // Only the two hole names get past the check above, so "not left" means right.
  isLeftSmoking = b == "leftHole";
  engine::log::Info("Smoke started");
  smokeTop->SetActive(true);
}

void FindMouseInPipe::TriggerExitHandler(engine::GameObject* first, engine::GameObject* second) {
  engine::log::Info("{}---- exit with ---- {} == {}", first->name, second->name, level::Text(smallFireBurned));
  // The covered top hole stays counted as covered: only the finger's lift clears it.
  if (first->name == "wood" && (second->name == "rightHole" || second->name == "leftHole") && largeFireBurned) {
    smokeTop->SetActive(false);
    isSmoking = false;
  }
}

// A touch made before the smoke starts is ignored and does not begin the count.
void FindMouseInPipe::TouchOnTopHole() {
  if (!isSmoking) return;
  topHoleTouched = true;
  smokeTop->SetActive(false);
  // The smoke leaves by the side hole opposite the wood.
  smokeRight->SetActive(isLeftSmoking);
  // One flag sets both sides, so just one of them smokes: wood in "leftHole" gives smokeRight on
  // and smokeLeft off.
  smokeLeft->SetActive(!isLeftSmoking);
}

void FindMouseInPipe::TouchUpTopHole() {
  if (!isSmoking) return;
  topHoleTouched = false;
  smokeTop->SetActive(true);
  smokeRight->SetActive(false);
  smokeLeft->SetActive(false);
}

void FindMouseInPipe::Update() {
  if (!topHoleTouched) return;
  timer += engine::Time().deltaTime;  // never reset: short covers add up
  // Covers of 1.5 s, 1 s and 0.5 s reach the 3 together. The timer stays past 3 afterwards, so
  // completeLevel is what keeps the mouse and the report from coming again on every frame.
  if (timer >= 3 && !completeLevel) {
    completeLevel = true;
    ShowTheMouse();
  }
}

// The side is read at this moment, so the mouse comes out opposite the hole that last started the
// smoke.
void FindMouseInPipe::ShowTheMouse() {
  (isLeftSmoking ? mouse_r : mouse_l)->SetActive(true);
  level::Delay(this, 3, [] { level::ReportCompleted(level::kOrigin); });
}

MF_REGISTER(FindMouseInPipe) {
  r.field("smallFire", &FindMouseInPipe::smallFire, true);
  r.field("largeFire", &FindMouseInPipe::largeFire, true);
  r.field("smokeTop", &FindMouseInPipe::smokeTop, true);
  r.field("smokeRight", &FindMouseInPipe::smokeRight, true);
  r.field("smokeLeft", &FindMouseInPipe::smokeLeft, true);
  r.field("mouse_l", &FindMouseInPipe::mouse_l, true);
  r.field("mouse_r", &FindMouseInPipe::mouse_r, true);
  r.op("TouchOnTopHole", &FindMouseInPipe::TouchOnTopHole);
  r.op("TouchUpTopHole", &FindMouseInPipe::TouchUpTopHole);
}

}  // namespace game
