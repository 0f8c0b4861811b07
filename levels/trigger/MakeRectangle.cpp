/*
 * Solves the level when the trimmer enters the detector's trigger; that contact also sets the flag
 * that makes later taps on the shape count for nothing.
 */
#include "levels/trigger/MakeRectangle.h"

#include "core/CollisionTrigger.h"
#include "engine/content/Registry.h"
#include "levels/common/LevelScript.h"
#include "levels/trigger/Named.h"

namespace game {

void MakeRectangle::Start() { CollisionTrigger::OnEnter.Add(this, &MakeRectangle::CorrectAction); }

void MakeRectangle::OnDisable() { CollisionTrigger::OnEnter.Remove(this, &MakeRectangle::CorrectAction); }

void MakeRectangle::CorrectAction(engine::GameObject* first, engine::GameObject* second) {
  // The order of the pair matters: an event with the detector first and the trimmer second is
  // ignored.
  if (!level::Named(first, "trimmer") || !level::Named(second, "detector")) return;
  isCorrectMove = true;
  level::ReportCompleted(level::PointerPosition());
}

void MakeRectangle::WrongAction() {
  if (!isCorrectMove) level::ReportWrong(level::PointerPosition());
}

MF_REGISTER(MakeRectangle) { r.op("WrongAction", &MakeRectangle::WrongAction); }

}  // namespace game
