/*
 * Lets one fish eat the others in strict order of size, using the target's name as its rank. Each
 * trigger event is checked against the number of fish eaten so far, and a match hides the target,
 * enlarges the eater and moves the count on.
 */
#include "levels/trigger/FindBiggestFish.h"

#include <string>

#include "core/CollisionTrigger.h"
#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "levels/common/LevelScript.h"

namespace game {

void FindBiggestFish::Start() { CollisionTrigger::OnEnter.Add(this, &FindBiggestFish::CheckToEatFish); }

void FindBiggestFish::OnDisable() { CollisionTrigger::OnEnter.Remove(this, &FindBiggestFish::CheckToEatFish); }

void FindBiggestFish::CheckToEatFish(engine::GameObject* first, engine::GameObject* target) {
  if (!target) return;
  engine::log::Info("{}", target->name);
  // Only the next one up in size: "1" first, then "2", "3", "4"; anything else is left alone.
  if (fishSize < 4 && target->name == std::to_string(fishSize + 1)) EatFish(target);
}

void FindBiggestFish::EatFish(engine::GameObject* target) {
  target->SetActive(false);
  // Growth compounds: after four meals the scale is 1.6 to the fourth power, about 6.55 times the
  // original.
  biggestFish->transform().localScale = biggestFish->transform().localScale * kGrowth;
  // The count stops at 4, because CheckToEatFish refuses further meals, so completion is reported
  // once.
  if (++fishSize == 4) {
    engine::log::Info("fishSize == 4 => Completed");
    level::ReportCompleted(level::kOrigin);
  }
}

void FindBiggestFish::WrongMove() {
  engine::log::Info("WrongAction()");
  level::ReportWrong(level::PointerPosition());
}

void FindBiggestFish::CorrectMove() {}

MF_REGISTER(FindBiggestFish) {
  r.field("biggestFish", &FindBiggestFish::biggestFish, true);
  r.op("WrongMove", &FindBiggestFish::WrongMove);
  r.op("CorrectMove", &FindBiggestFish::CorrectMove);
}

}  // namespace game
