/*
 * Scores each thing the first time it meets its outline and completes the level at three.
 * HandleTrigger picks the thing by name pair, PutInPlace swaps the dragged sprite for the placed
 * one and says whether it counts, and MoveBack returns released things to the positions taken in
 * Start. Order matters for one pair: the fish is accepted only while the apple is not yet in
 * place.
 */
#include "levels/combine/PutThemIntoCorrect.h"

#include "core/CollisionTrigger.h"
#include "engine/anim/Tween.h"
#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/render/Renderer2D.h"
#include "levels/common/LevelScript.h"

namespace game {

namespace {
// The thing shows in its outline; the dragged one stays active but is no longer drawn.
bool PutInPlace(engine::GameObject* thing, engine::GameObject* inPlace, bool& counted) {
  if (inPlace) inPlace->SetActive(true);
  if (auto* sprite = thing ? thing->GetComponent<engine::Renderer2D>() : nullptr) sprite->SetEnabled(false);
  // The dragged object is still active and can enter again, so the caller's flag, passed by
  // reference, lets only the first entry return true.
  if (counted) return false;
  counted = true;
  return true;
}
}  // namespace

void PutThemIntoCorrect::Start() {
  // Local positions, since MoveBack restores them with LocalMove.
  trans_scissors = scissors->transform().localPosition;
  trans_apple = apple->transform().localPosition;
  trans_fish = fish->transform().localPosition;
  CollisionTrigger::OnEnter.Add(this, &PutThemIntoCorrect::HandleTrigger);
}

void PutThemIntoCorrect::OnDisable() {
  CollisionTrigger::OnEnter.Remove(this, &PutThemIntoCorrect::HandleTrigger);
}

void PutThemIntoCorrect::HandleTrigger(engine::GameObject* first, engine::GameObject* second) {
  if (!first || !second) return;
  engine::log::Info("{} ---- {}", first->name, second->name);
  const std::string& outline = first->name;
  const std::string& thing = second->name;
  bool counts = false;
  if (outline == "scissors_outline" && thing == "scissors") {
    counts = PutInPlace(scissors.get(), hidden_scissors.get(), isScissorsPutted);
  } else if (outline == "apple_outline" && thing == "fish" && !isApplePutted) {
    counts = PutInPlace(fish.get(), hidden_fish.get(), isFishPutted);
  } else if (outline == "apple_outline" && thing == "apple") {
    counts = PutInPlace(apple.get(), hidden_apple.get(), isApplePutted);
  }
  if (counts) ++score;
  // The score stays at 3 and this test runs on later contacts too, so isCompleted keeps the report
  // to one.
  if (score == 3 && !isCompleted) {
    level::ReportCompleted(level::kOrigin);
    isCompleted = true;
  }
}

// The argument only selects by name which scene reference moves; null or an unknown name moves
// nothing. A thing already in place is moved as well, though it is no longer drawn.
void PutThemIntoCorrect::MoveBack(engine::GameObject* thing) {
  if (!thing) return;
  auto back = [](engine::GameObject* target, engine::Vec3 start) {
    if (target) engine::Tween::LocalMove(target, start, kMoveBackSeconds, engine::Ease::OutBounce);
  };
  if (thing->name == "fish")
    back(fish.get(), trans_fish);
  else if (thing->name == "apple")
    back(apple.get(), trans_apple);
  else if (thing->name == "scissors")
    back(scissors.get(), trans_scissors);
}

MF_REGISTER(PutThemIntoCorrect) {
  r.field("scissors", &PutThemIntoCorrect::scissors, true);
  r.field("apple", &PutThemIntoCorrect::apple, true);
  r.field("fish", &PutThemIntoCorrect::fish, true);
  r.field("hidden_scissors", &PutThemIntoCorrect::hidden_scissors, true);
  r.field("hidden_apple", &PutThemIntoCorrect::hidden_apple, true);
  r.field("hidden_fish", &PutThemIntoCorrect::hidden_fish, true);
  r.op("MoveBack", &PutThemIntoCorrect::MoveBack);
}

}  // namespace game
