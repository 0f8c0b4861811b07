/*
 * Counts the times a named cloud stops touching the sun and, from the third on, brings the day and
 * reports completion. Start stores Dracula's local position, which DraculaMoveBack later glides
 * him to, so it has to run before any release of a drag.
 */
#include "levels/sceneobject/MakeDraculaFly.h"

#include "core/CollisionTrigger.h"
#include "engine/anim/Tween.h"
#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "levels/common/LevelScript.h"

namespace game {

void MakeDraculaFly::Start() {
  draculaPos = dracula->transform().localPosition;
  CollisionTrigger::OnExit.Add(this, &MakeDraculaFly::HandleExitTrigger);
}

void MakeDraculaFly::OnDisable() { CollisionTrigger::OnExit.Remove(this, &MakeDraculaFly::HandleExitTrigger); }

void MakeDraculaFly::DraculaMoveBack() {
  engine::Tween::LocalMove(dracula.get(), draculaPos, 0.5f, engine::Ease::Smooth);
  level::PlaySfx(*this, "laughing");
}

void MakeDraculaFly::HandleExitTrigger(engine::GameObject* first, engine::GameObject* second) {
  engine::log::Info("{}", second->name);
  // The count goes by exits: cloud_1 leaving the sun three times gives 3, just as three clouds
  // leaving once each do.
  if (first->name == "sun" &&
      (second->name == "cloud_1" || second->name == "cloud_2" || second->name == "cloud_3"))
    ++movedCloud;
  // Once the sun is out, every later contact end says so again, success included.
  if (movedCloud < 3) return;
  level::PlaySfx(*this, "ah");
  dark_bg->SetActive(false);
  // The target is a local position, not an offset, so he ends at (0, 8, 0) wherever he was dragged
  // to.
  engine::Tween::LocalMove(dracula.get(), {0, 8, 0}, 1.5f, engine::Ease::Smooth);
  engine::log::Info("Completed");
  level::ReportCompleted(level::kOrigin);
}

MF_REGISTER(MakeDraculaFly) {
  r.field("dracula", &MakeDraculaFly::dracula, true);
  r.field("cloud_1", &MakeDraculaFly::cloud_1, true);
  r.field("cloud_2", &MakeDraculaFly::cloud_2, true);
  r.field("cloud_3", &MakeDraculaFly::cloud_3, true);
  r.field("dark_bg", &MakeDraculaFly::dark_bg, true);
  r.op("DraculaMoveBack", &MakeDraculaFly::DraculaMoveBack);
}

}  // namespace game
