#include "levels/pinch/HelpClimpDown.h"

#include <algorithm>

#include "core/CollisionTrigger.h"
#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/input/Input.h"
#include "levels/common/LevelScript.h"
#include "levels/pinch/PinchStep.h"

namespace game {

// The handlers go on at creation: the engine steps physics before a new component's Start, and the
// chair stands on the ground from its first step, so a handler added in Start would miss that contact.
void HelpClimpDown::Awake() {
  CollisionTrigger::OnEnter.Add(this, &HelpClimpDown::CheckCollisionEnter);
  CollisionTrigger::OnExit.Add(this, &HelpClimpDown::CheckCollisionExit);
}

void HelpClimpDown::Start() {
  if (chair) scaleYOriginal = chair->transform().localScale.y;
}

void HelpClimpDown::OnDisable() {
  CollisionTrigger::OnEnter.Remove(this, &HelpClimpDown::CheckCollisionEnter);
  CollisionTrigger::OnExit.Remove(this, &HelpClimpDown::CheckCollisionExit);
}

void HelpClimpDown::Update() {
  // The shortcut shows the full chair without touching the accumulated value, so the next pinch
  // frame goes back to it.
  if (engine::Input().GetKeyDown(engine::KeyCode::I)) zoom(scaleMax);
  if (pinch::Step(speed, scale, difference)) zoom(scale);
}

void HelpClimpDown::zoom(float v) {
  pinch::ShowScale(v);
  if (chair) chair->transform().localScale = {scaleYOriginal, std::max(scaleMin, std::min(v, scaleMax))};
}

void HelpClimpDown::CheckCollisionEnter(engine::GameObject* first, engine::GameObject* second) {
  if (!first || !second) return;
  engine::log::Info("{} enter with {}", first->name, second->name);
  if (first->name != "detector") return;
  if (second->name == "ground")
    chairOnGround = true;
  else if (second->name == "climper" && chairOnGround)
    CorrectMove();
}

void HelpClimpDown::CheckCollisionExit(engine::GameObject* first, engine::GameObject* second) {
  if (!first || !second) return;
  engine::log::Info("{} exit with {}", first->name, second->name);
  if (first->name == "detector" && second->name == "ground") chairOnGround = false;
}

void HelpClimpDown::CorrectMove() {
  engine::log::Info("Completed");
  if (completed) return;
  completed = true;
  level::ReportCompleted(level::kOrigin);
}

void HelpClimpDown::WrongMove() { level::ReportWrong(level::PointerPosition()); }

MF_REGISTER(HelpClimpDown) {
  r.field("chair", &HelpClimpDown::chair);
  r.field("scaleMin", &HelpClimpDown::scaleMin);
  r.field("scaleMax", &HelpClimpDown::scaleMax);
  r.field("speed", &HelpClimpDown::speed);
  r.op("WrongMove", &HelpClimpDown::WrongMove);
}

}  // namespace game
