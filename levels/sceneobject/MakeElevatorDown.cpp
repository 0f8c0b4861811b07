/*
 * Holds the car to the x it had at the start and reports completion when the car meets the bottom.
 * Start has to run first, since LateUpdate takes its x from there.
 */
#include "levels/sceneobject/MakeElevatorDown.h"

#include "core/CollisionTrigger.h"
#include "engine/content/Registry.h"
#include "feedback/SfxPlayer.h"
#include "levels/common/LevelScript.h"

namespace game {

void MakeElevatorDown::Start() {
  CollisionTrigger::OnEnter.Add(this, &MakeElevatorDown::HandleTrigger);
  sfxPlayer = gameObject()->GetComponent<SfxPlayer>();
  elevatorPos = elevatorTrans->transform().localPosition;
}

void MakeElevatorDown::OnDisable() { CollisionTrigger::OnEnter.Remove(this, &MakeElevatorDown::HandleTrigger); }

void MakeElevatorDown::LateUpdate() {
  engine::Vec3& p = elevatorTrans->transform().localPosition;
  // p refers to the car's own position, so this assignment moves it. With a start x of 2, a car
  // dragged to (5, -3, 0) goes to (2, -3, 0).
  p = {elevatorPos.x, p.y, p.z};
}

void MakeElevatorDown::ButtonClick() { level::PlaySfx(*this, "click"); }

void MakeElevatorDown::HandleTrigger(engine::GameObject* first, engine::GameObject* second) {
  // Every arrival at the bottom reports again.
  if (first->name == "elevator" && second->name == "bottom") level::ReportCompleted(level::kOrigin);
}

MF_REGISTER(MakeElevatorDown) {
  r.field("elevatorTrans", &MakeElevatorDown::elevatorTrans, true);
  r.op("ButtonClick", &MakeElevatorDown::ButtonClick);
}

}  // namespace game
